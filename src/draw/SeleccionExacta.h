#pragma once
// Opciones "Deformada" y "Modelo exacto" de la pantalla de resultados: qué se dibuja.

#include "analysis/ModeloExacto.h"
#include "draw/DiagramasSeleccion.h"

namespace ejes {

enum class OpcionExacta { Deformada, Modelo };

void DibujarVistaExacta(OpcionExacta opcion, Plano plano, Lienzo& lienzo,
                        const DatosEje& datos, const ResultadosEstaticos& r,
                        const ResultadoExacto& x);

}  // namespace ejes
