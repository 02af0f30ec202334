#pragma once
// Curva E-N en ejes logarítmicos de extensión L × M con el punto de trabajo y las lecturas
// de las calculadoras.
#include "draw/Lienzo.h"
#include "fatigue/CurvaEN.h"
#include "fatigue/ResultadoFatiga.h"

namespace ejes {

// Abscisa de una vida y ordenada de una deformación en el dibujo.
double XCurvaEN(const CurvaEN& c, double N);
double YCurvaEN(const CurvaEN& c, double epsilon);

// Redibuja todo: ejes, marcas, la curva en azul, el punto de trabajo en discontinua negra
// (si la vida es finita) y las lecturas de "Deformación/Ciclos" (verde) y
// "Ciclos/Deformacion" (rojo) que estén a la vista.
void DibujarCurvaEN(Lienzo& lienzo, const ResultadoFatiga& r, const CurvaEN& c,
                    const LecturasEN& lecturas);

}  // namespace ejes
