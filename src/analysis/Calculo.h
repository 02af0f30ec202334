#pragma once
// Cálculo estático del eje en un solo paso: de DatosEje a ResultadosEstaticos, sin dibujar
// nada. Lo llaman la pantalla de resultados, la calculadora y quien necesite los resultados
// (fatiga, salida impresa, modelo exacto).
#include "analysis/ResultadosEstaticos.h"

namespace ejes {

// Todo el cálculo estático: fa con su signo, componentes de los dos planos, inercias de los
// tramos, reacciones, momentos de los apoyos, flectores y cortantes de cada punto en los
// planos XY y XZ. Vacía antes lo que tuviera r. Una entrada sin enviar (radio 0, al final de
// la lista) no entra: las tablas por elemento tienen una entrada por elemento enviado.
void CalcularEstatico(const DatosEje& datos, ResultadosEstaticos& r);
ResultadosEstaticos CalcularEstatico(const DatosEje& datos);

}  // namespace ejes
