#pragma once
// Tablas de factores de corrección del límite de fatiga, tal como vienen de la base de datos
// (filas en el orden de la tabla).
#include <string>
#include <vector>

namespace ejes {

struct FilaAcabado {
  std::string nombre;  // "Acabado"
  double a = 0;        // "Factor a"
  double b = 0;        // "Exponente b"
};

// Fila de una tabla de interpolación: clave ascendente y su valor.
struct FilaFactor {
  double clave = 0;
  double valor = 0;
};

struct TablasFatiga {
  std::vector<FilaAcabado> acabados;
  std::vector<FilaFactor> temperatura;    // "Temperatura" (ºC) -> "Kd"
  std::vector<FilaFactor> confiabilidad;  // "Probabilidad de vida" (%) -> factor z
};

}  // namespace ejes
