// Calculadora de línea de órdenes (sin interfaz gráfica).
#include <cstdio>

int main() {
  std::fputs("ejes-calc: todavía no disponible\n", stderr);
  return 2;
}
