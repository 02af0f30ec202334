// Vistas de esfuerzos cortantes: escalones, rótulos y escala.
#include "DiagramasPrueba.h"
#include "draw/Diagramas.h"

namespace ejes::prueba {
namespace {

TEST(VistaCortantes, EscalonesDelEjeCentrado) {
  const std::vector<CargaPrueba> c{{100, -100, 0, 0, 0}};
  const DatosEje d = EjePrueba(200, {0, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaCortantes(l, d, r, PLANO_XY);
  EXPECT_FLOAT_EQ(MaximoCortantes(r, PLANO_XY), 50);
  const Escala4 e = EscalaDe(l);  // m = 5, 4 m < L
  EXPECT_NEAR(e.x1, -15, 1e-9);
  EXPECT_NEAR(e.x2, 215, 1e-9);
  EXPECT_NEAR(e.y1, 5 + 5 / 4.4, 1e-9);
  EXPECT_NEAR(e.y2, -(5 + 5 / 4.4), 1e-9);

  const auto v = Final(l);  // sin los flectores que dibujó antes
  const auto lineas = Lineas(v);
  ASSERT_EQ(lineas.size(), 7u);
  EXPECT_TRUE(HayLinea({lineas[0]}, -200.0 / 32, 0, 200 + 200.0 / 32 - 1, 0));
  EXPECT_TRUE(HayLinea({lineas[1]}, 0, 5 + 5.0 / 14, 0, -(5 + 5.0 / 14)));
  EXPECT_TRUE(HayLinea({lineas[2]}, 0, 0, 0, 5));
  EXPECT_TRUE(HayLinea({lineas[3]}, 0, 5, 100, 5));
  EXPECT_TRUE(HayLinea({lineas[4]}, 100, 5, 100, -5));
  EXPECT_TRUE(HayLinea({lineas[5]}, 100, -5, 200, -5));
  EXPECT_TRUE(HayLinea({lineas[6]}, 200, -5, 200, 0));
  EXPECT_TRUE(HayTexto(v, " 50 ", 0, 5));
  EXPECT_TRUE(HayTexto(v, "-50 ", 100, -5));
  // Ningún valor en el último punto.
  EXPECT_EQ(Cadenas(v),
            (std::vector<std::string>{"mm", " 0 ", " 50 ", " 100 ", "-50 ", " 200 "}));
}

TEST(VistaCortantes, SoloDibujaLosCortantes) {
  const std::vector<CargaPrueba> c{{100, -100, 0, 0, 0}};
  const DatosEje d = EjePrueba(200, {0, 200}, c);
  const ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaCortantes(l, d, r, PLANO_XY);
  bool flector = false;
  for (const std::string& t : l.Textos()) flector |= t == " 5000 ";
  EXPECT_FALSE(flector);  // ni un rótulo de los flectores, ni antes del borrado
  EXPECT_EQ(l.DeTipo(TipoPrimitiva::Cls).size(), 1u);
  EXPECT_FLOAT_EQ(r.mfXYIzq[1], 5000);  // los flectores siguen en los resultados
}

TEST(VistaCortantes, ConMomentosGrandesLaExtensionEs4m) {
  // V = 500 Kg: m = 50, 4 m = 200 = L: W = 200 también para cortantes; con 5000 Kg, W = 2000.
  struct Caso {
    float carga;
    double W;
  };
  for (const Caso k : {Caso{-1000, 200}, Caso{-10000, 2000}}) {
    const std::vector<CargaPrueba> c{{100, k.carga, 0, 0, 0}};
    const DatosEje d = EjePrueba(200, {0, 200}, c);
    ResultadosEstaticos r = Resultados(d, c);
    LienzoGrabado l;
    VistaCortantes(l, d, r, PLANO_XY);
    const Escala4 e = EscalaDe(l);
    EXPECT_NEAR(e.x1, -0.05 * k.W, 1e-6) << k.carga;
    EXPECT_NEAR(e.x2, 1.05 * k.W, 1e-6) << k.carga;
    EXPECT_TRUE(HayLinea(Final(l), -k.W / 32, 0, k.W + k.W / 32 - 1, 0)) << k.carga;
  }
}

TEST(VistaCortantes, PlanoSinCargasYUnSoloApoyo) {
  {
    const std::vector<CargaPrueba> c{{100, -100, 0, 0, 0}};
    const DatosEje d = EjePrueba(200, {0, 200}, c);
    ResultadosEstaticos r = Resultados(d, c);
    LienzoGrabado l;
    VistaCortantes(l, d, r, PLANO_XZ);  // nada en XZ
    EXPECT_TRUE(TodoFinito(l));
    const Escala4 e = EscalaDe(l);
    EXPECT_NEAR(e.y1, 1 + 1 / 4.4, 1e-9);
    EXPECT_NEAR(e.y2, -(1 + 1 / 4.4), 1e-9);
    EXPECT_EQ(Cadenas(Final(l)),
              (std::vector<std::string>{"mm", " 0 ", " 0 ", " 100 ", " 0 ", " 200 "}));
  }
  {
    const std::vector<CargaPrueba> c{{100, -100, 0, 0, 0}};
    const DatosEje d = EjePrueba(200, {50}, c);
    ResultadosEstaticos r = Resultados(d, c);
    LienzoGrabado l;
    VistaCortantes(l, d, r, PLANO_XY);
    EXPECT_TRUE(Final(l).empty());
  }
}

TEST(VistaCortantesTotal, ResultanteSiemprePositivaConEjesPrimero) {
  // 60 Kg en XY y 80 Kg en XZ: cortantes 30/-30 y 40/-40, resultante 50, 50, 0.
  const std::vector<CargaPrueba> c{{100, -60, 0, -80, 0}};
  const DatosEje d = EjePrueba(200, {0, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaCortantesTotal(l, d, r);
  EXPECT_FLOAT_EQ(MaximoCortantes(r, PLANO_XY), 30);
  EXPECT_FLOAT_EQ(MaximoCortantes(r, PLANO_XZ), 40);
  const Escala4 e = EscalaDe(l);
  EXPECT_NEAR(e.y1, 5 + 5 / 4.4, 1e-9);
  EXPECT_NEAR(e.y2, -5 / 4.4, 1e-9);
  const auto v = Final(l);
  const auto lineas = Lineas(v);
  ASSERT_GE(lineas.size(), 3u);
  EXPECT_TRUE(HayLinea({lineas[0]}, -200.0 / 32, 0, 200 + 200.0 / 32 - 1, 0));
  EXPECT_TRUE(HayLinea({lineas[1]}, 0, 5 + 5.0 / 14, 0, -5.0 / 14));
  EXPECT_TRUE(HayLinea({lineas[2]}, 0, 0, 0, 5));
  EXPECT_TRUE(HayLinea(v, 0, 5, 100, 5));
  EXPECT_TRUE(HayLinea(v, 100, 5, 200, 5));
  EXPECT_TRUE(HayLinea(v, 200, 5, 200, 0));
  EXPECT_TRUE(HayTexto(v, " 50 ", 0, 5));
  EXPECT_TRUE(HayTexto(v, " 50 ", 100, 5));
  EXPECT_EQ(Cadenas(v),
            (std::vector<std::string>{"mm", " 0 ", " 50 ", " 100 ", " 50 ", " 200 "}));
}

}  // namespace
}  // namespace ejes::prueba
