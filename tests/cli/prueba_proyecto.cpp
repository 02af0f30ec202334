// Proyecto guardado: abrir un eje de la calculadora y guardarlo da el mismo JSON (con la
// cabecera), la calculadora da los mismos resultados con los dos y la cabecera se comprueba.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Calculadora.h"
#include "proyecto/Aplicar.h"
#include "proyecto/EscrituraProyecto.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace ejes;
using namespace ejes::calc;

std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Abre el texto como lo abre el programa y lo guarda con lo que dejaron los editores.
std::string AbrirYGuardar(const std::string& texto) {
  EntradaEje entrada;
  EXPECT_EQ(LeerProyecto(texto, entrada), "");
  DocumentoEje documento;
  DialogoConforme dialogo;
  EXPECT_EQ(Aplicar(entrada, documento, dialogo).paso, PasoAsistente::Resultados);
  return EscribirProyecto(documento);
}

// La entrada con la cabecera y los valores que la calculadora da a lo que se omite.
json Esperado(const std::string& texto) {
  json e = json::parse(texto);
  e["formato"] = "ejes-proyecto";
  e["version"] = 1;
  for (json& el : e["elementos"]) {
    if (el["tipo"] != "engranaje") continue;
    if (!el.contains("papel")) el["papel"] = "conductor";
    if (!el.contains("helice")) el["helice"] = "derecha";
  }
  return e;
}

std::vector<fs::path> Aceptados() {
  std::vector<fs::path> v;
  for (const auto& f : fs::directory_iterator(EJES_REGRESION))
    if (f.path().extension() == ".json" &&
        Leer(fs::path(f.path()).replace_extension(".estado")) == "0\n")
      v.push_back(f.path());
  for (const auto& f : fs::directory_iterator(EJES_EJEMPLOS))
    if (f.path().extension() == ".json") v.push_back(f.path());
  std::sort(v.begin(), v.end());
  return v;
}

class IdaYVuelta : public ::testing::TestWithParam<fs::path> {};

TEST_P(IdaYVuelta, MismoJsonYMismosResultados) {
  const std::string entrada = Leer(GetParam());
  const std::string guardado = AbrirYGuardar(entrada);
  json esperado = Esperado(entrada);
  // La carga reduce un radio interior mayor que su escalón: se guarda el que quedó.
  if (GetParam().stem() == "radio_interior_reducido") {
    const json g = json::parse(guardado);
    EXPECT_LT(g["radiosInt"][0].get<double>(), esperado["radiosInt"][0].get<double>());
    esperado["radiosInt"] = g["radiosInt"];
  }
  EXPECT_EQ(json::parse(guardado), esperado) << guardado;
  const ResultadoCalculadora a = CalcularTexto(entrada), b = CalcularTexto(guardado);
  EXPECT_EQ(a.estado, 0);
  EXPECT_EQ(b.estado, 0);
  EXPECT_EQ(a.salida, b.salida);
  // Volver a abrir lo guardado y guardarlo da el mismo texto.
  EXPECT_EQ(AbrirYGuardar(guardado), guardado);
}

INSTANTIATE_TEST_SUITE_P(Ejes, IdaYVuelta, ::testing::ValuesIn(Aceptados()),
                         [](const ::testing::TestParamInfo<fs::path>& c) {
                           return c.param.parent_path().filename().string() + "_" +
                                  c.param.stem().string();
                         });

TEST(Proyecto, NumerosComoSeTeclearon) {
  // Ángulos, longitudes acumuladas y decimales que no caben en un float vuelven iguales.
  const std::string texto = R"({"seccionesExt": [{"diametro": 30.3, "longitud": 0.1},
    {"diametro": 40, "longitud": 0.2}, {"diametro": 25.7, "longitud": 99.7}],
    "radiosExt": [0.05, 0.3], "apoyos": [{"distancia": 0.05, "tipo": "fijo"},
    {"distancia": 99.95, "tipo": "movil"}], "potencia": 7.3, "revoluciones": -1234.5,
    "elementos": [{"tipo": "engranaje", "distancia": 50.1, "modulo": 2.25, "dientes": 21,
    "alfa": 22.5, "theta": 137.3, "beta": 12.7, "papel": "conducido", "helice": "izquierda"}]})";
  EXPECT_EQ(json::parse(AbrirYGuardar(texto)), Esperado(texto));
}

TEST(Proyecto, CabeceraComprobada) {
  const std::string eje = R"("seccionesExt": [{"diametro": 30, "longitud": 100}],
    "apoyos": [{"distancia": 0, "tipo": "fijo"}, {"distancia": 100, "tipo": "movil"}],
    "elementos": [])";
  struct Caso {
    const char* cabecera;
    const char* mensaje;  // "" si se acepta
  } casos[] = {
      {"", ""},
      {R"("formato": "ejes-proyecto", "version": 1,)", ""},
      {R"("formato": "otro", "version": 1,)", "no es un proyecto de eje"},
      {R"("version": 1,)", "no es un proyecto de eje"},
      {R"("formato": "ejes-proyecto", "version": 2,)", "versión más reciente del programa"},
      {R"("formato": "ejes-proyecto", "version": "1",)", "versión válida"},
      {R"("formato": "ejes-proyecto",)", "versión válida"},
      // Un entero en cualquier forma; los que pasan de 2^63 son de una versión más reciente.
      {R"("formato": "ejes-proyecto", "version": 1.0,)", ""},
      {R"("formato": "ejes-proyecto", "version": 1e0,)", ""},
      {R"("formato": "ejes-proyecto", "version": 1.5,)", "versión válida"},
      {R"("formato": "ejes-proyecto", "version": 0,)", "versión válida"},
      {R"("formato": "ejes-proyecto", "version": -3,)", "versión válida"},
      {R"("formato": "ejes-proyecto", "version": 9223372036854775808,)",
       "versión más reciente del programa (formato 9223372036854775808)"},
      {R"("formato": "ejes-proyecto", "version": 18446744073709551617,)",
       "versión más reciente del programa"},
      {R"("formato": "ejes-proyecto", "version": 2.0,)", "versión más reciente del programa (formato 2)"},
  };
  for (const Caso& c : casos) {
    EntradaEje entrada;
    const std::string error = LeerProyecto(std::string("{") + c.cabecera + eje + "}", entrada);
    if (*c.mensaje == '\0')
      EXPECT_EQ(error, "") << c.cabecera;
    else
      EXPECT_NE(error.find(c.mensaje), std::string::npos) << c.cabecera << " → " << error;
  }
}

TEST(Proyecto, EscrituraAtomica) {
  const fs::path carpeta = fs::path(::testing::TempDir()) / "proyecto_atomico";
  fs::create_directories(carpeta);
  const fs::path ruta = carpeta / "eje.json";
  ASSERT_EQ(EscribirFicheroProyecto(ruta.string(), "uno\n"), "");
  ASSERT_EQ(EscribirFicheroProyecto(ruta.string(), "{\"á\": 1}\n"), "");
  EXPECT_EQ(Leer(ruta), "{\"á\": 1}\n");
  // Sin temporales sobrantes.
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()), 1);
  // Una carpeta que no existe: motivo, y nada escrito.
  EXPECT_NE(EscribirFicheroProyecto((carpeta / "no" / "eje.json").string(), "x"), "");
  fs::remove_all(carpeta);
}

}  // namespace
