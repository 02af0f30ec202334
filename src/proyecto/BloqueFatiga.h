#pragma once
// Bloque "fatiga" de la descripción: los campos de la pantalla de fatiga (el "Calcular" de la
// pantalla o de la calculadora). Lo leen la calculadora y la pantalla de fatiga al tomar el
// bloque de un proyecto; lo escribe EscribirProyecto desde la entrada del documento.
#include <string>
#include <vector>

#include "fatigue/DatosFatiga.h"
#include "fatigue/Material.h"
#include "fatigue/PropiedadesMaterial.h"
#include "fatigue/TablasFatiga.h"

namespace ejes {

// Lee el bloque (texto JSON) con la biblioteca y las tablas dadas: un campo ausente tiene el
// texto inicial de la pantalla, null lo deja vacío; "material" es el nombre de un material de
// la biblioteca o un objeto con sus valores (y, si se quiere, su "Nombre"). "" si vale, si no
// el motivo.
std::string LeerBloqueFatiga(const std::string& texto, const std::vector<Material>& materiales,
                             const TablasFatiga& tablas, EntradaFatiga& e, bool& recorrido);

// Propiedades del objeto "material", en el orden de las columnas de la tabla Materiales.
const std::vector<const PropiedadMaterial*>& ColumnasBloqueFatiga();

}  // namespace ejes
