#pragma once
// Bloque "rodamientos" de la descripción del eje (entrada de ejes-calc y ficheros de
// proyecto): lo pedido a los rodamientos y el de cada apoyo.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "analysis/Rodamientos.h"

namespace ejes {

// Lee el bloque (el valor de "rodamientos"). Devuelve "" o el motivo del rechazo, en
// castellano. Sólo mira la forma; los valores los comprueba ComprobarRodamientos.
std::string LeerBloqueRodamientos(const nlohmann::json& bloque, DatosRodamientos& r);

// Bloque con los datos, como lo lee LeerBloqueRodamientos (números en su forma más corta).
nlohmann::ordered_json BloqueRodamientos(const DatosRodamientos& r);

}  // namespace ejes
