#include "data/MotivoSqlite.h"

#include <sqlite3.h>

namespace ejes {

std::string MotivoSqlite(int codigo) {
  switch (codigo & 0xFF) {
    case SQLITE_READONLY: return "la base de datos es de sólo lectura";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "el fichero está dañado o no es una base de datos";
    case SQLITE_CANTOPEN: return "no se puede abrir o crear el fichero";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "la base de datos está ocupada por otro programa";
    case SQLITE_FULL: return "no queda espacio en el disco";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "no hay permiso para usar el fichero";
    case SQLITE_IOERR: return "error de lectura o escritura del fichero";
    case SQLITE_NOMEM: return "no queda memoria";
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH: return "un dato no tiene el tipo de su columna";
    default: return "error de la base de datos (código " + std::to_string(codigo) + ")";
  }
}

std::string ConPunto(const std::string& frase) {
  if (frase.empty() || frase.back() == '.') return frase;
  return frase + ".";
}

}  // namespace ejes
