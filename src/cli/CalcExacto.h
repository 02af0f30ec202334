#pragma once
// Bloque "exacto" de la salida de la calculadora: la solución del modelo exacto y la
// velocidad crítica (el material y las masas los lee la descripción).
#include "analysis/ModeloExacto.h"
#include "cli/EscritorJson.h"

namespace ejes::calc {

// Escribe el miembro "exacto" de la salida cuando el eje tiene al menos dos apoyos.
void EscribirSalidaExacto(EscritorJson& w, const DatosEje& datos, const ResultadosEstaticos& r,
                          const MaterialExacto& m);

}  // namespace ejes::calc
