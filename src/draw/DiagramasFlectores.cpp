// Momentos flectores de un plano y su resultante.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/Diagramas.h"
#include "draw/DiagramasComun.h"

namespace ejes {

namespace {

constexpr double UNIDAD_FLECTOR = 1000;  // 1 unidad vertical = 1000 Kg·mm

// Con dos apoyos y un elemento a la izquierda del primero, el flector del apoyo 0 se
// rotula desplazado W / 14 a la izquierda.
bool VoladizoDosApoyos(const DatosEje& datos, const ResultadosEstaticos& r) {
  // The size test must come before the two indexed reads; && stops there when there are fewer than
  // two points.
  return Cantidad(datos.apoyos) == 2 && r.tipoPuntos.size() >= 2 &&
         r.tipoPuntos[0] == PUNTO_ELEMENTO && r.tipoPuntos[1] == PUNTO_APOYO;
}

// Tramos en que se dibuja la resultante entre dos puntos.
constexpr int TRAMOS_RESULTANTE = 32;

// Resultante entre dos puntos: cada plano varía en línea recta, pero √(XY² + XZ²) no (baja
// donde los planos cambian de signo); se dibuja por tramos. Si los dos planos son
// proporcionales la resultante también es recta y basta una línea.
void LineaResultante(Lienzo& lienzo, double x0, double xy0, double xz0, double x1, double xy1,
                     double xz1) {
  auto m = [&](double t) {
    return Resultante(static_cast<float>(xy0 + t * (xy1 - xy0)),
                      static_cast<float>(xz0 + t * (xz1 - xz0))) / UNIDAD_FLECTOR;
  };
  const bool recta = xy0 * xz1 == xy1 * xz0 && xy0 * xy1 >= 0 && xz0 * xz1 >= 0;
  const int tramos = recta ? 1 : TRAMOS_RESULTANTE;
  double xa = x0, ya = m(0);
  for (int i = 1; i <= tramos; ++i) {
    const double t = static_cast<double>(i) / tramos;
    const double xb = x0 + t * (x1 - x0), yb = m(t);
    lienzo.Line(xa, ya, xb, yb);
    xa = xb;
    ya = yb;
  }
}

}  // namespace

float MaximoFlectores(const ResultadosEstaticos& r, Plano plano) {
  const bool xy = plano == PLANO_XY;
  // A couple makes the moment jump at a point, so the peak can lie on either side of it. With
  // -3000 on the left and 1000 on the right the result is 3000.
  return std::max(MayorAbsoluto(xy ? r.mfXYIzq : r.mfXZIzq),
                  MayorAbsoluto(xy ? r.mfXYDer : r.mfXZDer));
}

EscalaDiagrama EscalarFlectores(Lienzo& lienzo, const DatosEje& datos,
                                const ResultadosEstaticos& r, Plano plano) {
  // With cortantes = false, W stays equal to L even when 4m reaches L; only the side margins
  // change from a fixed 15 to 5 % of L.
  return EscalarDiagrama(lienzo, LongitudEje(datos), MaximoFlectores(r, plano), UNIDAD_FLECTOR,
                         false, false);
}

void VistaFlectores(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r,
                    Plano plano) {
  lienzo.Cls();
  if (Cantidad(datos.apoyos) < 2) return;  // un solo apoyo: vista vacía
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  const bool xy = plano == PLANO_XY;
  const std::vector<float>& izq = xy ? r.mfXYIzq : r.mfXZIzq;
  const std::vector<float>& der = xy ? r.mfXYDer : r.mfXZDer;
  const EscalaDiagrama e = EscalarFlectores(lienzo, datos, r, plano);
  EjesDiagrama(lienzo, e, false);

  const size_t n = std::min({r.xPuntos.size(), izq.size(), der.size()});
  const bool voladizo = VoladizoDosApoyos(datos, r);
  for (size_t p = 0; p < n; ++p) {
    const double x = r.xPuntos[p];
    const double l = izq[p] / UNIDAD_FLECTOR, d = der[p] / UNIDAD_FLECTOR;
    // Each stretch runs from the right value of the previous point to the left value of this one.
    // With der[0] = 0, izq[1] = 2000 and der[1] = -500, the line climbs from 0 to 2 and the next
    // one drops from 2 to -0.5.
    if (p > 0) lienzo.Line(r.xPuntos[p - 1], der[p - 1] / UNIDAD_FLECTOR, x, l);
    lienzo.Line(x, l, x, d);  // salto de un par; nada visible en un apoyo
    EtiquetaAbscisa(lienzo, r.xPuntos[p]);
    // The first point shows only its right value, if it is not zero. Inner points show the left
    // value, plus the right one when it differs. The last point shows its left value only when
    // there is a jump.
    if (p == 0) {
      if (der[p] != 0) EtiquetaValor(lienzo, x, e.SobreEje(d), der[p]);
    } else if (p + 1 < n) {
      // In this layout support 0 is the second point, hence p == 1. Only the left value is
      // shifted; a differing right value is still written at x.
      const double xl = (voladizo && p == 1) ? x - e.W / 14 : x;
      EtiquetaValor(lienzo, xl, e.SobreEje(l), izq[p]);
      if (der[p] != izq[p]) EtiquetaValor(lienzo, x, e.SobreEje(d), der[p]);
    } else if (der[p] != izq[p]) {
      EtiquetaValor(lienzo, x, e.SobreEje(l), izq[p]);
    }
  }
}

void VistaFlectoresTotal(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r) {
  lienzo.Cls();
  if (Cantidad(datos.apoyos) < 2) return;
  lienzo.SetDrawStyle(ESTILO_CONTINUO);

  const size_t n = std::min({r.xPuntos.size(), r.mfXYIzq.size(), r.mfXYDer.size(),
                             r.mfXZIzq.size(), r.mfXZDer.size()});
  std::vector<double> izq(n), der(n);
  double maximo = 0;
  for (size_t p = 0; p < n; ++p) {
    izq[p] = Resultante(r.mfXYIzq[p], r.mfXZIzq[p]);
    der[p] = Resultante(r.mfXYDer[p], r.mfXZDer[p]);
    maximo = std::max({maximo, izq[p], der[p]});
  }
  const EscalaDiagrama e =
      EscalarDiagrama(lienzo, LongitudEje(datos), maximo, UNIDAD_FLECTOR, false, true);
  const double dx = e.W / 14;

  for (size_t p = 0; p < n; ++p) {
    const double x = r.xPuntos[p];
    const double l = izq[p] / UNIDAD_FLECTOR, d = der[p] / UNIDAD_FLECTOR;
    const bool ultimo = p + 1 == n;
    if (p == 0) {
      lienzo.Line(x, l, x, d);
      if (der[p] != 0) EtiquetaValorDesde(lienzo, x - 1, d, x - dx, e.Dentro(d + 1), der[p]);
    } else {
      LineaResultante(lienzo, r.xPuntos[p - 1], r.mfXYDer[p - 1], r.mfXZDer[p - 1], x,
                      r.mfXYIzq[p], r.mfXZIzq[p]);
      if (!ultimo) EtiquetaValorDesde(lienzo, x - 1, l, x - dx, e.Dentro(l + 1), izq[p]);
      lienzo.Line(x, l, x, d);
      if (d != l && !ultimo)
        EtiquetaValorDesde(lienzo, x - 1, d, x - dx, e.Dentro(d + 1), der[p]);
    }
    if (p > 0 || r.xPuntos[p] != 0) EtiquetaAbscisa(lienzo, r.xPuntos[p]);
  }
  EjesDiagrama(lienzo, e, true);
}

}  // namespace ejes
