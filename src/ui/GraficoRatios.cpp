#include "ui/GraficoRatios.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "fatigue/CurvasRatios.h"
#include "numeros/Numeros.h"

namespace ejes {

QImage GraficoRatios(const std::vector<Material>& materiales) {
  const std::vector<CurvaRatios> curvas = CurvasRatios(materiales);
  if (curvas.empty()) return {};
  double maxCiclos = 6;
  for (const CurvaRatios& c : curvas) maxCiclos = std::max(maxCiclos, c.logCiclos);
  double minRatio = 1;
  for (const CurvaRatios& c : curvas) minRatio = std::min(minRatio, c.ratio);
  const double yMin = std::max(0.01, std::floor(minRatio * 10 - 0.5) / 10);  // décimas
  const double xMax = std::ceil(maxCiclos) + 2;

  const int ancho = 560;
  const QRect g(78, 88, ancho - 78 - 26, 430);
  int lineasLeyenda = 0;
  for (const CurvaRatios& c : curvas) lineasLeyenda += 1 + static_cast<int>(c.nombres.size());
  const int alto = g.bottom() + 70 + lineasLeyenda * 22 + static_cast<int>(curvas.size()) * 8 + 110;

  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QString familia = QStringLiteral("Sans Serif");
  QFont titulo(familia, 15, QFont::Bold), normal(familia, 10), pequena(familia, 9);

  p.setFont(titulo);
  p.drawText(QRect(0, 14, ancho, 30), Qt::AlignCenter, QStringLiteral("Ratios de fatiga / ciclos"));
  p.setFont(pequena);
  p.drawText(QRect(24, 44, ancho - 48, 40), Qt::AlignCenter | Qt::TextWordWrap,
             QStringLiteral("S/Su frente al número de ciclos, en escalas logarítmicas, para los "
                            "materiales de la biblioteca."));

  auto X = [&](double logN) { return g.left() + g.width() * logN / xMax; };
  auto Y = [&](double s) {
    return g.bottom() - g.height() * (std::log10(s) - std::log10(yMin)) / (0 - std::log10(yMin));
  };
  // Rejilla.
  p.setFont(pequena);
  for (int k = 0; k <= static_cast<int>(xMax); ++k) {
    p.setPen(QPen(QColor(215, 215, 215), 1));
    p.drawLine(QPointF(X(k), g.top()), QPointF(X(k), g.bottom()));
    p.setPen(Qt::black);
    p.drawText(QRectF(X(k) - 20, g.bottom() + 4, 40, 18), Qt::AlignCenter, QStringLiteral("10^%1").arg(k));
  }
  for (int d = static_cast<int>(std::lround(yMin * 10)); d <= 10; ++d) {
    const double s = d / 10.0;
    p.setPen(QPen(QColor(215, 215, 215), 1));
    p.drawLine(QPointF(g.left(), Y(s)), QPointF(g.right(), Y(s)));
    p.setPen(Qt::black);
    p.drawText(QRectF(g.left() - 44, Y(s) - 9, 38, 18), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(FormatoCampo(static_cast<float>(s))));
  }
  p.setPen(QPen(Qt::black, 1.5));
  p.drawRect(g);
  p.setFont(normal);
  p.drawText(QRectF(g.left(), g.bottom() + 24, g.width(), 20), Qt::AlignCenter,
             QStringLiteral("Número de ciclos N"));
  p.save();
  p.translate(18, g.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-80, -10, 160, 20), Qt::AlignCenter, QStringLiteral("S / Su"));
  p.restore();

  const QColor colores[] = {QColor(200, 0, 0),   QColor(0, 90, 200),  QColor(0, 140, 60),
                            QColor(160, 0, 160), QColor(220, 120, 0), QColor(0, 150, 160),
                            QColor(90, 90, 90),  QColor(130, 80, 20)};
  for (size_t i = 0; i < curvas.size(); ++i) {
    const CurvaRatios& c = curvas[i];
    QColor color = colores[i % std::size(colores)];
    p.setPen(QPen(color, 2.2));
    p.drawLine(QPointF(X(0), Y(1)), QPointF(X(c.logCiclos), Y(c.ratio)));
    p.drawLine(QPointF(X(c.logCiclos), Y(c.ratio)), QPointF(X(xMax), Y(c.ratio)));
    p.setBrush(color);
    p.drawEllipse(QPointF(X(c.logCiclos), Y(c.ratio)), 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
  }

  // Leyenda.
  int y = g.bottom() + 62;
  for (size_t i = 0; i < curvas.size(); ++i) {
    const CurvaRatios& c = curvas[i];
    QColor color = colores[i % std::size(colores)];
    p.setPen(QPen(color, 3));
    p.drawLine(g.left(), y + 10, g.left() + 30, y + 10);
    p.setPen(Qt::black);
    p.setFont(QFont(familia, 10, QFont::Bold));
    p.drawText(QRect(g.left() + 40, y, g.width() - 40, 22), Qt::AlignVCenter,
               QStringLiteral("Ratio %1 a 10^%2 ciclos")
                   .arg(QString::fromStdString(FormatoCampo(static_cast<float>(c.ratio))),
                        QString::fromStdString(FormatoCampo(static_cast<float>(c.logCiclos)))));
    y += 22;
    p.setFont(pequena);
    for (const std::string& n : c.nombres) {
      p.drawText(QRect(g.left() + 54, y, g.width() - 54, 22), Qt::AlignVCenter,
                 QString::fromStdString(n));
      y += 22;
    }
    y += 8;
  }
  p.setFont(pequena);
  p.drawText(QRect(g.left(), y + 8, g.width(), 130), Qt::TextWordWrap,
             QStringLiteral("Ratio de fatiga: límite de fatiga dividido entre la tensión de "
                            "rotura Su. Cada recta une S/Su = 1 en un ciclo con el ratio del "
                            "material en 10^\"Log Ciclos\" ciclos; a partir de ahí la tensión "
                            "admisible es el límite de fatiga."));
  p.end();
  return img;
}

}  // namespace ejes
