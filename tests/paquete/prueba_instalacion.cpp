// Lo que instala cmake --install (y empaqueta cpack): programas, guía, imágenes, tablas,
// entrada de menú válida con su icono y páginas de manual que man lee sin avisos.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/CarpetaTemporal.h"

namespace fs = std::filesystem;

namespace ejes::prueba {
namespace {

struct Ejecucion {
  int estado = -1;
  std::string salida;  // salida estándar y de errores juntas, o sólo la de errores
};

Ejecucion Ejecutar(const std::string& orden, bool soloErrores = false) {
  const std::string fichero = ::testing::TempDir() + "instalacion_" + std::to_string(getpid());
  const std::string destino = soloErrores ? " 2>'" + fichero + "' >/dev/null" : " >'" + fichero + "' 2>&1";
  const int s = std::system((orden + destino).c_str());
  Ejecucion e;
  if (s != -1 && WIFEXITED(s)) e.estado = WEXITSTATUS(s);
  std::ifstream f(fichero, std::ios::binary);
  std::stringstream t;
  t << f.rdbuf();
  e.salida = t.str();
  fs::remove(fichero);
  return e;
}

// Un árbol instalado por prueba, en una carpeta temporal.
struct Instalacion : ::testing::Test {
  CarpetaTemporal carpeta;
  fs::path prefijo;
  void SetUp() override {
    prefijo = fs::path(carpeta.Raiz()) / "usr";
    const Ejecucion e = Ejecutar(std::string("'") + EJES_CMAKE + "' --install '" +
                                 EJES_BINARIOS + "' --prefix '" + prefijo.string() + "'");
    ASSERT_EQ(e.estado, 0) << e.salida;
  }
};

TEST_F(Instalacion, CadaFicheroEnSuSitio) {
  const char* ficheros[] = {
      "bin/ejes",
      "bin/ejes-calc",
      "share/ejes/Guia_de_Usuario.pdf",
      "share/ejes/Imagenes/Tabla Chaveteros.jpg",
      "share/ejes/Imagenes/Ratios de Fatiga.jpg",
      "share/ejes/Imagenes/Inicio.bmp",
      "share/ejes/Imagenes/Inicio@2x.bmp",
      "share/ejes/Imagenes/Redondeos.jpg",
      "share/ejes/Imagenes/EjeResultados.jpg",
      "share/ejes/datos/UNE17102.csv",
      "share/ejes/datos/LongitudesNormalizadas.csv",
      "share/ejes/datos/Materiales.csv",
      "share/ejes/datos/Acabado.csv",
      "share/ejes/datos/Temperatura.csv",
      "share/ejes/datos/confiabilidad.csv",
      "share/ejes/ejemplos/dos_apoyos.json",
      "share/ejes/ejemplos/tres_apoyos.json",
      "share/applications/ejes.desktop",
      "share/icons/hicolor/48x48/apps/ejes.png",
      "share/icons/hicolor/256x256/apps/ejes.png",
      "share/man/man1/ejes.1.gz",
      "share/man/man1/ejes-calc.1.gz",
      "share/doc/ejes/copyright",
      "share/doc/ejes/changelog.gz",
  };
  for (const char* f : ficheros) {
    std::error_code ec;
    EXPECT_TRUE(fs::is_regular_file(prefijo / f, ec)) << f;
    EXPECT_GT(fs::file_size(prefijo / f, ec), 0u) << f;
  }
  for (const char* p : {"bin/ejes", "bin/ejes-calc"})
    EXPECT_NE(fs::status(prefijo / p).permissions() & fs::perms::owner_exec, fs::perms::none) << p;
  // El icono va a la carpeta de iconos, no a la de datos del programa.
  EXPECT_FALSE(fs::exists(prefijo / "share/ejes/Icono"));
}

TEST_F(Instalacion, IconosDelTamanoDeSuCarpeta) {
  for (int lado : {48, 256}) {
    const fs::path png = prefijo / ("share/icons/hicolor/" + std::to_string(lado) + "x" +
                                    std::to_string(lado) + "/apps/ejes.png");
    std::ifstream f(png, std::ios::binary);
    unsigned char cab[24] = {};
    f.read(reinterpret_cast<char*>(cab), sizeof cab);
    ASSERT_EQ(std::string(reinterpret_cast<char*>(cab + 1), 3), "PNG") << png;
    auto Numero = [&](int i) { return cab[i] << 24 | cab[i + 1] << 16 | cab[i + 2] << 8 | cab[i + 3]; };
    EXPECT_EQ(Numero(16), lado) << png;  // ancho y alto de la cabecera IHDR
    EXPECT_EQ(Numero(20), lado) << png;
  }
}

TEST_F(Instalacion, EntradaDeMenuValidaQueArrancaElPrograma) {
  const fs::path desktop = prefijo / "share/applications/ejes.desktop";
  const Ejecucion v = Ejecutar("desktop-file-validate '" + desktop.string() + "'");
  EXPECT_EQ(v.estado, 0) << v.salida;
  EXPECT_EQ(v.salida.find("error"), std::string::npos) << v.salida;
  std::ifstream f(desktop);
  std::stringstream t;
  t << f.rdbuf();
  for (const char* linea : {"\nExec=ejes\n", "\nIcon=ejes\n", "\nType=Application\n"})
    EXPECT_NE(t.str().find(linea), std::string::npos) << linea;
}

TEST_F(Instalacion, PaginasDeManualSinAvisosYCalculadoraInstaladaQueResponde) {
  struct Pagina {
    const char* fichero;
    const char* contiene;
  } paginas[] = {{"ejes-calc.1.gz", "--informe"}, {"ejes.1.gz", "Proyecto.sqlite"}};
  for (const Pagina& p : paginas) {
    const std::string ruta = (prefijo / "share/man/man1" / p.fichero).string();
    const Ejecucion avisos =
        Ejecutar("LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l '" + ruta + "'", true);
    EXPECT_EQ(avisos.estado, 0) << p.fichero;
    EXPECT_EQ(avisos.salida, "") << p.fichero;
    const Ejecucion texto = Ejecutar("LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l '" + ruta + "'");
    EXPECT_NE(texto.salida.find(p.contiene), std::string::npos) << p.fichero << texto.salida;
  }
  const Ejecucion ayuda = Ejecutar("'" + (prefijo / "bin/ejes-calc").string() + "' --help");
  EXPECT_EQ(ayuda.estado, 0);
  EXPECT_NE(ayuda.salida.find("Uso:"), std::string::npos) << ayuda.salida;
}

// Los módulos se instalan donde los busca la calculadora instalada (sin los de la
// compilación a su lado): el sólido y el informe se escriben.
TEST_F(Instalacion, CalculadoraInstaladaEncuentraSusModulos) {
  fs::path modulos;
  for (const auto& f : fs::recursive_directory_iterator(prefijo / "lib"))
    if (f.path().filename() == "ejes_step.so") modulos = f.path().parent_path();
  ASSERT_FALSE(modulos.empty());
  EXPECT_EQ(modulos.filename(), "ejes");
  EXPECT_TRUE(fs::is_regular_file(modulos / "ejes_informe.so"));
  EXPECT_TRUE(fs::is_regular_file(modulos / "ejes_libro.so"));
  const std::string step = carpeta.Raiz() + "/eje.step", pdf = carpeta.Raiz() + "/eje.pdf",
                    libro = carpeta.Raiz() + "/eje.xlsx";
  const Ejecucion e = Ejecutar("env -u DISPLAY QT_QPA_PLATFORM=offscreen '" +
                               (prefijo / "bin/ejes-calc").string() + "' --step '" + step +
                               "' --informe '" + pdf + "' --libro '" + libro + "' '" +
                               (prefijo / "share/ejes/ejemplos/dos_apoyos.json").string() +
                               "' >/dev/null");
  EXPECT_EQ(e.estado, 0) << e.salida;
  EXPECT_GT(fs::file_size(step), 0u);
  EXPECT_GT(fs::file_size(pdf), 0u);
  EXPECT_GT(fs::file_size(libro), 0u);
}

// El módulo de la impresión, que sólo carga el programa, instalado junto a los otros: se
// carga con sus bibliotecas y da su punto de entrada.
TEST_F(Instalacion, ModuloDeLaImpresionInstaladoQueSeCarga) {
  fs::path modulo;
  for (const auto& f : fs::recursive_directory_iterator(prefijo / "lib"))
    if (f.path().filename() == "ejes_impresion.so") modulo = f.path();
  ASSERT_FALSE(modulo.empty());
  EXPECT_EQ(modulo.parent_path().filename(), "ejes");
  void* h = dlopen(modulo.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(h, nullptr) << dlerror();
  EXPECT_NE(dlsym(h, "ejes_imprimir"), nullptr);
}

}  // namespace
}  // namespace ejes::prueba
