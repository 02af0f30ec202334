#include "numeros/FormatoResultado.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numeros/Numeros.h"

namespace ejes {

std::string FormatoResultado(double valor) {
  if (!std::isfinite(valor)) return "0";
  char texto[64];
  if (std::fabs(valor) >= 1e5 && std::fabs(valor) < 1e15) {
    std::snprintf(texto, sizeof texto, "%.0f", valor);
    return texto;
  }
  std::snprintf(texto, sizeof texto, "%.4e", valor);
  return Formato15(std::strtod(texto, nullptr));
}

}  // namespace ejes
