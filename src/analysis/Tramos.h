#pragma once
// Utilidades internas del cálculo de la viga: tramos y comprobaciones de la geometría.
#include "analysis/ResultadosEstaticos.h"

namespace ejes {

// Apoyos en posiciones estrictamente crecientes (todos los tramos con longitud positiva).
bool ApoyosCrecientes(const DatosEje& datos);

// Todos los tramos con inerciaTramo positiva y finita.
bool RigidecesValidas(const DatosEje& datos, const ResultadosEstaticos& r);

// Tramo en que carga un elemento en x: 0 a la izquierda del primer apoyo, k (1 ... N - 1)
// cuando a(k-1) <= x < a(k), N a partir del último apoyo.
int TramoDe(const DatosEje& datos, double x);

}  // namespace ejes
