#pragma once
// Curva deformación-vida (E-N): extensión de los ejes de la pantalla E-N y sus dos
// calculadoras. La función ε(N) y su inversa están en fatigue/DeformacionVida.h.
#include "fatigue/Lectura.h"
#include "fatigue/ResultadoFatiga.h"

namespace ejes {

inline constexpr const char* AVISO_EN_SIN_DEFORMACION = "Debe indicar un valor de deformación";
inline constexpr const char* AVISO_EN_DEFORMACION_ALTA =
    "Ese valor de deformación queda fuera de los margenes del dibujo. Por favor, introduzca un "
    "valor menor";
inline constexpr const char* AVISO_EN_DEFORMACION_BAJA =
    "Ese valor de deformación queda fuera de los margenes del dibujo. Por favor, introduzca un "
    "valor mayor";
inline constexpr const char* AVISO_EN_CICLOS_BAJOS =
    "Ese número de ciclos queda fuera de los márgenes de la gráfica. Por favor, introduzca un "
    "valor mayor";
inline constexpr const char* AVISO_EN_CICLOS_ALTOS =
    "Ese número de ciclos queda fuera de los márgenes de la gráfica. Por favor, introduzca un "
    "valor menor";

// Décadas de vida del eje horizontal cuando la vida no es un número positivo representable
// (vida infinita): el mismo alcance, 10^8 ciclos, que el eje de la curva S-N.
inline constexpr int DECADAS_VIDA_SIN_PUNTO = 8;
// Menor vida que acepta la calculadora "Ciclos/Deformacion".
inline constexpr double CICLOS_MINIMOS_EN = 4;

struct CurvaEN {
  float decadasVida = 0;         // L
  float decadasDeformacion = 0;  // M
  float deformacionMin = 0;      // ε(10^L)
  float deformacionMax = 0;      // ε(5)
  // ciclosEN es una vida positiva representable: el punto de trabajo se dibuja.
  bool hayPuntoTrabajo = false;
};

// L = |⌈log10 N⌉ + 1|, al menos 1.
int DecadasVida(double ciclos);
// M a partir de m = log10 ε(10^L), al menos 1 (1 también si m no es finito).
int DecadasDeformacion(double m);

// Apertura de la pantalla E-N: L, M y los márgenes de la calculadora de deformación.
CurvaEN AbrirEN(const ResultadoFatiga& r);

// Calculadora "Deformación/Ciclos": ε → N. El rechazo conserva la deformación escrita. La
// salida es infinita si la vida no cabe en un float y NaN si las constantes no dan curva.
LecturaCurva DeformacionACiclos(const ResultadoFatiga& r, const CurvaEN& c, bool vacio,
                                double epsilon);
// Calculadora "Ciclos/Deformacion": N → ε (sin redondear). El rechazo vacía los dos campos.
LecturaCurva CiclosADeformacion(const ResultadoFatiga& r, const CurvaEN& c, bool vacio,
                                double N);

// Lo que dibuja la pantalla de sus calculadoras.
struct LecturasEN {
  bool mostrarDeformacionCiclos = false;  // "Deformación/Ciclos", en verde
  float deformacionCalculo = 0;
  float ciclosCalculadosEN = 0;
  bool mostrarCiclosDeformacion = false;  // "Ciclos/Deformacion", en rojo
  float ciclosCalculoEN = 0;
  float deformacionCalculada = 0;
};

}  // namespace ejes
