#pragma once
// Concentración de tensiones en la sección estudiada: redondeo de un cambio de sección
// (exterior o interior) o chavetero.
#include <optional>

#include "model/DatosEje.h"

namespace ejes {

// Coeficientes C1..C4 del ajuste de Kt de un redondeo a flexión, según s = h / r (el corte
// s < 2 se decide con s en 32 bits).
struct CoeficientesKt {
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
};
CoeficientesKt CoeficientesRedondeo(double s);

// Kt del cambio entre los diámetros d1 y d2 con radio r: h = |d1 - d2| / 2, s = h / r,
// t = 2h / el mayor diámetro.
double KtRedondeo(double d1, double d2, double r);
// Kt de un chavetero fresado en flexión con radio de fondo r1 en un eje de diámetro D.
double KtChavetero(double r1, double D);
// Sensibilidad a la entalla q = 1 / (1 + a / r).
double Sensibilidad(double a, double r);

// Constante de Neuber propuesta para un acero de tensión de rotura Su (MPa):
// a = 0.025 (2070 / Su)^1.8 mm, redondeada a 4 decimales. Ninguna si Su es 0 o no da un
// número finito.
std::optional<double> ProponerConstanteNeuber(double Su);

struct EntallaSeccion {
  bool hayEntalla = false;   // redondeo o chavetero en x
  bool hayRedondeo = false;  // cambio de sección exterior o interior con radio
  bool hayHombro = false;    // el cambio exterior es entalla
  bool hayChavetero = false;
  double kt = 0;  // Kt de la última entalla evaluada (0 si ninguna)
  double q = 0;   // q de la última entalla evaluada
  double kf = 1;  // Kf del cálculo (1 sin entalla)
};

// Entalla en x con la constante de Neuber a. Un cambio sin radio (0) o sin escalón no es
// una entalla; tampoco un chavetero sin longitud o sin radio de fondo.
EntallaSeccion EntallaEnX(const DatosEje& datos, float x, double a);

}  // namespace ejes
