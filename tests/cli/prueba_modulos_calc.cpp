// Los módulos del sólido STEP, del libro y del informe: la calculadora los carga sólo cuando
// se piden; si faltan lo dice, escribe todo lo demás y termina con estado 3. Sin XDG_RUNTIME_DIR el
// informe no deja avisos de Qt ni carpetas en la temporal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/CarpetaTemporal.h"
#include "soporte/EjecucionCalc.h"

namespace fs = std::filesystem;

namespace ejes::prueba {
namespace {

const std::string EJEMPLO = std::string(EJES_EJEMPLOS) + "/tres_apoyos.json";

// La calculadora copiada sola en <carpeta>/bin, sin sus módulos al lado ni en ../lib.
struct CalculadoraSinModulos : ::testing::Test {
  CarpetaTemporal carpeta;
  std::string calc;
  void SetUp() override {
    const fs::path bin = fs::path(carpeta.Raiz()) / "bin";
    fs::create_directories(bin);
    calc = (bin / "ejes-calc").string();
    fs::copy_file(EJES_CALC, calc);
  }
  std::string Ruta(const char* nombre) const { return carpeta.Raiz() + "/" + nombre; }
};

TEST_F(CalculadoraSinModulos, SinCalculoDeFicherosNoLosEchaDeMenos) {
  const Ejecucion e = EjecutarOrden("'" + calc + "' '" + EJEMPLO + "'");
  EXPECT_EQ(e.estado, 0) << e.errores;
  EXPECT_EQ(e.errores, "");
  EXPECT_EQ(e.salida, EjecutarCalc("'" + EJEMPLO + "'").salida);
}

TEST_F(CalculadoraSinModulos, CadaModuloQueFaltaSeDiceYLoDemasSeEscribe) {
  const struct {
    const char* opcion;
    const char* fichero;
    const char* mensaje;
  } casos[] = {
      {"--step", "eje.step", "Aviso: No está instalado el módulo del sólido STEP («ejes_step.so»)"},
      {"--informe", "eje.pdf",
       "Aviso: No está instalado el módulo del informe en PDF («ejes_informe.so»)"},
      {"--libro", "eje.xlsx",
       "Aviso: No está instalado el módulo del libro de cálculo («ejes_libro.so»)"},
  };
  const std::string esperado = EjecutarCalc("'" + EJEMPLO + "'").salida;
  // Cada salida sola y, después, las tres juntas: ninguna se escribe, los resultados sí.
  std::string todas;
  for (const auto& c : casos) todas += std::string(c.opcion) + " '" + Ruta(c.fichero) + "' ";
  for (const auto& c : casos) {
    for (const std::string& opciones :
         {std::string(c.opcion) + " '" + Ruta(c.fichero) + "' ", todas}) {
      const Ejecucion e = EjecutarOrden("'" + calc + "' " + opciones + "'" + EJEMPLO + "'");
      EXPECT_EQ(e.estado, 3) << opciones << e.errores;
      EXPECT_NE(e.errores.find(c.mensaje), std::string::npos) << e.errores;
      EXPECT_EQ(e.salida, esperado) << opciones;
      EXPECT_FALSE(fs::exists(Ruta(c.fichero))) << opciones;
    }
  }
}

TEST(CalculadoraConModulos, EscribeSolidoEInformeSinAvisosDeQtNiCarpetasDeEjecucion) {
  CarpetaTemporal carpeta;
  const std::string tmp = carpeta.Raiz() + "/tmp", step = carpeta.Raiz() + "/eje.step",
                    pdf = carpeta.Raiz() + "/eje.pdf", libro = carpeta.Raiz() + "/eje.xlsx";
  fs::create_directories(tmp);
  const Ejecucion e = EjecutarOrden("env -u XDG_RUNTIME_DIR -u DISPLAY -u QT_QPA_PLATFORM TMPDIR='" +
                                    tmp + "' '" + EJES_CALC + "' --step '" + step +
                                    "' --informe '" + pdf + "' --libro '" + libro + "' '" +
                                    EJEMPLO + "'");
  EXPECT_EQ(e.estado, 0) << e.errores;
  EXPECT_EQ(e.errores, "");
  EXPECT_EQ(Leer(step).rfind("ISO-10303-21;", 0), 0u);
  EXPECT_EQ(Leer(pdf).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(Leer(libro).rfind("PK", 0), 0u);  // un zip, el .xlsx
  EXPECT_TRUE(fs::is_empty(tmp)) << fs::directory_iterator(tmp)->path();
}

}  // namespace
}  // namespace ejes::prueba
