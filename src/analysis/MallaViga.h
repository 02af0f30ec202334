#pragma once
// Utilidades internas del modelo exacto: malla de elementos de viga del eje, elementos de
// Euler–Bernoulli y de Timoshenko, y matriz simétrica en banda con su factorización LDLᵀ.
#include <array>
#include <string>
#include <vector>

#include "model/DatosEje.h"

namespace ejes {

// Malla del eje: un nodo en cada extremo, cambio de sección, cambio de hueco, apoyo y
// elemento. Cada elemento (entre los nodos k y k + 1) tiene sección constante.
struct MallaViga {
  std::vector<double> x;        // abscisas de los nodos, mm
  std::vector<double> inercia;  // momento de inercia de cada elemento, mm⁴
  std::vector<double> area;     // área de cada elemento, mm²
  std::vector<double> hueco;    // d / D de cada elemento (0 si es macizo)
  std::vector<int> nodoApoyo;   // nodo de cada apoyo
  std::vector<int> nodoElemento;  // nodo de cada elemento de transmisión
};

// Construye la malla. Devuelve "" o el motivo por el que el eje no se puede modelar.
std::string MallarEje(const DatosEje& datos, MallaViga& malla);

// Nodo más cercano a x.
int NodoMasCercano(const MallaViga& m, double x);

// Grados de libertad: flecha (2k) y giro (2k + 1) de cada nodo; la flecha de los nodos de
// apoyo queda fija. Devuelve el índice libre de cada grado (-1 si está fijo).
std::vector<int> GradosLibres(const MallaViga& m, size_t& libres);

// Rigidez y masa consistente de un elemento de viga de longitud h, en el orden
// (flecha 0, giro 0, flecha 1, giro 1). fi = 12 EI / (κ G A h²) es el peso de la
// deformación por cortante (0: Euler–Bernoulli); el giro es el de la sección.
using Matriz4 = std::array<std::array<double, 4>, 4>;
Matriz4 RigidezElemento(double EI, double h, double fi = 0);
Matriz4 MasaElemento(double masaPorLongitud, double h);
// Masa de Timoshenko: la de traslación (ρA por longitud) y la de giro de las secciones
// (ρI por longitud), con las funciones de forma del elemento exacto.
Matriz4 MasaTimoshenko(double rhoA, double rhoI, double h, double fi);

// fi de un elemento de la malla: 24 (1 + ν) I / (κ A h²) (no depende de E).
double FiElemento(const MallaViga& m, size_t k, double h, double poisson);

// Deformada exacta de un elemento sin cargas entre sus nodos (Timoshenko con fi; con
// fi = 0, los polinomios de Hermite de Euler–Bernoulli), en t ∈ [0, 1].
struct TramoViga {
  double w0, t0, w1, t1, h, fi = 0;
  double Flecha(double t) const;
  double Pendiente(double t) const;  // d(flecha)/dt
  double Giro(double t) const;       // giro de la sección
  double Cota() const;               // cota de |flecha| en el tramo
};

inline double TramoViga::Flecha(double t) const {
  const double t2 = t * t, t3 = t2 * t;
  if (fi == 0)
    return w0 * (1 - 3 * t2 + 2 * t3) + h * t0 * (t - 2 * t2 + t3) + w1 * (3 * t2 - 2 * t3) +
           h * t1 * (t3 - t2);
  // El giro es cuadrático y la flecha cúbica: w' = θ - (EI / κGA) θ''.
  const double C = -6 * (w1 - w0 - (t0 + t1) * h / 2) / (1 + fi);
  const double B = (t1 - t0) * h - C;
  return w0 + t0 * h * t + B * t2 / 2 + C * t3 / 3 - C * fi * t / 6;
}

inline double TramoViga::Pendiente(double t) const {
  const double t2 = t * t;
  if (fi == 0)
    return w0 * (6 * t2 - 6 * t) + h * t0 * (1 - 4 * t + 3 * t2) + w1 * (6 * t - 6 * t2) +
           h * t1 * (3 * t2 - 2 * t);
  const double C = -6 * (w1 - w0 - (t0 + t1) * h / 2) / (1 + fi);
  const double B = (t1 - t0) * h - C;
  return t0 * h + B * t + C * t2 - C * fi / 6;
}

inline double TramoViga::Giro(double t) const {
  if (fi == 0) return Pendiente(t) / h;
  const double C = -6 * (w1 - w0 - (t0 + t1) * h / 2) / (1 + fi);
  const double B = (t1 - t0) * h - C;
  return t0 + (B * t + C * t * t) / h;
}

struct MaterialExacto;

// Primera frecuencia propia (rad/s) del eje en la malla de cada nivel de la velocidad
// crítica, de 0 a `niveles` (cada nivel parte en dos los trozos del anterior), sin extrapolar
// ni parar antes: para ver la convergencia. Devuelve false si falta alguno.
bool FrecuenciasPorNivel(const DatosEje& datos, const MaterialExacto& material, int niveles,
                         std::vector<double>& omega);

// Matriz simétrica en banda de semiancho 3 (guarda la parte inferior).
class BandaSimetrica {
 public:
  explicit BandaSimetrica(size_t n) : n_(n), a_(n, {0, 0, 0, 0}) {}
  size_t Tamano() const { return n_; }
  // Suma v en (i, j) (y en (j, i)); |i - j| <= 3.
  void Sumar(size_t i, size_t j, double v);
  // Factoriza en su sitio (LDLᵀ sin pivotar). Devuelve el número de pivotes negativos
  // (los nulos cuentan como negativos).
  int Factorizar();
  // Con la matriz ya factorizada, resuelve A x = b en b.
  void Resolver(std::vector<double>& b) const;
  // Suma s · b (las dos sin factorizar).
  void SumarMultiplo(const BandaSimetrica& b, double s);
  // Producto y = A x (antes de factorizar).
  std::vector<double> Producto(const std::vector<double>& x) const;
  // Fila i de la banda: A(i, i - k) para k = 0..3 (0 fuera de la matriz).
  const std::array<double, 4>& Fila(size_t i) const { return a_[i]; }

 private:
  double& L(size_t i, size_t j) { return a_[i][i - j]; }
  double L(size_t i, size_t j) const { return a_[i][i - j]; }
  size_t n_;
  std::vector<std::array<double, 4>> a_;  // a_[i][k] = A(i, i - k)
};

// Ensambla la matriz de un conjunto de elementos con los grados libres dados.
void Ensamblar(BandaSimetrica& A, const std::vector<int>& libre, size_t elemento,
               const Matriz4& k);

}  // namespace ejes
