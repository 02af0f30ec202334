/*
 * Joins a Qt widget to the drawing base, whose overridden hooks write to one image.
 */
#pragma once
// Superficie de dibujo de las pantallas: imagen persistente pintada con QPainter.
#include <QImage>
#include <QWidget>

#include "draw/LienzoBase.h"

namespace ejes {

// QWidget must stay the first base: moc requires it, and the constructor uses font() to initialise
// LienzoBase.
class LienzoQt : public QWidget, public LienzoBase {
  Q_OBJECT
 public:
  LienzoQt(QWidget* padre, const QString& nombre, int anchoPx, int altoPx);

  // Refers to the live image, so later drawing shows through it; a QImage copied from it keeps its
  // own contents.
  const QImage& Imagen() const { return imagen_; }
  QColor ColorQt(Color c) const;

 protected:
  void paintEvent(QPaintEvent*) override;

  void HacerCls() override;
  void HacerLinea(double x1, double y1, double x2, double y2, Color color) override;
  void HacerCaja(double x1, double y1, double x2, double y2, Color color) override;
  void HacerArco(double x, double y, double r, Color color, double inicio, double fin,
                 bool completo) override;
  void HacerTexto(double x, double y, const std::string& texto, Color color) override;
  double AnchoTextoPx(const std::string& texto) const override;

 private:
  QPen Pluma(Color color) const;
  QImage imagen_;
};

}  // namespace ejes
