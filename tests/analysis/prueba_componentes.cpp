// Componentes de las cargas por plano, rigidez de los tramos, tamaños y vuelta atrás.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/Calculo.h"
#include "numeros/Numeros.h"

using namespace ejes;

namespace {

ElementoTransmision Engranaje(uint8_t papel, float theta, float ft, float fr, float fa,
                              float radio = 50) {
  ElementoTransmision e;
  e.distancia = 100;
  e.papel = papel;
  e.theta = theta;
  e.ft = ft;
  e.fr = fr;
  e.fa = fa;
  e.radio = radio;
  return e;
}

ElementoTransmision Polea(float theta, float fp, float coef) {
  ElementoTransmision e;
  e.distancia = 100;
  e.papel = 2;
  e.theta = theta;
  e.fp = fp;
  e.coefPolea = coef;
  e.radio = 100;
  return e;
}

DatosEje EjeConElemento(const ElementoTransmision& e, float torsor) {
  DatosEje d;
  d.seccionesExt = {{40, 300}};
  d.apoyos = {{0, 1}, {200, 0}};
  d.elementos = {e};
  d.momentoTorsor = torsor;
  return d;
}

struct Componentes {
  float ftXY, frXY, fpXY, mXY, ftXZ, frXZ, fpXZ, mXZ;
};

Componentes Calcular(const DatosEje& d) {
  ResultadosEstaticos r;
  DimensionarResultados(d, r);
  CalcularComponentes(d, r);
  return {r.ftXY[0], r.frXY[0], r.fpXY[0], r.mAxialXY[0],
          r.ftXZ[0], r.frXZ[0], r.fpXZ[0], r.mAxialXZ[0]};
}

}  // namespace

TEST(Componentes, EngranajesYPoleasPorPlano) {
  const float t90 = static_cast<float>(90 * PI / 180);
  const float t30 = static_cast<float>(30 * PI / 180);
  const double s30 = std::sin(static_cast<double>(t30)), c30 = std::cos(static_cast<double>(t30));
  struct Caso {
    const char* nombre;
    ElementoTransmision e;
    float torsor;
    Componentes esperado;
  } casos[] = {
      {"conductor recto, theta 0", Engranaje(0, 0, 80, 30, 0), 4000,
       {0, 30, 0, 0, 80, 0, 0, 0}},
      {"conducido recto, theta 0", Engranaje(1, 0, 80, 30, 0), 4000,
       {0, 30, 0, 0, -80, 0, 0, 0}},
      {"conductor con giro inverso", Engranaje(0, 0, -80, 30, 0), -4000,
       {0, 30, 0, 0, -80, 0, 0, 0}},
      {"conducido con giro inverso", Engranaje(1, 0, -80, 30, 0), -4000,
       {0, 30, 0, 0, 80, 0, 0, 0}},
      {"helicoidal a 30 grados", Engranaje(0, t30, 80, 30, 20), 4000,
       {static_cast<float>(80 * s30), static_cast<float>(30 * c30), 0,
        static_cast<float>(-20 * 50 * c30), static_cast<float>(80 * c30),
        static_cast<float>(-30 * s30), 0, static_cast<float>(20 * 50 * s30)}},
      {"fa negativo invierte los pares", Engranaje(0, 0, 80, 30, -20), 4000,
       {0, 30, 0, 1000, 80, 0, 0, 0}},
      {"polea theta 0", Polea(0, 71.62f, 3), 4000, {0, 0, -214.86f, 0, 0, 0, 0, 0}},
      {"polea con giro inverso", Polea(0, 71.62f, 3), -4000, {0, 0, -214.86f, 0, 0, 0, 0, 0}},
      {"polea a 90 grados", Polea(t90, 10, 2), 4000,
       {0, 0, static_cast<float>(-20 * std::cos(static_cast<double>(t90))), 0, 0, 0,
        static_cast<float>(20 * std::sin(static_cast<double>(t90))), 0}},
      {"polea a 360 grados no carga", Polea(static_cast<float>(2 * PI), 71.62f, 3), 4000,
       {0, 0, 0, 0, 0, 0, 0, 0}},
      {"engranaje a 400 grados no carga", Engranaje(0, static_cast<float>(400 * PI / 180), 80, 30, 20),
       4000, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"torsor nulo: sólo pares", Engranaje(0, 0, 80, 30, 20), 0, {0, 0, 0, -1000, 0, 0, 0, 0}},
  };
  for (const Caso& c : casos) {
    const Componentes r = Calcular(EjeConElemento(c.e, c.torsor));
    const Componentes& e = c.esperado;
    EXPECT_FLOAT_EQ(r.ftXY, e.ftXY) << c.nombre;
    EXPECT_FLOAT_EQ(r.frXY, e.frXY) << c.nombre;
    EXPECT_FLOAT_EQ(r.fpXY, e.fpXY) << c.nombre;
    EXPECT_FLOAT_EQ(r.mXY, e.mXY) << c.nombre;
    EXPECT_FLOAT_EQ(r.ftXZ, e.ftXZ) << c.nombre;
    EXPECT_FLOAT_EQ(r.frXZ, e.frXZ) << c.nombre;
    EXPECT_FLOAT_EQ(r.fpXZ, e.fpXZ) << c.nombre;
    EXPECT_FLOAT_EQ(r.mXZ, e.mXZ) << c.nombre;
  }
}

TEST(Componentes, CosenoDeNoventaGradosNoEsCero) {
  // 90 grados guardados en float: 1.5707963705062866, coseno de unos -4.37e-8.
  const float t90 = static_cast<float>(90 * PI / 180);
  ASSERT_EQ(static_cast<double>(t90), 1.5707963705062866);
  const Componentes r = Calcular(EjeConElemento(Engranaje(0, t90, 80, 30, 0), 4000));
  EXPECT_LT(r.frXY, 0.0f);
  EXPECT_NEAR(r.frXY, 30 * -4.371139e-8, 1e-12);
  EXPECT_FLOAT_EQ(r.ftXY, 80);
  EXPECT_FLOAT_EQ(r.frXZ, -30);
}

TEST(Componentes, SeBorranLosValoresDeUnaAperturaAnterior) {
  DatosEje d = EjeConElemento(Engranaje(0, 0, 80, 30, 20), 4000);
  ResultadosEstaticos r;
  DimensionarResultados(d, r);
  CalcularComponentes(d, r);
  ASSERT_NE(r.ftXZ[0], 0.0f);
  d.elementos[0].theta = static_cast<float>(2 * PI);
  CalcularComponentes(d, r);
  EXPECT_EQ(r.ftXZ[0], 0.0f);
  EXPECT_EQ(r.frXY[0], 0.0f);
  EXPECT_EQ(r.mAxialXY[0], 0.0f);
}

TEST(InerciaTramo, SeccionesYTaladros) {
  struct Caso {
    const char* nombre;
    std::vector<Seccion> ext, in;
    float esperado;
  } casos[] = {
      {"macizo de 40", {{40, 300}}, {{0, 300}}, 125663.7f},
      {"taladro de 20 en todo el tramo", {{40, 300}}, {{20, 300}}, 117809.7f},
      {"mitad en 40 y mitad en 50", {{40, 100}, {50, 300}}, {{0, 300}}, 206289.7f},
      {"taladro que acaba antes del tramo", {{40, 300}}, {{20, 40}, {0, 300}}, 125663.7f},
      {"taladro que no llega al final", {{40, 300}}, {{20, 100}}, 0},
  };
  for (const Caso& c : casos) {
    DatosEje d;
    d.seccionesExt = c.ext;
    d.seccionesInt = c.in;
    d.apoyos = {{50, 1}, {150, 0}};
    ResultadosEstaticos r;
    DimensionarResultados(d, r);
    CalcularInercias(d, r);
    ASSERT_EQ(r.inerciaTramo.size(), 1u) << c.nombre;
    if (c.esperado != 0) {
      EXPECT_NEAR(r.inerciaTramo[0], c.esperado, 0.05) << c.nombre;
    } else {
      // Taladro de 20 en la mitad del tramo: diámetro interior equivalente sqrt(200).
      const double di4 = 200.0 * 200.0;
      EXPECT_NEAR(r.inerciaTramo[0], 125663.7 - PI * di4 / 64, 0.05) << c.nombre;
    }
  }
}

TEST(InerciaTramo, DeCadaTramoYNingunoConUnApoyo) {
  DatosEje d;
  d.seccionesExt = {{40, 100}, {50, 300}};
  d.apoyos = {{0, 1}, {100, 0}, {300, 0}};
  ResultadosEstaticos r;
  DimensionarResultados(d, r);
  CalcularInercias(d, r);
  ASSERT_EQ(r.inerciaTramo.size(), 2u);
  EXPECT_NEAR(r.inerciaTramo[0], PI * std::pow(40.0, 4) / 64, 0.05);
  EXPECT_NEAR(r.inerciaTramo[1], PI * std::pow(50.0, 4) / 64, 0.05);

  d.apoyos = {{10, 1}};
  ResultadosEstaticos uno;
  DimensionarResultados(d, uno);
  CalcularInercias(d, uno);
  EXPECT_TRUE(uno.inerciaTramo.empty());
  EXPECT_EQ(uno.sistemaTresMomentos.Filas(), 0u);
}

TEST(Resultados, TamanosAlAbrirYReinicioAlVolver) {
  DatosEje d;
  d.seccionesExt = {{40, 400}};
  d.apoyos = {{0, 1}, {100, 0}, {200, 0}, {300, 0}};
  d.elementos.resize(3);
  ResultadosEstaticos r;
  DimensionarResultados(d, r);
  EXPECT_EQ(r.ftXY.size(), 3u);
  EXPECT_EQ(r.mAxialXZ.size(), 3u);
  EXPECT_EQ(r.inerciaTramo.size(), 3u);
  EXPECT_EQ(r.xPuntos.size(), 7u);
  EXPECT_EQ(r.cortanteXZ.size(), 7u);
  EXPECT_EQ(r.reaccionesXY.size(), 4u);
  EXPECT_EQ(r.momentosApoyo.size(), 4u);
  ASSERT_EQ(r.sistemaTresMomentos.Filas(), 2u);
  EXPECT_EQ(r.sistemaTresMomentos.independiente.size(), 2u);
  EXPECT_EQ(r.sistemaTresMomentos.inferior.size(), 2u);

  CalcularEstatico(d, r);
  ReiniciarResultados(r);
  for (const auto* v : {&r.fa, &r.ftXY, &r.fpXZ, &r.inerciaTramo, &r.xPuntos, &r.mfXYIzq,
                        &r.mfXZDer, &r.cortanteXY, &r.reaccionesXZ}) {
    ASSERT_EQ(v->size(), 1u);
    EXPECT_EQ((*v)[0], 0.0f);
  }
  ASSERT_EQ(r.sistemaTresMomentos.Filas(), 1u);
  EXPECT_EQ(r.sistemaTresMomentos.diagonal[0], 0.0);
  EXPECT_EQ(r.sistemaTresMomentos.independiente, std::vector<double>{0.0});
  EXPECT_EQ(r.momentosApoyo, std::vector<double>{0.0});
  EXPECT_EQ(r.momentosApoyoXY, std::vector<double>{0.0});
  EXPECT_EQ(r.momentosApoyoXZ, std::vector<double>{0.0});
}
