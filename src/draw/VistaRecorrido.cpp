#include "draw/VistaRecorrido.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "draw/DibujosEje.h"
#include "draw/VistasExactas.h"
#include "fatigue/CurvaSN.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

// Décadas que se dibujan por encima de la del menor coeficiente: lo demás es holgura.
constexpr int DECADAS = 4;

double Lg(double n) { return std::log10(n); }

// Paso "redondo" (1, 2 o 5 por una potencia de diez) para unas cinco marcas en el intervalo.
double PasoRedondo(double intervalo) {
  const double bruto = intervalo / 5;
  const double p = std::pow(10.0, std::floor(Lg(bruto)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * p >= bruto) return m * p;
  return 10 * p;
}

std::string Texto(double v) { return FormatoCampo(static_cast<float>(v)); }

}  // namespace

HorizontalRecorrido EscalaHorizontalRecorrido(const DatosEje& datos) {
  const double L = datos.seccionesExt.empty() ? 0 : LongitudEje(datos);
  if (!(L > 0)) return {};
  // A la izquierda, los rótulos del eje vertical; a la derecha, el de las abscisas.
  return {-0.1 * L, 1.08 * L};
}

void DibujarPerfilRecorrido(Lienzo& lienzo, const DatosEje& datos, int anchoPx, int altoPx) {
  lienzo.Cls();
  if (datos.seccionesExt.empty() || anchoPx <= 0 || altoPx <= 0) return;
  const HorizontalRecorrido h = EscalaHorizontalRecorrido(datos);
  double medio = (h.x2 - h.x1) * altoPx / anchoPx / 2;
  medio = std::max(medio, 0.6 * DiametroMaximo(datos));
  lienzo.Scale(h.x1, medio, h.x2, -medio);
  DibujarPerfilRedondeado(lienzo, datos);
  DibujarInteriorRedondeado(lienzo, datos);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  for (const Chavetero& c : datos.chaveteros)
    if (c.b > 0 && c.l > 0) DibujarChaveteroEscalado(lienzo, c.x, c.l, c.b);
}

double VerticalRecorrido::Y(double n) const {
  const double y = logaritmica ? Lg(std::max(n, 1e-30)) : n;
  return std::clamp(y, abajo, arriba);
}

VerticalRecorrido EscalaVerticalRecorrido(const Recorrido& r) {
  double menor = 0, mayor = 0;
  bool hay = false;
  for (const PuntoRecorrido& p : r.puntos) {
    if (!p.hayCoefSeguridad || !std::isfinite(p.coefSeguridad) || p.coefSeguridad <= 0) continue;
    menor = hay ? std::min<double>(menor, p.coefSeguridad) : p.coefSeguridad;
    mayor = hay ? std::max<double>(mayor, p.coefSeguridad) : p.coefSeguridad;
    hay = true;
  }
  VerticalRecorrido v;
  if (!hay) {
    v.abajo = 0;
    v.arriba = 2;
    return v;
  }
  // La línea n = 1 siempre a la vista.
  menor = std::min(menor, 1.0);
  mayor = std::max(mayor, 1.0);
  if (mayor / menor > 10) {
    v.logaritmica = true;
    v.abajo = std::floor(Lg(menor));
    v.arriba = std::min(std::max(std::ceil(Lg(mayor)), v.abajo + 1), v.abajo + DECADAS);
    return v;
  }
  const double paso = PasoRedondo(mayor);
  v.abajo = 0;
  v.arriba = paso * std::ceil(mayor * 1.05 / paso);
  return v;
}

std::string RotuloMinimo(const PuntoRecorrido& p) {
  return "Mínimo n = " + Texto(p.coefSeguridad) + " en x = " + Texto(p.x) + " mm (" +
         TextoCausa(p.causa) + ")";
}

std::string TextoVida(bool infinita, float ciclos, bool rotura) {
  if (infinita) return "infinita";
  if (rotura) return TEXTO_ROTURA_PRIMER_CICLO;
  if (!std::isfinite(ciclos)) return "—";
  if (std::fabs(ciclos) < 1e7f) return TextoCifras(ciclos, 4);
  char t[32];
  std::snprintf(t, sizeof t, "%.3E", static_cast<double>(ciclos));
  return t;
}

int PuntoMasCercano(const Recorrido& r, double x) {
  int mejor = -1;
  double distancia = 0;
  for (size_t i = 0; i < r.puntos.size(); ++i) {
    const double d = std::fabs(r.puntos[i].x - x);
    if (mejor < 0 || d < distancia) {
      mejor = static_cast<int>(i);
      distancia = d;
    }
  }
  return mejor;
}

void DibujarCoefRecorrido(Lienzo& lienzo, const DatosEje& datos, const Recorrido& r) {
  lienzo.Cls();
  if (datos.seccionesExt.empty()) return;
  const HorizontalRecorrido h = EscalaHorizontalRecorrido(datos);
  const double L = LongitudEje(datos);
  const VerticalRecorrido v = EscalaVerticalRecorrido(r);
  const double alto = v.arriba - v.abajo;
  lienzo.Scale(h.x1, v.arriba + 0.1 * alto, h.x2, v.abajo - 0.16 * alto);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  lienzo.SetDrawWidth(1);

  // Ejes, marcas y rótulos.
  lienzo.Line(0, v.abajo, L, v.abajo, COLOR_TEXTO);
  lienzo.Line(0, v.abajo, 0, v.arriba, COLOR_TEXTO);
  const double marcaX = 0.008 * (h.x2 - h.x1);
  const double marcaY = 0.02 * alto;
  auto rotuloY = [&](double y, const std::string& t) {
    lienzo.Line(-marcaX, y, marcaX, y, COLOR_TEXTO);
    lienzo.SetCurrent(h.x1 + 0.01 * (h.x2 - h.x1), y + 0.04 * alto);
    lienzo.Print(t);
  };
  if (v.logaritmica) {
    for (double d = v.abajo; d <= v.arriba + 1e-9; d += 1) rotuloY(d, Texto(std::pow(10.0, d)));
  } else {
    const double paso = PasoRedondo(v.arriba);
    for (double y = 0; y <= v.arriba + 1e-9; y += paso) rotuloY(y, Texto(y));
  }
  lienzo.SetCurrent(0.01 * (h.x2 - h.x1), v.arriba + 0.09 * alto);
  lienzo.Print("n");
  const double pasoX = PasoRedondo(L);
  for (double x = 0; x <= L + 1e-6; x += pasoX) {
    lienzo.Line(x, v.abajo - marcaY, x, v.abajo + marcaY, COLOR_TEXTO);
    lienzo.SetCurrent(x - 0.01 * (h.x2 - h.x1), v.abajo - 0.03 * alto);
    lienzo.Print(Texto(x));
  }
  lienzo.SetCurrent(L + 0.005 * (h.x2 - h.x1), v.abajo + 0.08 * alto);
  lienzo.Print("x (mm)");

  // n = 1.
  lienzo.Line(0, v.Y(1), L, v.Y(1), COLOR_ROJO);

  // La curva, cortada en los puntos sin coeficiente.
  const PuntoRecorrido* anterior = nullptr;
  for (const PuntoRecorrido& p : r.puntos) {
    const bool hay = p.hayCoefSeguridad && std::isfinite(p.coefSeguridad);
    if (hay && anterior)
      lienzo.Line(anterior->x, v.Y(anterior->coefSeguridad), p.x, v.Y(p.coefSeguridad), COLOR_AZUL);
    anterior = hay ? &p : nullptr;
  }

  // El mínimo, marcado en rojo y rotulado a su derecha (a su izquierda cerca del final).
  if (r.minimo < 0 || static_cast<size_t>(r.minimo) >= r.puntos.size()) return;
  const PuntoRecorrido& m = r.puntos[static_cast<size_t>(r.minimo)];
  const double y = v.Y(m.coefSeguridad);
  lienzo.SetDrawWidth(2);
  lienzo.Line(m.x, v.abajo, m.x, y, COLOR_ROJO);
  lienzo.Circle(m.x, y, 0.006 * (h.x2 - h.x1));
  lienzo.SetDrawWidth(1);
  const std::string rotulo = RotuloMinimo(m);
  const double anchoRotulo = 0.42 * (h.x2 - h.x1);
  const double xr = m.x + anchoRotulo < h.x2 ? m.x + 0.01 * (h.x2 - h.x1) : m.x - anchoRotulo;
  // Debajo de la marca si cabe sobre el eje; si no, encima.
  const double yr = y - 0.12 * alto > v.abajo ? y - 0.03 * alto : y + 0.09 * alto;
  lienzo.SetCurrent(xr, yr);
  lienzo.Print(rotulo);
}

}  // namespace ejes
