// Primera velocidad crítica de flexión: menor frecuencia propia del eje sobre sus apoyos
// con masa consistente, refinando la malla hasta que cambie menos de 1e-4.
#include <cmath>
#include <vector>

#include "analysis/MallaViga.h"
#include "analysis/ModeloExacto.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

constexpr double CONVERGENCIA = 1e-4;
constexpr int NIVEL_MAXIMO = 8;

// Menor valor propio λ = ω² (rad²/s²) de K φ = λ M φ en la malla dada, en unidades SI.
// Devuelve false si no hay masa o rigidez.
bool MenorValorPropio(const MallaViga& m, const MaterialExacto& mat, double& lambda) {
  size_t libres = 0;
  const std::vector<int> libre = GradosLibres(m, libres);
  BandaSimetrica K(libres), M(libres);
  const double E = mat.E * 1e9;  // Pa
  for (size_t k = 0; k + 1 < m.x.size(); ++k) {
    const double h = (m.x[k + 1] - m.x[k]) * 1e-3;  // m
    Ensamblar(K, libre, k, RigidezElemento(E * m.inercia[k] * 1e-12, h));
    Ensamblar(M, libre, k, MasaElemento(mat.densidad * m.area[k] * 1e-6, h));
  }
  for (size_t i = 0; i < m.nodoElemento.size() && i < mat.masas.size(); ++i) {
    const int g = libre[2 * static_cast<size_t>(m.nodoElemento[i])];
    if (g >= 0) M.Sumar(static_cast<size_t>(g), static_cast<size_t>(g), mat.masas[i]);
  }
  BandaSimetrica Kf = K;
  if (Kf.Factorizar() != 0) return false;

  // Cota superior de Rayleigh: unas iteraciones inversas desde la flecha bajo el propio peso.
  std::vector<double> x(libres, 0.0);
  for (size_t g = 0; g < libre.size(); g += 2)
    if (libre[g] >= 0) x[static_cast<size_t>(libre[g])] = 1;
  double cota = 0;
  for (int it = 0; it < 4; ++it) {
    std::vector<double> y = M.Producto(x);
    Kf.Resolver(y);
    const std::vector<double> ky = K.Producto(y), my = M.Producto(y);
    double num = 0, den = 0, norma = 0;
    for (size_t i = 0; i < libres; ++i) {
      num += y[i] * ky[i];
      den += y[i] * my[i];
      norma = std::max(norma, std::fabs(y[i]));
    }
    if (!(den > 0) || !(norma > 0) || !std::isfinite(num / den)) return false;
    cota = num / den;
    for (double& v : y) v /= norma;
    x = y;
  }

  // Bisección con la cuenta de Sturm: los pivotes negativos de K - σ M son los valores
  // propios por debajo de σ.
  auto debajo = [&](double s) {
    BandaSimetrica A = K;
    A.SumarMultiplo(M, -s);
    return A.Factorizar();
  };
  double hi = cota * (1 + 1e-9), lo = cota * (1 - 1e-3);
  if (debajo(lo) > 0) lo = 0;
  while (hi - lo > 1e-12 * hi) {
    const double mid = (lo + hi) / 2;
    if (debajo(mid) > 0)
      hi = mid;
    else
      lo = mid;
  }
  lambda = (lo + hi) / 2;
  return lambda > 0 && std::isfinite(lambda);
}

}  // namespace

bool VelocidadCritica(const DatosEje& datos, const MaterialExacto& material, double& rpm) {
  rpm = 0;
  if (!ComprobarMaterialExacto(material).empty()) return false;
  MallaViga base;
  if (!MallarEje(datos, base).empty()) return false;
  double anterior = 0;
  for (int nivel = 0; nivel <= NIVEL_MAXIMO; ++nivel) {
    double lambda = 0;
    if (!MenorValorPropio(RefinarMalla(base, nivel), material, lambda)) return false;
    const double omega = std::sqrt(lambda);
    rpm = omega * 60 / (2 * PI);
    if (nivel > 0 && std::fabs(omega - anterior) <= CONVERGENCIA * omega) return true;
    anterior = omega;
  }
  return true;
}

}  // namespace ejes
