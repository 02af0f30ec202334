#pragma once
// Tablas del cálculo de rodamientos incluidas en el programa (datos/RodamientosBolas.csv y
// datos/ConfiabilidadRodamientos.csv).
#include <string>

#include "analysis/Rodamientos.h"

namespace ejes {

// Lee las dos tablas y comprueba que cada una crezca en su clave; false con el motivo.
bool LeerTablasRodamientos(TablasRodamientos& t, std::string& error);

// Las tablas incluidas, leídas una vez (vacías si no se pudieron leer: ver el error).
const TablasRodamientos& TablasRodamientosIncluidas(std::string* error = nullptr);

}  // namespace ejes
