/*
 * Paints three fixed explanatory pictures, each on a new pixmap of the requested size. Main
 * positions are fractions of the width and height, while arrows, gaps and text offsets are fixed
 * pixels. The public functions take a white canvas, open a painter on it and pass that painter to
 * the local helpers. The helpers change its pen and brush without restoring them, so the order of
 * calls matters.
 */
#include "ui/EsquemasChavetero.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ejes {

namespace {

const QColor TINTA(20, 20, 20);
const QColor COTA(0, 0, 160);
const QColor RELLENO(225, 225, 225);

// A null, negative or empty size becomes 1×1, because a painter cannot open on a null pixmap;
// QSize(0, 50) gives one white pixel.
QPixmap Lienzo(QSize tam) {
  QPixmap p(tam.isValid() && !tam.isEmpty() ? tam : QSize(1, 1));
  p.fill(Qt::white);
  return p;
}

// Flecha de cota entre dos puntos con el texto en medio.
void Cota(QPainter& p, QPointF a, QPointF b, const QString& texto, QPointF desplazamiento = {}) {
  p.setPen(QPen(COTA, 1));
  p.drawLine(a, b);
  QLineF l(a, b);
  // Pixel y grows downwards and atan2 takes it as it is. From (0,0) to (10,0) ang is 0: the wings
  // at a lie at (5.4, ±2.6). At b half a turn is added and they lie at (4.6, ±2.6), so both tips
  // touch the ends.
  const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
  const double t = 6, w = 0.45;
  for (int extremo = 0; extremo < 2; ++extremo) {
    QPointF v = extremo ? b : a;
    double s = extremo ? ang + M_PI : ang;
    QPolygonF punta;
    punta << v << v + QPointF(t * std::cos(s + w), t * std::sin(s + w))
          << v + QPointF(t * std::cos(s - w), t * std::sin(s - w));
    p.setBrush(COTA);
    p.drawPolygon(punta);
  }
  p.setBrush(Qt::NoBrush);
  QPointF m = l.center() + desplazamiento;
  QFontMetricsF fm(p.font());
  QRectF caja = fm.boundingRect(texto);
  caja.moveCenter(m);
  // The white patch cuts the line behind the text, so it must come after the line and before the
  // text.
  p.fillRect(caja.adjusted(-2, 0, 2, 0), Qt::white);
  p.setPen(COTA);
  p.drawText(caja, Qt::AlignCenter, texto);
}

void Trazos(QPainter& p, double ancho = 1.5) {
  p.setPen(QPen(TINTA, ancho));
  p.setBrush(Qt::NoBrush);
}

// Sección del eje con el chavetero en la parte de arriba: círculo de diámetro 2·r.
void SeccionEje(QPainter& p, QPointF c, double r, double b, double t, bool cotas) {
  QPainterPath circulo;
  circulo.addEllipse(c, r, r);
  QPainterPath ranura;
  // With c.y 100, r 50 and t 16 the top of the shaft is at 50 and the slot floor at 66, because y
  // grows downwards.
  const double yFondo = c.y() - r + t;
  // Starts 2 px above the shaft and is 2 px taller, so the cut goes clear through the rim while
  // its floor stays at yFondo.
  ranura.addRect(QRectF(c.x() - b / 2, c.y() - r - 2, b, t + 2));
  p.setPen(Qt::NoPen);
  p.setBrush(RELLENO);
  p.drawPath(circulo.subtracted(ranura));
  Trazos(p);
  p.drawPath(circulo.subtracted(ranura));
  if (!cotas) return;
  // The font goes first because Cota measures its white patch with the painter's current font.
  p.setFont(QFont(p.font().family(), 9));
  // b sobre el eje
  Cota(p, {c.x() - b / 2, c.y() - r - 14}, {c.x() + b / 2, c.y() - r - 14}, "B");
  p.setPen(QPen(COTA, 1, Qt::DotLine));
  p.drawLine(QPointF(c.x() - b / 2, c.y() - r - 18), QPointF(c.x() - b / 2, yFondo));
  p.drawLine(QPointF(c.x() + b / 2, c.y() - r - 18), QPointF(c.x() + b / 2, yFondo));
  // t a la derecha
  const double xT = c.x() + b / 2 + 9;
  p.drawLine(QPointF(c.x() + b / 2, yFondo), QPointF(xT + 3, yFondo));
  p.drawLine(QPointF(c.x() + b / 2, c.y() - r), QPointF(xT + 3, c.y() - r));
  Cota(p, {xT, c.y() - r}, {xT, yFondo}, "T", {8, 0});
  // R1 en la esquina del fondo
  p.setPen(QPen(COTA, 1));
  QPointF esquina(c.x() + b / 2, yFondo);
  const QPointF etiqueta = esquina + QPointF(0.3 * r, 0.45 * r);
  p.drawLine(esquina, etiqueta);
  p.drawText(etiqueta + QPointF(-2, 12), "R1");
}

}  // namespace

QPixmap DibujoChavetero(QSize tam) {
  QPixmap pix = Lienzo(tam);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing, true);
  const double W = pix.width(), H = pix.height();
  // Vista superior de un tramo de eje con su ranura.
  const double x0 = W * 0.05, x1 = W * 0.58, yc = H * 0.55, r = std::min(H * 0.26, W * 0.14);
  p.setBrush(RELLENO);
  Trazos(p);
  p.drawRect(QRectF(x0, yc - r, x1 - x0, 2 * r));
  p.setPen(QPen(TINTA, 1, Qt::DashDotLine));
  p.drawLine(QPointF(x0 - 8, yc), QPointF(x1 + 8, yc));
  // With W 400 the shaft runs from 20 to 232 and the slot from 83.6 to 200.2.
  const double xa = x0 + (x1 - x0) * 0.3, xb = x0 + (x1 - x0) * 0.85, b = r * 0.7;
  QPainterPath ranura;
  // A corner radius of half the width turns both slot ends into semicircles.
  ranura.addRoundedRect(QRectF(xa, yc - b / 2, xb - xa, b), b / 2, b / 2);
  p.setBrush(Qt::white);
  Trazos(p);
  p.drawPath(ranura);
  p.setFont(QFont(p.font().family(), 9));
  Cota(p, {x0, yc - r - 22}, {xa, yc - r - 22}, "X");
  Cota(p, {xa, yc + r + 20}, {xb, yc + r + 20}, "L");
  p.setPen(QPen(COTA, 1, Qt::DotLine));
  p.drawLine(QPointF(x0, yc - r), QPointF(x0, yc - r - 28));
  p.drawLine(QPointF(xa, yc - b / 2), QPointF(xa, yc - r - 28));
  p.drawLine(QPointF(xa, yc), QPointF(xa, yc + r + 26));
  p.drawLine(QPointF(xb, yc), QPointF(xb, yc + r + 26));
  Cota(p, {xb + 14, yc - b / 2}, {xb + 14, yc + b / 2}, "B", {10, 0});
  // Sección transversal a la derecha.
  const double rs = std::min(W * 0.12, H * 0.28);
  SeccionEje(p, {W * 0.8, yc + 4}, rs, rs * 0.5, rs * 0.32, true);
  p.setPen(TINTA);
  p.setFont(QFont(p.font().family(), 8));
  p.drawText(QRectF(4, 2, W - 8, 16), Qt::AlignLeft, "Medidas del chavetero (mm)");
  return pix;
}

QPixmap DibujoSeccionChavetero(QSize tam) {
  QPixmap pix = Lienzo(tam);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing, true);
  const double W = pix.width(), H = pix.height();
  const double r = std::min(W * 0.22, H * 0.15);
  // Leaves room above the shaft: its top falls at y 48, the B dimension at 34, and the dotted
  // lines start at 30.
  QPointF c(W * 0.45, 34 + r + 14);
  SeccionEje(p, c, r, r * 0.5, r * 0.32, true);
  Cota(p, {c.x() - r, c.y() + r + 14}, {c.x() + r, c.y() + r + 14}, "d");
  p.setPen(TINTA);
  p.setFont(QFont(p.font().family(), 8));
  const QString texto = QStringLiteral(
      "d: diámetro de la sección\nB: anchura\nT: profundidad en el eje\n"
      "R1: radio del fondo\nL: longitud del chavetero\n"
      "Fila: la del intervalo que contiene d.");
  // The text takes what is left below: in a 300×300 picture r is 45, c.y 93, y0 168 and the height
  // 128.
  const double y0 = c.y() + r + 30;
  p.drawText(QRectF(8, y0, W - 16, H - y0 - 4), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
             texto);
  return pix;
}

QPixmap DibujoRatios(QSize tam) {
  QPixmap pix = Lienzo(tam);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing, true);
  const double W = pix.width(), H = pix.height();
  const QRectF g(W * 0.16, H * 0.12, W * 0.76, H * 0.42);
  Trazos(p, 1);
  p.drawLine(g.bottomLeft(), g.topLeft());
  p.drawLine(g.bottomLeft(), g.bottomRight());
  p.setFont(QFont(p.font().family(), 8));
  p.drawText(QPointF(g.left() - 34, g.top() + 4), "1");
  p.drawText(QPointF(4, g.top() - 8), "S / Su");
  p.drawText(QPointF(g.right() - 60, g.bottom() + 16), "ciclos (log)");
  p.drawText(QPointF(g.left() - 6, g.bottom() + 16), "10⁰");
  // The knee sits at fixed fractions of the axes and comes from no material: 60% down from the top
  // means 0.4 of the axis height.
  const double xn = g.left() + g.width() * 0.6, yr = g.top() + g.height() * 0.6;
  p.setPen(QPen(QColor(200, 0, 0), 2));
  p.drawLine(QPointF(g.left(), g.top()), QPointF(xn, yr));
  p.drawLine(QPointF(xn, yr), QPointF(g.right(), yr));
  p.setPen(QPen(COTA, 1, Qt::DotLine));
  p.drawLine(QPointF(xn, yr), QPointF(xn, g.bottom()));
  p.drawLine(QPointF(xn, yr), QPointF(g.left(), yr));
  p.setPen(COTA);
  p.drawText(QPointF(xn - 16, g.bottom() + 16), "10ⁿ");
  p.drawText(QPointF(g.left() - 40, yr + 4), "ratio");
  p.setPen(TINTA);
  p.drawText(QRectF(8, g.bottom() + 26, W - 16, H - g.bottom() - 28), Qt::TextWordWrap,
             QStringLiteral("Ratio de fatiga = límite de fatiga / tensión de rotura.\n"
                            "n = \"Log Ciclos\": ciclos del límite de fatiga (log)."));
  return pix;
}

}  // namespace ejes
