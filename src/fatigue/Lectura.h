#pragma once
// Lectura de una curva de fatiga por una de las calculadoras de las pantallas S-N y E-N.
#include <string>

namespace ejes {

// Campo de ciclos vacío en cualquiera de las dos pantallas.
inline constexpr const char* AVISO_SIN_CICLOS = "Debe indicar un número de ciclos";

struct LecturaCurva {
  std::string rechazo;  // aviso de rechazo; vacío si la entrada se acepta
  bool vaciarEntrada = false;  // el rechazo vacía también el campo de entrada
  double entrada = 0;   // valor leído, tal como se guarda
  double salida = 0;    // valor hallado en la curva
  std::string aviso;    // aviso tras aceptar (el resultado se queda)

  bool Aceptada() const { return rechazo.empty(); }
};

}  // namespace ejes
