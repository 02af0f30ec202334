// Salida de ejes-calc, byte a byte, frente a la guardada de cada eje de tests/cli/regresion:
// estado de salida, salida estándar y salida de errores.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

class Regresion : public ::testing::TestWithParam<std::string> {};

TEST_P(Regresion, SalidaIdentica) {
  const fs::path base = fs::path(EJES_REGRESION) / GetParam();
  const std::string temporal =
      ::testing::TempDir() + "regresion_" + std::to_string(::getpid()) + "_" + GetParam();
  const std::string orden = std::string("'") + EJES_CALC + "' '" + base.string() + ".json' >'" +
                            temporal + ".salida' 2>'" + temporal + ".errores'";
  const int s = std::system(orden.c_str());
  ASSERT_TRUE(s != -1 && WIFEXITED(s));
  EXPECT_EQ(std::to_string(WEXITSTATUS(s)) + "\n", Leer(base.string() + ".estado"));
  EXPECT_EQ(Leer(temporal + ".salida"), Leer(base.string() + ".salida"));
  EXPECT_EQ(Leer(temporal + ".errores"), Leer(base.string() + ".errores"));
}

std::string Nombre(const ::testing::TestParamInfo<std::string>& caso) { return caso.param; }

INSTANTIATE_TEST_SUITE_P(Ejes, Regresion, ::testing::ValuesIn(Casos()), Nombre);

}  // namespace
