#pragma once
// Material de la biblioteca: nombre y los trece valores de la tabla Materiales.
#include <string>

namespace ejes {

struct Material {
  std::string nombre;
  double tensionRotura = 0;   // "Tension de rotura", MPa
  double limiteElastico = 0;  // "Limite elastico", MPa
  double a = 0;               // "a", constante de Neuber, mm
  double sigma = 0;           // "sigma", desviación típica relativa
  double ratioFatiga = 0;     // "Ratio de fatiga"
  double logCiclos = 0;       // "Log Ciclos"
  double nPrima = 0;          // "nprima"
  double kPrima = 0;          // "kprima", MPa
  double b = 0;               // "b"
  double sigmaPrimaF = 0;     // "sigmaprimaf", MPa
  double c = 0;               // "c"
  double epsilonPrimaF = 0;   // "epsilonprimaf"
  double E = 0;               // "E", GPa

  bool operator==(const Material&) const = default;
};

}  // namespace ejes
