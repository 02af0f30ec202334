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
// Subida relativa de λ entre una malla y la siguiente que sólo puede ser del redondeo.
constexpr double SUBIDA = 1e-10;

// Fila i de una matriz simétrica en banda de semiancho 3: (i, i), (i, i-1), (i, i-2),
// (i, i-3). Matrices y vectores llevan BORDE filas a cero delante y detrás, para recorrerlos
// sin casos especiales en los extremos: el grado libre g está en la posición g + BORDE.
using Fila = std::array<double, 4>;
constexpr size_t BORDE = 3;

// Matrices de rigidez y masa de una malla, en unidades SI, y lo que hace falta para pasar
// un modo a la malla siguiente.
struct Sistema {
  std::vector<int> libre;
  size_t libres = 0;
  std::vector<Fila> K, M;
  std::vector<double> fi;  // por elemento
};

// LDLᵀ de K - σ M, por filas: {1 / d, L(i, i-1), L(i, i-2), L(i, i-3)}.
using Factor = std::vector<Fila>;

// Vector de la iteración y su producto por M (con el borde), y espacio de trabajo.
struct Iterado {
  std::vector<double> x, mx, y, my;
};

void Sumar(std::vector<Fila>& A, const std::vector<int>& libre, size_t elemento,
           const Matriz4& k) {
  for (size_t p = 0; p < 4; ++p) {
    const int gp = libre[2 * elemento + p];
    if (gp < 0) continue;
    for (size_t q = 0; q <= p; ++q) {
      const int gq = libre[2 * elemento + q];
      if (gq >= 0) A[static_cast<size_t>(gp) + BORDE][static_cast<size_t>(gp - gq)] += k[p][q];
    }
  }
}

void Montar(const MallaViga& m, const MaterialExacto& mat, Sistema& s) {
  s.libre = GradosLibres(m, s.libres);
  s.K.assign(s.libres + 2 * BORDE, Fila{});
  s.M.assign(s.libres + 2 * BORDE, Fila{});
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
    Sumar(s.K, s.libre, k, ke);
    Sumar(s.M, s.libre, k, me);
  }
  for (size_t i = 0; i < m.nodoElemento.size() && i < mat.masas.size(); ++i) {
    const int g = s.libre[2 * static_cast<size_t>(m.nodoElemento[i])];
    if (g >= 0) s.M[static_cast<size_t>(g) + BORDE][0] += mat.masas[i];
  }
}

// Factoriza K - σ M en F. Devuelve cuántos pivotes no son positivos: los valores propios
// por debajo de σ. Con w = L(i, j) d(j), cada fila sólo divide una vez.
int Factorizar(const Sistema& s, double sigma, Factor& F) {
  const size_t fin = s.libres + BORDE;
  F.resize(fin + BORDE);
  for (size_t i = 0; i < BORDE; ++i) {
    F[i] = {1, 0, 0, 0};
    F[fin + i] = {0, 0, 0, 0};
  }
  int negativos = 0;
  for (size_t i = BORDE; i < fin; ++i) {
    const Fila& k = s.K[i];
    const Fila& m = s.M[i];
    const Fila &f1 = F[i - 1], &f2 = F[i - 2], &f3 = F[i - 3];
    const double w3 = k[3] - sigma * m[3];
    const double w2 = k[2] - sigma * m[2] - w3 * f2[1];
    const double w1 = k[1] - sigma * m[1] - w3 * f1[2] - w2 * f1[1];
    const double l3 = w3 * f3[0], l2 = w2 * f2[0], l1 = w1 * f1[0];
    double d = k[0] - sigma * m[0] - w3 * l3 - w2 * l2 - w1 * l1;
    if (!(d > 0)) ++negativos;
    if (d == 0) d = 1e-300;  // pivote nulo: se cuenta y se sigue
    F[i] = {1 / d, l1, l2, l3};
  }
  return negativos;
}

// y = A x con A en banda (x e y con el borde).
void Producto(const std::vector<Fila>& A, const std::vector<double>& x, std::vector<double>& y) {
  const size_t fin = A.size() - BORDE;
  y.assign(A.size(), 0.0);
  for (size_t i = BORDE; i < fin; ++i) {
    const Fila& f = A[i];
    y[i] = f[0] * x[i] + f[1] * x[i - 1] + f[2] * x[i - 2] + f[3] * x[i - 3] +
           A[i + 1][1] * x[i + 1] + A[i + 2][2] * x[i + 2] + A[i + 3][3] * x[i + 3];
  }
}

// Un paso de iteración inversa con F = K - σ M ya factorizada: y = F⁻¹ M x. El nuevo
// iterado es y escalado por una potencia de 2 (sin redondeo). Devuelve el cociente de
// Rayleigh de y (NAN si no queda finito): de (K - σM) y = M x sale yᵀKy = σ yᵀMy + yᵀMx,
// sin multiplicar por K.
double PasoInverso(const Sistema& s, const Factor& F, double sigma, Iterado& v) {
  const size_t fin = F.size() - BORDE;
  std::vector<double>& y = v.y;
  y = v.mx;
  for (size_t i = BORDE; i < fin; ++i) {
    const Fila& f = F[i];
    y[i] = y[i] - f[3] * y[i - 3] - f[2] * y[i - 2] - f[1] * y[i - 1];
  }
  double norma = 0;
  for (size_t i = fin; i-- > BORDE;) {
    y[i] = y[i] * F[i][0] - F[i + 3][3] * y[i + 3] - F[i + 2][2] * y[i + 2] -
           F[i + 1][1] * y[i + 1];
    norma = std::max(norma, std::fabs(y[i]));
  }
  if (!(norma > 0) || !std::isfinite(norma)) return NAN;
  Producto(s.M, y, v.my);
  double a = 0, b = 0;
  for (size_t i = BORDE; i < fin; ++i) {
    a += y[i] * v.mx[i];
    b += y[i] * v.my[i];
  }
  const double escala = std::ldexp(1.0, -std::ilogb(norma));
  for (size_t i = BORDE; i < fin; ++i) {
    v.x[i] = y[i] * escala;
    v.mx[i] = v.my[i] * escala;
  }
  const double rho = sigma + a / b;
  return b > 0 && std::isfinite(rho) ? rho : NAN;
}

// Iteración del cociente de Rayleigh desde x con el primer desplazamiento rho, hasta que
// λ deja de cambiar. `debajo`: valores propios por debajo de ese primer desplazamiento.
bool IterarRayleigh(const Sistema& s, Iterado& v, double rho, double& lambda, int& debajo,
                    Factor& F) {
  debajo = -1;
  bool quieto = false;
  for (int it = 0; it < 12 && !quieto; ++it) {
    const int c = Factorizar(s, rho, F);
    if (debajo < 0) {
      debajo = c;
      // Con más de uno por debajo de la partida se iría a otro modo: ni se intenta.
      if (c > 1) return false;
    }
    const double nuevo = PasoInverso(s, F, rho, v);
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
bool EsElPrimero(const Sistema& s, double lambda, double sigma, int debajo, Factor& F) {
  if (debajo == 1 && lambda < sigma * (1 - 1e-6)) return true;
  return Factorizar(s, lambda * (1 - MARGEN), F) == 0;
}

// Cuentas de Sturm de K - σ M para varios σ a la vez: las factorizaciones, entrelazadas
// fila a fila, se solapan en el procesador (cada una sola espera a su división).
template <size_t N>
std::array<int, N> Cuentas(const Sistema& s, const std::array<double, N>& sigma) {
  std::array<int, N> cuenta{};
  // De las tres filas anteriores de cada factorización: 1 / d y L(i-1, i-2), L(i-1, i-3),
  // L(i-2, i-3).
  std::array<std::array<double, 3>, N> r;  // r[q][j]: 1 / d de la fila i-1-j
  std::array<std::array<double, 2>, N> l1;
  std::array<double, N> l2{};
  for (auto& v : r) v = {1, 1, 1};
  for (auto& v : l1) v = {0, 0};
  const size_t fin = s.libres + BORDE;
  for (size_t i = BORDE; i < fin; ++i) {
    const Fila& k = s.K[i];
    const Fila& m = s.M[i];
    for (size_t q = 0; q < N; ++q) {
      const double w3 = k[3] - sigma[q] * m[3];
      const double w2 = k[2] - sigma[q] * m[2] - w3 * l2[q];
      const double w1 = k[1] - sigma[q] * m[1] - w3 * l1[q][1] - w2 * l1[q][0];
      const double c3 = w3 * r[q][2], c2 = w2 * r[q][1], c1 = w1 * r[q][0];
      double p = k[0] - sigma[q] * m[0] - w3 * c3 - w2 * c2 - w1 * c1;
      if (!(p > 0)) ++cuenta[q];
      if (p == 0) p = 1e-300;
      r[q] = {1 / p, r[q][0], r[q][1]};
      l2[q] = l1[q][0];
      l1[q] = {c1, c2};
    }
  }
  return cuenta;
}

// Sin un modo de partida fiable: se aísla el primer valor propio con la cuenta de Sturm (por
// debajo de hi, cota superior) y se llega a él por iteración inversa desde abajo, donde es
// el más cercano.
bool PrimerModoSeguro(const Sistema& s, Iterado& v, double hi, double& lambda, Factor& F) {
  if (!(hi > 0) || !std::isfinite(hi)) return false;
  double lo = 0, suelo2 = NAN;  // λ₂ > suelo2 en cuanto se conoce
  // Multisección: tres puntos por vuelta, el intervalo se divide por cuatro.
  while (std::isnan(suelo2) || hi - lo > 0.05 * (suelo2 - lo)) {
    if (hi - lo <= 1e-13 * hi) {  // valores propios casi iguales: la bisección da λ
      lambda = (lo + hi) / 2;
      Factorizar(s, lo, F);
      for (int it = 0; it < 3; ++it) PasoInverso(s, F, lo, v);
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
  Factorizar(s, lo, F);
  double rho = NAN;
  for (int it = 0; it < 4; ++it)
    if (!std::isfinite(rho = PasoInverso(s, F, lo, v))) return false;
  int debajo = 0;
  if (IterarRayleigh(s, v, rho, lambda, debajo, F) && lambda > lo && lambda < suelo2)
    return true;
  // Sin converger: bisección hasta el redondeo entre lo y hi, y el modo desde justo debajo.
  while (hi - lo > 1e-13 * hi) {
    const double mid = (lo + hi) / 2;
    if (Factorizar(s, mid, F) > 0)
      hi = mid;
    else
      lo = mid;
  }
  lambda = (lo + hi) / 2;
  Factorizar(s, lo, F);
  for (int it = 0; it < 3; ++it) PasoInverso(s, F, lo, v);
  return lambda > 0 && std::isfinite(lambda);
}

// Modo de la malla gruesa pasado a la fina (la fina parte cada elemento de la gruesa):
// flecha y giro de cada nodo con la deformada exacta del elemento grueso que lo contiene
// (longitudes en m, como las matrices).
void Prolongar(const MallaViga& gruesa, const Sistema& sg, const std::vector<double>& xg,
               const MallaViga& fina, const Sistema& sf, std::vector<double>& x) {
  auto valor = [&](size_t g) {
    const int i = sg.libre[g];
    return i < 0 ? 0.0 : xg[static_cast<size_t>(i) + BORDE];
  };
  x.assign(sf.libres + 2 * BORDE, 0.0);
  size_t k = 0;
  for (size_t n = 0; n < fina.x.size(); ++n) {
    const double xn = fina.x[n];
    while (k + 2 < gruesa.x.size() && xn > gruesa.x[k + 1]) ++k;
    const TramoViga t{valor(2 * k),     valor(2 * k + 1), valor(2 * k + 2),
                      valor(2 * k + 3), (gruesa.x[k + 1] - gruesa.x[k]) * 1e-3, sg.fi[k]};
    const double u = std::clamp((xn - gruesa.x[k]) / (gruesa.x[k + 1] - gruesa.x[k]), 0.0, 1.0);
    const int iw = sf.libre[2 * n], it = sf.libre[2 * n + 1];
    if (iw >= 0) x[static_cast<size_t>(iw) + BORDE] = t.Flecha(u);
    if (it >= 0) x[static_cast<size_t>(it) + BORDE] = t.Giro(u);
  }
}

}  // namespace

bool VelocidadCritica(const DatosEje& datos, const MaterialExacto& material, double& rpm) {
  rpm = 0;
  if (!ComprobarMaterialExacto(material).empty()) return false;
  MallaViga base;
  if (!MallarEje(datos, base).empty()) return false;
  MallaViga malla = RefinarMalla(base, 0), anteriorMalla;
  Sistema s, anteriorSistema;
  Factor F;
  Iterado v;
  std::vector<double> partida, partidaM;
  double anterior = 0, extrapolado = 0;
  for (int nivel = 0; nivel <= NIVEL_MAXIMO; ++nivel) {
    Montar(malla, material, s);
    double cota = 0;  // cota superior de λ₁: el cociente de Rayleigh de la partida
    if (nivel == 0) {
      if (s.libres == 0 || Factorizar(s, 0, F) != 0) return false;  // sin rigidez
      // Partida: unas iteraciones inversas desde la flecha bajo el propio peso, con algo de
      // desorden (en un eje simétrico, el peso no tiene nada del primer modo si éste es
      // antisimétrico) y giros (los apoyos pueden fijar todas las flechas de la malla).
      v.x.assign(s.libres + 2 * BORDE, 0.0);
      const double largo = (malla.x.back() - malla.x.front()) * 1e-3;
      for (size_t g = 0; g < s.libre.size(); ++g)
        if (s.libre[g] >= 0) {
          const double desorden = std::sin(1.3 * static_cast<double>(g) + 0.7);
          v.x[static_cast<size_t>(s.libre[g]) + BORDE] =
              g % 2 ? desorden / largo : 1 + 0.5 * desorden;
        }
      Producto(s.M, v.x, v.mx);
      for (int it = 0; it < 4; ++it) cota = PasoInverso(s, F, 0, v);
      if (!(cota > 0) || !std::isfinite(cota)) return false;  // sin masa
    } else {
      // El modo anterior está en el espacio de la malla fina: su cociente es el λ anterior.
      Prolongar(anteriorMalla, anteriorSistema, v.x, malla, s, partida);
      v.x = partida;
      Producto(s.M, v.x, v.mx);
      cota = anterior * anterior;
    }
    partida = v.x;
    partidaM = v.mx;
    double lambda = 0;
    int debajo = 0;
    if (!(IterarRayleigh(s, v, cota, lambda, debajo, F) &&
          EsElPrimero(s, lambda, cota, debajo, F))) {
      v.x = partida;
      v.mx = partidaM;
      if (!PrimerModoSeguro(s, v, cota * (1 + 1e-9), lambda, F)) return false;
    }
    // La malla fina contiene a la gruesa: λ no puede subir. Si sube, el redondeo ya manda
    // (elementos muy cortos junto a otros largos): se queda el valor de la malla anterior.
    if (nivel > 0 && lambda > anterior * anterior * (1 + SUBIDA)) return true;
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
