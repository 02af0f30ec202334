#pragma once
// Piezas del dimensionado que comparten sus dos ficheros (no son para otros usos).
#include "proyecto/Dimensionado.h"

namespace ejes::dimensionado {

// -1, 0 o 1 según a < b, a = b o a > b.
int Signo(float a, float b);
// El radio del cambio cabe en el escalón de los diámetros d0 y d1 (como en la pantalla de
// redondeos); si no, Criterio::Radio.
Criterio RadioCabe(const DatosEje& datos, int cambio, float d0, float d1);
// Anchura, profundidad y r1 de la fila de la norma del diámetro D; Criterio::Chavetero si no
// hay fila o la longitud (o el tamaño) del chavetero no cabe en ella.
Criterio FilaChavetero(const TablasChaveteros& t, float D, Chavetero& c);
bool ChaveteroEnviado(const Chavetero& c);

bool CumpleCoef(const LimitesDimensionado& l, float coef);
double CriticaPedida(const ProblemaDimensionado& p, const LimitesDimensionado& l);
void Deformaciones(const ResultadoExacto& x, size_t elementos, EvaluacionEje& ev);
Criterio FalloDeformaciones(const LimitesDimensionado& l, const EvaluacionEje& ev);
Criterio FalloCritica(const ProblemaDimensionado& p, const LimitesDimensionado& l,
                      const EvaluacionEje& ev);
size_t ElementosEnviados(const ResultadosEstaticos& r);

}  // namespace ejes::dimensionado
