#include "fatigue/Entallas.h"

#include <algorithm>
#include <cmath>

#include "numeros/Numeros.h"

namespace ejes {

CoeficientesKt CoeficientesRedondeo(double s) {
  const double rs = std::sqrt(s);
  // El corte se decide con s en 32 bits (sólo cuenta cerca de 2).
  if (s < 2.5 && static_cast<float>(s) < 2.0f)
    return {0.947 + 1.206 * rs - 0.131 * s, 0.022 - 3.405 * rs + 0.915 * s,
            0.869 + 1.777 * rs - 0.555 * s, -0.810 + 0.422 * rs - 0.260 * s};
  return {1.232 + 0.832 * rs - 0.008 * s, -3.813 + 0.968 * rs - 0.260 * s,
          7.423 - 4.868 * rs + 0.869 * s, -3.839 + 3.070 * rs - 0.600 * s};
}

double KtRedondeo(double d1, double d2, double r) {
  const double h = std::fabs(d1 - d2) / 2;
  const CoeficientesKt c = CoeficientesRedondeo(h / r);
  const double t = 2 * h / std::max(d1, d2);
  return c.c1 + c.c2 * t + c.c3 * t * t + c.c4 * t * t * t;
}

double KtChavetero(double r1, double D) {
  const double u = 0.1 / (r1 / D);
  return 1.426 + 0.1643 * u - 0.0019 * u * u;
}

double Sensibilidad(double a, double r) { return 1 / (1 + a / r); }

std::optional<double> ProponerConstanteNeuber(double Su) {
  if (Su == 0) return std::nullopt;
  const double a = 0.025 * std::pow(2070 / Su, 1.8);
  if (!std::isfinite(a)) return std::nullopt;
  return RedondearPar(a, 4);
}

namespace {

float Radio(const std::vector<float>& radios, size_t i) {
  return i < radios.size() ? radios[i] : 0.0f;
}

// Índice del primer cambio (entre i e i + 1) cuyo fin es x; -1 si no hay.
int CambioEnX(const std::vector<Seccion>& s, float x) {
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (s[i].fin == x) return static_cast<int>(i);
  return -1;
}

}  // namespace

EntallaSeccion EntallaEnX(const DatosEje& datos, float x, double a) {
  EntallaSeccion e;

  // Cambio de sección exterior.
  const auto& ext = datos.seccionesExt;
  if (int i = CambioEnX(ext, x); i >= 0) {
    const size_t k = static_cast<size_t>(i);
    const double r = Radio(datos.radiosExt, k);
    if (r > 0 && ext[k].diametro != ext[k + 1].diametro) {
      e.hayEntalla = e.hayRedondeo = e.hayHombro = true;
      e.kt = KtRedondeo(ext[k].diametro, ext[k + 1].diametro, r);
      e.q = Sensibilidad(a, r);
      e.kf = 1 + e.q * (e.kt - 1);
    }
  }
  const bool exterior = e.hayRedondeo;

  // Cambio de sección interior: si coincide con uno exterior, vale con sensibilidad
  // completa cuando da un Kf mayor.
  const auto& in = datos.seccionesInt;
  if (int k = CambioEnX(in, x); k >= 0) {
    const size_t j = static_cast<size_t>(k);
    const double r = Radio(datos.radiosInt, j);
    if (r > 0 && in[j].diametro != in[j + 1].diametro) {
      e.hayEntalla = e.hayRedondeo = true;
      e.kt = KtRedondeo(in[j].diametro, in[j + 1].diametro, r);
      e.q = Sensibilidad(a, r);
      if (!exterior) {
        e.kf = 1 + e.q * (e.kt - 1);
      } else {
        const double kfInterior = 1 + 1 * (e.kt - 1);
        if (kfInterior > e.kf) e.kf = kfInterior;
      }
    }
  }
  if (e.hayRedondeo) return e;

  // Chaveteros que contienen x: el último manda.
  for (const Chavetero& c : datos.chaveteros) {
    if (c.l <= 0 || c.r1 <= 0) continue;
    if (!(c.x <= x && x <= c.x + c.l)) continue;
    double D = ext.back().diametro;
    for (const Seccion& s : ext)
      if (x < s.fin) {
        D = s.diametro;
        break;
      }
    e.hayEntalla = e.hayChavetero = true;
    e.kt = KtChavetero(c.r1, D);
    e.q = Sensibilidad(a, c.r1);
    e.kf = 1 + e.q * (e.kt - 1);
  }
  return e;
}

}  // namespace ejes
