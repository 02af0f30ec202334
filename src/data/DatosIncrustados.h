#pragma once
// Datos de referencia incluidos en el programa al compilar (ficheros datos/*.csv).
#include <string_view>

namespace ejes {

// Texto CSV de la tabla (vacío si no se incluyó).
std::string_view CsvIncrustado(std::string_view tabla);

}  // namespace ejes
