// Reacciones de los apoyos, escritas sobre cada apoyo.
#include <algorithm>
#include <vector>

#include "draw/Diagramas.h"
#include "draw/DiagramasComun.h"

namespace ejes {

namespace {

// Sin escala propia: se queda la de la última vista dibujada (flectores XZ).
void DibujarReacciones(Lienzo& lienzo, const DatosEje& datos, const std::vector<double>& valores,
                       double altoEje) {
  lienzo.Cls();
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  const double L = LongitudEje(datos);
  lienzo.Line(-L / 32, 0, L + L / 32 - 1, 0);
  lienzo.Line(0, altoEje, 0, -altoEje);
  const size_t n = std::min(valores.size(), datos.apoyos.size());
  for (size_t j = 0; j < n; ++j) EtiquetaValor(lienzo, datos.apoyos[j].distancia, 0, valores[j]);
}

}  // namespace

void VistaReacciones(Lienzo& lienzo, const DatosEje& datos, ResultadosEstaticos& r,
                     uint8_t plano) {
  VistaFlectores(lienzo, datos, r, PLANO_XY);
  VistaFlectores(lienzo, datos, r, PLANO_XZ);
  const std::vector<float>& R = plano == PLANO_XY ? r.reaccionesXY : r.reaccionesXZ;
  DibujarReacciones(lienzo, datos, std::vector<double>(R.begin(), R.end()),
                    LongitudEje(datos) / 4);
}

void VistaReaccionesTotal(Lienzo& lienzo, const DatosEje& datos, ResultadosEstaticos& r) {
  VistaFlectores(lienzo, datos, r, PLANO_XY);
  VistaFlectores(lienzo, datos, r, PLANO_XZ);
  const size_t n = std::min(r.reaccionesXY.size(), r.reaccionesXZ.size());
  std::vector<double> R(n);
  for (size_t j = 0; j < n; ++j) R[j] = Resultante(r.reaccionesXY[j], r.reaccionesXZ[j]);
  DibujarReacciones(lienzo, datos, R, LongitudEje(datos) / 8);
}

}  // namespace ejes
