#pragma once
// Escalado común de los dibujos del eje.
#include "draw/Lienzo.h"
#include "model/DatosEje.h"

namespace ejes {

// Extensión W (mm) de un dibujo: L si base < L/4, si no 4 × base.
float AnchoEscala(const DatosEje& datos, float base);

// Escala del ancho AnchoEscala(datos, base): si W no es 0 aplica
// Scale(-0.05 W, 1.1 W / 8, 1.05 W, -1.1 W / 8). Devuelve W.
float EscalarLienzo(Lienzo& lienzo, const DatosEje& datos, float base);

// Aplica la escala de un W ya calculado (si no es 0).
void AplicarEscala(Lienzo& lienzo, float w);

// Eje de simetría en punto y raya, de -0.1 L a 1.1 L.
void DibujarEjeSimetria(Lienzo& lienzo, const DatosEje& datos);

}  // namespace ejes
