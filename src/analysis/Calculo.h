#pragma once
// Cálculo estático del eje en un solo paso: de DatosEje a ResultadosEstaticos, sin dibujar
// nada. Lo llaman la pantalla de resultados, la calculadora y quien necesite los resultados
// (fatiga, salida impresa, modelo exacto).
#include <string>

#include "analysis/ResultadosEstaticos.h"

namespace ejes {

// Todo el cálculo estático: fa con su signo, componentes de los dos planos, inercias de los
// tramos, reacciones, momentos de los apoyos, flectores y cortantes de cada punto en los
// planos XY y XZ. Vacía antes lo que tuviera r. Una entrada sin enviar (radio 0, al final de
// la lista) no entra: las tablas por elemento tienen una entrada por elemento enviado.
void CalcularEstatico(const DatosEje& datos, ResultadosEstaticos& r);
ResultadosEstaticos CalcularEstatico(const DatosEje& datos);

inline constexpr const char* MSG_RIGIDEZ_NO_CALCULABLE =
    "Con estas medidas no se puede calcular la rigidez del eje entre sus apoyos; revise los "
    "diámetros de las secciones y las posiciones de los apoyos";

// Con tres o más apoyos la viga necesita la rigidez de cada tramo: su mensaje si alguna es
// nula, negativa o no se puede representar (medidas diminutas), o "" si todas valen.
std::string ComprobarRigidez(const DatosEje& datos);

}  // namespace ejes
