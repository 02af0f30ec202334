#pragma once
// Iteración de Newton del cálculo a fatiga y búsqueda acotada de respaldo.
#include <functional>

namespace ejes {

inline constexpr int RONDAS_NEWTON = 25;
// El cambio, redondeado a 32 bits, se compara con 0.0001 exacto (no con el float 0.0001f,
// que es algo menor): un cambio que en float vale 0.0001f ya para.
inline constexpr double TOLERANCIA_NEWTON = 0.0001;

struct ResultadoNewton {
  double valor = 0;         // el último valor nuevo calculado
  bool convergio = false;   // el último cambio, en 32 bits, fue menor que la tolerancia
};

// Como mucho 25 rondas de x <- x - f/f' desde x0; se para cuando |cambio| (en 32 bits) es
// menor que 0.0001. Si reiniciar > 0, un valor nuevo no positivo hace empezar la ronda
// siguiente desde reiniciar.
ResultadoNewton Newton(const std::function<void(double x, double& f, double& df)>& funcion,
                       double x0, double reiniciar = 0);

// Raíz de una función monótona en [a, b] (f(a) y f(b) de distinto signo) por bisección,
// hasta la precisión del double.
double Biseccion(const std::function<double(double)>& f, double a, double b);

}  // namespace ejes
