// Curva S-N: apertura de la pantalla (Se, coeficiente de seguridad, vida) y calculadoras.
#include "fatigue/CurvaSN.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soporte/ResultadoFatigaPrueba.h"

namespace ejes {
namespace {

using prueba::ResultadoAcero;

// With Su = 700 the low line runs from (1, 700) to (1000, 630) and the high line from there to
// (1e6, 280). Each spans three decades, hence the division by -3. CalcularSN returns the line
// constants and also writes Se, Kf at 1000 cycles, life and safety factor into r.
TEST(AperturaSN, ConstantesDeLasRectasConKfUnoYSuDe700) {
  ResultadoFatiga r = ResultadoAcero();
  const CurvaSN c = CalcularSN(r);
  EXPECT_FLOAT_EQ(r.kfMilCiclos, 1);
  EXPECT_FLOAT_EQ(c.tensionMilCiclos, 630);
  EXPECT_FLOAT_EQ(r.limiteFatiga, 280);
  EXPECT_NEAR(c.expTramoBajo, std::log10(700.0 / 630) / -3, 1e-7);
  EXPECT_NEAR(c.expTramoAlto, std::log10(630.0 / 280) / -3, 1e-7);
  EXPECT_NEAR(c.coefTramoAlto, 630 / std::pow(1000.0, c.expTramoAlto), 1e-3);
}

TEST(AperturaSN, LimiteDeFatigaRedondeadoADosDecimalesYKfAMilCiclos) {
  ResultadoFatiga r = ResultadoAcero();
  r.factorAcabado = 0.8123f;
  r.factorTamano = 0.9f;  // 350 × 0.8123 × 0.9 = 255.8745
  r.factorKf = 2;
  r.factorConcentracion = 0.5f;
  CalcularSN(r);
  // 255.8745 × 0.5 = 127.93725, which is stored as 127.94; the later checks against Se therefore
  // use the rounded limit.
  EXPECT_FLOAT_EQ(r.limiteFatiga, 127.94f);
  EXPECT_FLOAT_EQ(r.kfMilCiclos, 1.2f);  // 1 + (0.3 · 700 / 700 − 0.1)(2 − 1)
}

// Only a stress strictly below Se has infinite life: 279.99 does, 280 gives the knee at 1e6.
// Infinite life stores 0 cycles, so ciclosSN has to be read together with the flag.
TEST(AperturaSN, VidaDeLaSeccion) {
  struct Caso {
    float sigma;
    bool infinita;
    float ciclos;
  } casos[] = {
      {279.99f, true, 0},  // por debajo de Se
      {0, true, 0},        // sin flexión
      {280, false, 1e6f},  // en el codo
      {630, false, 1000},  // en S1000: el tramo bajo da 1000
      {700, false, 1},     // en Su
  };
  for (const Caso& k : casos) {
    ResultadoFatiga r = ResultadoAcero(k.sigma);
    CalcularSN(r);
    EXPECT_EQ(r.vidaInfinitaSN, k.infinita) << k.sigma;
    EXPECT_FLOAT_EQ(r.ciclosSN, k.ciclos) << k.sigma;
  }
}

TEST(AperturaSN, UnaVidaQueNoCabeEnUnFloatEsInfinita) {
  ResultadoFatiga r = ResultadoAcero(281);
  // The stress of 281 is barely above Se = 280. With 57 decades between 1000 cycles and the knee,
  // the life comes out near 10^59.7, far over the float maximum of about 3.4e38.
  r.logCiclos = 60;  // el codo a 10^60 ciclos
  CalcularSN(r);
  EXPECT_TRUE(r.vidaInfinitaSN);
  EXPECT_EQ(r.ciclosSN, 0);
}

// The factor is rounded to two decimals, so 2.6458 is expected as 2.65 and 8.083 as 8.08. Without
// any stress there is no factor at all, rather than an infinite one.
TEST(AperturaSN, CoeficienteDeSeguridad) {
  struct Caso {
    float sigma, tau;
    bool hay;
    float n;
  } casos[] = {
      {100, 50, true, 2.65f},  // 1 / √((100/280)² + 3 (50/700)²) = 2.6458
      {0, 50, true, 8.08f},    // sólo torsión: 700 / (√3 · 50)
      {140, 0, true, 2},       // sólo flexión: Se / σ
      {0, 0, false, 0},
  };
  for (const Caso& k : casos) {
    ResultadoFatiga r = ResultadoAcero(k.sigma, k.tau);
    CalcularSN(r);
    EXPECT_EQ(r.hayCoefSeguridad, k.hay) << k.sigma << " " << k.tau;
    EXPECT_FLOAT_EQ(r.coefSeguridad, k.n) << k.sigma << " " << k.tau;
  }
}

TEST(AperturaSN, ConLimiteDeFatigaNuloNadaEsNaN) {
  ResultadoFatiga r = ResultadoAcero(300);
  r.ratioFatiga = 0;
  r.limiteFatigaProbeta = 0;
  const CurvaSN c = CalcularSN(r);
  EXPECT_EQ(r.limiteFatiga, 0);
  // With Se = 0 no stress lies below the limit, so the life is not infinite, yet 0 cycles are
  // stored because the high line cannot give a number.
  EXPECT_FALSE(r.vidaInfinitaSN);
  EXPECT_EQ(r.ciclosSN, 0);
  EXPECT_TRUE(std::isnan(CiclosDeTension(c, 300)));  // el tramo alto no existe
  // 650 lies above S1000 = 630, so it is read on the low line, which does not depend on Se and
  // still gives about 130 cycles.
  EXPECT_NEAR(CiclosDeTension(c, 650), std::pow(650.0 / 700, 1 / c.expTramoBajo), 1e-3);
  EXPECT_TRUE(r.hayCoefSeguridad);
  EXPECT_EQ(r.coefSeguridad, 0);
}

TEST(CalculadoraCargaCiclos, RechazosYLecturas) {
  ResultadoFatiga r = ResultadoAcero();
  const CurvaSN c = CalcularSN(r);
  // The accepted range is 280 to 700 with both ends included. The plastic notice starts at S1000
  // itself: 630 carries it, 450 does not.
  struct Caso {
    bool vacio;
    double S;
    const char* rechazo;
    double ciclos;
    bool avisoPlastico;
  } casos[] = {
      {true, 0, AVISO_SN_SIN_CARGA, 0, false},
      {false, 700.01, AVISO_SN_CARGA_SOBRE_ROTURA, 0, false},
      {false, 279.99, AVISO_SN_CARGA_BAJO_LIMITE, 0, false},
      {false, 700, "", 1, true},
      {false, 630, "", 1000, true},
      {false, 280, "", 1e6, false},
      {false, 450, "", std::pow(450 / c.coefTramoAlto, 1 / c.expTramoAlto), false},
  };
  for (const Caso& k : casos) {
    const LecturaCurva l = CargaACiclos(c, k.vacio, k.S);
    EXPECT_EQ(l.rechazo, k.rechazo) << k.S;
    EXPECT_TRUE(l.vaciarEntrada);
    if (!l.Aceptada()) continue;
    // The fixed 0.01 covers short lives such as 1 cycle, where a relative margin would be too
    // tight; the second term takes over for long ones, allowing about 1 cycle at 1e6.
    EXPECT_NEAR(l.salida, k.ciclos, 0.01 + k.ciclos * 1e-6) << k.S;
    EXPECT_EQ(l.aviso, k.avisoPlastico ? AVISO_SN_CARGA_PLASTICA : "") << k.S;
  }
}

TEST(CalculadoraCiclosCarga, RechazosYLecturas) {
  ResultadoFatiga r = ResultadoAcero();
  const CurvaSN c = CalcularSN(r);
  // The range is 1 to 1e6 cycles, ends included, and the plastic notice covers lives up to and
  // including 1000. A typed 0 is a life below one cycle, while vacio is the missing entry.
  struct Caso {
    bool vacio;
    double N;
    const char* rechazo;
    double S;
    bool avisoPlastico;
  } casos[] = {
      {true, 0, AVISO_SIN_CICLOS, 0, false},
      {false, 1e6 + 1, AVISO_SN_CICLOS_SOBRE_LIMITE, 0, false},
      {false, 0, AVISO_SN_CICLOS_BAJO_UNO, 0, false},
      {false, 1, "", 700, true},
      {false, 1000, "", 630, true},
      {false, 1e6, "", 280, false},  // el límite de fatiga, salvo redondeo
      {false, 10, "", 700 * std::pow(10.0, c.expTramoBajo), true},
  };
  for (const Caso& k : casos) {
    const LecturaCurva l = CiclosACarga(c, k.vacio, k.N);
    EXPECT_EQ(l.rechazo, k.rechazo) << k.N;
    if (!l.Aceptada()) continue;
    EXPECT_NEAR(l.salida, k.S, 0.01) << k.N;
    EXPECT_EQ(l.aviso, k.avisoPlastico ? AVISO_SN_CICLOS_PLASTICA : "") << k.N;
  }
}

TEST(CurvaSN, IdaYVueltaPorLasDosRectas) {
  ResultadoFatiga r = ResultadoAcero();
  r.factorKf = 1.8f;
  r.factorConcentracion = 1 / 1.8f;
  const CurvaSN c = CalcularSN(r);
  // 999 and 1000 sit on either side of the joint between the two lines, so a mismatch there would
  // show up as a failed round trip.
  for (double N : {2.0, 50.0, 999.0, 1000.0, 3e4, 9.9e5})
    EXPECT_NEAR(CiclosDeTension(c, TensionDeCiclos(c, N)) / N, 1, 1e-4) << N;
}

}  // namespace
}  // namespace ejes
