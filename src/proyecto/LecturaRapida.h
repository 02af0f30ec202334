#pragma once
// Lectura de la descripción de un eje en dos caminos: uno rápido, de una pasada, para la
// entrada corriente y bien formada, y el completo, que da el motivo de cada rechazo.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "proyecto/Descripcion.h"

namespace ejes {

// true si el texto es una descripción válida que el camino rápido sabe leer; entonces
// `entrada` es la misma que daría LeerProyectoCompleto. false: no se sabe (quizá tenga
// errores); `entrada` queda a medias.
bool LeerProyectoRapido(std::string_view texto, EntradaEje& entrada);

// La lectura completa, con sus mensajes (la de LeerProyecto cuando el camino rápido no sirve).
std::string LeerProyectoCompleto(std::string_view texto, EntradaEje& entrada);

// Bloques "fatiga", "exacto" y "rodamientos" (nullptr si no están), para los dos caminos.
std::string LeerBloques(const nlohmann::json* fatiga, const nlohmann::json* exacto,
                        const nlohmann::json* rodamientos, EntradaEje& entrada);

}  // namespace ejes
