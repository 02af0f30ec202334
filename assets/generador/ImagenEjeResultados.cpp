// Decoración de la pantalla de resultados: eje escalonado con chaveteros sobre fondo azul.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "EjeMuestra.h"
#include "Generador.h"
#include "analysis/Fuerzas.h"
#include "analysis/Calculo.h"
#include "draw/Diagramas.h"
#include "ui/LienzoQt.h"

namespace ejes::generador {

namespace {

// One section of the decorative shaft, measured in image pixels and unrelated to the sample shaft.
struct Tramo {
  double largo;     // px
  double diametro;  // px
  bool chavetero;
};

// Cilindro de eje visto de lado, con brillo arriba y sombra abajo.
void Cilindro(QPainter& p, double x, double yc, const Tramo& t) {
  // yc is the height of the axis, so sections of different diameters stay centred on one line.
  const QRectF r(x, yc - t.diametro / 2, t.largo, t.diametro);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, QColor(120, 124, 132));
  g.setColorAt(0.22, QColor(236, 238, 242));
  g.setColorAt(0.45, QColor(176, 180, 188));
  g.setColorAt(1.0, QColor(62, 66, 74));
  p.setPen(QPen(QColor(40, 42, 48), 1));
  p.setBrush(g);
  p.drawRect(r);
  if (t.chavetero) {
    // Ranura de chavetero vista desde arriba, sobre la generatriz más clara.
    const double ancho = t.diametro * 0.22, largo = t.largo * 0.6;
    // The slot is centred along the section and runs from 0.16 to 0.38 of the diameter below the
    // top edge, which covers the brightest stop at 0.22. A section 70 long gets a slot of 42,
    // starting 14 from its left end.
    const QRectF ranura(x + (t.largo - largo) / 2, yc - t.diametro * 0.34, largo, ancho);
    QLinearGradient gr(ranura.topLeft(), ranura.bottomLeft());
    gr.setColorAt(0.0, QColor(30, 32, 38));
    gr.setColorAt(1.0, QColor(96, 100, 108));
    p.setBrush(gr);
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.drawRoundedRect(ranura, ancho / 2, ancho / 2);
  }
}

QImage Dibujar() {
  QImage im(400, 283, QImage::Format_RGB32);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing, true);
  QRadialGradient fondo(QPointF(200, 120), 260);
  fondo.setColorAt(0.0, QColor(40, 70, 200));
  fondo.setColorAt(1.0, QColor(0, 0, 120));
  p.fillRect(im.rect(), fondo);

  const Tramo tramos[] = {{46, 40, false}, {70, 58, true},  {34, 76, false},
                          {92, 66, true},  {58, 52, false}, {40, 36, true}};
  double largo = 0;
  for (const Tramo& t : tramos) largo += t.largo;
  const double yc = 150;
  // The lengths add up to 340, which leaves 30 pixels on each side of the 400 of the image.
  double x = (400 - largo) / 2;
  // Sombra sobre el fondo.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 60, 110));
  // Painted before the sections so that they stay in front. The largest radius is 38, so the
  // shadow starts 6 pixels below the widest section.
  p.drawEllipse(QRectF(x, yc + 44, largo, 22));
  for (const Tramo& t : tramos) {
    Cilindro(p, x, yc, t);
    // Each section starts where the previous one ended.
    x += t.largo;
  }
  // Eje de simetría.
  QPen raya(QColor(250, 250, 250, 180), 1, Qt::DashDotLine);
  p.setPen(raya);
  // x now marks the right end of the shaft, so both ends are worked out again from the total
  // length: the line runs from 16 to 384, 14 pixels beyond each end.
  p.drawLine(QPointF((400 - largo) / 2 - 14, yc), QPointF((400 + largo) / 2 + 14, yc));
  return im;
}

bool GenerarEjeResultados(const EntornoGenerador& e) {
  return GuardarImagen(e, "EjeResultados.jpg", Dibujar());
}

// Una vista de diagramas del eje de ejemplo, tal como la dibuja la pantalla.
template <class Vista>
bool GuardarDiagrama(const EntornoGenerador& e, const QString& nombre, Vista vista) {
  DatosEje d = EjeDeMuestra();
  // Signing changes the model, so it comes before the calculation, and the view then receives the
  // same signed model as the results.
  FirmarFuerzasAxiales(d);
  const ResultadosEstaticos r = CalcularEstatico(d);
  LienzoQt lienzo(nullptr, QStringLiteral("pctDibujo"), 800, 200);
  vista(lienzo, d, r);
  return GuardarImagen(e, nombre, lienzo.Imagen());
}

bool GenerarFlectoresTotal(const EntornoGenerador& e) {
  return GuardarDiagrama(e, "DiagramaFlectores.jpg",
                         [](Lienzo& l, const DatosEje& d, const ResultadosEstaticos& r) {
                           VistaFlectoresTotal(l, d, r);
                         });
}

bool GenerarCortantesXZ(const EntornoGenerador& e) {
  // The lambda fixes the plane, which gives this view the same three arguments that
  // GuardarDiagrama passes to any view.
  return GuardarDiagrama(e, "DiagramaCortantes.jpg",
                         [](Lienzo& l, const DatosEje& d, const ResultadosEstaticos& r) {
                           VistaCortantes(l, d, r, PLANO_XZ);
                         });
}

}  // namespace

// The macro names a static object after the function, so a function can be registered once in this
// file.
EJES_RECURSO("EjeResultados.jpg", 10, GenerarEjeResultados);
EJES_RECURSO("DiagramaFlectores.jpg", 10, GenerarFlectoresTotal);
EJES_RECURSO("DiagramaCortantes.jpg", 10, GenerarCortantesXZ);

}  // namespace ejes::generador
