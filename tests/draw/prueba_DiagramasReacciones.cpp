// Vistas de reacciones: sólo números sobre dos ejes.
#include "DiagramasPrueba.h"
#include "draw/Diagramas.h"

namespace ejes::prueba {
namespace {

TEST(VistaReacciones, ValoresDelPlanoSobreCadaApoyo) {
  const std::vector<CargaPrueba> c{{100, -100, 0, -40, 0}};
  const DatosEje d = EjePrueba(200, {0, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaReacciones(l, d, r, PLANO_XY);
  const auto v = Final(l);
  const auto lineas = Lineas(v);
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_TRUE(HayLinea({lineas[0]}, -200.0 / 32, 0, 200 + 200.0 / 32 - 1, 0));
  EXPECT_TRUE(HayLinea({lineas[1]}, 0, 50, 0, -50));  // L / 4 a cada lado
  EXPECT_TRUE(HayTexto(v, " 50 ", 0, 0));
  EXPECT_TRUE(HayTexto(v, " 50 ", 200, 0));
  EXPECT_EQ(Cadenas(v).size(), 2u);  // ni "mm" ni abscisas
  // Sin escala propia: la de los flectores del plano XZ (m = 2).
  EXPECT_NEAR(EscalaDe(l).y1, 2 + 2 / 4.4, 1e-6);
}

TEST(VistaReacciones, ResultanteYRedondeoAlPar) {
  // Tres apoyos, -100 Kg en 50 mm: 40.625, 68.75 y -9.375 Kg.
  const std::vector<CargaPrueba> c{{50, -100, 0, 0, 0}};
  const DatosEje d = EjePrueba(200, {0, 100, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaReacciones(l, d, r, PLANO_XY);
  auto v = Final(l);
  EXPECT_TRUE(HayTexto(v, " 40.62 ", 0, 0));
  EXPECT_TRUE(HayTexto(v, " 68.75 ", 100, 0));
  EXPECT_TRUE(HayTexto(v, "-9.38 ", 200, 0));

  VistaReaccionesTotal(l, d, r);
  v = Final(l);
  EXPECT_TRUE(HayLinea(v, 0, 25, 0, -25));  // L / 8 en la resultante
  EXPECT_TRUE(HayTexto(v, " 40.62 ", 0, 0));
  EXPECT_TRUE(HayTexto(v, " 9.38 ", 200, 0));  // siempre positiva
}

TEST(VistaReaccionesTotal, RaizDeLaSumaDeCuadrados) {
  const std::vector<CargaPrueba> c{{100, -60, 0, -80, 0}};
  const DatosEje d = EjePrueba(200, {0, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaReaccionesTotal(l, d, r);
  const auto v = Final(l);
  EXPECT_EQ(Cadenas(v), (std::vector<std::string>{" 50 ", " 50 "}));
  EXPECT_TRUE(HayTexto(v, " 50 ", 200, 0));
  EXPECT_TRUE(TodoFinito(l));
}

}  // namespace
}  // namespace ejes::prueba
