// Salida de ejes-calc, byte a byte, frente a la guardada de cada eje de tests/cli/regresion:
// estado de salida, salida estándar y salida de errores. Con "cortante": false en el bloque
// exacto, la salida es la de la viga de Euler–Bernoulli de siempre: la guardada en
// sin_cortante/ para los ejes cuyo bloque exacto cambia con el cortante, la misma en los
// demás.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "numeros/Numeros.h"

namespace {

namespace fs = std::filesystem;

std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Casos() {
  std::vector<std::string> casos;
  for (const auto& f : fs::directory_iterator(EJES_REGRESION))
    if (f.path().extension() == ".json") casos.push_back(f.path().stem().string());
  std::sort(casos.begin(), casos.end());
  return casos;
}

class Regresion : public ::testing::TestWithParam<std::string> {
 protected:
  // Ejecuta la calculadora con la entrada dada y compara estado, salida y errores con los
  // ficheros guardados (la salida, la de `salida`).
  void Comparar(const fs::path& entrada, const fs::path& salida) {
    const fs::path base = fs::path(EJES_REGRESION) / GetParam();
    const std::string temporal =
        ::testing::TempDir() + "regresion_" + std::to_string(::getpid()) + "_" + GetParam();
    const std::string orden = std::string("'") + EJES_CALC + "' '" + entrada.string() + "' >'" +
                              temporal + ".salida' 2>'" + temporal + ".errores'";
    const int s = std::system(orden.c_str());
    ASSERT_TRUE(s != -1 && WIFEXITED(s));
    EXPECT_EQ(std::to_string(WEXITSTATUS(s)) + "\n", Leer(base.string() + ".estado"));
    EXPECT_EQ(Leer(temporal + ".salida"), Leer(salida));
    EXPECT_EQ(Leer(temporal + ".errores"), Leer(base.string() + ".errores"));
  }
};

TEST_P(Regresion, SalidaIdentica) {
  const fs::path base = fs::path(EJES_REGRESION) / GetParam();
  Comparar(base.string() + ".json", base.string() + ".salida");
}

TEST_P(Regresion, SinCortanteComoAntes) {
  const fs::path base = fs::path(EJES_REGRESION) / GetParam();
  const std::string texto = Leer(base.string() + ".json");
  nlohmann::ordered_json raiz = nlohmann::ordered_json::parse(texto, nullptr, false);
  std::string entrada = texto;
  if (raiz.is_object() && (!raiz.contains("exacto") || raiz["exacto"].is_object() ||
                           raiz["exacto"].is_null())) {
    if (!raiz["exacto"].is_object()) raiz["exacto"] = nlohmann::ordered_json::object();
    raiz["exacto"]["cortante"] = false;
    entrada = raiz.dump(2);
  }
  const fs::path ruta = ::testing::TempDir() + "sin_cortante_" + std::to_string(::getpid()) +
                        "_" + GetParam() + ".json";
  std::ofstream(ruta, std::ios::binary) << entrada;
  const fs::path propia = fs::path(EJES_REGRESION) / "sin_cortante" / (GetParam() + ".salida");
  Comparar(ruta, fs::exists(propia) ? propia : fs::path(base.string() + ".salida"));
  fs::remove(ruta);
}

// Misma forma y cada número igual como float; los no enteros, con su forma más corta en float.
void MismosValores(const nlohmann::json& nuevo, const nlohmann::json& guardado,
                   const std::string& donde) {
  ASSERT_EQ(nuevo.type(), guardado.type()) << donde;
  if (nuevo.is_number()) {
    EXPECT_EQ(nuevo.get<float>(), guardado.get<float>()) << donde;
    if (nuevo.is_number_float()) {
      EXPECT_EQ(nuevo.get<double>(), ejes::ValorCorto(nuevo.get<float>())) << donde;
    }
  } else if (nuevo.is_object()) {
    ASSERT_EQ(nuevo.size(), guardado.size()) << donde;
    for (auto it = nuevo.begin(); it != nuevo.end(); ++it) {
      ASSERT_TRUE(guardado.contains(it.key())) << donde << "." << it.key();
      MismosValores(*it, guardado[it.key()], donde + "." + it.key());
    }
  } else if (nuevo.is_array()) {
    ASSERT_EQ(nuevo.size(), guardado.size()) << donde;
    for (size_t i = 0; i < nuevo.size(); ++i)
      MismosValores(nuevo[i], guardado[i], donde + "[" + std::to_string(i) + "]");
  } else {
    EXPECT_EQ(nuevo, guardado) << donde;
  }
}

TEST_P(Regresion, CadaNumeroIgualEnFloatYEnSuFormaMasCorta) {
  const fs::path base = fs::path(EJES_REGRESION) / GetParam();
  const std::string guardada = Leer(base.string() + ".salida");
  if (guardada.empty()) GTEST_SKIP() << "caso rechazado: no tiene salida";
  const std::string temporal =
      ::testing::TempDir() + "regresion_f_" + std::to_string(::getpid()) + "_" + GetParam();
  const std::string orden = std::string("'") + EJES_CALC + "' '" + base.string() + ".json' >'" +
                            temporal + ".salida' 2>/dev/null";
  const int s = std::system(orden.c_str());
  ASSERT_TRUE(s != -1 && WIFEXITED(s));
  MismosValores(nlohmann::json::parse(Leer(temporal + ".salida")), nlohmann::json::parse(guardada),
                "salida");
}

std::string Nombre(const ::testing::TestParamInfo<std::string>& caso) { return caso.param; }

INSTANTIATE_TEST_SUITE_P(Ejes, Regresion, ::testing::ValuesIn(Casos()), Nombre);

}  // namespace
