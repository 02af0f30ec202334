#pragma once
// Gráfica de ratios de fatiga frente a ciclos, con la leyenda de los materiales de cada curva.
#include <QImage>
#include <vector>

#include "fatigue/Material.h"

namespace ejes {

// Imagen nula si ningún material da una curva.
QImage GraficoRatios(const std::vector<Material>& materiales);

}  // namespace ejes
