#pragma once
// Vista de fuerzas de la pantalla de elementos: eje con apoyos y flechas por plano.
#include "draw/Escala.h"

namespace ejes {

// Base del ancho de la pantalla de elementos y de resultados según los elementos enviados.
float BaseCargas(const DatosEje& datos);
float AnchoCargas(const DatosEje& datos);

// Cls, escala (AnchoCargas), perfil redondeado, chaveteros (sólo plano XY), apoyos.
void DibujarEjeCargas(Lienzo& lienzo, const DatosEje& datos, Plano plano);

// Flechas del plano XY (sólo si el plano mostrado es PLANO_XY); la axial, en el sentido de fa firmada.
void DibujarFuerzasXY(Lienzo& lienzo, const DatosEje& datos, Plano plano);
// Flechas del plano XZ (sólo si el plano mostrado es PLANO_XZ).
void DibujarFuerzasXZ(Lienzo& lienzo, const DatosEje& datos, Plano plano);

}  // namespace ejes
