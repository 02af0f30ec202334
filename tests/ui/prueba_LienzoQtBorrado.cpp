// Líneas en el color de fondo sobre la superficie de Qt: borran lo que tapan sin morder la
// línea a la que llegan.
#include <gtest/gtest.h>

#include "ui/LienzoQt.h"

using namespace ejes;

namespace {

// Intensidad media (0 negro, 255 blanco) de un rectángulo de la imagen.
double Gris(const LienzoQt& l, QRect r) {
  const QImage& img = l.Imagen();
  r = r.intersected(img.rect());
  double suma = 0;
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x, ++n) suma += qGray(img.pixel(x, y));
  return n ? suma / n : 0;
}

// Superficie de 200 × 100 px con 1 mm = 2 px, y hacia arriba.
struct Superficie {
  LienzoQt l{nullptr, "pctPrueba", 200, 100};
  Superficie() { l.Scale(0, 25, 100, -25); }
  double fondo() { return qGray(l.ColorQt(COLOR_FONDO).rgb()); }
};

}  // namespace

TEST(LienzoQtBorrado, BorraLaEsquinaSinCortarLaCara) {
  Superficie s;
  s.l.Caja(10, 10, 50, -10);  // caja de una sección (cara en x = 50 mm, píxel 100)
  s.l.Line(50, 10, 80, 10);   // lado de la siguiente, a la misma altura (fila 30)
  // Columna de la cara: la más oscura de su entorno, lejos del lado.
  int columna = 98;
  for (int x = 98; x <= 102; ++x)
    if (qGray(s.l.Imagen().pixel(x, 45)) < qGray(s.l.Imagen().pixel(columna, 45))) columna = x;
  const QImage antes = s.l.Imagen();
  s.l.Line(60, 10, 50, 10, COLOR_FONDO);  // borra el rincón hasta la cara
  // El tramo borrado queda como el fondo, sin restos del suavizado.
  EXPECT_NEAR(Gris(s.l, QRect(104, 27, 14, 7)), s.fondo(), 3);
  // La cara sigue entera donde llega el borrado: ni la unión ni sus vecinas se aclaran.
  for (int y = 27; y <= 33; ++y)
    EXPECT_NEAR(qGray(s.l.Imagen().pixel(columna, y)), qGray(antes.pixel(columna, y)), 3)
        << "fila " << y;
  // Lo que sigue del lado no se toca.
  EXPECT_EQ(s.l.Imagen().copy(125, 25, 40, 10), antes.copy(125, 25, 40, 10));
}

TEST(LienzoQtBorrado, LineaDeLongitudCeroSoloMueveLaPosicion) {
  Superficie s;
  s.l.Line(10, 0, 90, 0);
  const QImage antes = s.l.Imagen();
  s.l.Line(40, 0, 40, 0, COLOR_FONDO);
  EXPECT_EQ(s.l.Imagen(), antes);
  EXPECT_DOUBLE_EQ(s.l.CurrentX(), 40);
  EXPECT_DOUBLE_EQ(s.l.CurrentY(), 0);
}
