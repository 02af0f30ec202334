#pragma once
// Resultado de fatiga de prueba: acero de Su = 700 y Sy = 500 MPa con Se = 280 MPa a 10^6
// ciclos (Kf = 1), y constantes de deformación-vida de un acero templado.
#include "fatigue/DeformacionVida.h"
#include "fatigue/ResultadoFatiga.h"

namespace ejes::prueba {

// sigma y tau en MPa; ciclosEN la vida E-N de la sección (la amplitud de deformación es la
// de esa vida sobre la curva).
inline ResultadoFatiga ResultadoAcero(float sigma = 300, float tau = 0, float ciclosEN = 250000) {
  ResultadoFatiga r;
  r.tensionRotura = 700;
  r.limiteElastico = 500;
  r.ratioFatiga = 0.5f;
  r.logCiclos = 6;
  r.limiteFatigaProbeta = 350;
  r.factorAcabado = 0.8f;
  r.factorTamano = 1;
  r.factorConfiabilidad = 1;
  r.factorTemperatura = 1;
  r.factorConcentracion = 1;
  r.factorEfectosDiversos = 1;
  r.factorKf = 1;
  r.tensionFlexion = sigma;
  r.tensionTorsion = tau;
  r.sinFlexion = sigma == 0;
  r.sigmaPrimaF = 1000;
  r.exponenteB = -0.1f;
  r.epsilonPrimaF = 0.5f;
  r.exponenteC = -0.6f;
  r.moduloYoung = 200000;
  r.ciclosEN = ciclosEN;
  r.deformacionAmplitud = static_cast<float>(DeformacionDeVida(r, ciclosEN));
  return r;
}

}  // namespace ejes::prueba
