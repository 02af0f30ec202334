#include "fatigue/Factores.h"

#include <cmath>

namespace ejes {

namespace {

// Regla común: primera sección con x < fin; en x = fin, la siguiente si "tomarSiguiente".
template <class Elegir>
int Buscar(const std::vector<Seccion>& s, float x, Elegir tomarSiguiente) {
  const int n = static_cast<int>(s.size());
  for (int i = 0; i < n; ++i) {
    const float fin = s[static_cast<size_t>(i)].fin;
    if (x < fin) return i;
    if (x == fin) return (i < n - 1 && tomarSiguiente(i)) ? i + 1 : i;
  }
  return -1;
}

}  // namespace

int SeccionEnX(const std::vector<Seccion>& s, float x) {
  return Buscar(s, x, [&](int i) {
    return s[static_cast<size_t>(i)].diametro > s[static_cast<size_t>(i + 1)].diametro;
  });
}

int TramoInteriorEnX(const std::vector<Seccion>& s, float x) {
  return Buscar(s, x, [&](int i) {
    return s[static_cast<size_t>(i)].diametro < s[static_cast<size_t>(i + 1)].diametro;
  });
}

std::optional<double> FactorAcabado(const TablasFatiga& t, const std::string& acabado, double Su) {
  if (acabado == ACABADO_PULIDO) return 1.0;
  for (const FilaAcabado& f : t.acabados)
    if (f.nombre == acabado) return f.a * std::pow(Su, f.b);
  return std::nullopt;
}

double FactorTamano(double D) {
  if (D > 51) return 1.189 * std::pow(D, -0.097);
  if (D < 8) return 1.0;
  return std::pow(D / 7.62, -0.1133);
}

std::optional<double> InterpolarTabla(const std::vector<FilaFactor>& filas, double v) {
  for (size_t i = 0; i < filas.size(); ++i) {
    const FilaFactor& f = filas[i];
    if (v < f.clave) {
      if (i == 0) return std::nullopt;
      const FilaFactor& p = filas[i - 1];
      return f.valor - (f.valor - p.valor) * (f.clave - v) / (f.clave - p.clave);
    }
    if (v == f.clave) return f.valor;
  }
  return std::nullopt;
}

}  // namespace ejes
