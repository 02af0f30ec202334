/*
 * Draws a line and a filled triangular head, whose rear corners lie back from the tip at the
 * line's angle plus and minus the half-angle.
 */
#include "Flecha.h"

#include <QPolygonF>
#include <cmath>

namespace ejes::generador {

void Flecha(QPainter& p, QPointF desde, QPointF hasta, double largo, double abertura) {
  p.drawLine(desde, hasta);
  const double a = std::atan2(hasta.y() - desde.y(), hasta.x() - desde.x());
  QPolygonF punta;
  punta << hasta << hasta - QPointF(largo * std::cos(a - abertura), largo * std::sin(a - abertura))
        << hasta - QPointF(largo * std::cos(a + abertura), largo * std::sin(a + abertura));
  // The brush stays changed in the caller's painter.
  p.setBrush(p.pen().color());
  p.drawPolygon(punta);
}

}  // namespace ejes::generador
