#pragma once
// Vista de fuerzas de la pantalla de elementos: eje con apoyos y flechas por plano.
#include "draw/Escala.h"

namespace ejes {

// Base del ancho de la pantalla de elementos y de resultados según los elementos enviados.
float BaseCargas(const DatosEje& datos);
float AnchoCargas(const DatosEje& datos);

// Cls, escala (AnchoCargas), perfil redondeado, chaveteros (sólo plano XY), apoyos.
void DibujarEjeCargas(Lienzo& lienzo, const DatosEje& datos);

// Flechas del plano XY (sólo con planoActual 1); la axial, en el sentido de fa firmada.
void DibujarFuerzasXY(Lienzo& lienzo, const DatosEje& datos);
// Flechas del plano XZ (sólo con planoActual 0).
void DibujarFuerzasXZ(Lienzo& lienzo, const DatosEje& datos);

}  // namespace ejes
