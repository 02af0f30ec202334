// Dibujo de la pantalla de chaveteros: perfil, eje y sólo las ranuras dibujables.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/LienzoGrabado.h"
#include "draw/Perfil.h"
#include "draw/VistaChaveteros.h"

using namespace ejes;

TEST(VistaChaveteros, RanurasDeLosChaveterosDibujables) {
  DatosEje d;
  d.seccionesExt = {{40, 200}};
  d.chaveteros = {{10, 40, 10, 5, 0.3f},   // se dibuja
                  {100, 10, 12, 5, 0.3f},  // más ancho que largo: no
                  {150, 0, 8, 4, 0.3f}};   // sin longitud: no
  LienzoGrabado l;
  DibujarEjeChaveteros(l, d);
  ASSERT_FALSE(l.primitivas.empty());
  EXPECT_EQ(l.primitivas.front().tipo, TipoPrimitiva::Cls);
  EXPECT_DOUBLE_EQ(l.ScaleLeft(), -10);  // escala de la pantalla de secciones
  EXPECT_DOUBLE_EQ(l.ScaleWidth(), 220);

  // Dos líneas de 30 a ±5 unidas por medias circunferencias de radio 5.
  int lineas = 0;
  for (const Primitiva& p : l.DeTipo(TipoPrimitiva::Linea)) {
    if (std::fabs(std::fabs(p.y1) - 5) < 1e-9 && p.y1 == p.y2) {
      ++lineas;
      EXPECT_DOUBLE_EQ(p.x1, 15);
      EXPECT_DOUBLE_EQ(p.x2, 45);
      EXPECT_EQ(p.estilo, ESTILO_CONTINUO);
    }
    EXPECT_NE(std::fabs(p.y1), 6);  // nada del chavetero de 12 de ancho
  }
  EXPECT_EQ(lineas, 2);
  auto arcos = l.DeTipo(TipoPrimitiva::Arco);
  ASSERT_EQ(arcos.size(), 2u);
  EXPECT_DOUBLE_EQ(arcos[0].x1, 15);
  EXPECT_DOUBLE_EQ(arcos[0].r, 5);
  EXPECT_NEAR(arcos[0].inicio, 1.57, 1e-6);
  EXPECT_NEAR(arcos[0].fin, 4.72, 1e-6);
  EXPECT_DOUBLE_EQ(arcos[1].x1, 45);
  EXPECT_NEAR(arcos[1].inicio, 4.72, 1e-6);
  EXPECT_NEAR(arcos[1].fin, 1.57, 1e-6);
  // El contorno exterior está: la caja de la sección.
  EXPECT_FALSE(l.DeTipo(TipoPrimitiva::Caja).empty());
}

// El ancho de cada vista sale sólo del eje: los dibujos de redondeos y chaveteros no dependen
// de que antes se haya dibujado la pantalla de secciones (ni otra vista con otro eje).
TEST(VistaChaveteros, DibujaIgualHayaOnoDibujadoAntesOtraVista) {
  DatosEje d;
  d.seccionesExt = {{40, 120}, {30, 200}};
  d.seccionesInt = {{10, 60}};
  d.chaveteros = {{10, 40, 10, 5, 0.3f}};
  DatosEje otro;
  otro.seccionesExt = {{90, 900}};

  LienzoGrabado soloChaveteros, soloSimple;
  DibujarEjeChaveteros(soloChaveteros, d);
  DibujarPerfilSimple(soloSimple, d);

  LienzoGrabado perfil, apoyos, chaveteros, simple;
  DibujarPerfil(perfil, otro);
  DibujarEjeApoyos(apoyos, otro);
  DibujarEjeChaveteros(chaveteros, d);
  DibujarPerfilSimple(simple, d);

  for (auto [antes, despues] : {std::pair{&soloChaveteros, &chaveteros}, {&soloSimple, &simple}}) {
    EXPECT_DOUBLE_EQ(antes->ScaleLeft(), -0.05 * 200);  // 40 < 200 / 4: W = L
    EXPECT_DOUBLE_EQ(despues->ScaleLeft(), antes->ScaleLeft());
    EXPECT_DOUBLE_EQ(despues->ScaleWidth(), antes->ScaleWidth());
    EXPECT_DOUBLE_EQ(despues->ScaleTop(), antes->ScaleTop());
    ASSERT_EQ(despues->primitivas.size(), antes->primitivas.size());
    for (size_t i = 0; i < antes->primitivas.size(); ++i) {
      const Primitiva &p = antes->primitivas[i], &q = despues->primitivas[i];
      EXPECT_EQ(p.tipo, q.tipo);
      EXPECT_DOUBLE_EQ(p.x1, q.x1);
      EXPECT_DOUBLE_EQ(p.y1, q.y1);
      EXPECT_DOUBLE_EQ(p.x2, q.x2);
      EXPECT_DOUBLE_EQ(p.y2, q.y2);
    }
  }
}
