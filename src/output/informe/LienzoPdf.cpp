/*
 * Records drawing primitives and replays them later as vector strokes. The Hacer methods turn user
 * coordinates into strip units at once and store them with the style, width and colour in force at
 * that moment, so later changes of scale or pen do not alter what is already recorded. Pintar goes
 * through the list in order, which lets background-coloured strokes cover earlier ones. It does
 * not empty the list, so the same drawing can be painted again.
 */
#include "output/informe/LienzoPdf.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

namespace ejes {

namespace {
constexpr double PI_QT = 3.14159265358979323846;
// A free function because the result is needed to build LienzoBase, before letra_ and dispositivo_
// are initialised.
int AltoLinea(const QFont& letra, QPaintDevice* d) {
  return static_cast<int>(std::lround(QFontMetricsF(letra, d).height()));
}
}  // namespace

// The device is kept as a plain pointer and not owned: it must outlive the calls that measure
// text.
LienzoPdf::LienzoPdf(int anchoPx, int altoPx, const QFont& letra, QPaintDevice* dispositivo,
                     double trazo)
    : LienzoBase(anchoPx, altoPx, AltoLinea(letra, dispositivo)),
      letra_(letra),
      dispositivo_(dispositivo),
      trazo_(trazo) {}

// Measures in device units and divides by the scale, without its sign since an axis may be
// inverted. A text 240 units wide at a scale of -4 measures 60 user units.
double LienzoPdf::AnchoTexto(const std::string& texto) const {
  return QFontMetricsF(letra_, dispositivo_).horizontalAdvance(QString::fromStdString(texto)) /
         std::fabs(EscalaX());
}

double LienzoPdf::AltoTexto() const {
  return QFontMetricsF(letra_, dispositivo_).height() / std::fabs(EscalaY());
}

LienzoPdf::Trazo LienzoPdf::Nuevo(Tipo tipo, QPointF a, QPointF b) {
  Trazo t;
  t.tipo = tipo;
  t.a = a;
  t.b = b;
  return t;
}

// The background and text colours become paper and ink. The others carry red in the low byte, then
// green, then blue: 0x0080FF gives red 255, green 128, blue 0.
QColor LienzoPdf::ColorQt(Color c) const {
  if (c == COLOR_FONDO) return Qt::white;  // el papel
  if (c == COLOR_TEXTO) return Qt::black;
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

QPointF LienzoPdf::Punto(double x, double y) const {
  const PuntoPx p = APixel(x, y);
  return {p.x, p.y};
}

QPen LienzoPdf::Pluma(const Trazo& t) const {
  QPen p(ColorQt(t.color));
  p.setWidthF(trazo_ * t.ancho);
  switch (t.estilo) {
    case ESTILO_DISCONTINUO: p.setStyle(Qt::DashLine); break;
    case 2: p.setStyle(Qt::DotLine); break;
    case ESTILO_PUNTO_RAYA: p.setStyle(Qt::DashDotLine); break;
    case 4: p.setStyle(Qt::DashDotDotLine); break;
    case 5: p.setStyle(Qt::NoPen); break;
    default: p.setStyle(Qt::SolidLine); break;
  }
  // Comes after the switch because it overrides the style chosen there, even NoPen. A stroke of
  // width 1 is erased with one of width 2. The default square cap of QPen would reach half a width
  // beyond each end.
  if (t.color == COLOR_FONDO) {
    // Borrar: trazo continuo algo más ancho, sin remate que muerda lo que toca.
    p.setStyle(Qt::SolidLine);
    p.setWidthF(trazo_ * (t.ancho + 1));
    p.setCapStyle(Qt::FlatCap);
  }
  return p;
}

void LienzoPdf::HacerLinea(double x1, double y1, double x2, double y2, Color color) {
  Trazo t = Nuevo(Tipo::Linea, Punto(x1, y1), Punto(x2, y2));
  // Una línea de fondo sin longitud sólo mueve la posición actual.
  if (color == COLOR_FONDO && std::hypot(t.b.x() - t.a.x(), t.b.y() - t.a.y()) < trazo_) return;
  t.estilo = DrawStyle();
  t.ancho = DrawWidth();
  t.color = color;
  trazos_.push_back(t);
}

void LienzoPdf::HacerCaja(double x1, double y1, double x2, double y2, Color color) {
  Trazo t = Nuevo(Tipo::Caja, Punto(x1, y1), Punto(x2, y2));
  t.estilo = DrawStyle();
  t.ancho = DrawWidth();
  t.color = color;
  trazos_.push_back(t);
}

void LienzoPdf::HacerArco(double x, double y, double r, Color color, double inicio, double fin,
                          bool completo) {
  Trazo t = Nuevo(completo ? Tipo::Circulo : Tipo::Arco, Punto(x, y), QPointF());
  // The radius uses the horizontal scale only, so circles stay round when the two scales differ.
  t.r = std::fabs(r * EscalaX());
  // The sweep is brought into the range above 0 and up to one full turn. From 3π/2 to π/2 the
  // difference is -π, which becomes π, that is 180 degrees; equal angles give a whole turn.
  double barrido = fin - inicio;
  while (barrido <= 0) barrido += 2 * PI_QT;
  while (barrido > 2 * PI_QT) barrido -= 2 * PI_QT;
  t.inicio = inicio * 180 / PI_QT;
  t.barrido = barrido * 180 / PI_QT;
  t.estilo = DrawStyle();
  t.ancho = DrawWidth();
  t.color = color;
  trazos_.push_back(t);
}

void LienzoPdf::HacerTexto(double x, double y, const std::string& texto, Color color) {
  Trazo t = Nuevo(Tipo::Texto, Punto(x, y), QPointF());
  t.texto = QString::fromStdString(texto);
  t.color = color;
  trazos_.push_back(t);
}

void LienzoPdf::TextoCentrado(double x, double y, const std::string& texto, bool vertical,
                              Color color) {
  // A coordinate that is not finite has no place on the strip, so the text is left out.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  Trazo t = Nuevo(Tipo::TextoCentrado, Punto(x, y), QPointF());
  t.texto = QString::fromStdString(texto);
  t.color = color;
  t.vertical = vertical;
  trazos_.push_back(t);
}

void LienzoPdf::PuntaCota(double x, double y, double dx, double dy) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  // Dirección en el dispositivo (la escala vertical puede invertir y).
  const QPointF a = Punto(x, y), b = Punto(x + dx, y + dy);
  // Only the direction from a to b matters; Pintar normalises its length.
  Trazo t = Nuevo(Tipo::Punta, a, b);
  t.color = ForeColor();
  trazos_.push_back(t);
}

void LienzoPdf::Pintar(QPainter& p, QPointF o) const {
  p.save();
  p.translate(o);
  // Set after the translation, so the rectangle is in strip coordinates and nothing spills onto
  // the rest of the page. The restore at the end undoes both.
  p.setClipRect(QRectF(0, 0, AnchoPx(), AltoPx()));
  p.setFont(letra_);
  const QFontMetricsF fm(letra_, p.device());
  for (const Trazo& t : trazos_) {
    switch (t.tipo) {
      case Tipo::Linea:
        p.setPen(Pluma(t));
        p.drawLine(t.a, t.b);
        break;
      case Tipo::Caja:
        p.setPen(Pluma(t));
        p.setBrush(Qt::NoBrush);
        // Normalised because an inverted vertical scale can swap the corners.
        p.drawRect(QRectF(t.a, t.b).normalized());
        break;
      case Tipo::Circulo:
      case Tipo::Arco: {
        p.setPen(Pluma(t));
        p.setBrush(Qt::NoBrush);
        const QRectF caja(t.a.x() - t.r, t.a.y() - t.r, 2 * t.r, 2 * t.r);
        if (t.tipo == Tipo::Circulo) {
          p.drawEllipse(caja);
        } else {
          QPainterPath camino;
          // Without this move, arcTo would join the path's starting point to the arc with a
          // straight line.
          camino.arcMoveTo(caja, t.inicio);
          camino.arcTo(caja, t.inicio, t.barrido);
          p.drawPath(camino);
        }
        break;
      }
      case Tipo::Texto:
        p.setPen(ColorQt(t.color));
        // The recorded point is the top of the text, while drawText expects the baseline, hence
        // the ascent.
        p.drawText(QPointF(t.a.x(), t.a.y() + fm.ascent()), t.texto);
        break;
      case Tipo::TextoCentrado: {
        p.setPen(ColorQt(t.color));
        const double ancho = fm.horizontalAdvance(t.texto);
        p.save();
        p.translate(t.a);
        if (t.vertical) p.rotate(-90);
        // Centred along the writing direction only: the baseline is raised so that the letters
        // stay clear of a line through the point. With a width of 200, a descent of 20 and a
        // trazo_ of 10 it starts at (-100, -30). When rotated, the text reads upwards and sits to
        // the left of the point.
        p.drawText(QPointF(-ancho / 2, -fm.descent() - trazo_), t.texto);
        p.restore();
        break;
      }
      case Tipo::Punta: {
        // Triángulo relleno de 3 trazos de ancho y 10 de largo.
        QPointF d = t.b - t.a;
        const double n = std::hypot(d.x(), d.y());
        // With no length there is no direction, and the division below would be by zero.
        if (n == 0) break;
        d /= n;
        const QPointF normal(-d.y(), d.x());
        // With trazo_ at 10 the head is 100 long and 36 wide at its base, 18 to each side of the
        // axis.
        const double largo = 10 * trazo_, medio = 1.8 * trazo_;
        const QPointF base = t.a - d * largo;
        const QPointF tri[] = {t.a, base + normal * medio, base - normal * medio};
        p.setPen(Qt::NoPen);
        p.setBrush(ColorQt(t.color));
        p.drawPolygon(tri, 3);
        p.setBrush(Qt::NoBrush);
        break;
      }
    }
  }
  p.restore();
}

}  // namespace ejes
