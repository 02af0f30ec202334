// Calculadora con una base de datos del usuario que no sirve (una tabla vaciada o quitada,
// texto en una columna de números): sigue con los datos del programa y lo dice una vez, en
// la salida de errores y en "avisos".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/Calculadora.h"
#include "data/CarpetaTemporal.h"
#include "data/FicheroBase.h"
#include "data/UbicacionBaseDatos.h"
#include "soporte/EjecucionCalc.h"

using nlohmann::json;
using namespace ejes;

namespace {

json Entrada(const json& material) {
  json e = json::parse(R"({
    "seccionesExt": [{"diametro": 50, "longitud": 300}],
    "apoyos": [{"distancia": 0, "tipo": "fijo"}, {"distancia": 300, "tipo": "movil"}],
    "potencia": 10, "revoluciones": 1000,
    "elementos": [{"tipo": "polea", "distancia": 150, "radio": 100, "theta": 0, "coeficiente": 3}]})");
  e["fatiga"] = {{"distancia", 100}, {"material", material}, {"acabado", "Rectificado"}};
  return e;
}

const char* const SAE1045 = "SAE 1045 (laminado en caliente y normalizado)";

struct Estropicio {
  const char* nombre;
  const char* sql;
  const char* motivo;  // parte del aviso
};

const Estropicio ESTROPICIOS[] = {
    {"AcabadoVaciado", "DELETE FROM Acabado", "la tabla «Acabado» está vacía"},
    {"TemperaturaQuitada", "DROP TABLE Temperatura", "falta la tabla «Temperatura»"},
    {"TextoEnKd", "UPDATE Temperatura SET Kd = 'uno' WHERE rowid = 3",
     "la tabla «Temperatura» tiene un valor que no es un número en la fila 3"},
    {"TextoEnUnMaterial",
     "UPDATE Materiales SET \"Tension de rotura\" = '6x0' WHERE Nombre LIKE 'SAE 1045%'",
     "la tabla «Materiales» tiene un valor que no es un número en la fila"},
};

void PrintTo(const Estropicio& e, std::ostream* os) { *os << e.nombre; }

class CalcBaseDanada : public ::testing::TestWithParam<Estropicio> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(CrearBaseDatos(ruta, error)) << error;
  }
  prueba::CarpetaTemporal carpeta;
  const std::string ruta = carpeta.Trabajo() + "/Proyecto.sqlite";
};

int Veces(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

}  // namespace

TEST_P(CalcBaseDanada, SigueConLosDatosDelProgramaYLoDiceUnaVez) {
  // Lo que da el cálculo sin ninguna base de datos del usuario.
  std::filesystem::rename(ruta, ruta + ".aparte");
  const auto limpio = calc::CalcularTexto(Entrada(SAE1045).dump());
  ASSERT_EQ(limpio.estado, 0) << (limpio.errores.empty() ? "" : limpio.errores[0]);
  EXPECT_FALSE(json::parse(limpio.salida).contains("avisos"));
  std::filesystem::rename(ruta + ".aparte", ruta);

  prueba::Sql(ruta, GetParam().sql);
  const std::string antes = prueba::Contenido(ruta);
  const auto r = calc::CalcularTexto(Entrada(SAE1045).dump());
  ASSERT_EQ(r.estado, 0) << (r.errores.empty() ? "" : r.errores[0]);
  const json s = json::parse(r.salida);
  EXPECT_EQ(s["fatiga"], json::parse(limpio.salida)["fatiga"]);
  ASSERT_TRUE(s.contains("avisos"));
  ASSERT_EQ(s["avisos"].size(), 1u);
  const std::string aviso = s["avisos"][0];
  EXPECT_NE(aviso.find(GetParam().motivo), std::string::npos) << aviso;
  EXPECT_NE(aviso.find(ruta), std::string::npos) << aviso;
  EXPECT_NE(aviso.find("incluidos en el programa"), std::string::npos) << aviso;
  int notas = 0;
  for (const std::string& n : r.notas) notas += n == "Aviso: " + aviso ? 1 : 0;
  EXPECT_EQ(notas, 1);
  EXPECT_EQ(prueba::Contenido(ruta), antes);  // el fichero no se toca

  // La orden dice en la salida de errores, una sola vez, de qué fichero pasó y por qué.
  const std::string entrada = carpeta.Trabajo() + "/eje.json";
  std::ofstream(entrada) << Entrada(SAE1045).dump();
  const auto ej = prueba::EjecutarCalc("'" + entrada + "'");
  ASSERT_EQ(ej.estado, 0) << ej.errores;
  EXPECT_EQ(Veces(ej.errores, aviso), 1) << ej.errores;
  EXPECT_EQ(json::parse(ej.salida)["avisos"], s["avisos"]);

  // En un lote las tablas se leen una vez, pero cada línea lo dice como su ejecución suelta.
  const std::string lote = carpeta.Trabajo() + "/lote.jsonl";
  std::ofstream(lote) << Entrada(SAE1045).dump() << "\n" << Entrada(SAE1045).dump() << "\n"
                      << Entrada(SAE1045).dump() << "\n";
  const auto l = prueba::EjecutarCalc("--lote -j 2 '" + lote + "'");
  ASSERT_EQ(l.estado, 0) << l.errores;
  std::istringstream salida(l.salida);
  int n = 0;
  for (std::string linea; std::getline(salida, linea); ++n)
    EXPECT_EQ(json::parse(linea), json::parse(ej.salida)) << n;
  EXPECT_EQ(n, 3);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(Veces(l.errores, "línea " + std::to_string(i) + ": Aviso: " + aviso), 1) << l.errores;
}

INSTANTIATE_TEST_SUITE_P(Estropicios, CalcBaseDanada, ::testing::ValuesIn(ESTROPICIOS),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(CalcBaseUsuario, UnMaterialPropioQueSeQuedaFueraSeDiceAntesDelRechazo) {
  prueba::CarpetaTemporal carpeta;
  const std::string ruta = carpeta.Trabajo() + "/Proyecto.sqlite";
  std::string error;
  ASSERT_TRUE(CrearBaseDatos(ruta, error)) << error;
  prueba::Sql(ruta, "INSERT INTO Materiales SELECT 'Acero propio', \"Tension de rotura\", "
                    "\"Limite elastico\", \"Ratio de fatiga\", \"Log Ciclos\", a, sigma, nprima, "
                    "kprima, b, c, sigmaprimaf, epsilonprimaf, E FROM Materiales WHERE rowid = 3");
  // Sana: el material propio se usa y no hay avisos.
  const auto bien = calc::CalcularTexto(Entrada("Acero propio").dump());
  ASSERT_EQ(bien.estado, 0) << (bien.errores.empty() ? "" : bien.errores[0]);
  EXPECT_FALSE(json::parse(bien.salida).contains("avisos"));
  for (const std::string& n : bien.notas) EXPECT_EQ(n.find("base de datos"), std::string::npos) << n;

  prueba::Sql(ruta, "UPDATE Acabado SET \"Factor a\" = 'alto' WHERE rowid = 2");
  const auto r = calc::CalcularTexto(Entrada("Acero propio").dump());
  EXPECT_EQ(r.estado, 2);
  ASSERT_EQ(r.errores.size(), 1u);
  EXPECT_EQ(r.errores[0], "No hay ningún material «Acero propio» en la biblioteca de materiales");
  ASSERT_EQ(r.notas.size(), 1u);
  EXPECT_NE(r.notas[0].find("«Acabado» tiene un valor que no es un número en la fila 2"), std::string::npos)
      << r.notas[0];
}
