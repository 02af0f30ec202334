#pragma once
// Vista de fuerzas de la pantalla de elementos: eje con apoyos y flechas por plano.
#include "draw/Escala.h"

namespace ejes {

// Base del ancho anchoCargas según los elementos enviados.
float BaseCargas(const DatosEje& datos);

// Cls, escala (anchos.anchoCargas), perfil redondeado, chaveteros (sólo plano XY), apoyos.
void DibujarEjeCargas(Lienzo& lienzo, const DatosEje& datos, AnchosDibujo& anchos);

// Flechas del plano XY (sólo con planoActual 1) y firma de fa.
void DibujarFuerzasXY(Lienzo& lienzo, DatosEje& datos);
// Flechas del plano XZ (sólo con planoActual 0) y firma de fa.
void DibujarFuerzasXZ(Lienzo& lienzo, DatosEje& datos);

}  // namespace ejes
