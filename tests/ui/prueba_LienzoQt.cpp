#include "ui/LienzoQt.h"

#include <gtest/gtest.h>

using namespace ejes;

namespace {

// Píxeles distintos del fondo dentro de un rectángulo de la imagen.
int Pintados(const LienzoQt& l, QRect r) {
  const QImage& img = l.Imagen();
  const QRgb fondo = l.ColorQt(COLOR_FONDO).rgb();
  int n = 0;
  r = r.intersected(img.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (img.pixel(x, y) != fondo) ++n;
  return n;
}

constexpr double MEDIO_PI = 3.141592654 / 2;

}  // namespace

TEST(LienzoQt, ArcosAntihorariosConYHaciaArriba) {
  LienzoQt l(nullptr, "pct", 800, 200);
  l.Scale(-20, 55, 420, -55);  // 1 mm = 800/440 px; centro (200, 0) en (400, 100)
  l.Arco(200, 0, 30, std::nullopt, 0, MEDIO_PI);
  const QRect arribaDerecha(402, 40, 60, 58), arribaIzquierda(338, 40, 60, 58),
      abajoDerecha(402, 102, 60, 58), abajoIzquierda(338, 102, 60, 58);
  EXPECT_GT(Pintados(l, arribaDerecha), 40);
  EXPECT_EQ(Pintados(l, arribaIzquierda) + Pintados(l, abajoDerecha) + Pintados(l, abajoIzquierda), 0);
  // De 3π/2 a π/2 pasa por 0: la mitad derecha.
  l.Cls();
  EXPECT_EQ(Pintados(l, l.Imagen().rect()), 0);
  l.Arco(200, 0, 30, COLOR_ROJO, 3 * MEDIO_PI, MEDIO_PI);
  EXPECT_GT(Pintados(l, arribaDerecha), 40);
  EXPECT_GT(Pintados(l, abajoDerecha), 40);
  EXPECT_EQ(Pintados(l, arribaIzquierda) + Pintados(l, abajoIzquierda), 0);
  // En el color pedido (rojo con el rojo en el byte bajo).
  const QColor c = l.Imagen().pixelColor(454, 99);
  EXPECT_GT(c.red(), 200);
  EXPECT_LT(c.green(), c.red() - 100);
}

TEST(LienzoQt, EstilosDeLineaYTexto) {
  LienzoQt l(nullptr, "pct", 800, 200);
  l.Scale(0, 100, 800, -100);  // un píxel por unidad, y = 0 en la fila 100
  l.Line(0, 50, 800, 50);
  l.SetDrawStyle(ESTILO_DISCONTINUO);
  l.Line(0, 0, 800, 0);
  l.SetDrawStyle(ESTILO_PUNTO_RAYA);
  l.Line(0, -50, 800, -50);
  const int continua = Pintados(l, QRect(0, 50, 800, 1));
  const int discontinua = Pintados(l, QRect(0, 100, 800, 1));
  const int puntoRaya = Pintados(l, QRect(0, 150, 800, 1));
  EXPECT_GE(continua, 799);
  EXPECT_GT(discontinua, 300);
  EXPECT_LT(discontinua, 700);
  EXPECT_GT(puntoRaya, 300);
  EXPECT_LT(puntoRaya, 700);
  // Print: esquina superior izquierda en la posición actual y una línea más abajo.
  l.Cls();
  l.SetCurrent(400, 60);
  l.Print("Texto");
  EXPECT_GT(Pintados(l, QRect(400, 40, 60, 25)), 0);
  EXPECT_EQ(Pintados(l, QRect(0, 0, 398, 200)), 0);
  EXPECT_EQ(Pintados(l, QRect(400, 0, 400, 40)), 0);
  EXPECT_DOUBLE_EQ(l.CurrentX(), 0);
  EXPECT_LT(l.CurrentY(), 60);
}
