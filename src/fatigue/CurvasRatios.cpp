#include "fatigue/CurvasRatios.h"

#include <algorithm>
#include <cmath>

namespace ejes {

std::vector<CurvaRatios> CurvasRatios(const std::vector<Material>& materiales) {
  std::vector<CurvaRatios> curvas;
  for (const Material& m : materiales) {
    const double r = m.ratioFatiga, n = m.logCiclos;
    if (m.tensionRotura == 0 || !std::isfinite(r) || !std::isfinite(n) || r <= 0 || r > 1 ||
        n <= 0)
      continue;
    auto it = std::find_if(curvas.begin(), curvas.end(),
                           [&](const CurvaRatios& c) { return c.ratio == r && c.logCiclos == n; });
    if (it == curvas.end()) curvas.push_back({r, n, {m.nombre}});
    else it->nombres.push_back(m.nombre);
  }
  std::stable_sort(curvas.begin(), curvas.end(),
                   [](const CurvaRatios& a, const CurvaRatios& b) { return a.ratio > b.ratio; });
  return curvas;
}

}  // namespace ejes
