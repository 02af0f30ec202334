#pragma once
// Eje de muestra de la guía: lo que el usuario habría introducido en las pantallas.
#include "model/DatosEje.h"

namespace ejes::generador {

// Eje hueco de cinco secciones con redondeos y dos chaveteros, apoyo fijo en 65 y móvil en
// 210, un engranaje helicoidal conducido en 135 y una polea en voladizo en 262, con las
// fuerzas calculadas (sin firmar las axiales).
DatosEje EjeDeMuestra();

}  // namespace ejes::generador
