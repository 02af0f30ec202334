// Viga continua sobre tres o más apoyos: ecuación de los tres momentos.
#include <algorithm>
#include <cmath>

#include "analysis/ResultadosEstaticos.h"
#include "analysis/Tramos.h"

namespace ejes {

namespace {

double PosApoyo(const DatosEje& datos, int j) {
  return datos.apoyos[static_cast<size_t>(j)].distancia;
}

// Integrales exactas de un segmento en que m varía linealmente de m0 (en x0) a m1 (en x1).
void SumarSegmento(IntegralesTramo& t, double a, double b, double x0, double m0, double x1,
                   double m1) {
  const double h = x1 - x0;
  if (h <= 0) return;
  const double u0 = x0 - a, u1 = x1 - a;
  const double w0 = b - x0, w1 = b - x1;
  t.area += h * (m0 + m1) / 2;
  t.momentoIzq += h * (2 * m0 * u0 + m0 * u1 + m1 * u0 + 2 * m1 * u1) / 6;
  t.momentoDer += h * (2 * m0 * w0 + m0 * w1 + m1 * w0 + 2 * m1 * w1) / 6;
}

}  // namespace

bool ApoyosCrecientes(const DatosEje& datos) {
  for (size_t j = 1; j < datos.apoyos.size(); ++j)
    if (!(datos.apoyos[j].distancia > datos.apoyos[j - 1].distancia)) return false;
  return true;
}

bool RigidecesValidas(const DatosEje& datos, const ResultadosEstaticos& r) {
  if (r.inerciaTramo.size() + 1 < datos.apoyos.size()) return false;
  for (size_t s = 0; s + 1 < datos.apoyos.size(); ++s)
    if (!(r.inerciaTramo[s] > 0) || !std::isfinite(r.inerciaTramo[s])) return false;
  return true;
}

int TramoDe(const DatosEje& datos, double x) {
  // Los apoyos están en orden: el primero que queda a la derecha de x, por bisección.
  const auto& a = datos.apoyos;
  const auto p = std::upper_bound(a.begin(), a.end(), x, [](double v, const Apoyo& ap) {
    return v < static_cast<double>(ap.distancia);
  });
  return static_cast<int>(p - a.begin());
}

void MomentosExtremos(const DatosEje& datos, const CargasPlano& c, double& m0, double& mn) {
  const int n = Cantidad(datos.apoyos);
  m0 = mn = 0;
  if (n < 1) return;
  const double a0 = PosApoyo(datos, 0);
  const double an = PosApoyo(datos, n - 1);
  for (size_t i = 0; i < c.x.size(); ++i) {
    if (c.x[i] < a0) m0 += c.C[i] + c.F[i] * (a0 - c.x[i]);
    if (c.x[i] >= an) mn += c.F[i] * (c.x[i] - an) - c.C[i];
  }
}

IntegralesTramo IntegrarMomentoLibre(const DatosEje& datos, const CargasPlano& c, int k) {
  IntegralesTramo t;
  const double a = PosApoyo(datos, k - 1);
  const double b = PosApoyo(datos, k);
  const double l = b - a;
  if (!(l > 0)) return t;
  // Elementos del tramo (a <= x < b): en c.orden, por abscisa, son un trozo seguido que se
  // encuentra por bisección.
  const auto desde = std::lower_bound(c.orden.begin(), c.orden.end(), a,
                                      [&](size_t i, double v) { return c.x[i] < v; });
  const auto hasta = std::lower_bound(desde, c.orden.end(), b,
                                      [&](size_t i, double v) { return c.x[i] < v; });
  if (desde == hasta) return t;
  double suma = 0;
  for (auto p = desde; p != hasta; ++p) suma += c.F[*p] * (b - c.x[*p]) + c.C[*p];
  double v = -suma / l;
  double m = 0;
  double x = a;
  for (auto p = desde; p != hasta; ++p) {
    const size_t i = *p;
    const double m1 = m + v * (c.x[i] - x);
    SumarSegmento(t, a, b, x, m, c.x[i], m1);
    x = c.x[i];
    m = m1 + c.C[i];
    v += c.F[i];
  }
  SumarSegmento(t, a, b, x, m, b, 0.0);  // recta hasta cero en el apoyo derecho
  return t;
}

void PlantearTresMomentos(const DatosEje& datos, const CargasPlano& c, ResultadosEstaticos& r) {
  const int n = Cantidad(datos.apoyos);
  if (n < 3) return;
  const size_t filas = static_cast<size_t>(n - 2);
  const size_t columnas = static_cast<size_t>(n - 1);
  SistemaTresMomentos& s = r.sistemaTresMomentos;
  s.Dimensionar(filas);
  r.momentosApoyo.resize(static_cast<size_t>(n));
  const double i1 = r.inerciaTramo[0];
  // Tramo k = 1 ... N - 1: longitud, relación de rigidez y longitud reducida.
  std::vector<double> l(columnas + 1), relacion(columnas + 1), reducida(columnas + 1);
  std::vector<IntegralesTramo> integrales(columnas + 1);
  for (int k = 1; k < n; ++k) {
    const size_t kk = static_cast<size_t>(k);
    l[kk] = PosApoyo(datos, k) - PosApoyo(datos, k - 1);
    relacion[kk] = i1 / r.inerciaTramo[kk - 1];
    reducida[kk] = l[kk] * relacion[kk];
    integrales[kk] = IntegrarMomentoLibre(datos, c, k);
  }
  for (size_t j = 1; j + 1 < static_cast<size_t>(n); ++j) {
    const size_t f = j - 1;
    if (j >= 2) s.inferior[f] = reducida[j];
    s.diagonal[f] = 2 * (reducida[j] + reducida[j + 1]);
    if (j + 3 <= static_cast<size_t>(n)) s.superior[f] = reducida[j + 1];
    double d = -6 * integrales[j].momentoIzq * relacion[j] / l[j] -
               6 * integrales[j + 1].momentoDer * relacion[j + 1] / l[j + 1];
    if (j == 1) d -= reducida[1] * r.momentosApoyo[0];
    if (j + 2 == static_cast<size_t>(n)) d -= reducida[columnas] * r.momentosApoyo[columnas];
    s.independiente[f] = d;
  }
}

namespace {

// Thomas con cada fila dividida por su pivote: no crece, para sistemas largos.
std::vector<double> ThomasNormalizado(std::vector<double> l, std::vector<double> d,
                                      std::vector<double> u, std::vector<double> b) {
  const size_t n = d.size();
  std::vector<double> x(n, 0.0);
  for (size_t f = 1; f < n; ++f) {
    if (d[f - 1] == 0) continue;
    const double m = l[f] / d[f - 1];
    d[f] -= m * u[f - 1];
    b[f] -= m * b[f - 1];
  }
  for (size_t k = n; k-- > 0;) {
    double v = b[k];
    if (k + 1 < n) v -= x[k + 1] * u[k];
    x[k] = d[k] != 0 ? v / d[k] : 0.0;
  }
  return x;
}

}  // namespace

void ResolverTresMomentos(ResultadosEstaticos& r) {
  SistemaTresMomentos& s = r.sistemaTresMomentos;
  const size_t n = s.Filas();
  if (n == 0 || s.inferior.size() != n || s.superior.size() != n || s.independiente.size() != n)
    return;
  std::vector<double>& l = s.inferior;
  std::vector<double>& d = s.diagonal;
  std::vector<double>& u = s.superior;
  std::vector<double>& b = s.independiente;
  std::vector<double> x(n, 0.0);
  if (n == 1) {
    if (d[0] != 0) x[0] = b[0] / d[0];
  } else {
    // Cada fila se elimina con la anterior: la fila por el pivote anterior entre su
    // subdiagonal, menos la anterior. La copia original sirve si la eliminación se desborda.
    const SistemaTresMomentos original = s;
    for (size_t f = 1; f < n; ++f) {
      const size_t q = f - 1;
      if (l[f] == 0 || d[q] == 0) continue;
      const double factor = d[q] / l[f];
      l[f] = l[f] * factor - d[q];
      d[f] = d[f] * factor - u[q];
      if (f + 1 < n) u[f] = u[f] * factor - 0.0;
      b[f] = b[f] * factor - b[q];
    }
    bool finito = true;
    for (size_t k = n; k-- > 0;) {
      double v = b[k];
      if (k + 1 < n) v -= x[k + 1] * u[k];
      x[k] = d[k] != 0 ? v / d[k] : 0.0;
      finito = finito && std::isfinite(x[k]);
    }
    if (!finito)
      x = ThomasNormalizado(original.inferior, original.diagonal, original.superior,
                            original.independiente);
  }
  r.solucionTresMomentos = x;
  if (r.momentosApoyo.size() < n + 2) r.momentosApoyo.resize(n + 2);
  for (size_t j = 1; j <= n; ++j) r.momentosApoyo[j] = x[j - 1];
}

std::vector<double> ReaccionesDesdeMomentos(const DatosEje& datos, const CargasPlano& c,
                                            ResultadosEstaticos& r, Plano plano) {
  const int n = Cantidad(datos.apoyos);
  std::vector<double> reac(static_cast<size_t>(n < 0 ? 0 : n), 0.0);
  if (n < 2 || r.momentosApoyo.size() < static_cast<size_t>(n)) return reac;
  // Por tramo k: cortante al empezar (antes de sus elementos) y suma de sus fuerzas; el
  // tramo 0 es el voladizo izquierdo y el N el derecho.
  std::vector<double> inicio(static_cast<size_t>(n) + 1, 0.0);
  std::vector<double> fuerzas(static_cast<size_t>(n) + 1, 0.0);
  std::vector<double> palanca(static_cast<size_t>(n) + 1, 0.0);
  for (size_t i = 0; i < c.x.size(); ++i) {
    const int k = TramoDe(datos, c.x[i]);
    fuerzas[static_cast<size_t>(k)] += c.F[i];
    if (k >= 1 && k < n) palanca[static_cast<size_t>(k)] += c.F[i] * (PosApoyo(datos, k) - c.x[i]) + c.C[i];
  }
  const auto& m = r.momentosApoyo;
  for (int k = 1; k < n; ++k) {
    const size_t kk = static_cast<size_t>(k);
    const double l = PosApoyo(datos, k) - PosApoyo(datos, k - 1);
    inicio[kk] = (m[kk] - m[kk - 1] - palanca[kk]) / l;
  }
  // Cada reacción es el salto del cortante en su apoyo.
  const size_t nn = static_cast<size_t>(n);
  double antes = fuerzas[0];  // cortante justo a la izquierda del apoyo 0
  for (size_t j = 0; j < nn; ++j) {
    const double despues = j + 1 < nn ? inicio[j + 1] : -fuerzas[nn];
    reac[j] = despues - antes;
    if (j + 1 < nn) antes = inicio[j + 1] + fuerzas[j + 1];
  }
  auto& guardadas = plano == PLANO_XY ? r.reaccionesXY : r.reaccionesXZ;
  guardadas.resize(nn);
  for (size_t j = 0; j < nn; ++j) guardadas[j] = static_cast<float>(reac[j]);
  return reac;
}

}  // namespace ejes
