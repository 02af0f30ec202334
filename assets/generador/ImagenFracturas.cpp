// Decoración de la pantalla de fatiga: superficies de rotura por fatiga de dos ejes, con las
// líneas de playa que avanzan desde el origen de la grieta y la zona de rotura final.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

#include "Generador.h"

namespace ejes::generador {

namespace {

// Sección rota de radio R centrada en c; la grieta nace en el ángulo "origen" (grados,
// en sentido de la pantalla) y la rotura final ocupa la fracción "final" del diámetro.
void Fractura(QPainter& p, QPointF c, double R, double origen, double final, quint32 semilla) {
  const double a = origen * M_PI / 180;
  const QPointF o(c.x() + R * std::cos(a), c.y() + R * std::sin(a));
  QPainterPath seccion;
  seccion.addEllipse(c, R, R);

  // Superficie lisa de la grieta, gris acero.
  QRadialGradient g(o, 2 * R);
  g.setColorAt(0.0, QColor(178, 176, 168));
  g.setColorAt(1.0, QColor(120, 118, 112));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(seccion);

  // Líneas de playa: arcos centrados en el origen, recortados a la sección.
  p.save();
  p.setClipPath(seccion);
  const double alcance = 2 * R * (1 - final);
  for (int k = 1; k <= 9; ++k) {
    const double r = alcance * k / 9.0;
    p.setPen(QPen(QColor(96, 92, 84, 140 + 10 * (k % 3)), k % 3 == 0 ? 1.6 : 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, r, r);
  }
  // Zona de rotura final, rugosa y más oscura.
  QPainterPath resto;
  resto.addEllipse(o, alcance, alcance);
  const QPainterPath final_ = seccion.subtracted(resto);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(84, 80, 74));
  p.drawPath(final_);
  QRandomGenerator azar(semilla);
  const QRectF caja = final_.boundingRect();
  for (int i = 0; i < 500; ++i) {
    const QPointF q(caja.left() + azar.generateDouble() * caja.width(),
                    caja.top() + azar.generateDouble() * caja.height());
    if (!final_.contains(q)) continue;
    const int gris = 50 + azar.bounded(80);
    p.setBrush(QColor(gris, gris - 4, gris - 10));
    p.drawEllipse(q, 0.9, 0.9);
  }
  // Marcas radiales desde el origen.
  p.setPen(QPen(QColor(70, 66, 60, 90), 0.8));
  for (int k = -4; k <= 4; ++k) {
    const double b = a + M_PI + k * 0.16;
    p.drawLine(o, QPointF(o.x() + alcance * std::cos(b), o.y() + alcance * std::sin(b)));
  }
  p.restore();

  // Borde de la sección y el origen de la grieta.
  p.setPen(QPen(QColor(40, 40, 44), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(seccion);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 40, 30));
  p.drawEllipse(o, 3, 3);
}

QImage Dibujar() {
  QImage im(348, 216, QImage::Format_RGB32);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient fondo(0, 0, 0, 216);
  fondo.setColorAt(0.0, QColor(30, 30, 34));
  fondo.setColorAt(1.0, QColor(70, 70, 76));
  p.fillRect(im.rect(), fondo);
  Fractura(p, QPointF(92, 108), 76, 200, 0.30, 7);
  Fractura(p, QPointF(262, 112), 66, -60, 0.45, 11);
  p.setPen(QColor(220, 220, 224));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  p.setFont(f);
  p.drawText(QRectF(0, 196, 348, 18), Qt::AlignCenter,
             QStringLiteral("Roturas por fatiga: líneas de playa y rotura final"));
  return im;
}

bool GenerarFracturas(const EntornoGenerador& e) { return GuardarImagen(e, "FracturasFatiga.jpg", Dibujar()); }

}  // namespace

EJES_RECURSO("FracturasFatiga.jpg", 10, GenerarFracturas);

}  // namespace ejes::generador
