// Sitio de las ventanas que acompañan a la de fatiga: a su lado, dentro de la pantalla.
#include <gtest/gtest.h>

#include "ui/Colocacion.h"

using namespace ejes;

TEST(Colocacion, AlLadoQueMenosTapaYDentroDeLaPantalla) {
  const QSize curva(897, 460);
  const struct {
    const char* caso;
    QRect ancla, pantalla, esperado;
  } casos[] = {
      // Sitio de sobra a la derecha: al lado, a su misma altura, sin tapar nada.
      {"derecha libre", {0, 0, 900, 560}, {0, 0, 2560, 1440}, {900, 0, 897, 460}},
      // Pegada a la derecha de la pantalla: a la izquierda.
      {"izquierda libre", {1000, 100, 900, 560}, {0, 0, 1920, 1080}, {103, 100, 897, 460}},
      // Centrada en 1920×1080: no cabe entera al lado; a la derecha, metida en la pantalla,
      // es lo que menos tapa (la biblioteca, no los datos del cálculo de la izquierda).
      {"centrada", {510, 260, 900, 560}, {0, 0, 1920, 1080}, {1023, 260, 897, 460}},
      // Una pantalla baja: debajo tapa menos que a un lado.
      {"baja y ancha", {300, 0, 900, 560}, {0, 0, 1500, 800}, {300, 340, 897, 460}},
      // Pantalla con su barra arriba: nunca fuera del área disponible.
      {"arriba del todo", {510, 30, 900, 1000}, {0, 30, 1920, 1050}, {1023, 30, 897, 460}},
  };
  for (const auto& c : casos) {
    const QRect r = JuntoA(curva, c.ancla, c.pantalla);
    EXPECT_EQ(r, c.esperado) << c.caso;
    EXPECT_TRUE(c.pantalla.contains(r)) << c.caso;
  }
}
