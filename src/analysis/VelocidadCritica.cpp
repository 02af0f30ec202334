// Primera velocidad crítica de flexión: menor frecuencia propia del eje sobre sus apoyos
// con masa consistente, refinando la malla hasta que deje de cambiar. En cada malla, el
// menor valor propio por iteración inversa desplazada (cociente de Rayleigh) desde el modo
// de la malla anterior, comprobado con la cuenta de Sturm y acotado con la de Temple.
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
// el error va en potencias pares de h, desde h²: se extrapola (Romberg) la sucesión de las
// mallas. Se para cuando el valor extrapolado dos veces (error en h⁶, que se divide por 64
// de una malla a la siguiente) cambia menos que CONVERGENCIA_CORTANTE, con lo que su error
// queda por debajo de 1e-9, y el extrapolado una vez ya está a menos de ACUERDO_CORTANTE de
// él (sin eso, dos valores iguales por casualidad en las mallas gruesas bastarían). Se da
// el extrapolado tres veces.
constexpr double CONVERGENCIA = 1e-4;
constexpr double CONVERGENCIA_CORTANTE = 6e-8;
constexpr double ACUERDO_CORTANTE = 2e-7;
constexpr int NIVEL_MAXIMO = 8;
// Margen de la comprobación de Sturm: ningún valor propio por debajo de λ (1 - MARGEN).
constexpr double MARGEN = 1e-9;
// Subida relativa de λ entre una malla y la siguiente que sólo puede ser del redondeo.
constexpr double SUBIDA = 1e-10;
// Error relativo de λ₁ que la cota de Temple tiene que garantizar para parar sin otra
// factorización: muy por debajo de la precisión con que se escribe la crítica (float).
constexpr double TEMPLE = 1e-10;
// Pasos de iteración inversa desde abajo, con el primer valor propio aislado, antes de pasar
// al cociente de Rayleigh.
constexpr int PASOS_DESDE_ABAJO = 6;

// Fila i de una matriz simétrica en banda de semiancho 3: (i, i), (i, i-1), (i, i-2),
// (i, i-3). Matrices y vectores llevan BORDE filas a cero delante y detrás, para recorrerlos
// sin casos especiales en los extremos: el grado libre g está en la posición g + BORDE.
using Fila = std::array<double, 4>;
constexpr size_t BORDE = 3;

// Matrices de rigidez y masa de la malla de un nivel, en unidades SI: cada elemento de la
// malla base partido en trozos iguales, 2^nivel por cada cuarto de la longitud del eje que
// ocupe (al menos 2^nivel); de un nivel al siguiente cada trozo se parte en dos.
struct Sistema {
  size_t libres = 0;
  std::vector<Fila> K, M;
  std::vector<std::array<int, 2>> grados;  // por nodo: grado libre de flecha (-1: apoyo) y giro
  std::vector<size_t> nodoBase;            // nodo de cada nodo de la base
  std::vector<int> trozos;                 // por elemento de la base
  std::vector<double> fi;                  // por elemento de la base, el de sus trozos
};

// LDLᵀ de K - σ M, por filas: {1 / d, L(i, i-1), L(i, i-2), L(i, i-3)}.
using Factor = std::vector<Fila>;

// Vector de la iteración y su producto por M (con el borde), y espacio de trabajo.
struct Iterado {
  std::vector<double> x, mx, y, my;
};

// Nodos y grados libres del nivel: flecha y giro de cada nodo; la flecha de los nodos de
// apoyo queda fija.
void Numerar(const MallaViga& base, const std::vector<char>& apoyo, int nivel, Sistema& s) {
  const double L = base.x.back() - base.x.front();
  const size_t elementos = base.x.size() - 1;
  s.trozos.resize(elementos);
  size_t nodos = 1;
  for (size_t e = 0; e < elementos; ++e) {
    const double h = base.x[e + 1] - base.x[e];
    s.trozos[e] = (1 << nivel) * std::max(1, static_cast<int>(std::ceil(4 * h / L - 1e-9)));
    nodos += static_cast<size_t>(s.trozos[e]);
  }
  s.grados.resize(nodos);
  s.nodoBase.resize(base.x.size());
  s.nodoBase[0] = 0;
  int g = 0;
  size_t n = 0;
  auto nodo = [&](bool fijo) {
    const int w = fijo ? -1 : g++;
    s.grados[n++] = {w, g++};
  };
  nodo(apoyo[0]);
  for (size_t e = 0; e < elementos; ++e) {
    for (int t = 1; t < s.trozos[e]; ++t) nodo(false);
    s.nodoBase[e + 1] = n;
    nodo(apoyo[e + 1]);
  }
  s.libres = static_cast<size_t>(g);
}

// Filas del nodo de grados g, con la matriz del trozo que acaba en él (iz) y la del que
// empieza en él (de), en el orden (flecha 0, giro 0, flecha 1, giro 1); `antes`: si la flecha
// del nodo anterior está libre. Los grados fijos no ocupan sitio: lo que queda a la
// izquierda de cada fila depende de qué flechas están libres.
void FilasNodo(std::vector<Fila>& A, const std::array<int, 2>& g, bool antes, const Matriz4& iz,
               const Matriz4& de) {
  const double w0 = antes ? iz[2][0] : 0, t0 = antes ? iz[3][0] : 0;
  if (g[0] >= 0) {
    A[static_cast<size_t>(g[0]) + BORDE] = {iz[2][2] + de[0][0], iz[2][1], w0, 0};
    A[static_cast<size_t>(g[1]) + BORDE] = {iz[3][3] + de[1][1], iz[3][2] + de[1][0], iz[3][1], t0};
  } else {
    A[static_cast<size_t>(g[1]) + BORDE] = {iz[3][3] + de[1][1], iz[3][1], t0, 0};
  }
}

// `anterior`: el sistema del nivel anterior (su fi), si nivel > 0.
void Montar(const MallaViga& base, const MaterialExacto& mat, int nivel, const Sistema& anterior,
            Sistema& s) {
  const size_t filas = s.libres + 2 * BORDE;
  s.K.resize(filas);
  s.M.resize(filas);
  for (size_t i = 0; i < BORDE; ++i)
    s.K[i] = s.M[i] = s.K[filas - 1 - i] = s.M[filas - 1 - i] = Fila{};
  s.fi.assign(base.inercia.size(), 0.0);
  const double E = mat.E * 1e9;  // Pa
  const Matriz4 cero{};
  std::array<Matriz4, 2> ke, me;  // del elemento y del anterior
  const Matriz4 *kiz = &cero, *miz = &cero;
  bool antes = false;
  size_t n = 0;
  for (size_t e = 0; e < base.inercia.size(); ++e) {
    // Los trozos de un elemento tienen las mismas matrices.
    const double trozo = (base.x[e + 1] - base.x[e]) / s.trozos[e];  // mm
    const double h = trozo * 1e-3;                                   // m
    const double I = base.inercia[e] * 1e-12, A = base.area[e] * 1e-6;
    Matriz4 &k = ke[e % 2], &m = me[e % 2];
    if (mat.cortante) {
      // fi ∝ 1 / h²: al partir los trozos en dos, fi se multiplica por 4 sin redondeo.
      s.fi[e] = nivel > 0 ? 4 * anterior.fi[e] : FiElemento(base, e, trozo, mat.poisson);
      k = RigidezElemento(E * I, h, s.fi[e]);
      m = MasaTimoshenko(mat.densidad * A, mat.densidad * I, h, s.fi[e]);
    } else {
      k = RigidezElemento(E * I, h);
      m = MasaElemento(mat.densidad * A, h);
    }
    for (int t = 0; t < s.trozos[e]; ++t, ++n) {
      FilasNodo(s.K, s.grados[n], antes, *kiz, k);
      FilasNodo(s.M, s.grados[n], antes, *miz, m);
      antes = s.grados[n][0] >= 0;
      kiz = &k;
      miz = &m;
    }
  }
  FilasNodo(s.K, s.grados[n], antes, *kiz, cero);
  FilasNodo(s.M, s.grados[n], antes, *miz, cero);
  for (size_t i = 0; i < base.nodoElemento.size() && i < mat.masas.size(); ++i) {
    const int g = s.grados[s.nodoBase[static_cast<size_t>(base.nodoElemento[i])]][0];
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
  // De las filas anteriores, en registros (no desde F, recién escrita): 1 / d de i-1, i-2,
  // i-3 y L(i-1, i-2), L(i-1, i-3), L(i-2, i-3).
  double r1 = 1, r2 = 1, r3 = 1, a21 = 0, a31 = 0, a32 = 0;
  int negativos = 0;
  for (size_t i = BORDE; i < fin; ++i) {
    const Fila& k = s.K[i];
    const Fila& m = s.M[i];
    const double w3 = k[3] - sigma * m[3];
    const double w2 = k[2] - sigma * m[2] - w3 * a32;
    const double w1 = k[1] - sigma * m[1] - w3 * a31 - w2 * a21;
    const double l3 = w3 * r3, l2 = w2 * r2, l1 = w1 * r1;
    double d = k[0] - sigma * m[0] - w3 * l3 - w2 * l2 - w1 * l1;
    if (!(d > 0)) ++negativos;
    if (d == 0) d = 1e-300;  // pivote nulo: se cuenta y se sigue
    const double r = 1 / d;
    F[i] = {r, l1, l2, l3};
    r3 = r2;
    r2 = r1;
    r1 = r;
    a32 = a21;
    a31 = l2;
    a21 = l1;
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
// sin multiplicar por K. En e2, el cuadrado del residuo: ‖K y - ρ M y‖² / ‖y‖² en las normas
// de M⁻¹ y M, que es xᵀMx / yᵀMy - (ρ - σ)².
double PasoInverso(const Sistema& s, const Factor& F, double sigma, Iterado& v, double& e2) {
  const size_t fin = F.size() - BORDE;
  const std::vector<Fila>& M = s.M;
  std::vector<double>&y = v.y, &my = v.my;
  const std::vector<double>&x = v.x, &mx = v.mx;
  y.resize(F.size());
  my.resize(F.size());
  for (size_t i = 0; i < BORDE; ++i) y[i] = y[fin + i] = my[i] = my[fin + i] = 0;
  // Las tres últimas incógnitas, en registros.
  double c = 0, y1 = 0, y2 = 0, y3 = 0;
  for (size_t i = BORDE; i < fin; ++i) {
    const Fila& f = F[i];
    c += x[i] * mx[i];
    const double yi = mx[i] - f[3] * y3 - f[2] * y2 - f[1] * y1;
    y[i] = yi;
    y3 = y2;
    y2 = y1;
    y1 = yi;
  }
  // Sustitución hacia atrás y, tres filas por detrás, M y y sus productos escalares.
  auto fila = [&](size_t j) {
    my[j] = M[j][0] * y[j] + M[j][1] * y[j - 1] + M[j][2] * y[j - 2] + M[j][3] * y[j - 3] +
            M[j + 1][1] * y[j + 1] + M[j + 2][2] * y[j + 2] + M[j + 3][3] * y[j + 3];
  };
  double norma = 0, a = 0, b = 0;
  y1 = y2 = y3 = 0;
  for (size_t i = fin; i-- > BORDE;) {
    const double yi = y[i] * F[i][0] - F[i + 3][3] * y3 - F[i + 2][2] * y2 - F[i + 1][1] * y1;
    y[i] = yi;
    y3 = y2;
    y2 = y1;
    y1 = yi;
    norma = std::max(norma, std::fabs(yi));
    const size_t j = i + 3;
    if (j < fin) {
      fila(j);
      a += y[j] * mx[j];
      b += y[j] * my[j];
    }
  }
  for (size_t j = BORDE; j < fin && j < 2 * BORDE; ++j) {
    fila(j);
    a += y[j] * mx[j];
    b += y[j] * my[j];
  }
  if (!(norma > 0) || !std::isfinite(norma)) return NAN;
  const double escala = std::ldexp(1.0, -std::ilogb(norma));
  for (size_t i = BORDE; i < fin; ++i) {
    v.x[i] = y[i] * escala;
    v.mx[i] = my[i] * escala;
  }
  const double t = a / b;
  e2 = std::max(0.0, c / b - t * t);
  return b > 0 && std::isfinite(sigma + t) ? sigma + t : NAN;
}

// Cota de Temple: si λ₂ ≥ beta > ρ, λ₁ está entre ρ - e2 / (beta - ρ) y ρ. ¿Queda ρ a menos
// de TEMPLE (relativo) de λ₁?
bool AcotadoPorTemple(double rho, double e2, double beta) {
  return rho < beta && e2 <= TEMPLE * rho * (beta - rho);
}

// Iteración del cociente de Rayleigh desde x con el primer desplazamiento rho, hasta que
// λ deja de cambiar. `debajo`: valores propios por debajo de ese primer desplazamiento. Si
// es uno, λ₂ está por encima: basta el primer paso, u otro con la misma factorización, si
// la cota de Temple ya deja λ₁ bastante cerca.
bool IterarRayleigh(const Sistema& s, Iterado& v, double rho, double& lambda, int& debajo,
                    Factor& F) {
  debajo = -1;
  bool quieto = false;
  double e2 = 0;
  for (int it = 0; it < 12 && !quieto; ++it) {
    const int c = Factorizar(s, rho, F);
    if (debajo < 0) {
      debajo = c;
      // Con más de uno por debajo de la partida se iría a otro modo: ni se intenta.
      if (c > 1) return false;
    }
    double nuevo = PasoInverso(s, F, rho, v, e2);
    // ρ ya es un valor propio a la precisión de la máquina: la solución no queda finita.
    if (!std::isfinite(nuevo)) break;
    // Convergencia cúbica: con un cambio de 1e-8 el nuevo ρ ya está en el redondeo.
    quieto = std::fabs(nuevo - rho) <= 1e-8 * nuevo;
    if (it == 0 && c == 1 && !quieto) {
      if (AcotadoPorTemple(nuevo, e2, rho)) {
        lambda = nuevo;
        return nuevo > 0;
      }
      const double otro = PasoInverso(s, F, rho, v, e2);
      if (std::isfinite(otro)) {
        if (AcotadoPorTemple(otro, e2, rho)) {
          lambda = otro;
          return otro > 0;
        }
        nuevo = otro;
      }
    }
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
  double e2 = 0;
  // Multisección: tres puntos por vuelta, el intervalo se divide por cuatro.
  while (std::isnan(suelo2) || hi - lo > 0.05 * (suelo2 - lo)) {
    if (hi - lo <= 1e-13 * hi) {  // valores propios casi iguales: la bisección da λ
      lambda = (lo + hi) / 2;
      Factorizar(s, lo, F);
      for (int it = 0; it < 3; ++it) PasoInverso(s, F, lo, v, e2);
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
  // Desde lo el primero es el más cercano y los demás quedan a más de veinte veces: cada paso
  // divide por veinte lo que queda de ellos, hasta que la cota de Temple con λ₂ > suelo2 basta.
  Factorizar(s, lo, F);
  double rho = NAN;
  for (int it = 0; it < PASOS_DESDE_ABAJO; ++it) {
    if (!std::isfinite(rho = PasoInverso(s, F, lo, v, e2))) return false;
    if (AcotadoPorTemple(rho, e2, suelo2)) {
      lambda = rho;
      return rho > lo;
    }
  }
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
  for (int it = 0; it < 3; ++it) PasoInverso(s, F, lo, v, e2);
  return lambda > 0 && std::isfinite(lambda);
}

// Modo del nivel anterior pasado a éste, que parte cada trozo en dos: los nodos comunes
// conservan flecha y giro, y el del medio los toma de la deformada exacta del trozo grueso
// (longitudes en m, como las matrices).
void Prolongar(const MallaViga& base, const Sistema& sg, const std::vector<double>& xg,
               const Sistema& sf, std::vector<double>& x) {
  auto valor = [&](int g) { return g < 0 ? 0.0 : xg[static_cast<size_t>(g) + BORDE]; };
  auto poner = [&](int g, double v) {
    if (g >= 0) x[static_cast<size_t>(g) + BORDE] = v;
  };
  x.assign(sf.libres + 2 * BORDE, 0.0);
  poner(sf.grados[0][0], valor(sg.grados[0][0]));
  poner(sf.grados[0][1], valor(sg.grados[0][1]));
  size_t n = 0;  // nodo grueso al principio del trozo
  for (size_t e = 0; e < sg.trozos.size(); ++e) {
    const double h = (base.x[e + 1] - base.x[e]) / sg.trozos[e] * 1e-3;
    for (int t = 0; t < sg.trozos[e]; ++t, ++n) {
      const auto &g0 = sg.grados[n], &g1 = sg.grados[n + 1];
      const TramoViga tramo{valor(g0[0]), valor(g0[1]), valor(g1[0]), valor(g1[1]), h, sg.fi[e]};
      const auto &medio = sf.grados[2 * n + 1], &fin = sf.grados[2 * n + 2];
      poner(medio[0], tramo.Flecha(0.5));
      poner(medio[1], tramo.Giro(0.5));
      poner(fin[0], tramo.w1);
      poner(fin[1], tramo.t1);
    }
  }
}

struct Trabajo {
  Sistema s, anterior;
  Factor F;
  Iterado v;
  std::vector<double> modo, partida, partidaM;  // modo de la malla anterior; partida del nivel 0
};

// Al acabar, el hilo sólo se queda con la memoria de mallas de hasta 16384 filas (unos 3 MB).
constexpr size_t FILAS_GUARDADAS = 1 << 14;
struct Soltar {
  Trabajo& t;
  ~Soltar() {
    if (t.s.K.capacity() > FILAS_GUARDADAS || t.anterior.K.capacity() > FILAS_GUARDADAS)
      t = Trabajo{};
  }
};

// Primera frecuencia propia ω (rad/s) en las mallas de nivel 0, 1, ... hasta nivelMaximo o
// hasta que parar(nivel, ω) diga que basta. Devuelve false si no hay valor; si λ sube de
// una malla a la siguiente, para sin llamar a parar (se queda el valor anterior).
template <class Parar>
bool RecorrerNiveles(const DatosEje& datos, const MaterialExacto& material, int nivelMaximo,
                     Parar&& parar) {
  if (!ComprobarMaterialExacto(material).empty()) return false;
  MallaViga base;
  if (!MallarEje(datos, base).empty()) return false;
  std::vector<char> apoyo(base.x.size(), 0);
  for (int n : base.nodoApoyo) apoyo[static_cast<size_t>(n)] = 1;
  // Las matrices y vectores de las mallas finas, de una llamada a la siguiente en el mismo
  // hilo: sin pedir y devolver memoria al sistema en cada una.
  thread_local Trabajo trabajo;
  const Soltar soltar{trabajo};
  Sistema &s = trabajo.s, &anteriorSistema = trabajo.anterior;
  Factor& F = trabajo.F;
  Iterado& v = trabajo.v;
  std::vector<double>&modo = trabajo.modo, &partida = trabajo.partida, &partidaM = trabajo.partidaM;
  double anterior = 0;
  for (int nivel = 0; nivel <= nivelMaximo; ++nivel) {
    Numerar(base, apoyo, nivel, s);
    Montar(base, material, nivel, anteriorSistema, s);
    double cota = 0;  // cota superior de λ₁: el cociente de Rayleigh de la partida
    if (nivel == 0) {
      if (s.libres == 0) return false;
      // Partida: unas iteraciones inversas desde la flecha bajo el propio peso, con algo de
      // desorden (en un eje simétrico, el peso no tiene nada del primer modo si éste es
      // antisimétrico) y giros (los apoyos pueden fijar todas las flechas de la malla).
      v.x.assign(s.libres + 2 * BORDE, 0.0);
      const double largo = (base.x.back() - base.x.front()) * 1e-3;
      // desorden = sen(1.3 g + 0.7) del grado g, girando un ángulo de 1.3 cada vez
      const double cg = std::cos(1.3), sg = std::sin(1.3);
      double seno = std::sin(0.7), coseno = std::cos(0.7);
      for (size_t n = 0; n < s.grados.size(); ++n)
        for (size_t j = 0; j < 2; ++j) {
          const int g = s.grados[n][j];
          if (g >= 0) v.x[static_cast<size_t>(g) + BORDE] = j ? seno / largo : 1 + 0.5 * seno;
          const double c = coseno * cg - seno * sg;
          seno = seno * cg + coseno * sg;
          coseno = c;
        }
      Producto(s.M, v.x, v.mx);
      if (Factorizar(s, 0, F) != 0) return false;  // sin rigidez
      double e2 = 0;
      for (int it = 0; it < 4; ++it) cota = PasoInverso(s, F, 0, v, e2);
      if (!(cota > 0) || !std::isfinite(cota)) return false;  // sin masa
    } else {
      // El modo anterior está en el espacio de la malla fina: su cociente es el λ anterior.
      Prolongar(base, anteriorSistema, modo, s, v.x);
      Producto(s.M, v.x, v.mx);
      cota = anterior * anterior;
    }
    if (nivel == 0) {
      partida = v.x;
      partidaM = v.mx;
    }
    double lambda = 0;
    int debajo = 0;
    if (!(IterarRayleigh(s, v, cota, lambda, debajo, F) &&
          EsElPrimero(s, lambda, cota, debajo, F))) {
      if (nivel == 0) {
        v.x = partida;
        v.mx = partidaM;
      } else {
        Prolongar(base, anteriorSistema, modo, s, v.x);
        Producto(s.M, v.x, v.mx);
      }
      if (!PrimerModoSeguro(s, v, cota * (1 + 1e-9), lambda, F)) return false;
    }
    // La malla fina contiene a la gruesa: λ no puede subir. Si sube, el redondeo ya manda
    // (elementos muy cortos junto a otros largos): se queda el valor de la malla anterior.
    if (nivel > 0 && lambda > anterior * anterior * (1 + SUBIDA)) return true;
    const double omega = std::sqrt(lambda);
    if (parar(nivel, omega)) return true;
    anterior = omega;
    std::swap(modo, v.x);
    std::swap(anteriorSistema, s);
  }
  return true;
}

}  // namespace

bool VelocidadCritica(const DatosEje& datos, const MaterialExacto& material, double& rpm) {
  rpm = 0;
  double anterior = 0;
  if (!material.cortante)
    return RecorrerNiveles(datos, material, NIVEL_MAXIMO, [&](int nivel, double omega) {
      rpm = omega * 60 / (2 * PI);
      const bool quieto = nivel > 0 && std::fabs(omega - anterior) <= CONVERGENCIA * omega;
      anterior = omega;
      return quieto;
    });
  // Romberg: r[k], el valor del nivel extrapolado k veces (error en h^(2k+2)); ra, los del
  // nivel anterior.
  std::array<double, 4> r{}, ra{};
  return RecorrerNiveles(datos, material, NIVEL_MAXIMO, [&](int nivel, double omega) {
    ra = r;
    r[0] = omega;
    const size_t columnas = static_cast<size_t>(std::min(nivel, 3));
    double f = 1;
    for (size_t k = 1; k <= columnas; ++k) {
      f *= 4;
      r[k] = (f * r[k - 1] - ra[k - 1]) / (f - 1);
    }
    rpm = r[columnas] * 60 / (2 * PI);
    return nivel > 2 && std::fabs(r[2] - ra[2]) <= CONVERGENCIA_CORTANTE * r[2] &&
           std::fabs(r[2] - r[1]) <= ACUERDO_CORTANTE * r[2];
  });
}

bool FrecuenciasPorNivel(const DatosEje& datos, const MaterialExacto& material, int niveles,
                         std::vector<double>& omega) {
  omega.clear();
  const bool hay = RecorrerNiveles(datos, material, niveles, [&](int, double w) {
    omega.push_back(w);
    return false;
  });
  return hay && static_cast<int>(omega.size()) == niveles + 1;
}

}  // namespace ejes
