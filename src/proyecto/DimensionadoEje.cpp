// Dimensionado: series, masa, el eje con otros diámetros y la evaluación de sus límites.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/Calculo.h"
#include "fatigue/CalculoFatiga.h"
#include "editores/EdicionSecciones.h"
#include "editores/EdicionRedondeos.h"
#include "numeros/Numeros.h"
#include "proyecto/Dimensionado.h"
#include "proyecto/DimensionadoInterno.h"

namespace ejes {

namespace {

// Valores de una década normalizada (1 a 10) repetidos de 1 a 200 mm; en la centena, R'20
// redondea 1.2 a 125.
std::vector<float> Decadas(std::initializer_list<double> decada, bool r20 = false) {
  std::vector<float> v;
  for (double escala : {1.0, 10.0, 100.0})
    for (double d : decada) {
      const double x = r20 && escala == 100 && d == 1.2 ? 125 : d * escala;
      if (x <= 200) v.push_back(static_cast<float>(x));
    }
  v.push_back(200);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

}  // namespace

std::vector<float> ValoresSerie(SerieDiametros serie) {
  switch (serie) {
    case SerieDiametros::R20:
      return Decadas({1, 1.1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.5, 2.8, 3.2, 3.6, 4, 4.5, 5, 5.6,
                      6.3, 7.1, 8, 9},
                     true);
    case SerieDiametros::R40:
      return Decadas({1, 1.05, 1.1, 1.2, 1.25, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2, 2.1, 2.2,
                      2.4, 2.5, 2.6, 2.8, 3, 3.2, 3.4, 3.6, 3.8, 4, 4.2, 4.5, 4.8, 5, 5.3, 5.6,
                      6, 6.3, 6.7, 7.1, 7.5, 8, 8.5, 9, 9.5});
    case SerieDiametros::Rodamientos: {
      std::vector<float> v = {10, 12, 15, 17};
      for (int d = 20; d <= 200; d += 5) v.push_back(static_cast<float>(d));
      return v;
    }
    default: return {};
  }
}

const char* TextoSerie(SerieDiametros serie) {
  switch (serie) {
    case SerieDiametros::R20: return "R'20";
    case SerieDiametros::R40: return "R'40";
    case SerieDiametros::Rodamientos: return "rodamientos";
    default: return "propia";
  }
}

const char* ClaveCriterio(Criterio c) {
  switch (c) {
    case Criterio::Serie: return "serie";
    case Criterio::Hueco: return "hueco";
    case Criterio::Escalon: return "escalon";
    case Criterio::Radio: return "radio";
    case Criterio::Chavetero: return "chavetero";
    case Criterio::Calculo: return "calculo";
    case Criterio::CoefSeguridad: return "coefSeguridad";
    case Criterio::FlechaElementos: return "flechaElementos";
    case Criterio::GiroApoyos: return "giroApoyos";
    case Criterio::VelocidadCritica: return "velocidadCritica";
    default: return "ninguno";
  }
}

const char* NombreCriterio(Criterio c) {
  switch (c) {
    case Criterio::Serie: return "Menor de la serie";
    case Criterio::Hueco: return "Hueco interior";
    case Criterio::Escalon: return "Sentido del escalón";
    case Criterio::Radio: return "Radio de redondeo";
    case Criterio::Chavetero: return "Chavetero";
    case Criterio::Calculo: return "Cálculo imposible";
    case Criterio::CoefSeguridad: return "Coeficiente de seguridad";
    case Criterio::FlechaElementos: return "Flecha en elementos";
    case Criterio::GiroApoyos: return "Giro en apoyos";
    case Criterio::VelocidadCritica: return "Velocidad crítica";
    default: return "";
  }
}

double MasaEje(const DatosEje& datos, double densidad) {
  const float L = LongitudEje(datos);
  double volumen = 0;
  for (int i = 0; i < Cantidad(datos.seccionesExt); ++i) {
    const double d = datos.seccionesExt[static_cast<size_t>(i)].diametro;
    volumen += PI / 4 * d * d * LongitudSeccion(datos.seccionesExt, i);
  }
  for (int k = 0; k < Cantidad(datos.seccionesInt); ++k) {
    const Seccion& s = datos.seccionesInt[static_cast<size_t>(k)];
    const double desde = InicioSeccion(datos.seccionesInt, k);
    const double hasta = std::min<double>(s.fin, L);
    if (s.diametro > 0 && hasta > desde)
      volumen -= PI / 4 * double(s.diametro) * s.diametro * (hasta - desde);
  }
  return densidad * volumen * 1e-9;
}

namespace dimensionado {

int Signo(float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); }

Criterio RadioCabe(const DatosEje& datos, int cambio, float d0, float d1) {
  if (cambio < 0 || cambio >= Cantidad(datos.radiosExt)) return Criterio::Ninguno;
  const float radio = datos.radiosExt[static_cast<size_t>(cambio)];
  const float altura = static_cast<float>(std::fabs(d0 / 2.0 - d1 / 2.0));
  return radio > altura ? Criterio::Radio : Criterio::Ninguno;
}

Criterio FilaChavetero(const TablasChaveteros& t, float D, Chavetero& c) {
  const FilaDiametro fd = BuscarFila(t.une, D);
  if (fd.regla == ReglaFila::Ninguna) return Criterio::Chavetero;
  const int ultima = static_cast<int>(t.une.size()) - 1;
  const int i = fd.regla == ReglaFila::Limite ? std::min(fd.fila + 1, ultima) : fd.fila;
  const FilaUNE17102& f = t.une[static_cast<size_t>(i)];
  c.b = static_cast<float>(f.anchura);
  c.t = static_cast<float>(f.profundidad);
  c.r1 = std::clamp(c.r1, static_cast<float>(f.radioMinimo), static_cast<float>(f.radioMaximo));
  if (c.l < static_cast<float>(f.longitudMinima) || c.l > static_cast<float>(f.longitudMaxima) ||
      c.b > c.l || !(c.b < D) || !(c.t < D))
    return Criterio::Chavetero;
  return Criterio::Ninguno;
}

bool ChaveteroEnviado(const Chavetero& c) { return c.l > 0 && c.b > 0; }

}  // namespace dimensionado

Criterio EjeConDiametros(const ProblemaDimensionado& p, const std::vector<float>& diametros,
                         DatosEje& eje) {
  using namespace dimensionado;
  const DatosEje& o = p.datos;
  eje = o;
  const size_t n = o.seccionesExt.size();
  for (size_t i = 0; i < n && i < diametros.size(); ++i) eje.seccionesExt[i].diametro = diametros[i];
  for (int k = 0; k < Cantidad(eje.seccionesInt); ++k)
    if (eje.seccionesInt[static_cast<size_t>(k)].diametro > 0 &&
        ComprobacionDiametroInterior(eje, k) != 0)
      return Criterio::Hueco;
  for (size_t i = 0; i + 1 < n; ++i)
    if (Signo(o.seccionesExt[i].diametro, o.seccionesExt[i + 1].diametro) !=
        Signo(eje.seccionesExt[i].diametro, eje.seccionesExt[i + 1].diametro))
      return Criterio::Escalon;
  for (size_t i = 0; i + 1 < n; ++i)
    if (RadioCabe(eje, static_cast<int>(i), eje.seccionesExt[i].diametro,
                  eje.seccionesExt[i + 1].diametro) != Criterio::Ninguno)
      return Criterio::Radio;
  for (Chavetero& c : eje.chaveteros) {
    if (!ChaveteroEnviado(c)) continue;
    const int s = SeccionDelChavetero(eje.seccionesExt, c.x);
    if (s < 0) continue;
    const float D = eje.seccionesExt[static_cast<size_t>(s)].diametro;
    if (D == o.seccionesExt[static_cast<size_t>(s)].diametro) continue;
    if (FilaChavetero(p.tablasChaveteros, D, c) != Criterio::Ninguno) return Criterio::Chavetero;
  }
  return Criterio::Ninguno;
}

namespace dimensionado {

bool CumpleCoef(const LimitesDimensionado& l, float coef) {
  return coef >= static_cast<float>(l.coefSeguridad);
}

double CriticaPedida(const ProblemaDimensionado& p, const LimitesDimensionado& l) {
  return l.margenVelocidadCritica.value_or(0) * std::fabs(double(p.datos.revoluciones));
}

// Flecha resultante en cada elemento y giro en cada apoyo del modelo exacto.
void Deformaciones(const ResultadoExacto& x, size_t elementos, EvaluacionEje& ev) {
  ev.exactoDefinido = x.definido;
  ev.flechaElementos.assign(elementos, 0.0);
  ev.giroApoyos = x.giroApoyos;
  if (!x.definido) return;
  for (size_t q = 0; q < x.xPuntos.size(); ++q) {
    if (x.tipoPuntos[q] != PUNTO_ELEMENTO) continue;
    const size_t k = static_cast<size_t>(x.indicePuntos[q]);
    if (k < elementos) ev.flechaElementos[k] = std::hypot(x.xy.flecha[q], x.xz.flecha[q]);
  }
}

Criterio FalloDeformaciones(const LimitesDimensionado& l, const EvaluacionEje& ev) {
  if ((l.flechaElementos || l.giroApoyos) && !ev.exactoDefinido) return Criterio::Calculo;
  if (l.flechaElementos)
    for (double f : ev.flechaElementos)
      if (!(f <= *l.flechaElementos)) return Criterio::FlechaElementos;
  if (l.giroApoyos)
    for (double g : ev.giroApoyos)
      if (!(g <= *l.giroApoyos)) return Criterio::GiroApoyos;
  return Criterio::Ninguno;
}

Criterio FalloCritica(const ProblemaDimensionado& p, const LimitesDimensionado& l,
                      const EvaluacionEje& ev) {
  if (!l.margenVelocidadCritica) return Criterio::Ninguno;
  const double pedida = CriticaPedida(p, l);
  if (pedida == 0) return Criterio::Ninguno;
  if (!ev.criticaDefinida || !(ev.velocidadCritica >= pedida)) return Criterio::VelocidadCritica;
  return Criterio::Ninguno;
}

size_t ElementosEnviados(const ResultadosEstaticos& r) { return r.fa.size(); }

}  // namespace dimensionado

EvaluacionEje EvaluarEje(const ProblemaDimensionado& p, const LimitesDimensionado& l,
                         const DatosEje& eje) {
  using namespace dimensionado;
  EvaluacionEje ev;
  ev.masa = MasaEje(eje, p.material.densidad);
  if (!ComprobarRigidez(eje).empty()) {
    ev.fallo = Criterio::Calculo;
    return ev;
  }
  const ResultadosEstaticos r = CalcularEstatico(eje);
  const Recorrido rec = RecorrerEje(p.fatiga, eje, r, p.tablasFatiga);
  if (rec.minimo >= 0) {
    const PuntoRecorrido& m = rec.puntos[static_cast<size_t>(rec.minimo)];
    ev.hayCoef = true;
    ev.coefSeguridad = m.coefSeguridad;
    ev.xCoef = m.x;
    ev.causa = m.causa;
  }
  if (eje.apoyos.size() >= 2) {
    const ResultadoExacto x = CalcularModeloExacto(eje, r, p.material);
    Deformaciones(x, ElementosEnviados(r), ev);
    ev.criticaDefinida = x.criticaDefinida;
    ev.velocidadCritica = x.velocidadCritica;
  }
  std::vector<Criterio> fallos;
  if (!rec.aceptado)
    fallos.push_back(Criterio::Calculo);
  else if (ev.hayCoef && !CumpleCoef(l, ev.coefSeguridad))
    fallos.push_back(Criterio::CoefSeguridad);
  fallos.push_back(FalloDeformaciones(l, ev));
  fallos.push_back(FalloCritica(p, l, ev));
  for (Criterio c : fallos)
    if (c != Criterio::Ninguno) {
      ev.fallo = c;
      break;
    }
  return ev;
}

DimensionadoInforme ParaInforme(const EntradaDimensionado& e, const ResultadoDimensionado& r,
                                const DatosEje& inicial) {
  DimensionadoInforme d;
  for (SerieDiametros s : {SerieDiametros::R20, SerieDiametros::R40, SerieDiametros::Rodamientos})
    if (e.serie == ValoresSerie(s)) d.serie = TextoSerie(s);
  if (d.serie.empty()) {
    d.serie = "lista propia (";
    for (size_t i = 0; i < e.serie.size(); ++i)
      d.serie += (i ? ", " : "") + FormatoCampo(e.serie[i]);
    d.serie += " mm)";
  }
  const LimitesDimensionado& l = e.limites;
  d.coefSeguridad = l.coefSeguridad;
  d.flechaElementos = l.flechaElementos;
  d.giroApoyos = l.giroApoyos;
  d.margenVelocidadCritica = l.margenVelocidadCritica;
  d.diametroMaximo = e.diametroMaximo;
  for (size_t i = 0; i < inicial.seccionesExt.size(); ++i) {
    DimensionadoInforme::Seccion s;
    s.inicial = inicial.seccionesExt[i].diametro;
    s.propuesto = i < r.diametros.size() ? r.diametros[i] : s.inicial;
    s.fija = i < e.fijas.size() && e.fijas[i];
    if (!s.fija && i < r.limitante.size()) s.limitante = NombreCriterio(r.limitante[i]);
    d.secciones.push_back(s);
  }
  d.masaInicial = r.masaInicial;
  d.masaPropuesta = r.masaPropuesta;
  d.cumple = r.cumple;
  d.exacto = r.exacto;
  d.evaluaciones = r.evaluaciones;
  const EvaluacionEje& ev = r.evaluacion;
  d.hayCoef = ev.hayCoef;
  d.coefSeguridadMinimo = ev.coefSeguridad;
  d.xCoef = ev.xCoef;
  d.causa = TextoCausa(ev.causa);
  for (double f : ev.flechaElementos) d.flechaMaxima = std::max(d.flechaMaxima, f);
  for (double g : ev.giroApoyos) d.giroMaximo = std::max(d.giroMaximo, g);
  d.criticaDefinida = ev.criticaDefinida;
  d.velocidadCritica = ev.velocidadCritica;
  d.criticaPedida = l.margenVelocidadCritica.value_or(0) * std::fabs(double(inicial.revoluciones));
  d.mensaje = r.mensaje;
  return d;
}

std::string TextoIncumplido(const LimiteIncumplido& l) {
  char t[300];
  switch (l.limite) {
    case Criterio::CoefSeguridad:
      std::snprintf(t, sizeof t,
                    "El coeficiente de seguridad mínimo es %.2f y el límite pide %.2f (faltan %.2f)",
                    l.valor, l.requerido, l.diferencia);
      break;
    case Criterio::FlechaElementos:
      std::snprintf(t, sizeof t,
                    "La mayor flecha en un elemento es %.4g mm y el límite es %.4g mm (sobran "
                    "%.4g mm)",
                    l.valor, l.requerido, l.diferencia);
      break;
    case Criterio::GiroApoyos:
      std::snprintf(t, sizeof t,
                    "El mayor giro en un apoyo es %.4g rad y el límite es %.4g rad (sobran "
                    "%.4g rad)",
                    l.valor, l.requerido, l.diferencia);
      break;
    case Criterio::VelocidadCritica:
      std::snprintf(t, sizeof t,
                    "La velocidad crítica es %.0f rpm y el margen pide %.0f rpm (faltan %.0f rpm)",
                    l.valor, l.requerido, l.diferencia);
      break;
    default: return "";
  }
  return t;
}

}  // namespace ejes
