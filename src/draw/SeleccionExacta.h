#pragma once
// Opciones "Deformada" y "Modelo exacto" de la pantalla de resultados: qué hace cada botón
// con ellas y qué se dibuja.
#include <cstdint>

#include "analysis/ModeloExacto.h"
#include "draw/DiagramasSeleccion.h"

namespace ejes {

enum class OpcionExacta { Deformada, Modelo };

// Aplica el botón: cambia planoActual y el estado visible y da el plano de la vista
// (PLANO_XY, PLANO_XZ o PLANO_TOTAL). "Ver" y "Total" muestran las resultantes.
Plano PulsarBotonExacto(BotonResultados boton, OpcionExacta opcion, Plano& planoActual,
                          EstadoResultados& estado);

void DibujarVistaExacta(OpcionExacta opcion, Plano plano, Lienzo& lienzo,
                        const DatosEje& datos, const ResultadosEstaticos& r,
                        const ResultadoExacto& x);

}  // namespace ejes
