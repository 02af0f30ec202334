#pragma once
// Vistas de la pantalla de resultados (qué botón lleva a cada una lo decide
// ui/PresentadorResultados).

#include "analysis/ResultadosEstaticos.h"
#include "draw/Escala.h"

namespace ejes {

enum class VistaResultados {
  Ninguna,
  EjeXY,
  EjeXZ,
  Axiales,
  Torsores,
  FlectoresXY,
  FlectoresXZ,
  FlectoresTotal,
  CortantesXY,
  CortantesXZ,
  CortantesTotal,
  ReaccionesXY,
  ReaccionesXZ,
  ReaccionesTotal
};

// Dibuja la vista.
void DibujarVistaResultados(VistaResultados vista, Lienzo& lienzo, const DatosEje& datos,
                            const ResultadosEstaticos& r);

}  // namespace ejes
