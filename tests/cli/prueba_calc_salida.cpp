// ejes-calc --libro y --step: los mismos ficheros que los botones, junto a los resultados.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
      {"--libro '" + Temporal("no/existe/L.xlsx") + "' " + EJEMPLO, "No se ha podido escribir el libro"},
      {"--step '" + Temporal("no/existe/e.step") + "' " + EJEMPLO, "No se ha podido escribir el fichero"},
  };
  for (const Caso& c : casos) {
    const Ejecucion e = EjecutarCalc(c.argumentos);
    EXPECT_EQ(e.estado, 2) << c.argumentos;
    EXPECT_NE(e.errores.find(c.mensaje), std::string::npos) << c.argumentos << ": " << e.errores;
    EXPECT_TRUE(e.salida.empty()) << c.argumentos;
  }
}

}  // namespace
