#include "fatigue/Tensiones.h"

#include <cmath>

#include "fatigue/Factores.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

double Valor(const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0; }

}  // namespace

double MomentoFlectorEnX(const ResultadosEstaticos& r, float x) {
  const auto& xp = r.xPuntos;
  const size_t n = xp.size();
  if (n == 0 || x < xp[0]) return 0;
  for (size_t p = 1; p < n; ++p) {
    if (x < xp[p]) {
      const double f = (static_cast<double>(x) - xp[p - 1]) / (static_cast<double>(xp[p]) - xp[p - 1]);
      const double xy = Valor(r.mfXYDer, p - 1) + (Valor(r.mfXYIzq, p) - Valor(r.mfXYDer, p - 1)) * f;
      const double xz = Valor(r.mfXZDer, p - 1) + (Valor(r.mfXZIzq, p) - Valor(r.mfXZDer, p - 1)) * f;
      return std::hypot(xy, xz);
    }
  }
  // En el último punto, lo que queda justo a su derecha; más allá, nada.
  if (x == xp[n - 1]) return std::hypot(Valor(r.mfXYDer, n - 1), Valor(r.mfXZDer, n - 1));
  return 0;
}

TensionesSeccion TensionesNominales(const DatosEje& datos, const ResultadosEstaticos& r, float x) {
  TensionesSeccion t;
  const int iS = SeccionEnX(datos.seccionesExt, x);
  if (iS < 0) return t;
  t.D = datos.seccionesExt[static_cast<size_t>(iS)].diametro;
  const bool hueco = !datos.seccionesInt.empty() && datos.seccionesInt[0].fin > 0;
  if (hueco) {
    // Más allá del último hueco el eje es macizo.
    const int kS = TramoInteriorEnX(datos.seccionesInt, x);
    if (kS >= 0) t.d = datos.seccionesInt[static_cast<size_t>(kS)].diametro;
  }
  const double D4 = std::pow(t.D, 4) - std::pow(t.d, 4);
  if (!(t.D > 0) || !(D4 > 0)) return t;
  t.valida = true;

  const double T = std::fabs(static_cast<double>(datos.momentoTorsor));
  t.momento = MomentoFlectorEnX(r, x);
  if (hueco) {
    t.tau = 16 * t.D * T / (PI * D4);
    t.sigma = 32 * t.D * t.momento / (PI * D4);
  } else {
    t.tau = 16 * T / (PI * std::pow(t.D, 3));
    t.sigma = 32 * t.momento / (PI * std::pow(t.D, 3));
  }
  // De Kg/mm² a MPa.
  t.tau *= 9.8;
  t.sigma *= 9.8;
  return t;
}

}  // namespace ejes
