// Componentes de la fuerza de cada elemento en los planos XY y XZ.
#include <cmath>

#include "analysis/ResultadosEstaticos.h"

namespace ejes {

namespace {

// 2π redondeado a float: a partir de aquí el elemento no carga el eje.
constexpr float THETA_LIMITE = 6.2831854820251465f;

}  // namespace

void CalcularComponentes(const DatosEje& datos, ResultadosEstaticos& r) {
  std::vector<float> fa(datos.elementos.size());
  for (size_t i = 0; i < fa.size(); ++i) fa[i] = datos.elementos[i].fa;
  CalcularComponentes(datos, fa, r);
}

void CalcularComponentes(const DatosEje& datos, const std::vector<float>& faElementos,
                         ResultadosEstaticos& r) {
  const size_t e = datos.elementos.size();
  for (auto* v : {&r.ftXY, &r.ftXZ, &r.frXY, &r.frXZ, &r.fpXY, &r.fpXZ, &r.mAxialXY,
                  &r.mAxialXZ})
    v->assign(e, 0.0f);
  const double t = datos.momentoTorsor;
  for (size_t i = 0; i < datos.elementos.size(); ++i) {
    const ElementoTransmision& el = datos.elementos[i];
    if (!(el.theta < THETA_LIMITE)) continue;  // sin componentes
    const double s = std::sin(static_cast<double>(el.theta));
    const double c = std::cos(static_cast<double>(el.theta));
    const double fa = i < faElementos.size() ? faElementos[i] : el.fa;
    const double radio = el.radio;
    r.mAxialXY[i] = static_cast<float>(-fa * radio * c);
    r.mAxialXZ[i] = static_cast<float>(fa * radio * s);
    if (t == 0) continue;
    if (el.papel == 0 || el.papel == 1) {
      const bool positivo = (el.papel == 0) == (t > 0);
      const double ft = std::fabs(static_cast<double>(el.ft)) * (positivo ? 1.0 : -1.0);
      const double fr = el.fr;
      r.ftXY[i] = static_cast<float>(ft * s);
      r.frXY[i] = static_cast<float>(fr * c);
      r.fpXY[i] = 0;
      r.ftXZ[i] = static_cast<float>(ft * c);
      r.frXZ[i] = static_cast<float>(-fr * s);
      r.fpXZ[i] = 0;
    } else {
      const double fp = static_cast<double>(el.coefPolea) * el.fp;
      r.ftXY[i] = r.frXY[i] = 0;
      r.ftXZ[i] = r.frXZ[i] = 0;
      r.fpXY[i] = static_cast<float>(-fp * c);
      r.fpXZ[i] = static_cast<float>(fp * s);
    }
  }
}

}  // namespace ejes
