#include "ui/Colocacion.h"

#include <algorithm>

namespace ejes {

namespace {

// Posición dentro de la pantalla; si no cabe, pegada a su borde izquierdo o superior.
int Meter(int v, int tamano, int desde, int hasta) {
  return std::max(desde, std::min(v, hasta - tamano));
}

long long Area(const QRect& r) {
  return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

}  // namespace

QRect JuntoA(const QSize& marco, const QRect& ancla, const QRect& pantalla) {
  const int w = marco.width(), h = marco.height();
  const QPoint candidatos[] = {
      {ancla.right() + 1, ancla.top()},   // derecha
      {ancla.left() - w, ancla.top()},    // izquierda
      {ancla.left(), ancla.bottom() + 1}, // debajo
      {ancla.left(), ancla.top() - h},    // encima
  };
  QRect mejor;
  long long menor = -1;
  for (const QPoint& c : candidatos) {
    const QRect r(Meter(c.x(), w, pantalla.left(), pantalla.right() + 1),
                  Meter(c.y(), h, pantalla.top(), pantalla.bottom() + 1), w, h);
    const long long tapado = Area(r.intersected(ancla));
    if (menor < 0 || tapado < menor) {
      menor = tapado;
      mejor = r;
    }
  }
  return mejor;
}

}  // namespace ejes
