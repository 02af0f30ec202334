#pragma once
// Vistas del modelo exacto en la pantalla de resultados: la deformada (flecha y giro) y la
// comparación con los tres momentos. Sólo dibujan; todo llega ya calculado.
#include <cstdint>
#include <string>

#include "analysis/ModeloExacto.h"
#include "draw/Lienzo.h"

namespace ejes {

// Flecha (arriba, mm) y giro (abajo, mrad) del plano, o sus resultantes con PLANO_TOTAL; la
// mayor flecha y su posición, y el giro de cada apoyo, rotulados.
void VistaDeformada(Lienzo& lienzo, const DatosEje& datos, const ResultadoExacto& x,
                    Plano plano);

// Tabla por punto: reacción y flector de los tres momentos y del modelo exacto, con la
// diferencia en % del mayor valor de la columna.
void VistaModeloExacto(Lienzo& lienzo, const ResultadosEstaticos& r,
                       const ResultadoExacto& x, Plano plano);

// Número con cuatro cifras significativas (formato de los campos).
std::string TextoCifras(double valor, int cifras = 4);

// Texto del modelo no definido, en lugar de la vista.
void VistaExactaNoDefinida(Lienzo& lienzo, const ResultadoExacto& x);

}  // namespace ejes
