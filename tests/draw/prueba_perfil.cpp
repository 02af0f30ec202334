#include "draw/Perfil.h"
#include "editores/EdicionSecciones.h"

#include <gtest/gtest.h>

#include "draw/LienzoGrabado.h"

using namespace ejes;

namespace {

DatosEje Eje(std::vector<Seccion> ext, std::vector<Seccion> in = {Seccion{}}) {
  DatosEje d;
  d.seccionesExt = std::move(ext);
  d.seccionesInt = std::move(in);
  return d;
}

struct Caja {
  double x1, y1, x2, y2;
  int estilo;
};

std::vector<Caja> Cajas(const LienzoGrabado& l) {
  std::vector<Caja> r;
  for (const Primitiva& p : l.DeTipo(TipoPrimitiva::Caja)) r.push_back({p.x1, p.y1, p.x2, p.y2, p.estilo});
  return r;
}

void EsperarCaja(const Caja& c, double x1, double r, double x2, int estilo) {
  EXPECT_DOUBLE_EQ(c.x1, x1);
  EXPECT_DOUBLE_EQ(c.y1, r);
  EXPECT_DOUBLE_EQ(c.x2, x2);
  EXPECT_DOUBLE_EQ(c.y2, -r);
  EXPECT_EQ(c.estilo, estilo);
}

}  // namespace

TEST(Perfil, ExtensionYEscala) {
  struct Caso {
    float diametro;
    float w;
  } casos[] = {{50, 400}, {99, 400}, {100, 400}, {120, 480}};
  for (const Caso& c : casos) {
    LienzoGrabado l;
    DibujarPerfil(l, Eje({{c.diametro, 400}}));
    EXPECT_FLOAT_EQ(AnchoPerfil(Eje({{c.diametro, 400}})), c.w) << c.diametro;
    EXPECT_DOUBLE_EQ(l.ScaleLeft(), -0.05 * c.w);
    EXPECT_DOUBLE_EQ(l.ScaleTop(), 1.1 * c.w / 8);
    EXPECT_DOUBLE_EQ(l.ScaleLeft() + l.ScaleWidth(), 1.05 * c.w);
    EXPECT_DOUBLE_EQ(l.ScaleTop() + l.ScaleHeight(), -1.1 * c.w / 8);
  }
  LienzoGrabado l;
  DibujarPerfil(l, Eje({{50, 400}}));
  EXPECT_DOUBLE_EQ(l.ScaleLeft(), -20);
  EXPECT_DOUBLE_EQ(l.ScaleTop(), 55);
  EXPECT_DOUBLE_EQ(l.ScaleWidth(), 440);
  EXPECT_DOUBLE_EQ(l.ScaleHeight(), -110);
}

TEST(Perfil, UnaSeccionEsUnaCajaYElEje) {
  LienzoGrabado l;
  DibujarPerfil(l, Eje({{50, 400}}));
  ASSERT_FALSE(l.primitivas.empty());
  EXPECT_EQ(l.primitivas.front().tipo, TipoPrimitiva::Cls);
  auto lineas = l.LineasVisibles();
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_DOUBLE_EQ(lineas[0].x1, -40);
  EXPECT_DOUBLE_EQ(lineas[0].x2, 440);
  EXPECT_DOUBLE_EQ(lineas[0].y1, 0);
  EXPECT_DOUBLE_EQ(lineas[0].y2, 0);
  EXPECT_EQ(lineas[0].estilo, ESTILO_PUNTO_RAYA);
  auto cajas = Cajas(l);
  ASSERT_EQ(cajas.size(), 1u);
  EsperarCaja(cajas[0], 0, 25, 400, ESTILO_CONTINUO);
  EXPECT_EQ(l.primitivas.size(), 3u);  // Cls, eje y caja: nada más
}

TEST(Perfil, HuecosDiscontinuosYRecortadosAlEje) {
  DatosEje d = Eje({{30, 20}, {40, 70}, {30, 100}}, {{10, 50}, {20, 90}, {15, 130}});
  LienzoGrabado l;
  DibujarPerfil(l, d);
  auto cajas = Cajas(l);
  ASSERT_EQ(cajas.size(), 6u);
  EsperarCaja(cajas[0], 0, 15, 20, ESTILO_CONTINUO);
  EsperarCaja(cajas[1], 20, 20, 70, ESTILO_CONTINUO);
  EsperarCaja(cajas[2], 70, 15, 100, ESTILO_CONTINUO);
  EsperarCaja(cajas[3], 0, 5, 50, ESTILO_DISCONTINUO);
  EsperarCaja(cajas[4], 50, 10, 90, ESTILO_DISCONTINUO);
  EsperarCaja(cajas[5], 90, 7.5, 100, ESTILO_DISCONTINUO);
  EXPECT_EQ(l.DrawStyle(), ESTILO_DISCONTINUO);
  EXPECT_FLOAT_EQ(AnchoPerfil(d), 160);  // 4 × 40
  // El dibujo no toca el modelo; la pantalla de secciones aplica antes la regla.
  EXPECT_EQ(Cantidad(d.seccionesInt), 3);
  LienzoGrabado m;
  EXPECT_EQ(AplicarReglaLongitudInterior(d), 2);
  DibujarPerfil(m, d);
  EXPECT_FLOAT_EQ(d.seccionesInt[2].fin, 100);
  EXPECT_EQ(Cajas(m).size(), 6u);
  EXPECT_EQ(AplicarReglaLongitudInterior(d), -1);
}

TEST(Perfil, SinSeccionesNoSeEscala) {
  LienzoGrabado l;
  DibujarPerfil(l, DatosEje{});
  EXPECT_EQ(AnchoPerfil(DatosEje{}), 0);
  EXPECT_DOUBLE_EQ(l.ScaleWidth(), 800 * 15.0);  // sigue en twips
  EXPECT_TRUE(Cajas(l).empty());
}

TEST(Perfil, SimpleUsaElAnchoDelPerfilYDibujaElEjeAlFinal) {
  DatosEje d = Eje({{30, 100}}, {{10, 60}});
  LienzoGrabado l;
  DibujarPerfilSimple(l, d);
  EXPECT_DOUBLE_EQ(l.ScaleLeft(), -0.05 * 120);  // 4 × 30
  auto cajas = Cajas(l);
  ASSERT_EQ(cajas.size(), 2u);
  EsperarCaja(cajas[0], 0, 15, 100, ESTILO_CONTINUO);
  EsperarCaja(cajas[1], 0, 5, 60, ESTILO_DISCONTINUO);
  EXPECT_EQ(l.primitivas.back().tipo, TipoPrimitiva::Linea);
  EXPECT_EQ(l.primitivas.back().estilo, ESTILO_PUNTO_RAYA);
}

TEST(Lienzo, ValoresNoFinitosNoSeDibujan) {
  LienzoGrabado l;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  l.Scale(-20, 55, 420, -55);
  l.Scale(nan, 0, 1, 1);
  EXPECT_DOUBLE_EQ(l.ScaleLeft(), -20);
  l.Line(0, 0, 10, 10);
  l.Line(nan, 0, 10, 10);
  l.Caja(0, 1.0 / 0.0, 1, 1);
  l.Circle(0, 0, nan);
  l.Arco(0, 0, 1, std::nullopt, nan, 1);
  EXPECT_EQ(l.primitivas.size(), 1u);
  EXPECT_DOUBLE_EQ(l.CurrentX(), 10);
  l.PrintNumero(nan);
  EXPECT_EQ(l.Textos(), std::vector<std::string>{" 0 "});
}
