#include "draw/DiagramasComun.h"

#include <algorithm>
#include <cmath>

#include "numeros/Numeros.h"

namespace ejes {

EscalaDiagrama EscalarDiagrama(Lienzo& lienzo, double L, double valorMaximo, double unidad,
                               bool cortantes, bool total) {
  EscalaDiagrama e;
  // Todo a cero (o tan poco que cada rótulo diría 0.00): arriba y abajo coincidirían, o
  // el ruido de redondeo ocuparía toda la altura.
  e.m = (std::isfinite(valorMaximo) && valorMaximo >= VALOR_NULO) ? valorMaximo / unidad : 1;
  const double alto = e.m + e.m / 4.4;
  const double arriba = alto;
  e.arriba = arriba;
  const double abajo = total ? -e.m / 4.4 : -alto;
  e.abajo = abajo;
  if (4 * e.m < L) {
    e.W = L;
    e.izquierda = -15;
    e.derecha = L + 15;
  } else {
    e.W = cortantes ? 4 * e.m : L;
    e.izquierda = -0.05 * e.W;
    e.derecha = 1.05 * e.W;
  }
  lienzo.Scale(e.izquierda, arriba, e.derecha, abajo);
  return e;
}

float MayorAbsoluto(const std::vector<float>& v) {
  float m = 0;
  for (float x : v) m = std::max(m, std::fabs(x));
  return m;
}

namespace {
// Fracción del ancho de la franja que ocupa el rótulo "mm" (unos 24 de 800 píxeles).
constexpr double ANCHO_MM = 0.03;
}  // namespace

void EjesDiagrama(Lienzo& lienzo, const EscalaDiagrama& e, bool total) {
  const double W = e.W, m = e.m;
  lienzo.Line(-W / 32, 0, W + W / 32 - 1, 0);
  // "mm" sobre el eje, con el pie en él (debajo lo pisaría la abscisa del último punto),
  // y sin pasar del borde derecho, que en un eje largo queda antes del final del eje.
  const double cabe = e.derecha - ANCHO_MM * (e.derecha - e.izquierda);
  lienzo.SetCurrent(std::min(lienzo.CurrentX(), cabe), e.Renglon());
  lienzo.Print("mm");
  lienzo.Line(0, m + m / 14, 0, total ? -m / 14 : -(m + m / 14));
}

void EtiquetaValor(Lienzo& lienzo, double x, double y, double valor) {
  EtiquetaValorDesde(lienzo, x, y, x, y, valor);
}

void EtiquetaValorDesde(Lienzo& lienzo, double x0, double y0, double x, double y, double valor) {
  lienzo.Line(x0, y0, x, y, COLOR_FONDO);
  lienzo.PrintNumero(RedondearPar(valor, 2));
}

void EtiquetaAbscisa(Lienzo& lienzo, float abscisa) { EtiquetaAbscisaEn(lienzo, abscisa, abscisa); }

void EtiquetaAbscisaEn(Lienzo& lienzo, double x, float abscisa) {
  lienzo.Line(x, 0, x, 0, COLOR_FONDO);
  lienzo.PrintNumero(abscisa);
}

}  // namespace ejes
