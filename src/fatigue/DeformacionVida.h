#pragma once
// Curva deformación-vida ε(N) = (σ′f/E)(2N)^b + ε′f (2N)^c y su inversa, con las constantes
// guardadas en ResultadoFatiga (sigmaPrimaF, moduloYoung, exponenteB, epsilonPrimaF,
// exponenteC).
#include "fatigue/ResultadoFatiga.h"

namespace ejes {

// Las constantes permiten la curva: σ′f, E, ε′f > 0 y b, c < 0 (ε decrece con N).
bool ConstantesDeformacionValidas(const ResultadoFatiga& r);

// ε(N).
double DeformacionDeVida(const ResultadoFatiga& r, double N);

// Vida de transición, punto de partida de Newton: (ε′f E / σ′f)^(1/(b − c)) / 2.
double VidaTransicion(const ResultadoFatiga& r);

struct VidaDeformacion {
  bool valida = false;    // constantes válidas y amplitud finita
  bool infinita = false;  // amplitud nula o vida mayor que el mayor float
  double ciclos = 0;      // vida, si valida y no infinita
};

// Vida de la amplitud de deformación epsilonA: Newton desde la vida de transición (25
// rondas, cambio < 0.0001); si no para por esa regla en una vida positiva con residuo
// pequeño, búsqueda acotada en log N, que siempre encuentra la raíz porque ε decrece con N.
VidaDeformacion CiclosDeformacion(const ResultadoFatiga& r, double epsilonA);

}  // namespace ejes
