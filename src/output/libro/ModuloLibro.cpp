// Punto de entrada del módulo del libro de cálculo, el único símbolo que exporta.
#include <type_traits>

#include "output/LibroCad.h"

extern "C" __attribute__((visibility("default"))) void ejes_libro_escribir(
    const ejes::LibroCad& libro, const std::string& ruta, std::string& error, bool& bien) {
  bien = ejes::EscribirLibroXlsx(libro, ruta, error);
}
static_assert(std::is_same_v<decltype(ejes_libro_escribir), ejes::FuncionLibro>);
