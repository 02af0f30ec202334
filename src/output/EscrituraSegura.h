#pragma once
// Una sola regla para todo fichero que escribe el programa: un enlace simbólico se sigue hasta
// su destino, que se sustituye de una vez en su propia carpeta (fichero aparte, volcado al
// disco, renombrado y carpeta volcada); lo que existe y no es un fichero normal (carpeta,
// dispositivo, tubería, conector) no se toca. Los mensajes, en castellano.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ejes {

// Fichero que de verdad se escribe para ruta: el destino de los enlaces simbólicos.
std::string DestinoEscritura(const std::string& ruta);

// Los mensajes nombran el fichero con que ("el libro", "el informe"...), y su ruta.

// "" si en ruta se puede intentar escribir; si no, por qué no (sin escribir nada).
std::string ComprobarDestino(const std::string& ruta, const std::string& que = "el fichero");

// Escribe contenido en ruta. Devuelve "" o el motivo; si falla, el fichero anterior queda
// como estaba.
std::string EscribirFicheroSeguro(const std::string& ruta, std::string_view contenido,
                                  const std::string& que = "el fichero");

// Igual, cuando quien escribe necesita un nombre de fichero: escribir crea el fichero
// temporal dado y devuelve false si no lo logra.
std::string EscribirFicheroSeguro(const std::string& ruta,
                                  const std::function<bool(const std::string& temporal)>& escribir,
                                  const std::string& que = "el fichero");

// Dos rutas que llevan al mismo fichero (enlaces y rutas relativas incluidos).
bool MismoFichero(const std::string& a, const std::string& b);

// "" si ninguna salida (nombre, ruta) lleva al fichero de otra ni al de entrada; si no, el
// motivo con sus nombres. Las rutas vacías no cuentan; entrada vacía: no hay fichero de entrada.
std::string ComprobarSalidasDistintas(
    const std::vector<std::pair<std::string, std::string>>& salidas, const std::string& entrada);

// "" si ruta es un fichero normal que puede abrirse para leer sin esperar; si no (carpeta,
// tubería, dispositivo, conector, o no existe), el motivo. No abre nada.
std::string ComprobarLectura(const std::string& ruta, const std::string& que = "el fichero");

// Mensaje de un fallo del sistema al escribir ruta (disco lleno, permisos, carpeta...).
std::string MotivoEscritura(const std::string& ruta, int codigoError,
                            const std::string& que = "el fichero");

}  // namespace ejes
