#pragma once
// Resultados del cálculo estático del eje: componentes de las cargas en los planos XY y XZ,
// rigidez de cada tramo, reacciones y valores de los diagramas en cada punto.
// Aritmética doble, guardado en float (salvo los campos double).
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "model/DatosEje.h"

namespace ejes {

// Clase de un punto del diagrama.
enum class TipoPunto : uint8_t { Apoyo = 0, Elemento = 1 };
inline constexpr TipoPunto PUNTO_APOYO = TipoPunto::Apoyo;
inline constexpr TipoPunto PUNTO_ELEMENTO = TipoPunto::Elemento;

// Ecuaciones de los tres momentos: un sistema tridiagonal de N - 2 filas, guardado por
// bandas. La fila j tiene inferior[j] en la columna j - 1 (0 en la primera), diagonal[j],
// superior[j] en la columna j + 1 (0 en la última) y su término independiente.
struct SistemaTresMomentos {
  std::vector<double> inferior, diagonal, superior, independiente;
  size_t Filas() const { return diagonal.size(); }
  void Dimensionar(size_t filas) {
    for (auto* v : {&inferior, &diagonal, &superior, &independiente}) v->assign(filas, 0.0);
  }
  void Vaciar() { Dimensionar(0); }
  bool operator==(const SistemaTresMomentos&) const = default;
};

struct ResultadosEstaticos {
  // Por elemento (E entradas).
  std::vector<float> fa;                  // fuerza axial con su signo, Kg
  std::vector<float> ftXY, ftXZ;          // componentes de la fuerza tangencial, Kg
  std::vector<float> frXY, frXZ;          // componentes de la fuerza radial, Kg
  std::vector<float> fpXY, fpXZ;          // componentes de la fuerza de la polea, Kg
  std::vector<float> mAxialXY, mAxialXZ;  // par de la fuerza axial, Kg·mm
  // Por tramo entre apoyos (N - 1 entradas; ninguna con un solo apoyo).
  std::vector<float> inerciaTramo;  // mm^4
  // Por punto del diagrama (N + E entradas, en orden de abscisa; el apoyo antes que el
  // elemento en la misma abscisa).
  std::vector<float> xPuntos;             // mm
  std::vector<float> mfXYIzq, mfXYDer;    // flector justo a la izquierda / derecha, Kg·mm
  std::vector<float> mfXZIzq, mfXZDer;
  std::vector<float> cortanteXY, cortanteXZ;  // cortante justo a la derecha, Kg
  std::vector<TipoPunto> tipoPuntos;      // PUNTO_APOYO o PUNTO_ELEMENTO
  std::vector<int> indicePuntos;          // índice del apoyo o del elemento
  // Por apoyo (N entradas).
  std::vector<float> reaccionesXY, reaccionesXZ;  // Kg
  std::vector<double> momentosApoyoXY, momentosApoyoXZ;  // Kg·mm, de cada plano
  std::vector<double> momentosApoyo;  // Kg·mm, del último plano resuelto (XZ tras el cálculo)
  // Ecuaciones de los tres momentos (N >= 3), tras la eliminación del último plano
  // resuelto; y su solución (momentos de los apoyos interiores).
  SistemaTresMomentos sistemaTresMomentos;
  std::vector<double> solucionTresMomentos;

  bool operator==(const ResultadosEstaticos&) const = default;
};
std::ostream& operator<<(std::ostream& os, const ResultadosEstaticos& r);

// Fuerza transversal F y par C de cada elemento en un plano, en doble precisión.
struct CargasPlano {
  std::vector<double> x;  // abscisa del elemento
  std::vector<double> F;  // ft + fr + fp del plano
  std::vector<double> C;  // mAxial del plano
  std::vector<size_t> orden;  // índices de los elementos en orden de abscisa
};

// Integrales exactas del momento libre m de un tramo [a, b] (viga simplemente apoyada
// que sólo lleva sus elementos).
struct IntegralesTramo {
  double area = 0;       // integral de m
  double momentoIzq = 0; // integral de m (x - a), respecto al apoyo izquierdo
  double momentoDer = 0; // integral de m (b - x), respecto al apoyo derecho
};

// --- Pasos del cálculo estático (la secuencia completa es CalcularEstatico, Calculo.h) ---

// Da a cada tabla su tamaño (E, N - 1, N + E, N; sistema de tres momentos con N >= 3),
// conservando lo que tenga.
void DimensionarResultados(const DatosEje& datos, ResultadosEstaticos& r);

// Componentes de cada elemento en los planos XY y XZ, con la fuerza axial fa[i] de cada
// elemento (sin ella, la guardada en el modelo).
void CalcularComponentes(const DatosEje& datos, const std::vector<float>& fa,
                         ResultadosEstaticos& r);
void CalcularComponentes(const DatosEje& datos, ResultadosEstaticos& r);

// Momento de inercia equivalente del tramo [a, b] del eje, mm^4.
float InerciaTramo(const DatosEje& datos, float a, float b);

// inerciaTramo de cada tramo entre dos apoyos consecutivos.
void CalcularInercias(const DatosEje& datos, ResultadosEstaticos& r);

// Reacciones de un eje con uno o dos apoyos, en los dos planos (con tres o más no hace nada).
void CalcularReaccionesApertura(const DatosEje& datos, ResultadosEstaticos& r);

// --- Valores de los diagramas (plano PLANO_XY o PLANO_XZ) ---

// F y C de cada elemento en el plano.
CargasPlano CargasDelPlano(const DatosEje& datos, const ResultadosEstaticos& r, Plano plano);

// Puntos del diagrama: apoyos y elementos en orden de abscisa (xPuntos, tipoPuntos,
// indicePuntos).
void OrdenarPuntos(const DatosEje& datos, ResultadosEstaticos& r);

// Flectores del plano en cada punto; con tres o más apoyos resuelve además la viga
// continua (momentosApoyo y reacciones del plano). Con un apoyo no calcula nada.
void CalcularFlectores(const DatosEje& datos, ResultadosEstaticos& r, Plano plano);

// Cortantes del plano en cada punto (calcula antes los flectores del plano).
void CalcularCortantes(const DatosEje& datos, ResultadosEstaticos& r, Plano plano);

// --- Viga continua (tres o más apoyos) ---

// Momentos en el primer y el último apoyo por los voladizos: (M0, M(N-1)).
void MomentosExtremos(const DatosEje& datos, const CargasPlano& c, double& m0, double& mn);

// Integrales del momento libre del tramo k (1 ... N - 1), de a(k-1) a a(k), con los
// elementos a(k-1) <= x < a(k).
IntegralesTramo IntegrarMomentoLibre(const DatosEje& datos, const CargasPlano& c, int k);

// Plantea sistemaTresMomentos con momentosApoyo[0] y momentosApoyo[N-1] ya puestos.
void PlantearTresMomentos(const DatosEje& datos, const CargasPlano& c, ResultadosEstaticos& r);

// Resuelve sistemaTresMomentos en su sitio (queda eliminado) y escribe los momentos de los
// apoyos interiores en momentosApoyo.
void ResolverTresMomentos(ResultadosEstaticos& r);

// Reacciones del plano a partir de los momentos de los apoyos (en doble precisión; también
// quedan guardadas en reaccionesXY o reaccionesXZ).
std::vector<double> ReaccionesDesdeMomentos(const DatosEje& datos, const CargasPlano& c,
                                            ResultadosEstaticos& r, Plano plano);

// --- Al volver atrás ---

// Cada tabla a una sola entrada a cero (el sistema a una fila de una columna).
void ReiniciarResultados(ResultadosEstaticos& r);

}  // namespace ejes
