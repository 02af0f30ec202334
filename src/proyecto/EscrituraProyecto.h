#pragma once
// Escritura de la descripción de un documento: el mismo JSON que lee la calculadora, con la
// cabecera de proyecto.
#include <string>

#include "proyecto/Descripcion.h"
#include "proyecto/DocumentoEje.h"

namespace ejes {

// Texto del proyecto: UTF-8, sangrado, cada número con la forma más corta que vuelve a
// dar el mismo float guardado (los ángulos en grados, las longitudes de cada sección). Sólo
// se escribe lo enviado: lo que cada editor aceptó, según su estado. El bloque "exacto" es
// el leído si el material no ha cambiado; el de "fatiga", el de la entrada de fatiga
// aceptada o, si no la hay, el leído.
std::string EscribirProyecto(const DocumentoEje& documento);

// Escribe el texto con la escritura segura (output/EscrituraSegura.h): el fichero anterior
// queda entero si algo falla. Devuelve "" o el motivo.
std::string EscribirFicheroProyecto(const std::string& ruta, const std::string& texto);

}  // namespace ejes
