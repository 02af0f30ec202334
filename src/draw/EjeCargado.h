#pragma once
// Eje cargado de la pantalla de resultados: perfil, apoyos y flechas de un plano.
#include "draw/Escala.h"

namespace ejes {

// Igual que el plano XY de la pantalla de elementos (planoActual = 1 lo pone quien llama).
void DibujarEjeCargadoXY(Lienzo& lienzo, const DatosEje& datos);
// Plano XZ con los huecos en discontinuo y sin chaveteros (planoActual = 0).
void DibujarEjeCargadoXZ(Lienzo& lienzo, const DatosEje& datos);

}  // namespace ejes
