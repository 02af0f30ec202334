// ejes-calc --libro y --step: los mismos ficheros que los botones, junto a los resultados.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "soporte/DiscoLleno.h"
#include "soporte/EjecucionCalc.h"

namespace {

using namespace ejes::prueba;


const std::string EJEMPLO = "'" + std::string(EJES_EJEMPLOS) + "/dos_apoyos.json'";

TEST(CalculadoraSalidas, LibroYStepJuntoALosMismosResultados) {
  const std::string libro = Temporal("Libro1.xlsx"), step = Temporal("eje.step");
  std::filesystem::remove(libro);
  std::filesystem::remove(step);
  const Ejecucion solo = EjecutarCalc(EJEMPLO);
  const Ejecucion e = EjecutarCalc("--libro '" + libro + "' " + EJEMPLO + " --step '" + step + "'");
  ASSERT_EQ(e.estado, 0) << e.errores;
  EXPECT_EQ(e.salida, solo.salida);  // el STEP no ensucia la salida de resultados
  // Secciones 30 × 60, 40 × 180 y 30 × 60 con radios 2: la última en 23 tramos.
  const std::string hoja = Temporal("hoja.xml");
  ASSERT_EQ(std::system(("unzip -p '" + libro + "' xl/worksheets/sheet1.xml > '" + hoja + "'").c_str()), 0);
  const std::string xml = Leer(hoja);
  for (const char* celda : {"<c r=\"C5\"><v>30</v></c>", "<c r=\"D7\"><v>180</v></c>",
                            "<c r=\"D8\"><v>2</v></c>", "<c r=\"AA5\"><v>30</v></c>",
                            "<c r=\"C16\"><v>-20</v></c>", "<c r=\"G22\"><v>320</v></c>"})
    EXPECT_NE(xml.find(celda), std::string::npos) << celda;
  EXPECT_EQ(Leer(step).rfind("ISO-10303-21;", 0), 0u);
}

TEST(CalculadoraSalidas, OrdenMalEscritaOFicheroImposible) {
  struct Caso {
    std::string argumentos, mensaje;
  } casos[] = {
      {"--libro", "Uso: ejes-calc"},
      {EJEMPLO + " --step", "Uso: ejes-calc"},
      {"--libro a.xlsx --libro b.xlsx " + EJEMPLO, "Uso: ejes-calc"},
      {"--libro '" + Temporal("no/existe/L.xlsx") + "' " + EJEMPLO, "No se puede escribir el libro"},
      {"--step '" + Temporal("no/existe/e.step") + "' " + EJEMPLO, "No se puede escribir el fichero STEP"},
  };
  for (const Caso& c : casos) {
    const Ejecucion e = EjecutarCalc(c.argumentos);
    EXPECT_EQ(e.estado, 2) << c.argumentos;
    EXPECT_NE(e.errores.find(c.mensaje), std::string::npos) << c.argumentos << ": " << e.errores;
    EXPECT_TRUE(e.salida.empty()) << c.argumentos;
  }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// Carpeta propia de la prueba, con una copia del ejemplo como entrada.
struct Carpeta {
  fs::path raiz = fs::path(Temporal("salidas"));
  Carpeta() {
    fs::remove_all(raiz);
    fs::create_directories(raiz);
    fs::copy_file(std::string(EJES_EJEMPLOS) + "/dos_apoyos.json", raiz / "eje.json");
  }
  ~Carpeta() { fs::remove_all(raiz); }
  std::string operator()(const std::string& nombre) const { return (raiz / nombre).string(); }
  std::string Arg(const std::string& nombre) const { return "'" + (*this)(nombre) + "'"; }
};

void Poner(const std::string& ruta, const std::string& texto) { std::ofstream(ruta) << texto; }

TEST(CalculadoraSalidas, UnaEntradaRechazadaNoEscribeNingunaSalida) {
  Carpeta c;
  // El eje se acepta, su bloque de fatiga no: se rechaza después de los pasos del eje.
  std::string eje = Leer(c("eje.json"));
  eje.insert(eje.rfind('}'), R"(, "fatiga": {"distancia": "150"})");
  Poner(c("mala.json"), eje);
  Poner(c("r.xlsx"), "anterior");
  const Ejecucion e = EjecutarCalc("--step " + c.Arg("r.step") + " --libro " + c.Arg("r.xlsx") +
                                   " --informe " + c.Arg("r.pdf") + " " + c.Arg("mala.json"));
  EXPECT_EQ(e.estado, 2);
  EXPECT_NE(e.errores.find("fatiga.distancia"), std::string::npos) << e.errores;
  EXPECT_FALSE(fs::exists(c("r.step")));
  EXPECT_FALSE(fs::exists(c("r.pdf")));
  EXPECT_EQ(Leer(c("r.xlsx")), "anterior");
  EXPECT_TRUE(e.salida.empty());
}

TEST(CalculadoraSalidas, SalidasRepetidasOIgualesALaEntradaSeRechazanAntesDeEscribir) {
  Carpeta c;
  const std::string original = Leer(c("eje.json"));
  fs::create_symlink("eje.json", c("enlace.json"));
  struct Caso {
    std::string argumentos, mensaje;
  } casos[] = {
      {"--step " + c.Arg("s.x") + " --libro " + c.Arg("s.x"), "--libro y --step llevan al mismo fichero"},
      {"--informe " + c.Arg("eje.json"), "--informe lleva al fichero de entrada"},
      {"--libro " + c.Arg("enlace.json"), "--libro lleva al fichero de entrada"},
  };
  for (const Caso& k : casos) {
    const Ejecucion e = EjecutarCalc(k.argumentos + " " + c.Arg("eje.json"));
    EXPECT_EQ(e.estado, 2) << k.argumentos;
    EXPECT_NE(e.errores.find(k.mensaje), std::string::npos) << e.errores;
    EXPECT_TRUE(e.salida.empty());
  }
  EXPECT_FALSE(fs::exists(c("s.x")));
  EXPECT_EQ(Leer(c("eje.json")), original);
  EXPECT_TRUE(fs::is_symlink(c("enlace.json")));
}

TEST(CalculadoraSalidas, UnEnlaceSeSigueYLoQueNoEsUnFicheroSeRechaza) {
  Carpeta c;
  fs::create_directories(c("otra"));
  Poner(c("otra/libro.xlsx"), "viejo");
  Poner(c("otra/informe.pdf"), "viejo");
  fs::create_symlink("otra/libro.xlsx", c("libro.xlsx"));
  fs::create_symlink("otra/informe.pdf", c("informe.pdf"));
  const Ejecucion bien = EjecutarCalc("--libro " + c.Arg("libro.xlsx") + " --informe " +
                                      c.Arg("informe.pdf") + " " + c.Arg("eje.json"));
  ASSERT_EQ(bien.estado, 0) << bien.errores;
  EXPECT_TRUE(fs::is_symlink(c("libro.xlsx")));
  EXPECT_TRUE(fs::is_symlink(c("informe.pdf")));
  EXPECT_EQ(Leer(c("otra/libro.xlsx")).rfind("PK", 0), 0u);
  EXPECT_EQ(Leer(c("otra/informe.pdf")).rfind("%PDF", 0), 0u);

  ASSERT_EQ(mkfifo(c("tuberia").c_str(), 0600), 0);
  struct Caso {
    std::string opcion, nombre, mensaje;
  } casos[] = {
      {"--libro", "tuberia", "No se puede escribir el libro «" + c("tuberia") + "»: es una tubería (FIFO)"},
      {"--step", "otra", "es una carpeta, no un fichero"},
      {"--informe", "tuberia", "es una tubería (FIFO)"},
  };
  for (const Caso& k : casos) {
    // Con timeout: abrir la tubería para escribir esperaría sin fin a quien la lea.
    const Ejecucion e = EjecutarOrden("timeout 60 '" + std::string(EJES_CALC) + "' " + k.opcion +
                                      " " + c.Arg(k.nombre) + " " + c.Arg("eje.json"));
    EXPECT_EQ(e.estado, 2) << k.opcion;
    EXPECT_NE(e.errores.find(k.mensaje), std::string::npos) << e.errores;
  }
  EXPECT_TRUE(fs::is_fifo(c("tuberia")));
  EXPECT_TRUE(fs::is_directory(c("otra")));
}

TEST(CalculadoraSalidas, UnaTuberiaComoEntradaSeRechazaSinEsperar) {
  Carpeta c;
  ASSERT_EQ(mkfifo(c("eje_fifo").c_str(), 0600), 0);
  const Ejecucion e = EjecutarOrden("timeout 60 '" + std::string(EJES_CALC) + "' " + c.Arg("eje_fifo"));
  EXPECT_EQ(e.estado, 2);  // 124 si se hubiera quedado esperando
  EXPECT_NE(e.errores.find("es una tubería (FIFO), no un fichero"), std::string::npos) << e.errores;
}

TEST(CalculadoraSalidas, DiscoLlenoLoDiceEnCastellano) {
  DiscoLleno disco;
  if (!disco.Montado()) GTEST_SKIP() << "no se puede montar un disco pequeño (hace falta root)";
  disco.Llenar();
  for (const std::string opcion : {"--libro", "--step", "--informe"}) {
    const Ejecucion e = EjecutarCalc(opcion + " '" + disco.Ruta("salida") + "' '" +
                                     std::string(EJES_EJEMPLOS) + "/dos_apoyos.json'");
    EXPECT_EQ(e.estado, 2) << opcion;
    EXPECT_NE(e.errores.find("No queda espacio en el disco para escribir"), std::string::npos)
        << opcion << ": " << e.errores;
    // Ni el texto en inglés de las bibliotecas.
    EXPECT_EQ(e.errores.find("[ERROR]"), std::string::npos) << e.errores;
    EXPECT_EQ(e.errores.find("No space"), std::string::npos) << e.errores;
    EXPECT_FALSE(fs::exists(disco.Ruta("salida"))) << opcion;
    EXPECT_FALSE(fs::exists(disco.Ruta("salida.guardando"))) << opcion;
  }
}

}  // namespace
