#pragma once
// Tensiones nominales en la sección estudiada.
#include "analysis/ResultadosEstaticos.h"
#include "model/DatosEje.h"

namespace ejes {

// Flector resultante en x, Kg·mm: en cada plano, interpolación lineal entre el valor justo
// a la derecha del punto anterior y el justo a la izquierda del siguiente; luego la
// resultante de los dos planos. En un punto, el valor justo a su derecha. 0 antes del
// primer punto y después del último.
double MomentoFlectorEnX(const ResultadosEstaticos& r, float x);

struct TensionesSeccion {
  bool valida = false;   // hay sección con D > 0 y D > d en x
  double D = 0;          // diámetro exterior en x, mm
  double d = 0;          // diámetro interior en x (0 macizo), mm
  double momento = 0;    // flector resultante, Kg·mm
  double sigma = 0;      // flexión, MPa
  double tau = 0;        // torsión, MPa
};

TensionesSeccion TensionesNominales(const DatosEje& datos, const ResultadosEstaticos& r, float x);

}  // namespace ejes
