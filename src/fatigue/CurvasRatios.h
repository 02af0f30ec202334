#pragma once
// Curvas de la gráfica de ratios de fatiga frente a ciclos: los materiales de la biblioteca
// agrupados por su ratio y su "Log Ciclos".
#include <string>
#include <vector>

#include "fatigue/Material.h"

namespace ejes {

struct CurvaRatios {
  double ratio = 0;      // S/Su del límite de fatiga
  double logCiclos = 0;  // ciclos del límite de fatiga (log)
  std::vector<std::string> nombres;  // en el orden de la biblioteca
};

// Una curva por cada par (ratio, Log Ciclos), de mayor a menor ratio. Quedan fuera las filas
// sin tensión de rotura (el marcador de la primera fila) y las de valores sin sentido en la
// gráfica (ratio fuera de (0, 1], ciclos no positivos).
std::vector<CurvaRatios> CurvasRatios(const std::vector<Material>& materiales);

}  // namespace ejes
