#pragma once
// Comprobaciones de un fichero de referencia antes de usarlo.
#include <string>
#include <vector>

struct sqlite3;

namespace ejes {

// Motivo, en castellano, por el que la base de datos abierta no sirve; vacío si sirve.
// Se comprueba la integridad del fichero, que estén las seis tablas con exactamente sus
// columnas y que las tablas fijas tengan las filas en que se apoyan sus lecturas (las 26
// filas encadenadas de la norma, las 34 longitudes, temperaturas y probabilidades en orden
// creciente, sin valores vacíos), que ninguna tabla esté vacía y que las columnas numéricas,
// también las de Materiales, tengan sólo números. La biblioteca de rodamientos puede faltar
// (los ficheros anteriores a ella no la tienen) o estar vacía; si está, se comprueban sus
// columnas, sus números y sus tipos. Sólo lee.
std::string ComprobarBaseDatos(sqlite3* bd);

// Nombre con el que SQLite identifica la fila sin que una columna lo tape ("rowid",
// "_rowid_" u "oid"); vacío si las columnas los tapan todos.
std::string IdentidadFila(const std::vector<std::string>& columnas);

}  // namespace ejes
