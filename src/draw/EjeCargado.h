#pragma once
// Eje cargado de la pantalla de resultados: perfil, apoyos y flechas de un plano.
#include "draw/Escala.h"

namespace ejes {

// Igual que el plano XY de la pantalla de elementos.
void DibujarEjeCargadoXY(Lienzo& lienzo, const DatosEje& datos);
// Plano XZ con los huecos en discontinuo y sin chaveteros .
void DibujarEjeCargadoXZ(Lienzo& lienzo, const DatosEje& datos);

}  // namespace ejes
