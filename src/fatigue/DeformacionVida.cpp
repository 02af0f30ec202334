#include "fatigue/DeformacionVida.h"

#include <cfloat>
#include <cmath>

#include "fatigue/Newton.h"

namespace ejes {

namespace {

// Residuo relativo aceptado para dar por buena la vida de Newton.
constexpr double RESIDUO_RELATIVO = 1e-6;

// ε en función de u = ln(2N), sin desbordes en los extremos.
double DeformacionLog(const ResultadoFatiga& r, double u) {
  return static_cast<double>(r.sigmaPrimaF) / r.moduloYoung * std::exp(r.exponenteB * u) +
         static_cast<double>(r.epsilonPrimaF) * std::exp(r.exponenteC * u);
}

}  // namespace

bool ConstantesDeformacionValidas(const ResultadoFatiga& r) {
  return r.sigmaPrimaF > 0 && r.moduloYoung > 0 && r.epsilonPrimaF > 0 && r.exponenteB < 0 &&
         r.exponenteC < 0 && std::isfinite(r.sigmaPrimaF) && std::isfinite(r.moduloYoung) &&
         std::isfinite(r.epsilonPrimaF) && std::isfinite(r.exponenteB) &&
         std::isfinite(r.exponenteC);
}

double DeformacionDeVida(const ResultadoFatiga& r, double N) {
  const double dosN = 2 * N;
  return static_cast<double>(r.sigmaPrimaF) / r.moduloYoung * std::pow(dosN, r.exponenteB) +
         static_cast<double>(r.epsilonPrimaF) * std::pow(dosN, r.exponenteC);
}

double VidaTransicion(const ResultadoFatiga& r) {
  const double b = r.exponenteB, c = r.exponenteC;
  return std::pow(static_cast<double>(r.epsilonPrimaF) * r.moduloYoung / r.sigmaPrimaF,
                  1 / (b - c)) / 2;
}

VidaDeformacion CiclosDeformacion(const ResultadoFatiga& r, double epsilonA) {
  VidaDeformacion v;
  if (!ConstantesDeformacionValidas(r) || !std::isfinite(epsilonA)) return v;
  v.valida = true;
  if (epsilonA <= 0) {
    v.infinita = true;
    return v;
  }
  // Vidas que no caben en un float: infinitas.
  const double uMax = std::log(2.0 * FLT_MAX);
  if (DeformacionLog(r, uMax) >= epsilonA) {
    v.infinita = true;
    return v;
  }

  const double b = r.exponenteB, c = r.exponenteC;
  const double A = static_cast<double>(r.sigmaPrimaF) / r.moduloYoung;
  const double B = r.epsilonPrimaF;
  auto funcion = [&](double N, double& f, double& df) {
    f = DeformacionDeVida(r, N) - epsilonA;
    df = 2 * b * A * std::pow(2 * N, b - 1) + 2 * c * B * std::pow(2 * N, c - 1);
  };
  double inicio = VidaTransicion(r);
  if (!(inicio > 0) || !std::isfinite(inicio)) inicio = 10;
  const ResultadoNewton n = Newton(funcion, inicio, 10);
  const double N = n.valor;
  // Sólo una Newton que para por su regla da la vida; sin parar, su último valor puede tener
  // un residuo pequeño y aun así quedar a varias cifras de float de la raíz (vidas muy altas).
  if (n.convergio && N > 0 && std::isfinite(N) &&
      std::fabs(DeformacionDeVida(r, N) - epsilonA) <= RESIDUO_RELATIVO * epsilonA) {
    v.ciclos = N;
    return v;
  }

  // Búsqueda acotada en u = ln(2N): ε(u) decrece, así que basta un tramo con cambio de signo.
  double alto = uMax;
  double bajo = 0;
  while (DeformacionLog(r, bajo) < epsilonA && bajo > -1e4) bajo -= 10;
  const double u = Biseccion([&](double x) { return DeformacionLog(r, x) - epsilonA; }, bajo, alto);
  v.ciclos = std::exp(u) / 2;
  return v;
}

}  // namespace ejes
