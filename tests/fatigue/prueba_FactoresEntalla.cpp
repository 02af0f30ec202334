// Factores de corrección, regla de la sección y entallas con valores calculados a mano.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/LecturaFatiga.h"
#include "fatigue/CalculoFatiga.h"
#include "fatigue/Entallas.h"
#include "fatigue/Factores.h"

using namespace ejes;

namespace {

TablasFatiga Tablas() {
  TablasFatiga t;
  std::string error;
  EXPECT_TRUE(TablasFatigaIncluidas(t, error)) << error;
  return t;
}

}  // namespace

TEST(FactorTamano, ValoresAmbosLadosDeLosCortes) {
  const struct {
    double D, kb;
  } casos[] = {{7.9, 1}, {8, 0.9945014}, {51, 0.8062279}, {51.1, 0.8118299}, {60, 0.7992841}};
  for (const auto& c : casos) EXPECT_NEAR(FactorTamano(c.D), c.kb, 1e-6) << "D = " << c.D;
}

TEST(FactorAcabado, PulidoSinTablaYElRestoDeLaTabla) {
  const TablasFatiga t = Tablas();
  EXPECT_EQ(FactorAcabado(TablasFatiga{}, "Pulido", 600), 1.0);
  EXPECT_NEAR(*FactorAcabado(t, "Mecanizado o estirado en frío", 621), 0.8203653, 1e-6);
  EXPECT_NEAR(*FactorAcabado(t, "Forjado", 400), 272 * std::pow(400.0, -0.995), 1e-12);
  EXPECT_FALSE(FactorAcabado(t, "Arenado", 600));
}

TEST(InterpolarTabla, FilaExactaEntreFilasYFueraDeRango) {
  const TablasFatiga t = Tablas();
  const struct {
    const std::vector<FilaFactor>* tabla;
    double v;
    bool hay;
    double valor;
  } casos[] = {
      {&t.temperatura, 20, true, 1.0},      {&t.temperatura, 100, true, 1.02},
      {&t.temperatura, 75, true, 1.015},    {&t.temperatura, 600, true, 0.549},
      {&t.temperatura, 19.9, false, 0},     {&t.temperatura, 600.5, false, 0},
      {&t.confiabilidad, 90, true, 1.282},  {&t.confiabilidad, 99.9, true, 3.09},
      {&t.confiabilidad, 99.99, true, 3.719},
      {&t.confiabilidad, 92, true, 1.4272}, {&t.confiabilidad, 99.95, true, 3.4394444},
      {&t.confiabilidad, 49, false, 0},     {&t.confiabilidad, 100, false, 0},
  };
  for (const auto& c : casos) {
    const auto r = InterpolarTabla(*c.tabla, c.v);
    ASSERT_EQ(r.has_value(), c.hay) << c.v;
    if (c.hay) {
      EXPECT_NEAR(*r, c.valor, 1e-6) << c.v;
    }
  }
}

TEST(SeccionEnX, DentroEnUnCambioYFueraDelEje) {
  const std::vector<Seccion> baja = {{60, 100}, {50, 200}};   // escalón que baja
  const std::vector<Seccion> sube = {{50, 100}, {60, 200}};   // escalón que sube
  EXPECT_EQ(SeccionEnX(baja, 0), 0);
  EXPECT_EQ(SeccionEnX(baja, 50), 0);
  EXPECT_EQ(SeccionEnX(baja, 100), 1);  // el menor de los dos
  EXPECT_EQ(SeccionEnX(sube, 100), 0);
  EXPECT_EQ(SeccionEnX(baja, 200), 1);
  EXPECT_EQ(SeccionEnX(baja, 200.5f), -1);
  // Huecos: en un cambio, el de mayor diámetro.
  EXPECT_EQ(TramoInteriorEnX({{20, 100}, {30, 200}}, 100), 1);
  EXPECT_EQ(TramoInteriorEnX({{30, 100}, {20, 200}}, 100), 0);
  EXPECT_EQ(TramoInteriorEnX({{30, 100}}, 150), -1);
}

TEST(Redondeo, CoeficientesDelEscalon60a50YCorteEnDos) {
  const CoeficientesKt c = CoeficientesRedondeo(1);
  EXPECT_NEAR(c.c1, 2.022, 1e-12);
  EXPECT_NEAR(c.c2, -2.468, 1e-12);
  EXPECT_NEAR(c.c3, 2.091, 1e-12);
  EXPECT_NEAR(c.c4, -0.648, 1e-12);
  EXPECT_NEAR(KtRedondeo(60, 50, 5), 1.66575, 1e-9);
  EXPECT_NEAR(KtRedondeo(50, 60, 5), 1.66575, 1e-9);

  // En s = 2 los dos juegos casi coinciden; el corte se decide con s en 32 bits.
  const struct {
    double s;
    double c1, c2, c3, c4;
  } casos[] = {
      {1.9999, 2.3905120, -2.9633683, 2.2720502, -0.7331908},
      {2.0, 2.3926257, -2.9640413, 2.2766084, -0.6973644},
      {2.0 - 1e-9, 2.3926257, -2.9640413, 2.2766084, -0.6973644},  // en float es 2
  };
  for (const auto& k : casos) {
    const CoeficientesKt r = CoeficientesRedondeo(k.s);
    EXPECT_NEAR(r.c1, k.c1, 1e-6) << k.s;
    EXPECT_NEAR(r.c2, k.c2, 1e-6) << k.s;
    EXPECT_NEAR(r.c3, k.c3, 1e-6) << k.s;
    EXPECT_NEAR(r.c4, k.c4, 1e-6) << k.s;
  }
}

TEST(Entalla, RedondeosChaveterosYCambiosQueNoSonEntalla) {
  DatosEje d;
  d.seccionesExt = {{60, 100}, {50, 200}};
  d.seccionesInt = {{20, 100}, {30, 150}, {0, 200}};
  d.radiosExt = {5, 0};
  d.radiosInt = {2, 0, 0};  // el cambio interior en 150 no tiene radio
  d.chaveteros = {{130, 40, 14, 5.5f, 0.5f}, {160, 30, 14, 5.5f, 0.4f}};
  const double ktInt = KtRedondeo(20, 30, 2);
  const double q5 = 1 / (1 + 0.2183 / 5);
  const double ktCh1 = 1.426 + 0.1643 * 10 - 0.0019 * 100;  // u = 0.1·50/0.5 = 10
  const double ktCh2 = 1.426 + 0.1643 * 12.5 - 0.0019 * 12.5 * 12.5;
  const struct {
    float x;
    double a;
    bool entalla, redondeo;
    double kt, q, kf;
  } casos[] = {
      // Exterior 60 -> 50, r = 5, a = 0: q = 1 y Kf = Kt. Con hueco 20 -> 30 en el mismo x, el
      // interior (sensibilidad completa) sólo manda si da más.
      {100, 0, true, true, ktInt, 1 / (1 + 0 / 2.0), std::max(1.66575, ktInt)},
      {100, 0.2183, true, true, ktInt, 1 / (1 + 0.2183 / 2), std::max(1 + q5 * 0.66575, ktInt)},
      {50, 0.2183, false, false, 0, 0, 1},                       // dentro de una sección
      {140, 0.1, true, false, ktCh1, 1 / 1.2, 1 + ktCh1 / 1.2 - 1 / 1.2},
      // En 165 valen los dos chaveteros: manda el último.
      {165, 0.1, true, false, ktCh2, 1 / 1.25, 1 + (ktCh2 - 1) / 1.25},
      {150, 0.1, true, false, ktCh1, 1 / 1.2, 1 + (ktCh1 - 1) / 1.2},  // cambio interior sin radio
  };
  for (const auto& c : casos) {
    const EntallaSeccion e = EntallaEnX(d, c.x, c.a);
    EXPECT_EQ(e.hayEntalla, c.entalla) << c.x;
    EXPECT_EQ(e.hayRedondeo, c.redondeo) << c.x;
    // Radios guardados en 32 bits.
    EXPECT_NEAR(e.kt, c.kt, 1e-6) << c.x;
    EXPECT_NEAR(e.q, c.q, 1e-7) << c.x;
    EXPECT_NEAR(e.kf, c.kf, 1e-6) << c.x;
  }
  // Sólo exterior (sin hueco en x): Kf = 1 + q (Kt − 1).
  d.seccionesInt = {{0, 200}};
  const EntallaSeccion e = EntallaEnX(d, 100, 0.2183);
  EXPECT_NEAR(e.kf, 1.6378994, 1e-6);
  EXPECT_NEAR(e.q, 0.9581665, 1e-6);
}

TEST(Entalla, ChaveteroQueCruzaUnCambioUsaElDiametroDeLaSeccionDeX) {
  DatosEje d;
  d.seccionesExt = {{40, 150}, {50, 300}};
  d.radiosExt = {0, 0};  // el cambio sin radio no es entalla
  d.chaveteros = {{140, 30, 12, 5, 0.5f}};
  EXPECT_NEAR(EntallaEnX(d, 145, 0).kt, 1.426 + 0.1643 * 8 - 0.0019 * 64, 1e-9);
  EXPECT_NEAR(EntallaEnX(d, 160, 0).kt, 1.426 + 0.1643 * 10 - 0.0019 * 100, 1e-9);
  // Un chavetero en blanco (lista recién creada) no es entalla.
  d.chaveteros = {Chavetero{}};
  EXPECT_FALSE(EntallaEnX(d, 0, 0).hayEntalla);
}

TEST(KfMilCiclos, ResistenciasDeReferencia) {
  EXPECT_NEAR(KfMilCiclos(700, 2.5), 1 + 0.2 * 1.5, 1e-12);
  EXPECT_NEAR(KfMilCiclos(233.33, 2.5), 1, 1e-5);
  EXPECT_EQ(KfMilCiclos(900, 1), 1);
}
