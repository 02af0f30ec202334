#pragma once
// Dónde está Proyecto.sqlite y cómo se crea con los datos de referencia.
#include <map>
#include <string>

struct sqlite3;

namespace ejes {

inline constexpr const char* NOMBRE_BASE_DATOS = "Proyecto.sqlite";

// Carpeta de datos del usuario: $XDG_DATA_HOME/ejes, o ~/.local/share/ejes.
// Vacía si no puede determinarse.
std::string CarpetaDatosUsuario();

// Proyecto.sqlite de la carpeta actual si existe; si no, el de la carpeta de datos del
// usuario (exista o no). Vacía si no hay carpeta de datos.
std::string RutaBaseDatos();

// Crea la base de datos en ruta con las seis tablas y los datos incluidos en el programa.
// Se escribe en un fichero aparte que sólo al final ocupa el lugar de ruta: un fallo a
// medias no deja ningún fichero. Devuelve false con el motivo en error.
bool CrearBaseDatos(const std::string& ruta, std::string& error);
// Igual, con el texto CSV de cada tabla dado (por nombre de tabla).
bool CrearBaseDatos(const std::string& ruta, const std::map<std::string, std::string>& csv,
                    std::string& error);

// Crea las seis tablas en la base de datos abierta y las llena con el CSV de cada una, y
// la biblioteca de rodamientos vacía, en una transacción (si algo falla no queda nada).
bool LlenarBaseDatos(sqlite3* bd, const std::map<std::string, std::string>& csv,
                     std::string& error);
// El CSV incluido en el programa de cada tabla, por nombre de tabla.
std::map<std::string, std::string> CsvIncluidos();

// Borra los ficheros temporales que dejó a medias la creación de ruta en un proceso que ya
// no existe.
void QuitarRestosDeCreacion(const std::string& ruta);

// Ruta lista para abrir: la existente, o la recién creada (en la carpeta de datos del
// usuario, o en el lugar de un fichero vacío), tras quitar los restos de creaciones
// interrumpidas. Vacía, con el motivo en error, si no la hay ni puede crearse.
std::string PrepararBaseDatos(std::string& error);

}  // namespace ejes
