#pragma once
// Curva S-N en ejes logarítmicos con el punto de trabajo y las lecturas de las calculadoras.
#include "draw/Lienzo.h"
#include "fatigue/CurvaSN.h"
#include "fatigue/ResultadoFatiga.h"

namespace ejes {

// Abscisa de una vida y ordenada de una tensión en el dibujo.
inline double XCurvaSN(double N) { return 0.46 * Log10(N); }
inline double YCurvaSN(double S) { return Log10(S) / 2; }

// Redibuja todo: ejes, marcas, la curva en azul, el punto de trabajo en discontinua negra y
// las lecturas de "Ciclos/Carga" (rojo) y "Carga/Ciclos" (verde) que estén a la vista.
void DibujarCurvaSN(Lienzo& lienzo, const ResultadoFatiga& r, const CurvaSN& c,
                    const LecturasSN& lecturas);
// Lo mismo, como se ve en pantalla: con la letra de verdad los rótulos se colocan al final sin
// pisarse (las décadas más largas se juntaban) ni pisar las marcas.
void DibujarCurvaSNRotulada(Lienzo& destino, const ResultadoFatiga& r, const CurvaSN& c,
                            const LecturasSN& lecturas);

}  // namespace ejes
