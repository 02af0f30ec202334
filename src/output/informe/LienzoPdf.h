#pragma once
// Superficie de dibujo del informe: guarda las primitivas ya en puntos de la franja y las
// pinta después, como trazos vectoriales, con un QPainter. Cls olvida lo pintado antes.
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <vector>

#include "draw/LienzoBase.h"

namespace ejes {

class LienzoPdf : public LienzoBase {
 public:
  // Franja de anchoPx × altoPx unidades del dispositivo, con la letra dada (medida en el
  // dispositivo de destino) y la anchura en unidades de un trazo de DrawWidth 1.
  LienzoPdf(int anchoPx, int altoPx, const QFont& letra, QPaintDevice* dispositivo,
            double trazo);

  // Pinta lo dibujado desde el último Cls en el rectángulo de la franja que empieza en origen.
  void Pintar(QPainter& p, QPointF origen) const;

  // Texto centrado en (x, y) de usuario, girado 90° si vertical (cotas del perfil).
  void TextoCentrado(double x, double y, const std::string& texto, bool vertical = false,
                     Color color = COLOR_TEXTO);
  // Ancho y alto del texto en unidades de usuario (horizontales y verticales).
  double AnchoTexto(const std::string& texto) const;
  double AltoTexto() const;
  // Flecha de cota: punta en (x, y) apuntando en la dirección (dx, dy) de usuario.
  void PuntaCota(double x, double y, double dx, double dy);

 protected:
  void HacerCls() override { trazos_.clear(); }
  void HacerLinea(double x1, double y1, double x2, double y2, Color color) override;
  void HacerCaja(double x1, double y1, double x2, double y2, Color color) override;
  void HacerArco(double x, double y, double r, Color color, double inicio, double fin,
                 bool completo) override;
  void HacerTexto(double x, double y, const std::string& texto, Color color) override;

 private:
  enum class Tipo { Linea, Caja, Arco, Circulo, Texto, TextoCentrado, Punta };
  struct Trazo {
    Tipo tipo = Tipo::Linea;
    QPointF a, b;               // extremos, esquinas, centro
    double r = 0;               // radio en unidades del dispositivo
    double inicio = 0, barrido = 0;  // grados
    int estilo = 0, ancho = 1;
    Color color = COLOR_TEXTO;
    QString texto;
    bool vertical = false;
  };
  static Trazo Nuevo(Tipo tipo, QPointF a, QPointF b);
  QPen Pluma(const Trazo& t) const;
  QColor ColorQt(Color c) const;
  QPointF Punto(double x, double y) const;

  std::vector<Trazo> trazos_;
  QFont letra_;
  QPaintDevice* dispositivo_;
  double trazo_;
};

}  // namespace ejes
