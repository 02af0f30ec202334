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
// Los materiales de la tabla Materiales de la base de datos abierta, en su orden.
bool LeerMateriales(BaseDatos& bd, std::vector<Material>& materiales, std::string& error);
// Las mismas tablas tomadas de los datos incluidos en el programa.
bool TablasFatigaIncluidas(TablasFatiga& tablas, std::string& error);
// Los materiales incluidos en el programa, en su orden.
bool MaterialesIncluidos(std::vector<Material>& materiales, std::string& error);

// Datos de referencia del cálculo de fatiga: tablas de factores y biblioteca de materiales.
struct FuentesFatiga {
  TablasFatiga tablas;
  std::vector<Material> materiales;  // en el orden de la tabla
  bool incluidas = false;            // tomadas de los datos incluidos en el programa
  // Por qué no se ha podido leer la base de datos (vacío si se leyó o no se esperaba).
  std::string motivo;
  // El motivo y que se sigue con los datos incluidos (vacío si no hubo que dejar de lado
  // ningún fichero).
  std::string aviso;
};

// Lee las fuentes de la base de datos abierta. Si no está abierta o no se puede leer, toma
// las incluidas en el programa; si además la base de datos falló al abrirse o al leerse, el
// aviso lo explica. false, con el motivo, sólo si tampoco se pueden leer las incluidas.
bool CargarFuentesFatiga(BaseDatos& bd, FuentesFatiga& fuentes, std::string& error);

}  // namespace ejes
