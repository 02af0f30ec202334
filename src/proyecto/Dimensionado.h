#pragma once
// Dimensionado del eje: los diámetros exteriores más ligeros de una serie normalizada que
// cumplen el coeficiente de seguridad a fatiga a lo largo del eje, la flecha en los
// elementos, el giro en los apoyos y la velocidad crítica, conservando la forma del eje.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ModeloExacto.h"
#include "data/NormaChaveteros.h"
#include "fatigue/DatosFatiga.h"
#include "fatigue/Recorrido.h"
#include "fatigue/TablasFatiga.h"
#include "model/DatosEje.h"
#include "output/DimensionadoInforme.h"

namespace ejes {

enum class SerieDiametros { R20, R40, Rodamientos, Propia };

// Valores de la serie en mm, de menor a mayor (la propia no tiene valores fijos).
std::vector<float> ValoresSerie(SerieDiametros serie);
// "R'20", "R'40", "rodamientos", "propia".
const char* TextoSerie(SerieDiametros serie);

inline constexpr double COEF_SEGURIDAD_DEFECTO = 1.5;
inline constexpr double MARGEN_CRITICA_DEFECTO = 1.25;

struct LimitesDimensionado {
  double coefSeguridad = COEF_SEGURIDAD_DEFECTO;  // mínimo a lo largo del eje
  std::optional<double> flechaElementos;          // mm, en cada elemento
  std::optional<double> giroApoyos;               // rad, en cada apoyo
  std::optional<double> margenVelocidadCritica;   // crítica ≥ margen × |revoluciones|
};

struct EntradaDimensionado {
  LimitesDimensionado limites;
  std::vector<float> serie;              // mm, de menor a mayor, sin repetir
  std::vector<bool> fijas;               // por sección exterior (las que falten, libres)
  std::optional<double> diametroMaximo;  // mm
  // Hasta dónde llega la búsqueda exacta: combinaciones de forma válida guardadas y
  // evaluaciones; pasado cualquiera de los dos, búsqueda local.
  size_t maximoCombinaciones = 3'000'000;
  long maximoEvaluaciones = 20'000;
};

// Lo que no cambia al dimensionar: el eje de partida y los datos de sus cálculos.
struct ProblemaDimensionado {
  DatosEje datos;
  MaterialExacto material;
  EntradaFatiga fatiga;  // su distancia no cuenta
  TablasFatiga tablasFatiga;
  TablasChaveteros tablasChaveteros;
};

// Dato de la entrada al que se refiere un rechazo.
enum class CampoDimensionado {
  Ninguno, CoefSeguridad, FlechaElementos, GiroApoyos, MargenVelocidadCritica, DiametroMaximo,
  Serie
};

// Mensaje del primer dato inaceptable ("" si todos valen) y, si se pide, su dato.
std::string ComprobarEntradaDimensionado(const ProblemaDimensionado& p,
                                         const EntradaDimensionado& e,
                                         CampoDimensionado* campo = nullptr);

// Lo que impide una combinación (o un diámetro menor).
enum class Criterio : uint8_t {
  Ninguno,
  Serie,             // ya es el menor de la serie
  Hueco,             // no cubriría un hueco
  Escalon,           // cambiaría el sentido de un cambio de sección
  Radio,             // un radio ya no cabe en su escalón
  Chavetero,         // la longitud del chavetero no cabe en la fila de la norma
  Calculo,           // el cálculo no se puede hacer con esas medidas
  CoefSeguridad,
  FlechaElementos,
  GiroApoyos,
  VelocidadCritica,
};
// Clave de la calculadora: "serie", "hueco", ..., "coefSeguridad", "flechaElementos", ...
const char* ClaveCriterio(Criterio c);
// Nombre para las pantallas y el informe.
const char* NombreCriterio(Criterio c);

// Cifras de un eje frente a los límites.
struct EvaluacionEje {
  Criterio fallo = Criterio::Ninguno;  // el primer límite que no se cumple
  double masa = 0;                     // kg
  bool hayCoef = false;                // algún punto del recorrido tiene coeficiente
  float coefSeguridad = 0;
  float xCoef = 0;
  CausaEntalla causa = CausaEntalla::SinEntalla;
  bool exactoDefinido = false;
  std::vector<double> flechaElementos;  // mm, resultante en cada elemento
  std::vector<double> giroApoyos;       // rad, resultante en cada apoyo
  bool criticaDefinida = false;
  double velocidadCritica = 0;  // rpm
  bool Cumple() const { return fallo == Criterio::Ninguno; }
};

// Un límite que no se alcanza, con cuánto falta.
struct LimiteIncumplido {
  Criterio limite = Criterio::Ninguno;
  double valor = 0;      // el del eje
  double requerido = 0;  // el del límite
  double diferencia = 0; // lo que falta (siempre positivo)
};

struct ResultadoDimensionado {
  bool cumple = false;
  bool exacto = false;     // el mínimo (o la imposibilidad) está demostrado
  bool cancelado = false;
  std::vector<float> diametros;  // por sección exterior
  DatosEje eje;                  // el eje propuesto (chaveteros ya elegidos)
  double masaInicial = 0, masaPropuesta = 0;
  EvaluacionEje evaluacion;      // del eje propuesto (o del mayor, si nada cumple)
  std::vector<Criterio> limitante;  // por sección; Ninguno en las fijas
  long evaluaciones = 0;
  // Si nada cumple: los límites que no se alcanzan ni con los mayores diámetros.
  std::vector<LimiteIncumplido> incumplidos;
  std::string mensaje;  // explicación en castellano cuando nada cumple
};

// Avance (0 a 1); devuelve false para cancelar.
using AvanceDimensionado = std::function<bool(double)>;

// Busca la combinación más ligera. La entrada debe haber pasado ComprobarEntradaDimensionado.
ResultadoDimensionado Dimensionar(const ProblemaDimensionado& p, const EntradaDimensionado& e,
                                  const AvanceDimensionado& avance = {});

// Masa del eje en kg con la densidad dada (kg/m³), huecos quitados.
double MasaEje(const DatosEje& datos, double densidad);

// El eje con los diámetros dados y sus chaveteros con la fila de la norma del diámetro nuevo
// (sólo los de las secciones que cambian). Devuelve el criterio geométrico que lo impide.
Criterio EjeConDiametros(const ProblemaDimensionado& p, const std::vector<float>& diametros,
                         DatosEje& eje);

// Evalúa todos los límites sobre un eje ya construido.
EvaluacionEje EvaluarEje(const ProblemaDimensionado& p, const LimitesDimensionado& l,
                         const DatosEje& eje);

// Lo que el informe escribe del dimensionado del eje inicial con la entrada e.
DimensionadoInforme ParaInforme(const EntradaDimensionado& e, const ResultadoDimensionado& r,
                                const DatosEje& inicial);

// Texto de un límite incumplido, p. ej. «El coeficiente de seguridad mínimo es 1.2; el
// límite pide 1.5 (faltan 0.3)».
std::string TextoIncumplido(const LimiteIncumplido& l);

}  // namespace ejes
