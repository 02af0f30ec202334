// ejes-calc --informe: el PDF de cada ejemplo se abre con poppler y lleva el nombre del
// proyecto; sin pantalla; un destino imposible o una orden incompleta terminan con estado 2.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "soporte/EjecucionCalc.h"

namespace fs = std::filesystem;

namespace {

using namespace ejes::prueba;


// Sin pantalla ni plataforma de Qt: como en una máquina sin sesión gráfica.
Ejecucion Ejecutar(const std::string& orden) {
  return EjecutarOrden("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + orden);
}

TEST(InformeCalculadora, CadaEjemploDaUnPdfQuePopplerAbre) {
  for (const char* ejemplo : {"dos_apoyos", "tres_apoyos"}) {
    const std::string pdf = Temporal(std::string(ejemplo) + ".pdf");
    const Ejecucion e = Ejecutar(std::string("'") + EJES_CALC + "' --informe '" + pdf + "' '" +
                                 EJES_EJEMPLOS + "/" + ejemplo + ".json'");
    EXPECT_EQ(e.estado, 0) << ejemplo << e.errores;
    EXPECT_NE(e.salida.find("\"momentoTorsor\""), std::string::npos) << ejemplo;
    const Ejecucion info = Ejecutar("pdfinfo '" + pdf + "'");
    EXPECT_EQ(info.estado, 0) << ejemplo << info.errores;
    const size_t p = info.salida.find("Pages:");
    ASSERT_NE(p, std::string::npos) << info.salida;
    EXPECT_GE(std::atoi(info.salida.c_str() + p + 6), 4) << ejemplo;
    EXPECT_NE(info.salida.find("A4"), std::string::npos) << info.salida;
    const Ejecucion texto = Ejecutar("pdftotext '" + pdf + "' -");
    EXPECT_NE(texto.salida.find(std::string("Proyecto: ") + ejemplo), std::string::npos) << ejemplo;
    fs::remove(pdf);
  }
}

TEST(InformeCalculadora, ConBloqueFatigaLlevaLaSeccionYElRecorrido) {
  // El ejemplo de dos apoyos con un bloque de fatiga añadido antes de la llave final.
  std::string entrada = Leer(std::string(EJES_EJEMPLOS) + "/dos_apoyos.json");
  const size_t fin = entrada.find_last_of('}');
  ASSERT_NE(fin, std::string::npos);
  entrada.insert(fin, R"j(, "fatiga": {"distancia": 100, "acabado": "Pulido",
      "material": "SAE 1045 (laminado en caliente y normalizado)"})j");
  const std::string json = Temporal("fatiga.json"), pdf = Temporal("fatiga.pdf");
  std::ofstream(json) << entrada;
  const Ejecucion e = Ejecutar(std::string("'") + EJES_CALC + "' --informe '" + pdf + "' '" + json + "'");
  ASSERT_EQ(e.estado, 0) << e.errores;
  const std::string texto = Ejecutar("pdftotext '" + pdf + "' -").salida;
  for (const char* t : {"Modelo exacto", "Primera velocidad crítica de flexión",
                        "Fatiga de la sección estudiada", "Sección estudiada: x = 100 mm",
                        "Curva S-N", "Curva E-N", "Coeficiente de seguridad a lo largo del eje",
                        "Secciones más débiles", "Mínimo n = "})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  EXPECT_EQ(texto.find("nan"), std::string::npos);
  // Sin el bloque: el modelo exacto sí, la fatiga no.
  const std::string solo = Temporal("solo.pdf");
  ASSERT_EQ(Ejecutar(std::string("'") + EJES_CALC + "' --informe '" + solo + "' '" + EJES_EJEMPLOS +
                     "/dos_apoyos.json'").estado, 0);
  const std::string sinFatiga = Ejecutar("pdftotext '" + solo + "' -").salida;
  EXPECT_NE(sinFatiga.find("Modelo exacto"), std::string::npos);
  EXPECT_EQ(sinFatiga.find("Fatiga de la sección"), std::string::npos);
  for (const std::string& f : {json, pdf, solo}) fs::remove(f);
}

TEST(InformeCalculadora, FallosConEstadoDosYSinResultados) {
  const std::string ejemplo = std::string(EJES_EJEMPLOS) + "/dos_apoyos.json";
  const std::string imposible = Temporal("no/existe/informe.pdf");
  struct Caso {
    std::string argumentos, error;
  } casos[] = {
      {"--informe '" + imposible + "' '" + ejemplo + "'", "No se puede escribir el informe"},
      {"--informe '" + ejemplo + "'", "Uso:"},
      {"--informe '' '" + ejemplo + "'", "Uso:"},
      {"--otra x.pdf '" + ejemplo + "'", "Uso:"},
  };
  for (const Caso& c : casos) {
    const Ejecucion e = Ejecutar(std::string("'") + EJES_CALC + "' " + c.argumentos);
    EXPECT_EQ(e.estado, 2) << c.argumentos;
    EXPECT_EQ(e.salida, "") << c.argumentos;
    EXPECT_NE(e.errores.find(c.error), std::string::npos) << c.argumentos << "\n" << e.errores;
  }
  EXPECT_FALSE(fs::exists(imposible));
}

}  // namespace
