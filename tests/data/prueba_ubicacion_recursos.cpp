// Carpeta de la guía y las imágenes: junto al ejecutable recién compilado o, instalado, en
// <prefijo>/share/ejes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/CarpetaTemporal.h"
#include "data/UbicacionRecursos.h"

namespace fs = std::filesystem;

namespace ejes::prueba {
namespace {

void Crear(const fs::path& fichero) {
  fs::create_directories(fichero.parent_path());
  std::ofstream(fichero) << "x";
}

TEST(UbicacionRecursos, CompiladoInstaladoYSinRecursos) {
  CarpetaTemporal t;
  const fs::path r = t.Raiz();
  Crear(r / "build/Guia_de_Usuario.pdf");              // compilado: guía junto al programa
  Crear(r / "imagenes/Imagenes/Inicio.jpg");           // compilado sin guía aún
  Crear(r / "usr/bin/ejes");                           // instalado
  Crear(r / "usr/share/ejes/Guia_de_Usuario.pdf");
  Crear(r / "ambos/bin/Imagenes/Inicio.jpg");          // recursos junto al ejecutable y en share
  Crear(r / "ambos/share/ejes/Guia_de_Usuario.pdf");
  Crear(r / "solo/bin/ejes");                          // sin recursos en ningún sitio
  struct Caso {
    fs::path ejecutable, esperada;
  } casos[] = {
      {r / "build", r / "build"},
      {r / "imagenes", r / "imagenes"},
      {r / "usr/bin", r / "usr/share/ejes"},
      {r / "usr/bin/", r / "usr/share/ejes"},
      {r / "ambos/bin", r / "ambos/bin"},
      {r / "solo/bin", r / "solo/bin"},
      {"", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CarpetaRecursos(c.ejecutable.string()), c.esperada.string()) << c.ejecutable;
}

}  // namespace
}  // namespace ejes::prueba

namespace ejes::prueba {
namespace {

// Lo que el programa escribe va junto a él sólo en su carpeta de compilación; instalado (o
// copiado a cualquier otro sitio), a la carpeta de datos del usuario, nunca a la instalación.
TEST(UbicacionRecursos, SalidasJuntoAlProgramaSoloEnLaCarpetaDeCompilacion) {
  CarpetaTemporal t;
  const fs::path r = t.Raiz();
  Crear(r / "build/CMakeCache.txt");
  Crear(r / "build/Guia_de_Usuario.pdf");
  Crear(r / "usr/bin/ejes");
  Crear(r / "usr/share/ejes/Guia_de_Usuario.pdf");
  Crear(r / "copia/Guia_de_Usuario.pdf");  // la guía al lado, pero no es una compilación
  const std::string usuario = t.Raiz() + "/datos/ejes";
  EXPECT_EQ(CarpetaSalidas((r / "build").string()), (r / "build").string());
  EXPECT_EQ(CarpetaSalidas((r / "usr/bin").string()), usuario);
  EXPECT_EQ(CarpetaSalidas((r / "copia").string()), usuario);
  EXPECT_EQ(CarpetaSalidas(""), usuario);
}

}  // namespace
}  // namespace ejes::prueba
