// Cálculo de los rodamientos de los apoyos.
#include "analysis/Rodamientos.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/DatosEje.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

bool Finito(double x) { return std::isfinite(x); }

std::string DelApoyo(const Rodamiento& r) {
  return " del rodamiento del apoyo " + std::to_string(r.apoyo + 1);
}

// Interpolación lineal en una tabla creciente; fuera de ella, el extremo.
template <class Fila, class Clave, class Valor>
double Interpolar(const std::vector<Fila>& t, double x, Clave clave, Valor valor) {
  if (t.empty()) return 0;
  if (!(x > clave(t.front()))) return valor(t.front());
  if (!(x < clave(t.back()))) return valor(t.back());
  size_t k = 1;
  while (k < t.size() && clave(t[k]) < x) ++k;
  const double x0 = clave(t[k - 1]), x1 = clave(t[k]);
  const double f = (x - x0) / (x1 - x0);
  return valor(t[k - 1]) + f * (valor(t[k]) - valor(t[k - 1]));
}

bool MismoDiametro(double a, double b) { return std::fabs(a - b) <= 1e-3 * std::max(1.0, b); }

std::string Medida(double x) { return Formato15(RedondearPar(x, 3)); }

}  // namespace

const char* NombreTipoRodamiento(TipoRodamiento t) {
  switch (t) {
    case TipoRodamiento::Bolas: return "Rígido de bolas";
    case TipoRodamiento::Rodillos: return "Rodillos cilíndricos";
    case TipoRodamiento::Otro: return "Otro";
  }
  return "";
}

const char* ClaveTipoRodamiento(TipoRodamiento t) {
  switch (t) {
    case TipoRodamiento::Bolas: return "bolas";
    case TipoRodamiento::Rodillos: return "rodillos";
    case TipoRodamiento::Otro: return "otro";
  }
  return "";
}

bool TipoDeClave(const std::string& clave, TipoRodamiento& t) {
  for (TipoRodamiento x : {TipoRodamiento::Bolas, TipoRodamiento::Rodillos, TipoRodamiento::Otro})
    if (clave == ClaveTipoRodamiento(x)) {
      t = x;
      return true;
    }
  return false;
}

double GiroAdmisibleDefecto(TipoRodamiento t) {
  return t == TipoRodamiento::Rodillos ? GIRO_ADMISIBLE_RODILLOS : GIRO_ADMISIBLE_BOLAS;
}

FilaBolas FactoresBolas(const TablasRodamientos& t, double faC0) {
  auto clave = [](const FilaBolas& f) { return f.faC0; };
  return {faC0, Interpolar(t.bolas, faC0, clave, [](const FilaBolas& f) { return f.e; }),
          Interpolar(t.bolas, faC0, clave, [](const FilaBolas& f) { return f.Y; })};
}

double FactorA1(const TablasRodamientos& t, double confiabilidad) {
  return Interpolar(t.a1, confiabilidad, [](const FilaA1& f) { return f.confiabilidad; },
                    [](const FilaA1& f) { return f.a1; });
}

std::string ComprobarRequisitos(const DatosRodamientos& r) {
  if (!Finito(r.vidaRequerida) || !(r.vidaRequerida > 0))
    return "La vida requerida de los rodamientos debe ser mayor que 0 horas";
  if (!Finito(r.confiabilidad) || r.confiabilidad < 90 || r.confiabilidad > 99)
    return "La confiabilidad de los rodamientos debe estar entre 90 y 99 %";
  if (!Finito(r.seguridadEstatica) || !(r.seguridadEstatica > 0))
    return "La seguridad estática requerida debe ser mayor que 0";
  return "";
}

std::string ComprobarRodamiento(const Rodamiento& r) {
  return ComprobarValores(r, DelApoyo(r)).mensaje;
}

FalloRodamiento ComprobarValores(const Rodamiento& r, const std::string& de) {
  using F = CampoRodamiento;
  if (!Finito(r.C) || !(r.C > 0))
    return {F::C, "La capacidad de carga dinámica C" + de + " debe ser mayor que 0"};
  if (!Finito(r.C0) || !(r.C0 > 0))
    return {F::C0, "La capacidad de carga estática C0" + de + " debe ser mayor que 0"};
  if (r.tipo == TipoRodamiento::Otro) {
    if (!Finito(r.X) || r.X < 0) return {F::X, "El factor X" + de + " no puede ser negativo"};
    if (!Finito(r.Y) || r.Y < 0) return {F::Y, "El factor Y" + de + " no puede ser negativo"};
    if (!Finito(r.p) || !(r.p > 0))
      return {F::P, "El exponente de vida p" + de +
                        " debe ser mayor que 0 (3 para bolas, 10/3 para rodillos)"};
  }
  if (!Finito(r.giroAdmisible) || !(r.giroAdmisible > 0))
    return {F::Giro, "El giro admisible" + de + " debe ser mayor que 0"};
  if (!Finito(r.d) || r.d < 0)
    return {F::DiamInt, "El diámetro interior d" + de + " no puede ser negativo"};
  if (!Finito(r.D) || r.D < 0)
    return {F::DiamExt, "El diámetro exterior D" + de + " no puede ser negativo"};
  if (!Finito(r.B) || r.B < 0) return {F::Anchura, "La anchura B" + de + " no puede ser negativa"};
  if (r.d > 0 && r.D > 0 && !(r.D > r.d))
    return {F::DiamExt, "El diámetro exterior D" + de + " debe ser mayor que el interior d"};
  return {};
}

std::string ComprobarRodamientos(const DatosRodamientos& r, int apoyos) {
  if (std::string m = ComprobarRequisitos(r); !m.empty()) return m;
  std::vector<bool> usado(static_cast<size_t>(std::max(apoyos, 0)), false);
  for (const Rodamiento& x : r.rodamientos) {
    if (x.apoyo < 0 || x.apoyo >= apoyos)
      return "El rodamiento del apoyo " + std::to_string(x.apoyo + 1) +
             " no tiene apoyo: el eje tiene " + std::to_string(apoyos) + " apoyos";
    if (usado[static_cast<size_t>(x.apoyo)])
      return "El apoyo " + std::to_string(x.apoyo + 1) + " tiene más de un rodamiento";
    usado[static_cast<size_t>(x.apoyo)] = true;
    if (std::string m = ComprobarRodamiento(x); !m.empty()) return m;
  }
  return "";
}

DiametrosEn DiametroEjeEn(const DatosEje& datos, float x) {
  DiametrosEn d;
  const auto& s = datos.seccionesExt;
  for (int i = 0; i < Cantidad(s); ++i) {
    const float inicio = InicioSeccion(s, i), fin = s[static_cast<size_t>(i)].fin;
    if (!(fin > inicio)) continue;
    const float diam = s[static_cast<size_t>(i)].diametro;
    if (x >= inicio && x < fin) d.derecha = diam;
    if (x > inicio && x <= fin) d.izquierda = diam;
  }
  if (d.izquierda == 0) d.izquierda = d.derecha;
  if (d.derecha == 0) d.derecha = d.izquierda;
  return d;
}

ResultadoRodamientos CalcularRodamientos(const DatosEje& datos, const ResultadosEstaticos& r,
                                         const ResultadoExacto& exacto,
                                         const DatosRodamientos& rod,
                                         const TablasRodamientos& tablas) {
  ResultadoRodamientos res;
  const int apoyos = Cantidad(datos.apoyos);
  if (std::string m = ComprobarRodamientos(rod, apoyos); !m.empty()) {
    res.rechazo = m;
    return res;
  }
  if (rod.rodamientos.empty()) return res;
  if (!exacto.definido) {
    res.rechazo = "Los rodamientos se calculan con el modelo exacto del eje, que no está "
                  "definido: " + exacto.motivo;
    return res;
  }
  const double n = std::fabs(double{datos.revoluciones});
  if (!(n > 0)) {
    res.rechazo = "Sin velocidad de giro no hay vida de los rodamientos en horas";
    return res;
  }
  double axial = 0;  // Kg, suma con signo
  for (float f : r.fa) axial += f;
  axial = std::fabs(axial) * GRAVEDAD;
  const double a1 = FactorA1(tablas, rod.confiabilidad);
  const double infinito = std::numeric_limits<double>::infinity();

  for (const Rodamiento& x : rod.rodamientos) {
    const size_t j = static_cast<size_t>(x.apoyo);
    ResultadoRodamiento o;
    o.apoyo = x.apoyo;
    const double rxy = j < exacto.xy.reacciones.size() ? exacto.xy.reacciones[j] : 0;
    const double rxz = j < exacto.xz.reacciones.size() ? exacto.xz.reacciones[j] : 0;
    o.Fr = std::hypot(rxy, rxz) * GRAVEDAD;
    o.Fa = datos.apoyos[j].fijo == APOYO_FIJO ? axial : 0;
    const double C = x.C * 1000, C0 = x.C0 * 1000;  // N
    double p = EXPONENTE_BOLAS;
    switch (x.tipo) {
      case TipoRodamiento::Bolas: {
        const FilaBolas f = FactoresBolas(tablas, o.Fa / C0);
        o.conE = true;
        o.e = f.e;
        // Fa/Fr > e sin dividir: con Fr = 0 y carga axial también se pasa de e.
        if (o.Fa > f.e * o.Fr) {
          o.X = 0.56;
          o.Y = f.Y;
        } else {
          o.X = 1;
          o.Y = 0;
        }
        o.P = o.X * o.Fr + o.Y * o.Fa;
        o.P0 = std::max(o.Fr, 0.6 * o.Fr + 0.5 * o.Fa);
        break;
      }
      case TipoRodamiento::Rodillos:
        if (o.Fa > 0) {
          res.rechazo = MSG_RODILLOS_AXIAL;
          res.rodamientos.clear();
          return res;
        }
        p = EXPONENTE_RODILLOS;
        o.X = 1;
        o.Y = 0;
        o.P = o.Fr;
        o.P0 = o.Fr;
        break;
      case TipoRodamiento::Otro:
        p = x.p;
        o.X = x.X;
        o.Y = x.Y;
        o.P = o.X * o.Fr + o.Y * o.Fa;
        o.P0 = o.P;
        break;
    }
    o.a1 = a1;
    o.vidaInfinita = !(o.P > 0);
    if (o.vidaInfinita) {
      o.L10 = o.L10h = o.Lnm = infinito;
    } else {
      o.L10 = std::pow(C / o.P, p);
      o.L10h = 1e6 * o.L10 / (60 * n);
      o.Lnm = a1 * o.L10h;
      // Una vida que no cabe en un double es infinita a todos los efectos.
      if (!Finito(o.Lnm)) o.vidaInfinita = true;
    }
    o.estaticaInfinita = !(o.P0 > 0);
    o.s0 = o.estaticaInfinita ? infinito : C0 / o.P0;
    o.giro = j < exacto.giroApoyos.size() ? exacto.giroApoyos[j] : 0;
    o.giroAdmisible = x.giroAdmisible;
    o.cumpleVida = o.vidaInfinita || o.Lnm >= rod.vidaRequerida;
    o.cumpleEstatica = o.estaticaInfinita || o.s0 >= rod.seguridadEstatica;
    o.cumpleGiro = o.giro <= o.giroAdmisible;
    o.margenVida = o.vidaInfinita ? 0 : o.Lnm / rod.vidaRequerida;
    o.margenEstatica = o.estaticaInfinita ? 0 : o.s0 / rod.seguridadEstatica;
    o.margenGiro = o.giro > 0 ? o.giroAdmisible / o.giro : 0;
    if (x.d > 0) {
      const DiametrosEn d = DiametroEjeEn(datos, datos.apoyos[j].distancia);
      if (!MismoDiametro(x.d, d.izquierda) && !MismoDiametro(x.d, d.derecha))
        o.avisoDiametro = "El diámetro interior del rodamiento del apoyo " +
                          std::to_string(x.apoyo + 1) + " (" + Medida(x.d) +
                          " mm) no es el del eje en ese apoyo (" + Medida(d.derecha) + " mm)";
    }
    res.rodamientos.push_back(o);
  }
  return res;
}

}  // namespace ejes
