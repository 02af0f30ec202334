#pragma once
// Biblioteca de rodamientos del usuario (tabla Rodamientos de la misma base de datos que los
// materiales): su esquema, las comprobaciones de "Añadir" y "Modificar" y las operaciones
// sobre el conjunto de filas. Empieza vacía; ningún dato de fabricante viene con el
// programa. Toda designación se busca desde la primera fila como valor literal y todo
// valor va como parámetro enlazado.
#include <string>
#include <vector>

#include "analysis/Rodamientos.h"
#include "data/BaseDatos.h"
#include "data/EsquemaReferencia.h"

struct sqlite3;

namespace ejes {

inline constexpr const char* TABLA_RODAMIENTOS = "Rodamientos";

// Columnas de la tabla, en el orden en que se crea.
const TablaReferencia& TablaRodamientos();

// Crea la tabla vacía si no está (un fichero de una versión anterior no la tiene).
bool CrearTablaRodamientos(sqlite3* bd, std::string& error);

inline const std::string MSG_RODAMIENTO_SIN_DESIGNACION =
    "El rodamiento a añadir a la biblioteca debe tener una designación";
inline const std::string MSG_RODAMIENTO_REPETIDO =
    "Ya existe un rodamiento con esa misma designación en la biblioteca";
inline const std::string MSG_RODAMIENTO_MISMAS_CARACTERISTICAS =
    "Ya existe un rodamiento con estas mismas características en la biblioteca";
inline const std::string MSG_RODAMIENTO_SIN_CAMBIOS =
    "No ha variado ninguna característica o este rodamiento ya se encuentra en la biblioteca";
inline const std::string MSG_ESCOGER_RODAMIENTO_MODIFICAR =
    "Debe escoger un rodamiento de la lista para modificarlo";
inline const std::string MSG_ESCOGER_RODAMIENTO_ELIMINAR =
    "Debe escoger un rodamiento de la lista para eliminarlo";
inline const std::string MSG_ESCOGER_RODAMIENTO_USAR =
    "Debe escoger un rodamiento de la lista para ponerlo en el apoyo";
inline const std::string PREGUNTA_MODIFICAR_RODAMIENTO =
    "¿Está seguro de que desea modificar las características de este rodamiento?";
inline const std::string PREGUNTA_ELIMINAR_RODAMIENTO =
    "¿Está seguro de que desea eliminar este rodamiento de la biblioteca?";

// Designaciones de todas las filas, en el orden de la tabla.
std::vector<std::string> DesignacionesRodamientos(Registros& r);
// Se sitúa en la primera fila y busca hacia delante la de esa designación.
bool BuscarRodamiento(Registros& r, const std::string& designacion);
// Rodamiento de la fila actual (apoyo 0).
Rodamiento RodamientoFila(const Registros& r);

// Motivo por el que no se puede añadir ("" si se puede): designación vacía, un valor
// inaceptable, una designación que ya está o una fila con las mismas características.
std::string ComprobarAnadirRodamiento(Registros& r, const Rodamiento& b);
// Lo mismo para reescribir la fila de designación "elegida" ("" si se puede): además, nada
// ha cambiado, u otra fila tiene ya la designación nueva.
std::string ComprobarModificarRodamiento(Registros& r, const std::string& elegida,
                                         const Rodamiento& b);

bool AnadirRodamiento(Registros& r, const Rodamiento& b);
bool ModificarRodamiento(Registros& r, const std::string& designacion, const Rodamiento& b);
bool EliminarRodamiento(Registros& r, const std::string& designacion);

}  // namespace ejes
