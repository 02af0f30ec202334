// Icono del programa para el menú de aplicaciones: un eje escalonado con su chavetero y dos
// apoyos sobre fondo azul, dibujado a cada tamaño (no escalado de uno mayor).
#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include "Generador.h"

namespace ejes::generador {

namespace {

QImage DibujarIcono(int lado) {
  QImage img(lado, lado, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(lado / 64.0, lado / 64.0);  // se dibuja en una rejilla de 64 × 64
  // Fondo: el azul de las pantallas del programa.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 192));
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  // Eje escalonado: (inicio, fin, diámetro) de cada sección.
  const struct {
    double x0, x1, d;
  } tramos[] = {{8, 18, 12}, {18, 30, 18}, {30, 46, 24}, {46, 56, 14}};
  QPainterPath eje;
  for (const auto& t : tramos) eje.addRect(QRectF(t.x0, 30 - t.d / 2, t.x1 - t.x0, t.d));
  eje = eje.simplified();
  QLinearGradient luz(0, 18, 0, 42);
  luz.setColorAt(0, QColor(235, 238, 245));
  luz.setColorAt(0.45, QColor(170, 178, 192));
  luz.setColorAt(1, QColor(105, 112, 128));
  p.setBrush(luz);
  p.setPen(QPen(QColor(20, 20, 40), 1.2));
  p.drawPath(eje);
  // Chavetero en la sección mayor.
  p.setBrush(QColor(60, 64, 80));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(33, 27, 10, 4), 2, 2);
  // Eje de simetría en punto y raya.
  p.setPen(QPen(QColor(255, 210, 0), 1, Qt::DashDotLine));
  p.drawLine(QPointF(5, 30), QPointF(59, 30));
  // Apoyos: triángulos bajo las secciones extremas.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 210, 0));
  for (double x : {13.0, 51.0}) {
    const QPointF tri[] = {{x, 38.5}, {x - 5, 48}, {x + 5, 48}};
    p.drawPolygon(tri, 3);
  }
  p.end();
  return img;
}

bool GenerarIcono(const EntornoGenerador& e) {
  QDir().mkpath(e.salida + "/Icono");
  bool bien = true;
  for (int lado : {48, 256})
    bien = DibujarIcono(lado).save(e.salida + QStringLiteral("/Icono/ejes-%1.png").arg(lado)) && bien;
  return bien;
}

}  // namespace

EJES_RECURSO("Icono", 10, GenerarIcono);

}  // namespace ejes::generador
