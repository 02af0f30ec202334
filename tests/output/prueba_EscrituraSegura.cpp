// La regla de escritura de todos los ficheros: enlaces seguidos, lo que no es un fichero
// rechazado, restos de guardados interrumpidos quitados, disco lleno dicho en castellano.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/CarpetaTemporal.h"
#include "model/DatosEje.h"
#include "output/EscrituraSegura.h"
#include "output/LibroCad.h"
#include "proyecto/EscrituraProyecto.h"
#include "soporte/DiscoLleno.h"

namespace fs = std::filesystem;

namespace ejes::prueba {
namespace {

std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Poner(const fs::path& p, const std::string& texto) { std::ofstream(p, std::ios::binary) << texto; }

struct Escritura : ::testing::Test {
  CarpetaTemporal t;
  fs::path Aqui(const std::string& nombre) const { return fs::path(t.Trabajo()) / nombre; }
};

TEST_F(Escritura, ReemplazaEnteroYConservaLosPermisos) {
  const fs::path p = Aqui("a.txt");
  EXPECT_EQ(EscribirFicheroSeguro(p.string(), "uno"), "");
  EXPECT_EQ(Leer(p), "uno");
  fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(EscribirFicheroSeguro(p.string(), "dos"), "");
  EXPECT_EQ(Leer(p), "dos");
  EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(t.Trabajo()), fs::directory_iterator()), 1);
}

TEST_F(Escritura, UnEnlaceSeSigueHastaSuDestino) {
  fs::create_directories(Aqui("otra"));
  Poner(Aqui("otra/destino.txt"), "viejo");
  fs::create_symlink("otra/destino.txt", Aqui("enlace.txt"));
  fs::create_symlink("nuevo.txt", Aqui("otra/colgante.txt"));  // a un fichero que aún no existe
  EXPECT_EQ(EscribirFicheroSeguro(Aqui("enlace.txt").string(), "nuevo"), "");
  EXPECT_TRUE(fs::is_symlink(Aqui("enlace.txt")));
  EXPECT_EQ(Leer(Aqui("otra/destino.txt")), "nuevo");
  EXPECT_EQ(EscribirFicheroSeguro(Aqui("otra/colgante.txt").string(), "creado"), "");
  EXPECT_TRUE(fs::is_symlink(Aqui("otra/colgante.txt")));
  EXPECT_EQ(Leer(Aqui("otra/nuevo.txt")), "creado");
  // El temporal va en la carpeta del destino, no en la del enlace.
  EXPECT_EQ(std::distance(fs::directory_iterator(t.Trabajo()), fs::directory_iterator()), 2);
  fs::create_symlink("bucle2", Aqui("bucle1"));
  fs::create_symlink("bucle1", Aqui("bucle2"));
  EXPECT_NE(EscribirFicheroSeguro(Aqui("bucle1").string(), "x").find("enlace simbólico"),
            std::string::npos);
}

TEST_F(Escritura, LoQueNoEsUnFicheroNoSeToca) {
  fs::create_directories(Aqui("carpeta"));
  ASSERT_EQ(mkfifo(Aqui("tuberia").c_str(), 0600), 0);
  // Un dispositivo propio (como /dev/full) si se puede crear: las pruebas no tocan /dev.
  const bool dispositivo = mknod(Aqui("lleno").c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
  fs::create_symlink("tuberia", Aqui("a_tuberia"));
  struct Caso {
    const char* nombre;
    const char* clase;
  } casos[] = {{"carpeta", "una carpeta"},
               {"tuberia", "una tubería (FIFO)"},
               {"a_tuberia", "una tubería (FIFO)"},
               {"lleno", "un dispositivo"}};
  for (const Caso& c : casos) {
    if (std::string(c.nombre) == "lleno" && !dispositivo) continue;
    const std::string ruta = Aqui(c.nombre).string();
    for (const std::string& m : {ComprobarDestino(ruta, "el libro"),
                                 EscribirFicheroSeguro(ruta, "x", "el libro")})
      EXPECT_EQ(m, "No se puede escribir el libro «" + ruta + "»: es " + c.clase + ", no un fichero.");
    EXPECT_FALSE(fs::is_regular_file(Aqui(c.nombre))) << c.nombre;
  }
  EXPECT_TRUE(fs::is_fifo(Aqui("tuberia")));
  EXPECT_TRUE(fs::is_directory(Aqui("carpeta")));
  if (dispositivo) {
    EXPECT_TRUE(fs::is_character_file(Aqui("lleno")));
  }
  EXPECT_FALSE(fs::exists(Aqui("tuberia.guardando")));
  EXPECT_NE(ComprobarDestino(Aqui("no/hay/x").string()).find("no existe"), std::string::npos);
}

TEST_F(Escritura, ElSiguienteGuardadoQuitaLosRestosDeUnoInterrumpido) {
  Poner(Aqui("eje.json"), "bueno");
  Poner(Aqui("eje.json.guardando"), "a medias");
  Poner(Aqui("eje.json.tmp"), "a medias");
  EXPECT_EQ(EscribirFicheroProyecto(Aqui("eje.json").string(), "nuevo"), "");
  EXPECT_EQ(Leer(Aqui("eje.json")), "nuevo");
  EXPECT_FALSE(fs::exists(Aqui("eje.json.guardando")));
  EXPECT_FALSE(fs::exists(Aqui("eje.json.tmp")));
  // Una carpeta con ese nombre no es un resto: no se borra y el guardado falla sin tocar nada.
  fs::create_directories(Aqui("eje.json.guardando/dentro"));
  EXPECT_NE(EscribirFicheroProyecto(Aqui("eje.json").string(), "otro"), "");
  EXPECT_EQ(Leer(Aqui("eje.json")), "nuevo");
  EXPECT_TRUE(fs::is_directory(Aqui("eje.json.guardando/dentro")));
}

TEST_F(Escritura, RutasQueLlevanAlMismoFichero) {
  Poner(Aqui("eje.json"), "{}");
  fs::create_symlink("eje.json", Aqui("enlace.json"));
  fs::create_hard_link(Aqui("eje.json"), Aqui("duro.json"));
  fs::create_directories(Aqui("sub"));
  EXPECT_TRUE(MismoFichero("eje.json", Aqui("eje.json").string()));
  EXPECT_TRUE(MismoFichero("enlace.json", "eje.json"));
  EXPECT_TRUE(MismoFichero("duro.json", "eje.json"));
  EXPECT_TRUE(MismoFichero("sub/../nuevo.step", "nuevo.step"));
  EXPECT_FALSE(MismoFichero("nuevo.step", "nuevo.xlsx"));
  struct Caso {
    std::string libro, step, informe, entrada, mensaje;
  } casos[] = {
      {"s.x", "s.x", "", "eje.json", "--libro y --step llevan al mismo fichero «s.x»"},
      {"", "a.step", "sub/../a.step", "eje.json", "--step y --informe llevan al mismo fichero"},
      {"", "", "eje.json", "eje.json", "--informe lleva al fichero de entrada «eje.json»"},
      {"enlace.json", "", "", "eje.json", "--libro lleva al fichero de entrada"},
      {"l.xlsx", "s.step", "i.pdf", "eje.json", ""},
      {"l.xlsx", "", "", "", ""},  // entrada estándar
  };
  for (const Caso& c : casos) {
    const std::string m = ComprobarSalidasDistintas(
        {{"--libro", c.libro}, {"--step", c.step}, {"--informe", c.informe}}, c.entrada);
    if (c.mensaje.empty()) EXPECT_EQ(m, "") << c.libro << c.step << c.informe;
    else EXPECT_NE(m.find(c.mensaje), std::string::npos) << m;
  }
}

TEST_F(Escritura, SoloSeLeenFicherosNormales) {
  Poner(Aqui("eje.json"), "{}");
  ASSERT_EQ(mkfifo(Aqui("tuberia").c_str(), 0600), 0);
  fs::create_directories(Aqui("carpeta"));
  EXPECT_EQ(ComprobarLectura(Aqui("eje.json").string()), "");
  EXPECT_NE(ComprobarLectura(Aqui("tuberia").string()).find("es una tubería (FIFO), no un fichero"),
            std::string::npos);
  EXPECT_NE(ComprobarLectura(Aqui("carpeta").string()).find("es una carpeta"), std::string::npos);
  EXPECT_NE(ComprobarLectura(Aqui("falta").string()).find("no existe"), std::string::npos);
}

// Con el disco lleno, el mensaje lo dice y el fichero anterior queda entero, sin restos.
TEST(EscrituraDiscoLleno, DiceQueNoQuedaEspacioYDejaElFicheroAnterior) {
  DiscoLleno disco;
  if (!disco.Montado()) GTEST_SKIP() << "no se puede montar un disco pequeño (hace falta root)";
  Poner(disco.Ruta("eje.json"), "anterior");
  Poner(disco.Ruta("Libro1.xlsx"), "anterior");
  disco.Llenar();
  const std::string grande(64 * 1024, 'x');
  const std::string proyecto = EscribirFicheroProyecto(disco.Ruta("eje.json"), grande);
  DatosEje d;
  d.seccionesExt = {{40, 100}};
  std::string libro;
  EXPECT_FALSE(EscribirLibroCad(DisponerLibroCad(d), disco.Ruta("Libro1.xlsx"), libro));
  const std::string escrito =
      EscribirFicheroSeguro(disco.Ruta("otro.bin"), [](const std::string& temporal) {
        std::ofstream f(temporal, std::ios::binary);
        f << std::string(64 * 1024, 'y');
        f.close();
        return static_cast<bool>(f);
      }, "el sólido");
  for (const std::string& m : {proyecto, libro, escrito})
    EXPECT_EQ(m.rfind("No queda espacio en el disco para escribir ", 0), 0u) << m;
  EXPECT_NE(libro.find("el libro «" + disco.Ruta("Libro1.xlsx") + "»"), std::string::npos);
  EXPECT_EQ(Leer(disco.Ruta("eje.json")), "anterior");
  EXPECT_EQ(Leer(disco.Ruta("Libro1.xlsx")), "anterior");
  EXPECT_FALSE(fs::exists(disco.Ruta("otro.bin")));
  for (const char* resto : {"eje.json.guardando", "Libro1.xlsx.guardando", "otro.bin.guardando"})
    EXPECT_FALSE(fs::exists(disco.Ruta(resto))) << resto;
}

}  // namespace
}  // namespace ejes::prueba
