// Primera velocidad crítica de flexión: menor frecuencia propia del eje sobre sus apoyos
// con masa consistente, refinando la malla hasta que deje de cambiar. En cada malla, el
// menor valor propio por iteración inversa desplazada (cociente de Rayleigh) desde el modo
// de la malla anterior, comprobado con la cuenta de Sturm.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/MallaViga.h"
#include "analysis/ModeloExacto.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

// Cambio relativo de ω entre dos mallas con el que se da por convergida: el de siempre
// sin cortante. Con cortante, la deformación por cortante es constante en cada elemento y
// el error baja sólo con h²: se extrapola (Richardson) el valor de cada par de mallas y se
// para cuando el extrapolado cambia menos que CONVERGENCIA_CORTANTE.
constexpr double CONVERGENCIA = 1e-4;
constexpr double CONVERGENCIA_CORTANTE = 1e-5;
constexpr int NIVEL_MAXIMO = 8;
// Margen de la comprobación de Sturm: ningún valor propio por debajo de λ (1 - MARGEN).
constexpr double MARGEN = 1e-9;

// Matrices de rigidez y masa de una malla, en unidades SI, y lo que hace falta para pasar
// un modo a la malla siguiente.
struct Sistema {
  std::vector<int> libre;
  size_t libres = 0;
  BandaSimetrica K{0}, M{0};
  std::vector<double> fi;  // por elemento
};

void Montar(const MallaViga& m, const MaterialExacto& mat, Sistema& s) {
  s.libre = GradosLibres(m, s.libres);
  s.K = BandaSimetrica(s.libres);
  s.M = BandaSimetrica(s.libres);
  s.fi.assign(m.inercia.size(), 0.0);
  const double E = mat.E * 1e9;  // Pa
  Matriz4 ke{}, me{};
  for (size_t k = 0; k + 1 < m.x.size(); ++k) {
    const double h = (m.x[k + 1] - m.x[k]) * 1e-3;  // m
    const double I = m.inercia[k] * 1e-12, A = m.area[k] * 1e-6;
    // Los trozos de un mismo elemento, seguidos, tienen las mismas matrices.
    const bool igual = k > 0 && m.inercia[k] == m.inercia[k - 1] && m.area[k] == m.area[k - 1] &&
                       m.hueco[k] == m.hueco[k - 1] &&
                       m.x[k + 1] - m.x[k] == m.x[k] - m.x[k - 1];
    if (mat.cortante) {
      s.fi[k] = igual ? s.fi[k - 1] : FiElemento(m, k, m.x[k + 1] - m.x[k], mat.poisson);
      if (!igual) {
        ke = RigidezElemento(E * I, h, s.fi[k]);
        me = MasaTimoshenko(mat.densidad * A, mat.densidad * I, h, s.fi[k]);
      }
    } else if (!igual) {
      ke = RigidezElemento(E * I, h);
      me = MasaElemento(mat.densidad * A, h);
    }
    Ensamblar(s.K, s.libre, k, ke);
    Ensamblar(s.M, s.libre, k, me);
  }
  for (size_t i = 0; i < m.nodoElemento.size() && i < mat.masas.size(); ++i) {
    const int g = s.libre[2 * static_cast<size_t>(m.nodoElemento[i])];
    if (g >= 0) s.M.Sumar(static_cast<size_t>(g), static_cast<size_t>(g), mat.masas[i]);
  }
}

// Pivotes negativos de K - σ M: los valores propios por debajo de σ. Deja en A la
// factorización.
int Debajo(const Sistema& s, double sigma, BandaSimetrica& A) {
  A = s.K;
  A.SumarMultiplo(s.M, -sigma);
  return A.Factorizar();
}

// x ← (K - σ M)⁻¹ M x normalizado, con A = K - σ M ya factorizada. Devuelve el cociente
// de Rayleigh del nuevo x (NAN si no queda finito): de (K - σM) y = M x sale
// yᵀKy = σ yᵀMy + yᵀMx, sin multiplicar por K.
double PasoInverso(const Sistema& s, const BandaSimetrica& A, double sigma,
                   std::vector<double>& x) {
  const std::vector<double> mx = s.M.Producto(x);
  std::vector<double> y = mx;
  A.Resolver(y);
  double norma = 0;
  for (double v : y) norma = std::max(norma, std::fabs(v));
  if (!(norma > 0) || !std::isfinite(norma)) return NAN;
  const double escala = 1 / norma;
  for (double& v : y) v *= escala;
  const std::vector<double> my = s.M.Producto(y);
  double a = 0, b = 0;
  for (size_t i = 0; i < y.size(); ++i) {
    a += y[i] * mx[i];
    b += y[i] * my[i];
  }
  x = std::move(y);
  return b > 0 ? sigma + a / norma / b : NAN;
}

// Iteración del cociente de Rayleigh desde x con el primer desplazamiento rho, hasta que
// λ deja de cambiar. `debajo`: valores propios por debajo de ese primer desplazamiento.
bool IterarRayleigh(const Sistema& s, std::vector<double>& x, double rho, double& lambda,
                    int& debajo, BandaSimetrica& A) {
  debajo = -1;
  bool quieto = false;
  for (int it = 0; it < 12 && !quieto; ++it) {
    const int c = Debajo(s, rho, A);
    if (debajo < 0) {
      debajo = c;
      // Con más de uno por debajo de la partida se iría a otro modo: ni se intenta.
      if (c > 1) return false;
    }
    const double nuevo = PasoInverso(s, A, rho, x);
    // ρ ya es un valor propio a la precisión de la máquina: la solución no queda finita.
    if (!std::isfinite(nuevo)) break;
    // Convergencia cúbica: con un cambio de 1e-8 el nuevo ρ ya está en el redondeo.
    quieto = std::fabs(nuevo - rho) <= 1e-8 * nuevo;
    rho = nuevo;
  }
  lambda = rho;
  return std::isfinite(rho) && rho > 0;
}

// ¿Es λ, valor propio hallado desde el desplazamiento σ con `debajo` valores propios por
// debajo, el menor? Sí si σ sólo tiene uno por debajo y λ queda claramente bajo σ; si no,
// lo dice la cuenta de Sturm justo por debajo de λ.
bool EsElPrimero(const Sistema& s, double lambda, double sigma, int debajo,
                 BandaSimetrica& A) {
  if (debajo == 1 && lambda < sigma * (1 - 1e-6)) return true;
  return Debajo(s, lambda * (1 - MARGEN), A) == 0;
}

// Cuentas de Sturm de K - σ M para varios σ a la vez: las factorizaciones, entrelazadas
// fila a fila, se solapan en el procesador (cada una sola espera a sus divisiones).
template <size_t N>
std::array<int, N> Cuentas(const Sistema& s, const std::array<double, N>& sigma) {
  std::array<int, N> cuenta{};
  // Tres filas anteriores de cada factorización: pivotes y L(i-1, ·), L(i-2, ·).
  std::array<std::array<double, 3>, N> d, l1, l2;  // d[q][j]: pivote de la fila i-1-j
  for (auto& v : d) v = {1, 1, 1};
  for (auto& v : l1) v = {0, 0, 0};  // L(i-1, i-2), L(i-1, i-3)
  for (auto& v : l2) v = {0, 0, 0};  // L(i-2, i-3)
  for (size_t i = 0; i < s.libres; ++i) {
    const auto& k = s.K.Fila(i);
    const auto& m = s.M.Fila(i);
    for (size_t q = 0; q < N; ++q) {
      const double a0 = k[0] - sigma[q] * m[0], a1 = k[1] - sigma[q] * m[1];
      const double a2 = k[2] - sigma[q] * m[2], a3 = k[3] - sigma[q] * m[3];
      const double d1 = d[q][0], d2 = d[q][1], d3 = d[q][2];
      const double c3 = a3 / d3;
      const double c2 = (a2 - c3 * d3 * l2[q][0]) / d2;
      const double c1 = (a1 - c3 * d3 * l1[q][1] - c2 * d2 * l1[q][0]) / d1;
      double p = a0 - c3 * c3 * d3 - c2 * c2 * d2 - c1 * c1 * d1;
      if (!(p > 0)) ++cuenta[q];
      if (p == 0) p = 1e-300;
      d[q] = {p, d1, d2};
      l2[q] = {l1[q][0]};
      l1[q] = {c1, c2};
    }
  }
  return cuenta;
}

// Sin un modo de partida fiable: se aísla el primer valor propio con la cuenta de Sturm (por
// debajo de hi, cota superior) y se llega a él por iteración inversa desde abajo, donde es
// el más cercano.
bool PrimerModoSeguro(const Sistema& s, std::vector<double>& x, double hi, double& lambda,
                      BandaSimetrica& A) {
  if (!(hi > 0) || !std::isfinite(hi)) return false;
  double lo = 0, suelo2 = NAN;  // λ₂ > suelo2 en cuanto se conoce
  // Multisección: tres puntos por vuelta, el intervalo se divide por cuatro.
  while (std::isnan(suelo2) || hi - lo > 0.05 * (suelo2 - lo)) {
    if (hi - lo <= 1e-13 * hi) {  // valores propios casi iguales: la bisección da λ
      lambda = (lo + hi) / 2;
      Debajo(s, lo, A);
      for (int it = 0; it < 3; ++it) PasoInverso(s, A, lo, x);
      return lambda > 0 && std::isfinite(lambda);
    }
    const double w = (hi - lo) / 4;
    const std::array<double, 3> puntos{lo + w, lo + 2 * w, lo + 3 * w};
    const std::array<int, 3> c = Cuentas(s, puntos);
    double nuevoLo = lo, nuevoHi = hi;
    for (size_t q = 0; q < 3; ++q) {
      if (c[q] == 0) nuevoLo = std::max(nuevoLo, puntos[q]);
      else nuevoHi = std::min(nuevoHi, puntos[q]);
      if (c[q] == 1 && !(puntos[q] <= suelo2)) suelo2 = puntos[q];
    }
    lo = nuevoLo;
    hi = nuevoHi;
  }
  // Desde lo el primero es el más cercano y los demás quedan a más de veinte veces.
  Debajo(s, lo, A);
  double rho = NAN;
  for (int it = 0; it < 4; ++it)
    if (!std::isfinite(rho = PasoInverso(s, A, lo, x))) return false;
  int debajo = 0;
  if (IterarRayleigh(s, x, rho, lambda, debajo, A) && lambda > lo && lambda < suelo2)
    return true;
  // Sin converger: bisección hasta el redondeo entre lo y hi, y el modo desde justo debajo.
  while (hi - lo > 1e-13 * hi) {
    const double mid = (lo + hi) / 2;
    if (Debajo(s, mid, A) > 0)
      hi = mid;
    else
      lo = mid;
  }
  lambda = (lo + hi) / 2;
  Debajo(s, lo, A);
  for (int it = 0; it < 3; ++it) PasoInverso(s, A, lo, x);
  return lambda > 0 && std::isfinite(lambda);
}

// Modo de la malla gruesa pasado a la fina (la fina parte cada elemento de la gruesa):
// flecha y giro de cada nodo con la deformada exacta del elemento grueso que lo contiene
// (longitudes en m, como las matrices).
std::vector<double> Prolongar(const MallaViga& gruesa, const Sistema& sg,
                              const std::vector<double>& xg, const MallaViga& fina,
                              const Sistema& sf) {
  auto valor = [&](size_t g) {
    const int i = sg.libre[g];
    return i < 0 ? 0.0 : xg[static_cast<size_t>(i)];
  };
  std::vector<double> x(sf.libres, 0.0);
  size_t k = 0;
  for (size_t n = 0; n < fina.x.size(); ++n) {
    const double xn = fina.x[n];
    while (k + 2 < gruesa.x.size() && xn > gruesa.x[k + 1]) ++k;
    const TramoViga t{valor(2 * k),     valor(2 * k + 1), valor(2 * k + 2),
                      valor(2 * k + 3), (gruesa.x[k + 1] - gruesa.x[k]) * 1e-3, sg.fi[k]};
    const double u = std::clamp((xn - gruesa.x[k]) / (gruesa.x[k + 1] - gruesa.x[k]), 0.0, 1.0);
    const int iw = sf.libre[2 * n], it = sf.libre[2 * n + 1];
    if (iw >= 0) x[static_cast<size_t>(iw)] = t.Flecha(u);
    if (it >= 0) x[static_cast<size_t>(it)] = t.Giro(u);
  }
  return x;
}

}  // namespace

bool VelocidadCritica(const DatosEje& datos, const MaterialExacto& material, double& rpm) {
  rpm = 0;
  if (!ComprobarMaterialExacto(material).empty()) return false;
  MallaViga base;
  if (!MallarEje(datos, base).empty()) return false;
  MallaViga malla = RefinarMalla(base, 0), anteriorMalla;
  Sistema s, anteriorSistema;
  BandaSimetrica A(0);
  std::vector<double> x;
  double anterior = 0, extrapolado = 0;
  for (int nivel = 0; nivel <= NIVEL_MAXIMO; ++nivel) {
    Montar(malla, material, s);
    double cota = 0;  // cota superior de λ₁: el cociente de Rayleigh de la partida
    if (nivel == 0) {
      if (s.libres == 0 || Debajo(s, 0, A) != 0) return false;  // sin rigidez
      // Partida: unas iteraciones inversas desde la flecha bajo el propio peso, con algo de
      // desorden (en un eje simétrico, el peso no tiene nada del primer modo si éste es
      // antisimétrico) y giros (los apoyos pueden fijar todas las flechas de la malla).
      x.assign(s.libres, 0.0);
      const double largo = (malla.x.back() - malla.x.front()) * 1e-3;
      for (size_t g = 0; g < s.libre.size(); ++g)
        if (s.libre[g] >= 0) {
          const double desorden = std::sin(1.3 * static_cast<double>(g) + 0.7);
          x[static_cast<size_t>(s.libre[g])] = g % 2 ? desorden / largo : 1 + 0.5 * desorden;
        }
      for (int it = 0; it < 4; ++it) cota = PasoInverso(s, A, 0, x);
      if (!(cota > 0) || !std::isfinite(cota)) return false;  // sin masa
    } else {
      // El modo anterior está en el espacio de la malla fina: su cociente es el λ anterior.
      x = Prolongar(anteriorMalla, anteriorSistema, x, malla, s);
      cota = anterior * anterior;
    }
    const std::vector<double> partida = x;
    double lambda = 0;
    int debajo = 0;
    if (!(IterarRayleigh(s, x, cota, lambda, debajo, A) &&
          EsElPrimero(s, lambda, cota, debajo, A))) {
      x = partida;
      if (!PrimerModoSeguro(s, x, cota * (1 + 1e-9), lambda, A)) return false;
    }
    const double omega = std::sqrt(lambda);
    if (material.cortante) {
      const double ex = nivel > 0 ? (4 * omega - anterior) / 3 : omega;
      rpm = ex * 60 / (2 * PI);
      if (nivel > 1 && std::fabs(ex - extrapolado) <= CONVERGENCIA_CORTANTE * ex) return true;
      extrapolado = ex;
    } else {
      rpm = omega * 60 / (2 * PI);
      if (nivel > 0 && std::fabs(omega - anterior) <= CONVERGENCIA * omega) return true;
    }
    anterior = omega;
    anteriorMalla = std::move(malla);
    std::swap(anteriorSistema, s);
    malla = RefinarMalla(base, nivel + 1);
  }
  return true;
}

}  // namespace ejes
