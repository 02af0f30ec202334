// Vistas del esfuerzo axil y del momento torsor.
#include "DiagramasPrueba.h"
#include "draw/Diagramas.h"

namespace ejes::prueba {
namespace {

TEST(VistaTorsores, BandaConstanteArribaOAbajoSegunElSigno) {
  struct Caso {
    float T;
    double h;
    const char* texto;
    double yTexto;
  };
  const double L = 200;
  for (const Caso k : {Caso{7162, L / 12, " 7162 ", L / 12},
                       Caso{-7162.5f, -L / 12, "-7162.5 ", -L / 12 + L / 128}}) {
    DatosEje d = EjePrueba(200, {0, 200}, {});
    d.momentoTorsor = k.T;
    LienzoGrabado l;
    VistaTorsores(l, d);
    const Escala4 e = EscalaDe(l);
    EXPECT_NEAR(e.x1, -0.05 * L, 1e-9);
    EXPECT_NEAR(e.y1, 1.1 * L / 8, 1e-9);
    EXPECT_NEAR(e.x2, 1.05 * L, 1e-9);
    EXPECT_NEAR(e.y2, -1.1 * L / 8, 1e-9);
    const auto v = Final(l);
    const auto lineas = Lineas(v);
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_TRUE(HayLinea({lineas[0]}, 0, 0, L + L / 32, 0));
    EXPECT_TRUE(HayLinea({lineas[1]}, L / 32, L / 8, L / 32, -L / 8));
    EXPECT_TRUE(HayLinea({lineas[2]}, L / 32, k.h, L, k.h));
    EXPECT_TRUE(HayLinea({lineas[3]}, L, k.h, L, 0));
    // "mm" encima del eje (un renglón: 0.075 del alto) y antes de su extremo, dentro de la franja.
    EXPECT_TRUE(HayTexto(v, "mm", L + L / 64, 2.2 * L / 8 * 0.075));
    EXPECT_TRUE(HayTexto(v, " 200 ", L - L / 64, 0));
    EXPECT_TRUE(HayTexto(v, k.texto, -L / 32, k.yTexto));
  }
}

TEST(VistaTorsores, SinTorsorSoloLosEjes) {
  const DatosEje d = EjePrueba(200, {0, 200}, {});
  LienzoGrabado l;
  VistaTorsores(l, d);
  EXPECT_EQ(Lineas(Final(l)).size(), 2u);
  EXPECT_EQ(Cadenas(Final(l)), (std::vector<std::string>{"mm"}));
}

// Niveles horizontales del diagrama: línea de xa a xb a la altura N.
TEST(VistaAxiales, ApoyoFijoALaIzquierdaDeLosElementos) {
  // fa = 30 en 100 y -10 en 200; fijo en 0: N = -20 en (0, 100) y 10 en (100, 200).
  const DatosEje d = EjePrueba(300, {0, 300}, {{100, 0, 0, 0, 0, 30}, {200, 0, 0, 0, 0, -10}}, {0});
  LienzoGrabado l;
  VistaAxiales(l, d);
  const Escala4 e = EscalaDe(l);  // b = 15, 4 b < L: W = L
  EXPECT_NEAR(e.x1, -15, 1e-9);
  EXPECT_NEAR(e.y1, 330, 1e-9);
  EXPECT_NEAR(e.x2, 315, 1e-9);
  EXPECT_NEAR(e.y2, -330, 1e-9);
  const auto v = Final(l);
  EXPECT_TRUE(HayLinea(v, -5, 0, 305, 0));
  EXPECT_TRUE(HayLinea(v, 0, 305, 0, -305));
  EXPECT_TRUE(HayTexto(v, "mm", 302, 660 * 0.075));  // encima del eje, un renglón
  EXPECT_TRUE(HayLinea(v, 0, 0, 0, -20));
  EXPECT_TRUE(HayLinea(v, 0, -20, 100, -20));
  EXPECT_TRUE(HayLinea(v, 100, -20, 100, 10));
  EXPECT_TRUE(HayLinea(v, 100, 10, 200, 10));
  EXPECT_TRUE(HayLinea(v, 200, 10, 200, 0));
  EXPECT_TRUE(HayTexto(v, "-20 ", 75, -50));
  EXPECT_TRUE(HayTexto(v, " 10 ", 175, 40));
  for (double x : {0.0, 100.0, 200.0}) {
    const std::string t = x == 0 ? " 0 " : x == 100 ? " 100 " : " 200 ";
    EXPECT_TRUE(HayTexto(v, t, x, 0));
  }
  // Construido desde el último elemento hacia el apoyo.
  const auto lineas = Lineas(v);
  ASSERT_GE(lineas.size(), 3u);
  EXPECT_TRUE(HayLinea({lineas[2]}, 200, 0, 200, 10));
  EXPECT_DOUBLE_EQ(lineas[2].x1, 200);
}

TEST(VistaAxiales, UnSoloElementoTomaElDobleDeSuFuerza) {
  // P = 2 × 100: b = 100, 4 b >= L: W = 400.
  const DatosEje d = EjePrueba(200, {0, 200}, {{50, 0, 0, 0, 0, 100}}, {1});
  LienzoGrabado l;
  VistaAxiales(l, d);
  const Escala4 e = EscalaDe(l);
  EXPECT_NEAR(e.x1, -20, 1e-9);
  EXPECT_NEAR(e.y1, 440, 1e-9);
  const auto v = Final(l);
  EXPECT_TRUE(HayLinea(v, 0, 405, 0, -405));
  EXPECT_TRUE(HayLinea(v, 50, 0, 50, 100));
  EXPECT_TRUE(HayLinea(v, 50, 100, 200, 100));
  EXPECT_TRUE(HayLinea(v, 200, 100, 200, 0));
  EXPECT_TRUE(HayTexto(v, " 100 ", 175, 130));
  bool desde = false;  // el rótulo llega desde (xa, N + 5)
  for (const Primitiva& p : v)
    desde |= p.tipo == TipoPrimitiva::Linea && p.color == COLOR_FONDO && Cerca(p.x1, 50) &&
             Cerca(p.y1, 105) && Cerca(p.x2, 175) && Cerca(p.y2, 130);
  EXPECT_TRUE(desde);
}

TEST(VistaAxiales, UnaEntradaSinEnviarNoTieneSaltoNiRotulo) {
  DatosEje d = EjePrueba(200, {0, 200}, {{50, 0, 0, 0, 0, 100}}, {1});
  d.elementos[0].radio = 30;  // enviado, recto, con la fa dada
  d.elementos[0].helice = 2;
  LienzoGrabado solo;
  VistaAxiales(solo, d);
  d.elementos.push_back(ElementoTransmision{});  // "Sí" a otra carga, sin enviar
  LienzoGrabado conEntrada;
  VistaAxiales(conEntrada, d);
  const auto v = Final(conEntrada);
  EXPECT_EQ(Cadenas(v), Cadenas(Final(solo)));
  EXPECT_EQ(Lineas(v).size(), Lineas(Final(solo)).size());
  EXPECT_TRUE(HayTexto(v, " 100 ", 175, 130));
  EXPECT_NEAR(EscalaDe(conEntrada).y1, 440, 1e-9);
}

TEST(VistaAxiales, DosApoyosFijosDosDiagramasYNingunoSoloEjes) {
  const std::vector<CargaPrueba> c{{100, 0, 0, 0, 0, 50}, {200, 0, 0, 0, 0, 0}};
  {
    const DatosEje d = EjePrueba(300, {0, 300}, c, {0, 1});
    LienzoGrabado l;
    VistaAxiales(l, d);
    const auto v = Final(l);
    EXPECT_TRUE(HayLinea(v, 0, -50, 100, -50));  // apoyo en 0
    EXPECT_TRUE(HayLinea(v, 100, 50, 200, 50));  // apoyo en 300
    EXPECT_TRUE(HayLinea(v, 200, 50, 300, 50));
    EXPECT_TRUE(HayTexto(v, "-50 ", 75, -80));
    EXPECT_TRUE(HayTexto(v, " 50 ", 175, 80));
    EXPECT_TRUE(HayTexto(v, " 50 ", 275, 80));
    int cien = 0;
    for (const std::string& t : Cadenas(v)) cien += t == " 100 ";
    EXPECT_EQ(cien, 2);
  }
  {
    const DatosEje d = EjePrueba(300, {0, 300}, c);
    LienzoGrabado l;
    VistaAxiales(l, d);
    EXPECT_EQ(Lineas(Final(l)).size(), 2u);
    EXPECT_EQ(Cadenas(Final(l)), (std::vector<std::string>{"mm"}));
  }
}

}  // namespace
}  // namespace ejes::prueba
