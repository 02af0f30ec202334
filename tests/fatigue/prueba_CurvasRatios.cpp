// Curvas de la gráfica de ratios: los materiales agrupados por ratio y ciclos, sin el
// marcador ni los valores que no caben en la gráfica.
#include <gtest/gtest.h>

#include "fatigue/CurvasRatios.h"

using namespace ejes;

namespace {

Material M(const char* nombre, double su, double ratio, double ciclos) {
  Material m;
  m.nombre = nombre;
  m.tensionRotura = su;
  m.ratioFatiga = ratio;
  m.logCiclos = ciclos;
  return m;
}

}  // namespace

TEST(CurvasRatios, AgrupaPorRatioYCiclosDeMayorAMenorRatio) {
  const std::vector<Material> materiales = {
      M("(Material definido por el usuario)", 0, 0, 0),
      M("Acero A", 500, 0.5, 6),
      M("Aluminio", 300, 0.35, 8.7),
      M("Acero B", 600, 0.5, 6),
      M("Propio", 450, 0.42, 6.5),
      M("Acero C", 700, 0.5, 7),
      M("Ratio mayor que uno", 400, 1.2, 6),
      M("Sin ciclos", 400, 0.4, 0),
      M("Sin rotura", 0, 0.4, 6),
  };
  const std::vector<CurvaRatios> c = CurvasRatios(materiales);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].ratio, 0.5);
  EXPECT_EQ(c[0].logCiclos, 6);
  EXPECT_EQ(c[0].nombres, (std::vector<std::string>{"Acero A", "Acero B"}));
  EXPECT_EQ(c[1].nombres, (std::vector<std::string>{"Acero C"}));
  EXPECT_EQ(c[2].nombres, (std::vector<std::string>{"Propio"}));
  EXPECT_EQ(c[3].nombres, (std::vector<std::string>{"Aluminio"}));
  EXPECT_TRUE(CurvasRatios({materiales[0]}).empty());
}
