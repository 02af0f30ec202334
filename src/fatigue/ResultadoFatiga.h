#pragma once
// Registro de resultados del cálculo a fatiga en una sección: lo llena "Calcular" de la
// pantalla de fatiga y lo leen las pantallas de resultados S-N y E-N.
// Aritmética doble, guardado en float.
//
// Funciones del núcleo de fatiga para las pantallas S-N y E-N:
//   fatigue/Material.h          struct Material (nombre y los trece valores).
//   fatigue/DeformacionVida.h   double DeformacionDeVida(const ResultadoFatiga& r, double N);
//                                 ε(N) = (σ′f/E)(2N)^b + ε′f (2N)^c
//                               VidaDeformacion CiclosDeformacion(const ResultadoFatiga& r,
//                                                                 double epsilonA);
//                                 vida (ciclos) de una amplitud de deformación: Newton desde la
//                                 vida de transición y, si no converge, búsqueda acotada en
//                                 log N. VidaDeformacion{ciclos, infinita, valida}.
//   fatigue/CalculoFatiga.h     CalculoFatiga CalcularFatiga(entrada, datos, estaticos, tablas)
//                                 (el "Calcular" entero; rechazo con mensaje y campo);
//                               double KfMilCiclos(double Su, double Kf);
//                               bool VidaRepresentable(double ciclos)  (finita y < FLT_MAX)
// limiteFatiga puede salir 0 (ratio o Kg nulos); Kc ≤ 0 se rechaza antes.
// En el programa vive en Aplicacion::resultadoFatiga; "Calcular" abre IdPantalla::ResultadosSN
// y ResultadosEN con Aplicacion::Mostrar (fatigue/CurvaSN.h: CalcularSN llena los campos S-N).
#include <cstdint>
#include <iosfwd>

namespace ejes {

struct ResultadoFatiga {
  float distanciaSeccion = 0;      // x, mm
  float tensionRotura = 0;         // Su, MPa
  float limiteElastico = 0;        // Sy, MPa
  float ratioFatiga = 0;           // Se′ / Su de la probeta
  uint8_t logCiclos = 0;           // log10 de los ciclos del límite de fatiga, entero 0..255
  float limiteFatigaProbeta = 0;   // Se′ = Su × ratioFatiga, MPa
  float factorAcabado = 0;         // Ka
  float factorTamano = 0;          // Kb
  float factorConfiabilidad = 0;   // Kc
  float factorTemperatura = 0;     // Kd
  float factorConcentracion = 0;   // Ke = 1 / Kf
  float factorEfectosDiversos = 0; // Kg
  float factorKt = 0;              // Kt de la última entalla evaluada
  float sensibilidadEntalla = 0;   // q de la última entalla evaluada
  float factorKf = 0;              // Kf
  float kfMilCiclos = 0;           // Kf a 1000 ciclos
  float momentoFlectorSeccion = 0; // flector resultante en x, Kg·mm
  float tensionFlexion = 0;        // σ nominal de flexión, MPa
  float tensionTorsion = 0;        // τ nominal de torsión, MPa
  // Constantes de deformación-vida, tal como se leen.
  float nPrima = 0;
  float kPrima = 0;                // MPa
  float sigmaPrimaF = 0;           // MPa
  float exponenteB = 0;
  float epsilonPrimaF = 0;
  float exponenteC = 0;
  float moduloYoung = 0;           // E, MPa (1000 × GPa)
  float tensionMaxEntalla = 0;     // tensión máxima en la entalla (Neuber, curva monótona), MPa
  float deformacionAmplitud = 0;   // εa en la entalla
  float ciclosEN = 0;              // vida por deformación-vida (sólo si !vidaInfinitaEN)
  // Los llena la pantalla S-N.
  float limiteFatiga = 0;          // Se corregido, MPa
  float coefSeguridad = 0;         // sólo si hayCoefSeguridad
  float ciclosSN = 0;              // vida S-N (sólo si la tensión supera Se)

  // Indicadores del cálculo.
  bool hayEntalla = false;          // se encontró un redondeo o chavetero en x
  bool hayRedondeo = false;         // la entalla es un cambio de sección con radio
  bool sinFlexion = false;          // σ = 0 en x: ambas vidas son infinitas
  bool vidaInfinitaEN = false;      // ciclosEN no representable (sin flexión o > FLT_MAX)
  bool hayCoefSeguridad = false;    // S-N: hay coeficiente de seguridad (σ o τ no nulos)
  bool vidaInfinitaSN = false;      // S-N: σ < Se (o sin flexión)
  bool roturaEN = false;            // la vida E-N no llega a un ciclo (ciclosEN < 1)
  bool roturaSN = false;            // S-N: σ > Su, la vida no llega a un ciclo

  bool operator==(const ResultadoFatiga&) const = default;
};
std::ostream& operator<<(std::ostream& os, const ResultadoFatiga& r);

}  // namespace ejes
