// Tamaños de los resultados, reacciones con uno o dos apoyos y vuelta atrás.
#include "analysis/ResultadosEstaticos.h"

namespace ejes {

namespace {

size_t Tamano(int n) { return n < 0 ? 0 : static_cast<size_t>(n); }

}  // namespace

void DimensionarResultados(const DatosEje& datos, ResultadosEstaticos& r) {
  const int n = Cantidad(datos.apoyos);
  const int e = Cantidad(datos.elementos);
  for (auto* v : {&r.ftXY, &r.ftXZ, &r.frXY, &r.frXZ, &r.fpXY, &r.fpXZ, &r.mAxialXY,
                  &r.mAxialXZ})
    v->resize(Tamano(e));
  r.inerciaTramo.resize(Tamano(n - 1));
  for (auto* v : {&r.xPuntos, &r.mfXYIzq, &r.mfXYDer, &r.mfXZIzq, &r.mfXZDer, &r.cortanteXY,
                  &r.cortanteXZ})
    v->resize(Tamano(n + e));
  r.tipoPuntos.resize(Tamano(n + e));
  r.indicePuntos.resize(Tamano(n + e));
  r.reaccionesXY.resize(Tamano(n));
  r.reaccionesXZ.resize(Tamano(n));
  r.momentosApoyo.resize(Tamano(n));
  if (n >= 3) {
    r.sistemaTresMomentos.Dimensionar(Tamano(n - 2));
    r.solucionTresMomentos.resize(Tamano(n - 2));
  } else {
    r.sistemaTresMomentos.Vaciar();
    r.solucionTresMomentos.clear();
  }
}

void CalcularReaccionesApertura(const DatosEje& datos, ResultadosEstaticos& r) {
  const size_t n = datos.apoyos.size();
  if (n < 1 || n > 2) return;
  r.reaccionesXY.resize(n);
  r.reaccionesXZ.resize(n);
  for (Plano plano : {PLANO_XY, PLANO_XZ}) {
    const CargasPlano c = CargasDelPlano(datos, r, plano);
    auto& reac = plano == PLANO_XY ? r.reaccionesXY : r.reaccionesXZ;
    double suma = 0;
    for (double f : c.F) suma += f;
    if (n == 1) {
      reac[0] = static_cast<float>(-suma);
      continue;
    }
    const double a0 = datos.apoyos[0].distancia;
    const double a1 = datos.apoyos[1].distancia;
    if (!(a1 > a0)) continue;  // posición repetida: no hay tramo
    double s = 0;
    for (size_t i = 0; i < c.F.size(); ++i) s += c.F[i] * (a0 - c.x[i]) + c.C[i];
    const double r1 = s / (a1 - a0);
    reac[1] = static_cast<float>(r1);
    reac[0] = static_cast<float>(-suma - r1);
  }
}

void ReiniciarResultados(ResultadosEstaticos& r) {
  for (auto* v : {&r.fa, &r.ftXY, &r.ftXZ, &r.frXY, &r.frXZ, &r.fpXY, &r.fpXZ, &r.mAxialXY,
                  &r.mAxialXZ, &r.inerciaTramo, &r.xPuntos, &r.mfXYIzq, &r.mfXYDer,
                  &r.mfXZIzq, &r.mfXZDer, &r.cortanteXY, &r.cortanteXZ, &r.reaccionesXY,
                  &r.reaccionesXZ})
    v->assign(1, 0.0f);
  r.tipoPuntos.assign(1, PUNTO_APOYO);
  r.indicePuntos.assign(1, 0);
  for (auto* v : {&r.momentosApoyo, &r.momentosApoyoXY, &r.momentosApoyoXZ,
                  &r.solucionTresMomentos})
    v->assign(1, 0.0);
  r.sistemaTresMomentos.Dimensionar(1);
}

}  // namespace ejes
