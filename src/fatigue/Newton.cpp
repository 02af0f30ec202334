#include "fatigue/Newton.h"

#include <cmath>

namespace ejes {

ResultadoNewton Newton(const std::function<void(double x, double& f, double& df)>& funcion,
                       double x0, double reiniciar) {
  ResultadoNewton r;
  double x = x0;
  r.valor = x0;
  for (int i = 0; i < RONDAS_NEWTON; ++i) {
    double f = 0, df = 0;
    funcion(x, f, df);
    const double nuevo = x - f / df;
    r.valor = nuevo;
    // El cambio se compara en 32 bits (sólo cuenta cerca de la tolerancia).
    const double cambio = std::fabs(nuevo - x);
    if (cambio < 2 * TOLERANCIA_NEWTON &&
        static_cast<double>(static_cast<float>(cambio)) < TOLERANCIA_NEWTON) {
      r.convergio = true;
      return r;
    }
    x = (reiniciar > 0 && !(nuevo > 0)) ? reiniciar : nuevo;
  }
  return r;
}

double Biseccion(const std::function<double(double)>& f, double a, double b) {
  const bool crece = f(a) < f(b);
  for (int i = 0; i < 200; ++i) {
    const double m = 0.5 * (a + b);
    if (m <= a || m >= b) break;
    const double fm = f(m);
    if (fm == 0) return m;
    if ((fm < 0) == crece) a = m;
    else b = m;
  }
  return 0.5 * (a + b);
}

}  // namespace ejes
