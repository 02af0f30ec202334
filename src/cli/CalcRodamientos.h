#pragma once
// Bloque "rodamientos" de la calculadora: los rodamientos de los apoyos calculados con el
// modelo exacto y su salida en JSON.
#include <nlohmann/json.hpp>

#include "analysis/ModeloExacto.h"
#include "analysis/Rodamientos.h"
#include "cli/CalcPasos.h"

namespace ejes::calc {

// Resultado de cada rodamiento en JSON (vidas y seguridad infinitas como "infinita").
nlohmann::ordered_json SalidaRodamientos(const ResultadoRodamientos& r);

// Calcula los rodamientos y añade "rodamientos" a la salida; un dato inaceptable o un
// rodamiento rechazado deja su mensaje en el informe, y el aviso del diámetro interior
// queda como nota.
void PasoRodamientos(const DatosRodamientos& rod, const DatosEje& datos,
                     const ResultadosEstaticos& r, const MaterialExacto& material,
                     Informe& informe, nlohmann::ordered_json& salida);

}  // namespace ejes::calc
