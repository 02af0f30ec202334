// Curva E-N: extensión de los ejes y calculadoras de la pantalla E-N.
#include "fatigue/CurvaEN.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fatigue/DeformacionVida.h"
#include "soporte/ResultadoFatigaPrueba.h"

namespace ejes {
namespace {

using prueba::ResultadoAcero;

TEST(CurvaEN, DecadasDeVida) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Caso {
    double ciclos;
    int L;
  } casos[] = {{250000, 7}, {100000, 6}, {100001, 7}, {9, 2}, {0.5, 1}, {0.05, 1},
               {inf, DECADAS_VIDA_SIN_PUNTO}, {0, DECADAS_VIDA_SIN_PUNTO},
               {-3, DECADAS_VIDA_SIN_PUNTO}};
  for (const Caso& k : casos) EXPECT_EQ(DecadasVida(k.ciclos), k.L) << k.ciclos;
}

// The expected values agree with |floor(m + 0.5)| + 1: -3.3 rounds to -3 and gives 4, 1.7 rounds
// to 2 and gives 3. The pair -2.5 and -3.5 fixes that ties go towards the larger number, giving 3
// and 4. NaN must still leave an axis of one decade.
TEST(CurvaEN, DecadasDeDeformacion) {
  struct Caso {
    double m;
    int M;
  } casos[] = {{-3.3, 4}, {-3, 4}, {-2.5, 3}, {-3.5, 4}, {-0.2, 1}, {1.7, 3}, {0.3, 1},
               {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const Caso& k : casos) EXPECT_EQ(DecadasDeformacion(k.m), k.M) << k.m;
}

TEST(AperturaEN, EjesYMargenesDeLaCalculadora) {
  const ResultadoFatiga r = ResultadoAcero(300, 0, 250000);
  const CurvaEN c = AbrirEN(r);
  EXPECT_TRUE(c.hayPuntoTrabajo);
  EXPECT_EQ(c.decadasVida, 7);
  // ε(10^7) = 0.005 · (2e7)^−0.1 + 0.5 · (2e7)^−0.6 ≈ 9.5e-4: m ≈ −3.02, M = 4.
  EXPECT_NEAR(c.deformacionMin, 0.005 * std::pow(2e7, -0.1) + 0.5 * std::pow(2e7, -0.6), 1e-9);
  EXPECT_EQ(c.decadasDeformacion, 4);
  // The base 10 is twice 5 cycles, because the strain equation counts two reversals per cycle; the
  // highest strain is therefore the one at a life of 5.
  EXPECT_NEAR(c.deformacionMax, 0.005 * std::pow(10.0, -0.1) + 0.5 * std::pow(10.0, -0.6), 1e-7);
}

TEST(AperturaEN, SinVidaFinitaNoHayPuntoDeTrabajo) {
  for (float ciclos : {0.0f, -12.0f, std::numeric_limits<float>::infinity()}) {
    ResultadoFatiga r = ResultadoAcero(300, 0, 1000);
    r.ciclosEN = ciclos;
    // The flag is true only for the infinite case, so 0 and -12 have to be recognised from
    // ciclosEN alone.
    r.vidaInfinitaEN = std::isinf(ciclos);
    const CurvaEN c = AbrirEN(r);
    EXPECT_FALSE(c.hayPuntoTrabajo) << ciclos;
    EXPECT_EQ(c.decadasVida, DECADAS_VIDA_SIN_PUNTO) << ciclos;
    EXPECT_TRUE(std::isfinite(c.deformacionMin) && std::isfinite(c.deformacionMax)) << ciclos;
  }
}

TEST(CalculadoraDeformacionCiclos, LaAmplitudDeLaSeccionDaSuVida) {
  for (float ciclos : {40.0f, 2500.0f, 250000.0f, 3.0e6f}) {
    const ResultadoFatiga r = ResultadoAcero(300, 0, ciclos);
    const CurvaEN c = AbrirEN(r);
    const LecturaCurva l = DeformacionACiclos(r, c, false, r.deformacionAmplitud);
    ASSERT_TRUE(l.Aceptada()) << ciclos << ": " << l.rechazo;
    // Dividing by ciclos makes the tolerance relative, so lives of 40 and 3e6 are held to the same
    // 1e-4.
    EXPECT_NEAR(l.salida / ciclos, 1, 1e-4) << ciclos;
  }
}

TEST(CalculadoraDeformacionCiclos, Rechazos) {
  const ResultadoFatiga r = ResultadoAcero();
  const CurvaEN c = AbrirEN(r);
  // Both ends of the strain range are inclusive, and 0.1 % beyond either is rejected. A typed 0
  // counts as a low strain; only vacio leads to the empty-field notice.
  struct Caso {
    bool vacio;
    double epsilon;
    const char* rechazo;
  } casos[] = {
      {true, 0, AVISO_EN_SIN_DEFORMACION},
      {false, c.deformacionMax * 1.001, AVISO_EN_DEFORMACION_ALTA},
      {false, c.deformacionMin * 0.999, AVISO_EN_DEFORMACION_BAJA},
      {false, 0, AVISO_EN_DEFORMACION_BAJA},
      {false, c.deformacionMax, ""},
      {false, c.deformacionMin, ""},
  };
  for (const Caso& k : casos) {
    const LecturaCurva l = DeformacionACiclos(r, c, k.vacio, k.epsilon);
    EXPECT_EQ(l.rechazo, k.rechazo) << k.epsilon;
    EXPECT_FALSE(l.vaciarEntrada);  // la deformación escrita se queda
  }
  // Los extremos aceptados dan las vidas de los bordes del dibujo.
  EXPECT_NEAR(DeformacionACiclos(r, c, false, c.deformacionMax).salida, 5, 1e-3);
  EXPECT_NEAR(DeformacionACiclos(r, c, false, c.deformacionMin).salida / 1e7, 1, 1e-4);
}

TEST(CalculadoraCiclosDeformacion, MargenesYLectura) {
  const ResultadoFatiga r = ResultadoAcero();
  const CurvaEN c = AbrirEN(r);  // L = 7
  struct Caso {
    bool vacio;
    double N;
    const char* rechazo;
  } casos[] = {
      {true, 0, AVISO_SIN_CICLOS},
      {false, 3, AVISO_EN_CICLOS_BAJOS},
      {false, 4, ""},
      {false, 1e7, ""},
      {false, 1e7 + 10, AVISO_EN_CICLOS_ALTOS},
  };
  for (const Caso& k : casos) {
    const LecturaCurva l = CiclosADeformacion(r, c, k.vacio, k.N);
    EXPECT_EQ(l.rechazo, k.rechazo) << k.N;
    // Unlike the strain calculator, this one asks for the field to be cleared even after an
    // accepted reading.
    EXPECT_TRUE(l.vaciarEntrada);
    if (l.Aceptada()) {
      EXPECT_NEAR(l.salida / DeformacionDeVida(r, k.N), 1, 1e-6) << k.N;  // en float
    }
  }
}

TEST(CalculadoraDeformacionCiclos, ConstantesSinCurvaNoDanVida) {
  ResultadoFatiga r = ResultadoAcero();
  r.moduloYoung = 0;
  const CurvaEN c = AbrirEN(r);
  const LecturaCurva l = DeformacionACiclos(r, c, false, 0.002);
  // A zero modulus may end in a rejection or in NaN, but not in a finite life that would pass for
  // a valid reading.
  EXPECT_TRUE(!l.Aceptada() || std::isnan(l.salida));
}

}  // namespace
}  // namespace ejes
