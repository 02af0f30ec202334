// Malla de vigas del eje y matriz simétrica en banda.
#include "analysis/MallaViga.h"

#include "analysis/ModeloExacto.h"

#include <algorithm>
#include <cmath>

#include "numeros/Numeros.h"

namespace ejes {

namespace {

// Nodos más cerca que esta fracción de la longitud del eje se funden en uno: un elemento
// más corto sólo empeoraría el condicionamiento.
constexpr double FUSION = 1e-5;

// Diámetro del trozo de la lista que contiene x (0 si ninguno llega).
double DiametroEn(const std::vector<Seccion>& s, double x) {
  for (const Seccion& t : s)
    if (x < t.fin) return t.diametro;
  return 0;
}

}  // namespace

std::string MallarEje(const DatosEje& datos, MallaViga& m) {
  m = MallaViga{};
  const double L = LongitudEje(datos);
  if (!(L > 0) || !std::isfinite(L)) return "El eje no tiene longitud";
  if (datos.apoyos.size() < 2) return "Con un solo apoyo el modelo exacto no está definido";
  for (size_t j = 0; j < datos.apoyos.size(); ++j) {
    const double a = datos.apoyos[j].distancia;
    if (!(a >= 0 && a <= L) || (j > 0 && !(a > datos.apoyos[j - 1].distancia)))
      return "Los apoyos no están en posiciones distintas y ordenadas dentro del eje";
  }
  std::vector<double> x{0, L};
  for (const Seccion& s : datos.seccionesExt)
    if (s.fin > 0 && s.fin < L) x.push_back(s.fin);
  for (const Seccion& s : datos.seccionesInt)
    if (s.fin > 0 && s.fin < L) x.push_back(s.fin);
  for (const Apoyo& a : datos.apoyos) x.push_back(a.distancia);
  for (const ElementoTransmision& e : datos.elementos) {
    if (!(e.distancia >= 0 && e.distancia <= L)) return "Hay un elemento fuera del eje";
    x.push_back(e.distancia);
  }
  std::sort(x.begin(), x.end());
  const double tolerancia = FUSION * L;
  for (double v : x)
    if (m.x.empty() || v - m.x.back() > tolerancia) m.x.push_back(v);
  m.x.back() = L;  // el último de un grupo que llega a L es el extremo

  const size_t elementos = m.x.size() - 1;
  m.inercia.resize(elementos);
  m.area.resize(elementos);
  m.hueco.resize(elementos);
  for (size_t k = 0; k < elementos; ++k) {
    const double medio = (m.x[k] + m.x[k + 1]) / 2;
    const double D = DiametroEn(datos.seccionesExt, medio);
    const double d = DiametroEn(datos.seccionesInt, medio);
    m.inercia[k] = PI * (std::pow(D, 4) - std::pow(d, 4)) / 64;
    m.area[k] = PI * (D * D - d * d) / 4;
    m.hueco[k] = D > 0 ? d / D : 0;
    if (!(m.inercia[k] > 0) || !std::isfinite(m.inercia[k]))
      return "Hay un tramo del eje sin material (el hueco no es menor que el diámetro exterior)";
  }
  for (const Apoyo& a : datos.apoyos) m.nodoApoyo.push_back(NodoMasCercano(m, a.distancia));
  for (const ElementoTransmision& e : datos.elementos)
    m.nodoElemento.push_back(NodoMasCercano(m, e.distancia));
  return "";
}

int NodoMasCercano(const MallaViga& m, double x) {
  const auto it = std::lower_bound(m.x.begin(), m.x.end(), x);
  size_t k = static_cast<size_t>(it - m.x.begin());
  if (k >= m.x.size()) return static_cast<int>(m.x.size()) - 1;
  if (k > 0 && x - m.x[k - 1] < m.x[k] - x) --k;
  return static_cast<int>(k);
}

std::vector<int> GradosLibres(const MallaViga& m, size_t& libres) {
  std::vector<int> libre(2 * m.x.size(), 0);
  for (int n : m.nodoApoyo) libre[2 * static_cast<size_t>(n)] = -1;
  libres = 0;
  for (int& g : libre)
    if (g == 0) g = static_cast<int>(libres++);
  return libre;
}

Matriz4 RigidezElemento(double EI, double h, double fi) {
  // Con fi = 0 son, operación por operación, los valores de Euler–Bernoulli.
  const double c = EI / (h * h * h * (1 + fi));
  return {{{12 * c, 6 * h * c, -12 * c, 6 * h * c},
           {6 * h * c, (4 + fi) * h * h * c, -6 * h * c, (2 - fi) * h * h * c},
           {-12 * c, -6 * h * c, 12 * c, -6 * h * c},
           {6 * h * c, (2 - fi) * h * h * c, -6 * h * c, (4 + fi) * h * h * c}}};
}

Matriz4 MasaElemento(double masaPorLongitud, double h) {
  const double c = masaPorLongitud * h / 420;
  return {{{156 * c, 22 * h * c, 54 * c, -13 * h * c},
           {22 * h * c, 4 * h * h * c, 13 * h * c, -3 * h * h * c},
           {54 * c, 13 * h * c, 156 * c, -22 * h * c},
           {-13 * h * c, -3 * h * h * c, -22 * h * c, 4 * h * h * c}}};
}

Matriz4 MasaTimoshenko(double rhoA, double rhoI, double h, double fi) {
  const double f2 = fi * fi, u = 1 + fi;
  const double a = rhoA * h / (210 * u * u);
  const double a11 = (70 * f2 + 147 * fi + 78) * a, a12 = (35 * f2 + 77 * fi + 44) * h / 4 * a;
  const double a13 = (35 * f2 + 63 * fi + 27) * a, a14 = -(35 * f2 + 63 * fi + 26) * h / 4 * a;
  const double a22 = (7 * f2 + 14 * fi + 8) * h * h / 4 * a;
  const double a24 = -(7 * f2 + 14 * fi + 6) * h * h / 4 * a;
  const double r = rhoI / (30 * u * u * h);
  const double r11 = 36 * r, r12 = -(15 * fi - 3) * h * r;
  const double r22 = (10 * f2 + 5 * fi + 4) * h * h * r, r24 = (5 * f2 - 5 * fi - 1) * h * h * r;
  return {{{a11 + r11, a12 + r12, a13 - r11, a14 + r12},
           {a12 + r12, a22 + r22, -a14 - r12, a24 + r24},
           {a13 - r11, -a14 - r12, a11 + r11, -a12 - r12},
           {a14 + r12, a24 + r24, -a12 - r12, a22 + r22}}};
}

double CoeficienteCortante(double poisson, double m) {
  const double m2 = m * m, q = (1 + m2) * (1 + m2);
  return 6 * (1 + poisson) * q / ((7 + 6 * poisson) * q + (20 + 12 * poisson) * m2);
}

double FiElemento(const MallaViga& m, size_t k, double h, double poisson) {
  const double kappa = CoeficienteCortante(poisson, m.hueco[k]);
  return 24 * (1 + poisson) * m.inercia[k] / (kappa * m.area[k] * h * h);
}

double TramoViga::Cota() const {
  // Euler–Bernoulli: el mayor extremo más 4/27 h de cada giro. Timoshenko: el mayor
  // coeficiente de la cúbica en la base de Bernstein.
  if (fi == 0)
    return std::max(std::fabs(w0), std::fabs(w1)) + 4.0 / 27 * h * (std::fabs(t0) + std::fabs(t1));
  const double b1 = w0 + Pendiente(0) / 3, b2 = w1 - Pendiente(1) / 3;
  return std::max({std::fabs(w0), std::fabs(w1), std::fabs(b1), std::fabs(b2)});
}

void BandaSimetrica::Sumar(size_t i, size_t j, double v) {
  if (i < j) std::swap(i, j);
  L(i, j) += v;
}

int BandaSimetrica::Factorizar() {
  int negativos = 0;
  for (size_t i = 0; i < n_; ++i) {
    const size_t desde = i >= 3 ? i - 3 : 0;
    for (size_t j = desde; j < i; ++j) {
      double s = L(i, j);
      for (size_t m = desde; m < j; ++m)
        if (j - m <= 3) s -= L(i, m) * L(m, m) * L(j, m);
      L(i, j) = s / L(j, j);
    }
    double d = L(i, i);
    for (size_t m = desde; m < i; ++m) d -= L(i, m) * L(i, m) * L(m, m);
    if (!(d > 0)) ++negativos;
    if (d == 0) d = 1e-300;  // pivote nulo: se cuenta y se sigue
    L(i, i) = d;
  }
  return negativos;
}

void BandaSimetrica::Resolver(std::vector<double>& b) const {
  for (size_t i = 0; i < n_; ++i)
    for (size_t m = i >= 3 ? i - 3 : 0; m < i; ++m) b[i] -= L(i, m) * b[m];
  for (size_t i = 0; i < n_; ++i) b[i] /= L(i, i);
  for (size_t i = n_; i-- > 0;)
    for (size_t k = i + 1; k < n_ && k <= i + 3; ++k) b[i] -= L(k, i) * b[k];
}

void BandaSimetrica::SumarMultiplo(const BandaSimetrica& b, double s) {
  for (size_t i = 0; i < n_ && i < b.n_; ++i)
    for (size_t k = 0; k < 4; ++k) a_[i][k] += s * b.a_[i][k];
}

std::vector<double> BandaSimetrica::Producto(const std::vector<double>& x) const {
  // Fila a fila, sin acumular en las filas anteriores: sumas independientes entre sí.
  std::vector<double> y(n_, 0.0);
  for (size_t i = 0; i < n_; ++i) {
    const std::array<double, 4>& f = a_[i];
    double v = f[0] * x[i];
    for (size_t k = 1; k <= 3 && k <= i; ++k) v += f[k] * x[i - k];
    for (size_t k = 1; k <= 3 && i + k < n_; ++k) v += a_[i + k][k] * x[i + k];
    y[i] = v;
  }
  return y;
}

void Ensamblar(BandaSimetrica& A, const std::vector<int>& libre, size_t elemento,
               const Matriz4& k) {
  for (size_t p = 0; p < 4; ++p) {
    const int gp = libre[2 * elemento + p];
    if (gp < 0) continue;
    for (size_t q = 0; q <= p; ++q) {
      const int gq = libre[2 * elemento + q];
      if (gq < 0) continue;
      // Cada par (p, q) con p != q aparece una vez y representa los dos simétricos.
      A.Sumar(static_cast<size_t>(gp), static_cast<size_t>(gq), k[p][q]);
    }
  }
}

}  // namespace ejes
