// Esfuerzos cortantes de un plano y su resultante, en escalones.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/Diagramas.h"
#include "draw/DiagramasComun.h"

namespace ejes {

namespace {

constexpr double UNIDAD_CORTANTE = 10;  // 1 unidad vertical = 10 Kg

// Escalones desde V = 0: horizontal hasta el punto, vertical hasta el valor de su derecha;
// abscisa en cada punto y valor en todos menos el último.
void Escalones(Lienzo& lienzo, const EscalaDiagrama& e, const std::vector<float>& x,
               const std::vector<double>& v) {
  // Both lists are read with one index, so the shorter one sets the limit. With n = 0 nothing is
  // drawn.
  const size_t n = std::min(x.size(), v.size());
  double anterior = 0;
  for (size_t p = 0; p < n; ++p) {
    // With x = {0, 100, 300} and v = {50, -30, 0} the heights are 5, -3 and 0: up to 5 at x = 0,
    // level to 100, down to -3, level to 300 and back to 0.
    const double actual = v[p] / UNIDAD_CORTANTE;
    if (p > 0) lienzo.Line(x[p - 1], anterior, x[p], anterior);
    lienzo.Line(x[p], anterior, x[p], actual);
    EtiquetaAbscisa(lienzo, x[p]);
    // Only the label moves near the axis, not the step. With m = 5 a text line is about 0.92 high,
    // so a value of 5 (height 0.5) is written at 0.92, and so is a value of -5.
    if (p + 1 < n) EtiquetaValor(lienzo, x[p], e.SobreEje(actual), v[p]);
    anterior = actual;
  }
}

}  // namespace

float MaximoCortantes(const ResultadosEstaticos& r, Plano plano) {
  return MayorAbsoluto(plano == PLANO_XY ? r.cortanteXY : r.cortanteXZ);
}

void VistaCortantes(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r,
                    Plano plano) {
  lienzo.Cls();
  if (Cantidad(datos.apoyos) < 2) return;
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  const std::vector<float>& v = plano == PLANO_XY ? r.cortanteXY : r.cortanteXZ;
  const EscalaDiagrama e =
      EscalarDiagrama(lienzo, LongitudEje(datos), MaximoCortantes(r, plano), UNIDAD_CORTANTE,
                      true, false);
  EjesDiagrama(lienzo, e, false);
  // Widened to double so that Escalones serves both this view and the resultant, which is computed
  // in double.
  Escalones(lienzo, e, r.xPuntos, std::vector<double>(v.begin(), v.end()));
}

void VistaCortantesTotal(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r) {
  lienzo.Cls();
  if (Cantidad(datos.apoyos) < 2) return;
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  const size_t n = std::min({r.xPuntos.size(), r.cortanteXY.size(), r.cortanteXZ.size()});
  std::vector<double> v(n);
  double maximo = 0;
  for (size_t p = 0; p < n; ++p) {
    // A resultant has no sign: 30 and -40 give 50, drawn at height 5. That is why the scale below
    // is asked for with total = true, which leaves only m / 4.4 under the axis.
    v[p] = Resultante(r.cortanteXY[p], r.cortanteXZ[p]);
    maximo = std::max(maximo, v[p]);
  }
  const EscalaDiagrama e =
      EscalarDiagrama(lienzo, LongitudEje(datos), maximo, UNIDAD_CORTANTE, true, true);
  EjesDiagrama(lienzo, e, true);
  Escalones(lienzo, e, r.xPuntos, v);
}

}  // namespace ejes
