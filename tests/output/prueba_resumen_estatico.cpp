// Valores que resume el informe: el mayor de cada diagrama, los tramos de axil y las
// observaciones de la norma sobre cada chavetero.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/Cargas.h"
#include "output/ResumenEstatico.h"

namespace ejes::prueba {
namespace {

TEST(ResumenEstatico, MayoresDeFlectoresCortantesYReacciones) {
  // 200 mm sobre apoyos en 0 y 200; -100 Kg en 100 y un par de 1000 Kg·mm: R0 45, R1 55,
  // flector 4500 a la izquierda y 5500 a la derecha del elemento.
  const std::vector<Carga> cargas = {{100, -100, 1000}};
  DatosEje d = Eje({0, 200}, cargas);
  ResultadosEstaticos r = Resolver(d, cargas);
  r.cortanteXZ.assign(r.xPuntos.size(), 0);
  r.reaccionesXZ = {30, -40};  // plano XZ a mano, para la resultante
  r.mfXZIzq.assign(r.xPuntos.size(), 0);
  r.mfXZDer.assign(r.xPuntos.size(), 0);
  r.mfXZDer[1] = -7000;
  struct Caso {
    const char* nombre;
    MaximoDiagrama m;
    double valor, x;
  } casos[] = {
      {"flector XY", MaximoFlector(r, PLANO_XY), 5500, 100},
      {"flector XZ", MaximoFlector(r, PLANO_XZ), -7000, 100},
      {"flector total", MaximoFlector(r, PLANO_TOTAL), std::hypot(5500.0, 7000.0), 100},
      {"cortante XY", MaximoCortante(r, PLANO_XY), -55, 100},
      {"reaccion XY", MaximoReaccion(d, r, PLANO_XY), 55, 200},
      {"reaccion total", MaximoReaccion(d, r, PLANO_TOTAL), std::hypot(55.0, 40.0), 200},
  };
  for (const Caso& c : casos) {
    EXPECT_TRUE(c.m.hay) << c.nombre;
    EXPECT_NEAR(c.m.valor, c.valor, 1e-3) << c.nombre;
    EXPECT_FLOAT_EQ(static_cast<float>(c.m.x), static_cast<float>(c.x)) << c.nombre;
  }
}

TEST(ResumenEstatico, UnSoloApoyoNoTieneDiagramas) {
  const std::vector<Carga> cargas = {{100, -100}};
  DatosEje d = Eje({50}, cargas);
  ResultadosEstaticos r = Resolver(d, cargas);
  EXPECT_FALSE(MaximoFlector(r, PLANO_TOTAL).hay);
  EXPECT_FALSE(MaximoCortante(r, PLANO_XY).hay);
  EXPECT_TRUE(MaximoReaccion(d, r, PLANO_XY).hay);
}

TEST(ResumenEstatico, AxilTomadoPorElApoyoFijo) {
  DatosEje d;
  d.seccionesExt = {{40, 300}};
  d.apoyos = {{0, 0}, {150, 1}};
  d.elementos.assign(2, ElementoTransmision{});
  d.elementos[0].distancia = 50;
  d.elementos[0].fa = 30;
  d.elementos[1].distancia = 250;
  d.elementos[1].fa = -10;
  // N: 30 de 50 a 150; en el apoyo, -20: 10 de 150 a 250; nada fuera.
  const std::vector<TramoAxil> t = TramosAxiles(d, 150);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_DOUBLE_EQ(t[0].desde, 50);
  EXPECT_DOUBLE_EQ(t[0].hasta, 150);
  EXPECT_DOUBLE_EQ(t[0].N, 30);
  EXPECT_DOUBLE_EQ(t[1].N, 10);
  EXPECT_DOUBLE_EQ(MaximoAxil(d).valor, 30);
  d.apoyos[1].fijo = 0;  // sin apoyo fijo no hay axil
  EXPECT_FALSE(MaximoAxil(d).hay);
}

TEST(ResumenEstatico, ObservacionesDeLaNormaPorChavetero) {
  TablasChaveteros tablas;
  std::string error;
  ASSERT_TRUE(TablasChaveterosIncluidas(tablas, error)) << error;
  DatosEje d;
  d.seccionesExt = {{40, 200}};
  const auto propuesta = ProponerChavetero(tablas, d.seccionesExt, 20);
  ASSERT_TRUE(propuesta.has_value());
  ASSERT_TRUE(propuesta->conLongitud);
  d.chaveteros = {{20, propuesta->l, propuesta->b, propuesta->t, propuesta->r1},
                  {100, propuesta->l, propuesta->b + 3, propuesta->t, propuesta->r1}};
  EXPECT_TRUE(ObservacionesNorma(tablas, d, 0).empty());
  const std::vector<std::string> obs = ObservacionesNorma(tablas, d, 1);
  ASSERT_FALSE(obs.empty());
  EXPECT_EQ(obs[0], preguntas_norma::Q1);
  EXPECT_TRUE(ObservacionesNorma(tablas, d, 5).empty());
}

}  // namespace
}  // namespace ejes::prueba
