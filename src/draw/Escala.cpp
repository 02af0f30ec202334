#include "draw/Escala.h"

namespace ejes {

void AplicarEscala(Lienzo& lienzo, float w) {
  if (w == 0) return;
  double W = w;
  lienzo.Scale(-0.05 * W, 1.1 * W / 8, 1.05 * W, -1.1 * W / 8);
}

float AnchoEscala(const DatosEje& datos, float base) {
  float L = LongitudEje(datos);
  return (base < L / 4) ? L : 4 * base;
}

float EscalarLienzo(Lienzo& lienzo, const DatosEje& datos, float base) {
  const float w = AnchoEscala(datos, base);
  AplicarEscala(lienzo, w);
  return w;
}

void DibujarEjeSimetria(Lienzo& lienzo, const DatosEje& datos) {
  double L = LongitudEje(datos);
  lienzo.SetDrawStyle(ESTILO_PUNTO_RAYA);
  lienzo.Line(-0.1 * L, 0, 1.1 * L, 0);
}

}  // namespace ejes
