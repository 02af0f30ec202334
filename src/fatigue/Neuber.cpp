#include "fatigue/Neuber.h"

#include <cmath>

#include "fatigue/Newton.h"

namespace ejes {

namespace {

// Raíz de s²/E + c·s·(s/k)^(1/n) = objetivo²/E, con c = 1 y k = K′ (curva monótona) o c = 2
// y k = 2K′ (histéresis). La función crece y es convexa para s > 0: Newton desde "inicio";
// si no converge a un valor positivo, bisección en [0, objetivo].
double RaizNeuber(double inicio, double objetivo, double c, double k, double E, double n) {
  const double meta = objetivo * objetivo / E;
  auto f = [&](double s) { return s * s / E + c * s * std::pow(s / k, 1 / n) - meta; };
  auto funcion = [&](double s, double& fs, double& dfs) {
    fs = f(s);
    dfs = 2 * s / E + c * (n + 1) / n * std::pow(s / k, 1 / n);
  };
  const ResultadoNewton r = Newton(funcion, inicio);
  if (r.convergio && r.valor > 0 && std::isfinite(r.valor)) return r.valor;
  return Biseccion(f, 0, objetivo);
}

}  // namespace

double TensionMaxEntalla(double sigma, double kf, double E, double nPrima, double kPrima) {
  return RaizNeuber(sigma, kf * sigma, 1, kPrima, E, nPrima);
}

double RangoTensionEntalla(double sigma, double kf, double E, double nPrima, double kPrima) {
  return RaizNeuber(2 * sigma, 2 * kf * sigma, 2, 2 * kPrima, E, nPrima);
}

double DeformacionAmplitudEntalla(double sigma, double kf, double E, double rango) {
  const double s = 2 * kf * sigma;
  return s * s / (2 * E * rango);
}

}  // namespace ejes
