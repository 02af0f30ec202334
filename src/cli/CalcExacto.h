#pragma once
// Bloque "exacto" de la calculadora: material y masas de la entrada, y la solución del
// modelo exacto y la velocidad crítica en la salida.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "analysis/ModeloExacto.h"

namespace ejes::calc {

// Lee el bloque opcional "exacto" del texto JSON (ya validado como objeto). Devuelve "" o
// el motivo del rechazo. Las claves que faltan (o null) toman su valor por defecto.
std::string LeerEntradaExacto(std::string_view texto, size_t elementos, MaterialExacto& m);

// Añade el bloque "exacto" a la salida cuando el eje tiene al menos dos apoyos.
void AnadirSalidaExacto(nlohmann::ordered_json& salida, const DatosEje& datos,
                        const ResultadosEstaticos& r, const MaterialExacto& m);

}  // namespace ejes::calc
