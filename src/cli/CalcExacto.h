#pragma once
// Bloque "exacto" de la salida de la calculadora: la solución del modelo exacto y la
// velocidad crítica (el material y las masas los lee la descripción).
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "analysis/ModeloExacto.h"

namespace ejes::calc {

// Añade el bloque "exacto" a la salida cuando el eje tiene al menos dos apoyos.
void AnadirSalidaExacto(nlohmann::ordered_json& salida, const DatosEje& datos,
                        const ResultadosEstaticos& r, const MaterialExacto& m);

}  // namespace ejes::calc
