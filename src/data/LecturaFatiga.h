#pragma once
// Tablas de factores de fatiga y materiales leídos de la base de datos o de los datos
// incluidos en el programa.
#include <string>
#include <vector>

#include "data/BaseDatos.h"
#include "fatigue/Material.h"
#include "fatigue/TablasFatiga.h"

namespace ejes {

// Lee Acabado, Temperatura y confiabilidad, cada una en su orden de tabla, abriéndolas y
// cerrándolas una tras otra en el mismo conjunto de filas.
bool LeerTablasFatiga(BaseDatos& bd, Registros& aux, TablasFatiga& tablas, std::string& error);
// Las mismas tablas tomadas de los datos incluidos en el programa.
bool TablasFatigaIncluidas(TablasFatiga& tablas, std::string& error);
// Los materiales incluidos en el programa, en su orden.
bool MaterialesIncluidos(std::vector<Material>& materiales, std::string& error);

}  // namespace ejes
