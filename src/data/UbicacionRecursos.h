#pragma once
// Dónde están la guía, las imágenes y las tablas de referencia del programa.
#include <string>

namespace ejes {

// Nombre de la carpeta de datos instalada, bajo <prefijo>/share.
inline constexpr const char* CARPETA_COMPARTIDA = "ejes";

// Carpeta de recursos para un programa que está en carpetaEjecutable: la propia carpeta
// si tiene la guía o las imágenes (el programa recién compilado); si no, la instalada
// <carpetaEjecutable>/../share/ejes cuando existe; si tampoco, la del ejecutable (las
// pantallas avisan entonces de lo que falta).
std::string CarpetaRecursos(const std::string& carpetaEjecutable);

// Carpeta bajo la que el programa deja lo que escribe ("Resultados", "Programa base datos"):
// la del ejecutable sólo cuando éste está en su carpeta de compilación (con CMakeCache.txt);
// si no (instalado), la de datos del usuario. Nunca la de la instalación.
std::string CarpetaSalidas(const std::string& carpetaEjecutable);

}  // namespace ejes
