// Reacciones de los apoyos, escritas sobre cada apoyo.
#include <algorithm>
#include <vector>

#include "draw/Diagramas.h"
#include "draw/DiagramasComun.h"

namespace ejes {

namespace {

// Sin escala propia: toma la de la vista de flectores XZ (con un solo apoyo, que no tiene
// diagrama, se queda la que tuviera el lienzo).
void DibujarReacciones(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r,
                       const std::vector<double>& valores, double altoEje) {
  lienzo.Cls();
  if (Cantidad(datos.apoyos) >= 2) EscalarFlectores(lienzo, datos, r, PLANO_XZ);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  const double L = LongitudEje(datos);
  lienzo.Line(-L / 32, 0, L + L / 32 - 1, 0);
  lienzo.Line(0, altoEje, 0, -altoEje);
  const size_t n = std::min(valores.size(), datos.apoyos.size());
  for (size_t j = 0; j < n; ++j) EtiquetaValor(lienzo, datos.apoyos[j].distancia, 0, valores[j]);
}

}  // namespace

void VistaReacciones(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r,
                     Plano plano) {
  const std::vector<float>& R = plano == PLANO_XY ? r.reaccionesXY : r.reaccionesXZ;
  DibujarReacciones(lienzo, datos, r, std::vector<double>(R.begin(), R.end()),
                    LongitudEje(datos) / 4);
}

void VistaReaccionesTotal(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r) {
  const size_t n = std::min(r.reaccionesXY.size(), r.reaccionesXZ.size());
  std::vector<double> R(n);
  for (size_t j = 0; j < n; ++j) R[j] = Resultante(r.reaccionesXY[j], r.reaccionesXZ[j]);
  DibujarReacciones(lienzo, datos, r, R, LongitudEje(datos) / 8);
}

}  // namespace ejes
