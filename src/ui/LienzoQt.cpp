/*
 * Draws on an image kept in memory and shows it as a disabled widget. The Hacer methods convert
 * their coordinates with APixel, open a short-lived painter on imagen_ and ask for a repaint.
 * paintEvent just copies the image, so the drawing survives repaints and can be read through
 * Imagen() without the widget being shown.
 */
#include "ui/LienzoQt.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace ejes {

// QWidget is built before LienzoBase, so font() can already be used to give the base its text
// height.
LienzoQt::LienzoQt(QWidget* padre, const QString& nombre, int anchoPx, int altoPx)
    : QWidget(padre), LienzoBase(anchoPx, altoPx, QFontMetrics(font()).height()) {
  setObjectName(nombre);
  setFixedSize(anchoPx, altoPx);
  setEnabled(false);  // no recibe entradas
  // A new QImage has undefined pixels, hence the fill that follows.
  imagen_ = QImage(anchoPx, altoPx, QImage::Format_RGB32);
  imagen_.fill(ColorQt(COLOR_FONDO));
}

// Two values stand for palette colours, read from the Active group because this widget is disabled
// and would otherwise get the greyed ones. The rest carry red in the low byte: 0xC00000 gives blue
// 192.
QColor LienzoQt::ColorQt(Color c) const {
  if (c == COLOR_FONDO) return palette().color(QPalette::Active, QPalette::Button);
  if (c == COLOR_TEXTO) return palette().color(QPalette::Active, QPalette::ButtonText);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

QPen LienzoQt::Pluma(Color color) const {
  QPen p(ColorQt(color));
  p.setWidth(DrawWidth());
  switch (DrawStyle()) {
    case 1: p.setStyle(Qt::DashLine); break;
    case 2: p.setStyle(Qt::DotLine); break;
    case 3: p.setStyle(Qt::DashDotLine); break;
    case 4: p.setStyle(Qt::DashDotDotLine); break;
    case 5: p.setStyle(Qt::NoPen); break;
    default: p.setStyle(Qt::SolidLine); break;
  }
  return p;
}

void LienzoQt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, imagen_);
}

void LienzoQt::HacerCls() {
  // The palette is read at this moment, so a new palette shows in the background from the next
  // clear.
  imagen_.fill(ColorQt(COLOR_FONDO));
  update();
}

void LienzoQt::HacerLinea(double x1, double y1, double x2, double y2, Color color) {
  QPainter p(&imagen_);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Pluma(color));
  PuntoPx a = APixel(x1, y1), b = APixel(x2, y2);
  if (color == COLOR_FONDO) {
    // Al borrar, como en las superficies de mapa de bits clásicas, la línea no pinta su
    // último píxel ni se alarga con el remate: así no muerde la línea a la que llega, y
    // una línea de longitud cero (la que sólo mueve la posición actual) no pinta nada.
    // Un píxel más gruesa, para tapar también el borde suavizado de lo que borra.
    const double lx = b.x - a.x, ly = b.y - a.y, largo = std::hypot(lx, ly);
    if (largo <= 1.0) return;
    // An erasing line from (0,0) to (10,0) ends at (9,0); the check above also avoids dividing by
    // zero.
    b = {b.x - lx / largo, b.y - ly / largo};
    QPen pluma = p.pen();
    pluma.setCapStyle(Qt::FlatCap);
    pluma.setWidth(DrawWidth() + 1);
    p.setPen(pluma);
  }
  p.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
  update();
}

void LienzoQt::HacerCaja(double x1, double y1, double x2, double y2, Color color) {
  QPainter p(&imagen_);
  p.setPen(Pluma(color));
  PuntoPx a = APixel(x1, y1), b = APixel(x2, y2);
  // The corners may come in any order and the scale may flip an axis, so the rectangle is
  // normalized.
  p.drawRect(QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized());
  update();
}

void LienzoQt::HacerArco(double x, double y, double r, Color color, double inicio, double fin,
                         bool completo) {
  QPainter p(&imagen_);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Pluma(color));
  PuntoPx c = APixel(x, y);
  // The radius uses the X scale for both directions, so the circle stays round; fabs covers a
  // negative scale.
  double rp = std::fabs(r * EscalaX());
  QRectF caja(c.x - rp, c.y - rp, 2 * rp, 2 * rp);
  if (completo) {
    p.drawEllipse(caja);
  } else {
    const double dosPi = 2 * 3.14159265358979323846;
    // The sweep is brought into (0, 2π], so equal ends give a full turn. From 3π/2 to π/2 it is
    // -π, then π, which drawArc receives as 2880 sixteenths of a degree.
    double barrido = fin - inicio;
    while (barrido <= 0) barrido += dosPi;
    while (barrido > dosPi) barrido -= dosPi;
    auto dieciseisavos = [](double rad) {
      return static_cast<int>(std::lround(rad * 180.0 / 3.14159265358979323846 * 16.0));
    };
    p.drawArc(caja, dieciseisavos(inicio), dieciseisavos(barrido));
  }
  update();
}

double LienzoQt::AnchoTextoPx(const std::string& texto) const {
  return QFontMetricsF(font()).horizontalAdvance(QString::fromStdString(texto));
}

void LienzoQt::HacerTexto(double x, double y, const std::string& texto, Color color) {
  QPainter p(&imagen_);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(ColorQt(color));
  p.setFont(font());
  PuntoPx a = APixel(x, y);
  QFontMetrics fm(font());
  // The given point is the top of the text, but drawText wants the baseline, so the ascent is
  // added.
  p.drawText(QPointF(a.x, a.y + fm.ascent()), QString::fromStdString(texto));
  update();
}

}  // namespace ejes
