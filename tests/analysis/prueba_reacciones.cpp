// Reacciones y valores de los diagramas: dos apoyos, viga continua, voladizos, un apoyo.
#include <gtest/gtest.h>

#include "Cargas.h"
#include "analysis/Calculo.h"
#include "draw/Diagramas.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

// One expected point of the diagram. The bending moment has a value on each side because a
// concentrated couple makes it jump there; cortante is the shear just after the point, so a
// diagram that closes ends at 0.
struct Punto {
  TipoPunto tipo;
  int indice;
  float x, izq, der, cortante;
};

// Compares the XY diagram point by point, in the order of r. An ASSERT in a helper leaves only the
// helper, so the calling test goes on after a size mismatch.
void ComprobarPuntos(const ResultadosEstaticos& r, const std::vector<Punto>& esperados,
                     double tolerancia = 1e-3) {
  // Must come before the loop: the loop indexes the vectors of r with the size of esperados.
  ASSERT_EQ(r.xPuntos.size(), esperados.size());
  for (size_t p = 0; p < esperados.size(); ++p) {
    const Punto& e = esperados[p];
    EXPECT_EQ(r.tipoPuntos[p], e.tipo) << "punto " << p;
    EXPECT_EQ(r.indicePuntos[p], e.indice) << "punto " << p;
    EXPECT_FLOAT_EQ(r.xPuntos[p], e.x) << "punto " << p;
    EXPECT_NEAR(r.mfXYIzq[p], e.izq, tolerancia) << "punto " << p;
    EXPECT_NEAR(r.mfXYDer[p], e.der, tolerancia) << "punto " << p;
    EXPECT_NEAR(r.cortanteXY[p], e.cortante, tolerancia) << "punto " << p;
  }
}

constexpr TipoPunto A = PUNTO_APOYO;
constexpr TipoPunto E = PUNTO_ELEMENTO;

}  // namespace

TEST(DosApoyos, CargaCentradaSinYConPar) {
  {
    const std::vector<Carga> c = {{100, -100}};
    const auto r = Resolver(Eje({0, 200}, c), c);
    EXPECT_FLOAT_EQ(r.reaccionesXY[0], 50);
    EXPECT_FLOAT_EQ(r.reaccionesXY[1], 50);
    // Shear 50 over 100 gives 5000 at the load, then -50 over another 100 returns to 0.
    ComprobarPuntos(r, {{A, 0, 0, 0, 0, 50}, {E, 0, 100, 5000, 5000, -50}, {A, 1, 200, 0, 0, 0}});
    EXPECT_FLOAT_EQ(MaximoCortantes(r, PLANO_XY), 50);
  }
  {
    // Third value is a couple: R1 = (100 × 100 + 1000) / 200 = 55 and R0 = 100 - 55 = 45. The
    // moment reaches 45 × 100 = 4500, jumps by the couple to 5500 and falls to 0 at 55 per unit of
    // length.
    const std::vector<Carga> c = {{100, -100, 1000}};
    const auto r = Resolver(Eje({0, 200}, c), c);
    EXPECT_FLOAT_EQ(r.reaccionesXY[0], 45);
    EXPECT_FLOAT_EQ(r.reaccionesXY[1], 55);
    ComprobarPuntos(r, {{A, 0, 0, 0, 0, 45}, {E, 0, 100, 4500, 5500, -55}, {A, 1, 200, 0, 0, 0}});
  }
}

TEST(DosApoyos, ValorMaximoDeLosFlectores) {
  const std::vector<Carga> c = {{100, -100, 1000}};
  const DatosEje d = Eje({0, 200}, c);
  // Not const, because CalcularFlectores writes its results into r, one plane per call.
  auto r = Resolver(d, c);
  CalcularFlectores(d, r, PLANO_XY);
  EXPECT_FLOAT_EQ(MaximoFlectores(r, PLANO_XY), 5500);
  CalcularFlectores(d, r, PLANO_XZ);  // plano sin cargas
  EXPECT_FLOAT_EQ(MaximoFlectores(r, PLANO_XZ), 0);
  EXPECT_FLOAT_EQ(r.mfXYDer[1], 5500);  // el otro plano conserva lo suyo
}

TEST(DosApoyos, VoladizosALaIzquierdaYALaDerecha) {
  // Polea a la izquierda del primer apoyo y engranaje más allá del segundo.
  const std::vector<Carga> c = {{0, -100, 0}, {100, 50, 0}, {300, -40, 200}};
  const auto r = Resolver(Eje({50, 250}, c), c);
  // R1 = [-100 (50 - 0) + 50 (50 - 100) - 40 (50 - 300) + 200] / 200
  const double r1 = (-5000.0 - 2500 + 10000 + 200) / 200;
  // The loads add up to -90, so both reactions together must give 90: R1 = 13.5 and R0 = 76.5.
  const double r0 = 90 - r1;
  EXPECT_NEAR(r.reaccionesXY[1], r1, 1e-4);
  EXPECT_NEAR(r.reaccionesXY[0], r0, 1e-4);
  // Walks from left to right, adding shear × distance: -5000, then -23.5 × 50 gives -6175, then
  // 26.5 × 150 gives -2200.
  const double mApoyo0 = -100.0 * 50;
  const double mElem1 = mApoyo0 + (r0 - 100) * 50;
  const double mApoyo1 = mElem1 + (r0 - 50) * 150;
  ComprobarPuntos(r, {{E, 0, 0, 0, 0, -100},
                      {A, 0, 50, float(mApoyo0), float(mApoyo0), float(r0 - 100)},
                      {E, 1, 100, float(mElem1), float(mElem1), float(r0 - 50)},
                      {A, 1, 250, float(mApoyo1), float(mApoyo1), 40},
                      {E, 2, 300, -200, 0, 0}});
  EXPECT_NEAR(mApoyo1, -40.0 * 50 - 200, 1e-9);  // visto desde la derecha
}

TEST(DosApoyos, SoloElementosFueraDeLosApoyos) {
  const std::vector<Carga> c = {{0, -100}, {300, -50}};
  const auto r = Resolver(Eje({100, 200}, c), c);
  // Momentos en los apoyos: -100 × 100 y -50 × 100, recta entre ellos.
  ComprobarPuntos(r, {{E, 0, 0, 0, 0, -100},
                      {A, 0, 100, -10000, -10000, 50},
                      {A, 1, 200, -5000, -5000, 50},
                      {E, 1, 300, 0, 0, 0}});
}

TEST(DosApoyos, ElementoSobreElPrimerApoyoVaDetras) {
  const std::vector<Carga> c = {{0, -100, 1000}};
  const auto r = Resolver(Eje({0, 200}, c), c);
  EXPECT_FLOAT_EQ(r.reaccionesXY[1], 5);  // el par entra en las reacciones
  EXPECT_FLOAT_EQ(r.reaccionesXY[0], 95);
  // Support and element share x = 0, so their order decides the intermediate values: the reaction
  // first lifts the shear to 95, then the load takes it to -5 and the couple raises the moment to
  // 1000, which 200 × -5 brings back to 0.
  ComprobarPuntos(r, {{A, 0, 0, 0, 0, 95}, {E, 0, 0, 0, 1000, -5}, {A, 1, 200, 0, 0, 0}});
}

TEST(VigaContinua, TresApoyosIgualesConUnaCarga) {
  const std::vector<Carga> c = {{50, -100}};
  const DatosEje d = Eje({0, 100, 200}, c);
  const auto r = Resolver(d, c);
  // Only interior supports are unknowns; the moments at the end supports come from statics, so
  // three supports leave a single equation.
  ASSERT_EQ(r.sistemaTresMomentos.Filas(), 1u);
  EXPECT_NEAR(r.momentosApoyo[1], -937.5, 1e-9);
  EXPECT_DOUBLE_EQ(r.momentosApoyo[0], 0);
  EXPECT_DOUBLE_EQ(r.momentosApoyo[2], 0);
  ASSERT_EQ(r.solucionTresMomentos.size(), 1u);
  EXPECT_NEAR(r.solucionTresMomentos[0], -937.5, 1e-9);
  // Simple-span reaction plus the effect of M1: 50 - 937.5 / 100 = 40.625. The unloaded span gives
  // -937.5 / 100 = -9.375, a support that pulls down.
  EXPECT_FLOAT_EQ(r.reaccionesXY[0], 40.625f);
  EXPECT_FLOAT_EQ(r.reaccionesXY[1], 68.75f);
  EXPECT_FLOAT_EQ(r.reaccionesXY[2], -9.375f);
  ComprobarPuntos(r, {{A, 0, 0, 0, 0, 40.625f},
                      {E, 0, 50, 2031.25f, 2031.25f, -59.375f},
                      {A, 1, 100, -937.5f, -937.5f, 9.375f},
                      {A, 2, 200, 0, 0, 0}});
  // La ecuación única: 400 M1 = -375000.
  const auto& s = r.sistemaTresMomentos;
  // Spans count from 1 here. The free moment is a triangle of height 100 × 100 / 4 = 2500 over
  // 100, area 125000 with its centroid at 50; the right-hand side is then -6 × 125000 × 50 / 100 =
  // -375000.
  IntegralesTramo t = IntegrarMomentoLibre(d, CargasDelPlano(d, r, PLANO_XY), 1);
  EXPECT_NEAR(t.area, 125000, 1e-6);
  EXPECT_NEAR(t.momentoIzq / t.area, 50, 1e-9);
  // ResolverTresMomentos trabaja sobre el sistema: tras resolverlo conserva la fila.
  EXPECT_DOUBLE_EQ(s.diagonal[0], 400);
  EXPECT_DOUBLE_EQ(s.independiente[0], -375000);
}

TEST(VigaContinua, VoladizoIzquierdoEntraEnLaPrimeraEcuacion) {
  // Tres apoyos iguales, sólo una polea en el voladizo: M0 = -100 × 50 = -5000.
  // 400 M1 = -100 × M0  ->  M1 = 1250.
  const std::vector<Carga> c = {{0, -100}};
  const auto r = Resolver(Eje({50, 150, 250}, c), c);
  EXPECT_NEAR(r.momentosApoyo[0], -5000, 1e-9);
  EXPECT_NEAR(r.momentosApoyo[1], 1250, 1e-9);
  EXPECT_NEAR(r.momentosApoyo[2], 0, 1e-9);
  // Shear in each span is the difference of its support moments over its length: (1250 + 5000) /
  // 100 = 62.5 and (0 - 1250) / 100 = -12.5.
  ComprobarPuntos(r, {{E, 0, 0, 0, 0, -100},
                      {A, 0, 50, -5000, -5000, 62.5f},
                      {A, 1, 150, 1250, 1250, -12.5f},
                      {A, 2, 250, 0, 0, 0}});
  EXPECT_NEAR(r.reaccionesXY[0] + r.reaccionesXY[1] + r.reaccionesXY[2], 100, 1e-4);
}

TEST(VigaContinua, TramosSinElementosSoloMomentosExtremos) {
  // Cuatro apoyos iguales cada 100, cargas sólo en los voladizos.
  const std::vector<Carga> c = {{0, -10}, {400, -20, 300}};
  const DatosEje d = Eje({50, 150, 250, 350}, c);
  const auto r = Resolver(d, c);
  // Each end moment is seen from its free side; from the right the couple subtracts, giving -1300.
  const double m0 = -500, m3 = -20.0 * 50 - 300;
  EXPECT_NEAR(r.momentosApoyo[0], m0, 1e-9);
  EXPECT_NEAR(r.momentosApoyo[3], m3, 1e-9);
  // 400 M1 + 100 M2 = -100 M0;  100 M1 + 400 M2 = -100 M3.
  const double m1 = (-4 * 100 * m0 + 100 * m3) / 1500;
  const double m2 = (-4 * 100 * m3 + 100 * m0) / 1500;
  EXPECT_NEAR(r.momentosApoyo[1], m1, 1e-9);
  EXPECT_NEAR(r.momentosApoyo[2], m2, 1e-9);
  const auto& s = r.sistemaTresMomentos;
  ASSERT_EQ(s.Filas(), 2u);
  for (size_t p = 0; p < r.xPuntos.size(); ++p) {
    if (r.tipoPuntos[p] == PUNTO_APOYO) {
      // Elements are interleaved with supports in the point list, so the support is found through
      // indicePuntos, not p.
      EXPECT_NEAR(r.mfXYIzq[p], r.momentosApoyo[size_t(r.indicePuntos[p])], 1e-3);
    }
  }
}

TEST(UnApoyo, SoloLaReaccion) {
  const std::vector<Carga> c = {{20, -30}, {80, 12}};
  const DatosEje d = Eje({50}, c);
  auto r = Resolver(d, c);
  ASSERT_EQ(r.reaccionesXY.size(), 1u);
  // Force balance alone: 30 - 12 = 18. A single support cannot balance the moments of these loads,
  // so the diagrams are expected at zero, and there is no span to have an inertia.
  EXPECT_FLOAT_EQ(r.reaccionesXY[0], 18);
  EXPECT_FLOAT_EQ(r.reaccionesXZ[0], 0);
  EXPECT_TRUE(r.inerciaTramo.empty());
  for (size_t p = 0; p < r.xPuntos.size(); ++p) {
    EXPECT_EQ(r.mfXYIzq[p], 0);
    EXPECT_EQ(r.mfXYDer[p], 0);
    EXPECT_EQ(r.cortanteXY[p], 0);
  }
  EXPECT_EQ(MaximoFlectores(r, PLANO_XY), 0);
  EXPECT_EQ(MaximoCortantes(r, PLANO_XY), 0);
}

TEST(Apertura, CalculaComponentesReaccionesEInercias) {
  // Polea de 71.62 Kg × 3 a theta 0 en el centro de un eje de 40 sobre 0 y 200.
  DatosEje d = Eje({0, 200}, {{100, 0}});
  d.momentoTorsor = 7162;
  d.elementos[0].papel = 2;
  d.elementos[0].fp = 71.62f;
  d.elementos[0].coefPolea = 3;
  ResultadosEstaticos r;
  r.xPuntos = {1, 2, 3, 4, 5, 6};  // restos que la apertura no debe conservar
  CalcularEstatico(d, r);
  // Pull on the shaft is fp × coefPolea = 71.62 × 3, downwards; each support takes half of it.
  EXPECT_FLOAT_EQ(r.fpXY[0], -214.86f);
  EXPECT_NEAR(r.reaccionesXY[0], 107.43, 1e-4);
  EXPECT_NEAR(r.reaccionesXY[1], 107.43, 1e-4);
  EXPECT_EQ(r.reaccionesXZ[0], 0);
  // Solid round section: π × 40⁴ / 64.
  EXPECT_NEAR(r.inerciaTramo[0], 125663.7, 0.05);
  // Two supports and one element; the six points set beforehand must be gone.
  ASSERT_EQ(r.xPuntos.size(), 3u);
  EXPECT_NEAR(r.mfXYIzq[1], 10743, 0.01);
  EXPECT_EQ(r.mfXZIzq[1], 0);
}
