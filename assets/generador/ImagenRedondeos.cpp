// Dibujo explicativo de los radios de redondeo: en un cambio de sección del eje y en un
// cambio de diámetro del hueco.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Flecha.h"
#include "Generador.h"

namespace ejes::generador {

namespace {

constexpr int ANCHO = 736;
constexpr int ALTO = 368;
constexpr double R = 40;  // radio dibujado, en píxeles

const QColor COLOR_PIEZA(205, 215, 235);
const QColor COLOR_COTA(200, 0, 0);

void Pieza(QPainter& p, const QPainterPath& camino) {
  p.setPen(Qt::NoPen);
  p.setBrush(COLOR_PIEZA);
  p.drawPath(camino);
  p.setBrush(QBrush(QColor(120, 130, 160), Qt::BDiagPattern));
  p.drawPath(camino);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 2.5));
  p.drawPath(camino);
}

// Cota del radio desde el centro del arco hasta el arco, en la dirección del ángulo dado
// (grados, antihorario en pantalla).
void CotaRadio(QPainter& p, QPointF centro, double grados, QPointF posTexto) {
  const double a = grados * 3.14159265358979 / 180.0;
  QPointF enArco = centro + QPointF(R * std::cos(a), -R * std::sin(a));
  p.setPen(QPen(COLOR_COTA, 1.5));
  p.setBrush(COLOR_COTA);
  Flecha(p, centro, enArco, 10, 0.4);
  p.drawLine(centro - QPointF(4, 0), centro + QPointF(4, 0));
  p.drawLine(centro - QPointF(0, 4), centro + QPointF(0, 4));
  p.setBrush(Qt::NoBrush);
  QFont f("Serif", 22);
  f.setItalic(true);
  f.setBold(true);
  p.setFont(f);
  p.drawText(posTexto, "r");
}

// Arista viva que el redondeo sustituye, en trazo fino discontinuo.
void AristaViva(QPainter& p, QPointF a, QPointF esquina, QPointF b) {
  p.setPen(QPen(QColor(90, 90, 90), 1.2, Qt::DashLine));
  p.drawLine(a, esquina);
  p.drawLine(esquina, b);
}

void Eje(QPainter& p, double x1, double x2, double y) {
  p.setPen(QPen(Qt::black, 1.2, Qt::DashDotLine));
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

void Titulo(QPainter& p, double x, const QString& texto) {
  QFont f("Sans", 19);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRectF(x, 4, ANCHO / 2.0, 40), Qt::AlignHCenter | Qt::AlignVCenter, texto);
}

void Nota(QPainter& p, QRectF caja, const QString& texto) {
  p.setFont(QFont("Sans", 14));
  p.setPen(Qt::black);
  p.drawText(caja, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, texto);
}

// Mitad superior de un eje con un escalón: sección pequeña a la izquierda y grande a la
// derecha; el redondeo está en el rincón del escalón.
void Exterior(QPainter& p) {
  const double x0 = 30, xs = 200, x1 = 338, ejeY = 290, ySup1 = 200, ySup2 = 110;
  QPainterPath c;
  c.moveTo(x0, ejeY);
  c.lineTo(x0, ySup1);
  c.lineTo(xs - R, ySup1);
  c.arcTo(QRectF(xs - 2 * R, ySup1 - 2 * R, 2 * R, 2 * R), 270, 90);
  c.lineTo(xs, ySup2);
  c.lineTo(x1, ySup2);
  c.lineTo(x1, ejeY);
  c.closeSubpath();
  Pieza(p, c);
  AristaViva(p, QPointF(xs - R, ySup1), QPointF(xs, ySup1), QPointF(xs, ySup1 - R));
  CotaRadio(p, QPointF(xs - R, ySup1 - R), 315, QPointF(xs - R + 22, ySup1 - R + 12));
  Eje(p, 15, ANCHO / 2.0 - 15, ejeY);
  Titulo(p, 0, "Escalón del eje");
  Nota(p, QRectF(10, 300, ANCHO / 2.0 - 20, 60),
       "r \u2264 escalón y r \u2264 longitud de la sección siguiente");
}

// Mitad superior de un eje hueco cortado: el hueco se estrecha y el redondeo está en el
// rincón del material.
void Interior(QPainter& p) {
  const double dx = ANCHO / 2.0;
  const double x0 = dx + 30, xs = dx + 200, x1 = dx + 338, ySup = 80, yHueco1 = 150,
               yHueco2 = 220, ejeY = 290;
  QPainterPath c;
  c.moveTo(x0, ySup);
  c.lineTo(x1, ySup);
  c.lineTo(x1, yHueco2);
  c.lineTo(xs, yHueco2);
  c.lineTo(xs, yHueco1 + R);
  c.arcTo(QRectF(xs - 2 * R, yHueco1, 2 * R, 2 * R), 0, 90);
  c.lineTo(x0, yHueco1);
  c.closeSubpath();
  Pieza(p, c);
  AristaViva(p, QPointF(xs - R, yHueco1), QPointF(xs, yHueco1), QPointF(xs, yHueco1 + R));
  CotaRadio(p, QPointF(xs - R, yHueco1 + R), 45, QPointF(xs - R + 6, yHueco1 + R + 30));
  p.setFont(QFont("Sans", 14));
  p.setPen(QColor(60, 60, 60));
  p.drawText(QRectF(x0, yHueco1 + 10, 140, 40), Qt::AlignLeft, "hueco");
  Eje(p, dx + 15, ANCHO - 15, ejeY);
  Titulo(p, dx, "Escalón del hueco");
  Nota(p, QRectF(dx + 10, 300, ANCHO / 2.0 - 20, 60),
       "si r pasa del escalón o de la longitud del hueco siguiente, se rebaja");
}

bool ImagenRedondeos(const EntornoGenerador& e) {
  QImage img(ANCHO, ALTO, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  Exterior(p);
  Interior(p);
  p.setPen(QPen(QColor(150, 150, 150), 1));
  p.drawLine(QPointF(ANCHO / 2.0, 10), QPointF(ANCHO / 2.0, ALTO - 10));
  p.end();
  return GuardarImagen(e, "Redondeos.jpg", img);
}

}  // namespace

EJES_RECURSO("Redondeos.jpg", 10, ImagenRedondeos);

}  // namespace ejes::generador
