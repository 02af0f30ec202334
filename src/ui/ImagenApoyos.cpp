#include "ui/ImagenApoyos.h"

#include <QPainter>

#include "draw/DibujosEje.h"
#include "draw/Perfil.h"
#include "ui/LienzoQt.h"

namespace ejes {

namespace {

// Eje de ejemplo: tres secciones, apoyo fijo a 30 mm y móvil a 130 mm.
constexpr double X_FIJO = 30;
constexpr double X_MOVIL = 130;

DatosEje EjeDeEjemplo() {
  DatosEje d;
  d.seccionesExt = {{24, 50}, {36, 110}, {24, 160}};
  d.seccionesInt = {{0, 160}};
  d.radiosExt = {0, 0, 0};
  d.radiosInt = {0};
  Apoyo fijo;
  fijo.distancia = static_cast<float>(X_FIJO);
  fijo.fijo = 1;
  Apoyo movil;
  movil.distancia = static_cast<float>(X_MOVIL);
  movil.fijo = 0;
  d.apoyos = {fijo, movil};
  return d;
}

}  // namespace

QPixmap ImagenExplicativaApoyos(int anchoPx, int altoPx, const QWidget& modelo) {
  const DatosEje d = EjeDeEjemplo();
  LienzoQt lienzo(nullptr, QStringLiteral("dibujoApoyos"), anchoPx, altoPx);
  lienzo.setPalette(modelo.palette());
  lienzo.setFont(modelo.font());
  lienzo.Cls();
  // 200 mm de ancho con la proporción de la imagen; el eje algo por encima del centro.
  const double ancho = 200.0;
  const double alto = ancho * altoPx / anchoPx;
  const double arriba = alto * 0.42;
  lienzo.Scale(-20, arriba, ancho - 20, arriba - alto);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  DibujarCajas(lienzo, d.seccionesExt);
  DibujarEjeSimetria(lienzo, d);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  DibujarApoyos(lienzo, d);

  QImage imagen = lienzo.Imagen();
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setFont(modelo.font());
  const QColor texto = lienzo.ColorQt(COLOR_TEXTO);
  const QColor azul(0, 0, 192);
  auto px = [&](double x, double y) {
    PuntoPx q = lienzo.APixel(x, y);
    return QPointF(q.x, q.y);
  };
  QFontMetricsF fm(p.font());
  // Texto centrado en x con su borde superior (o inferior) en y.
  auto centrado = [&](double x, double y, const QString& t, bool debajo) {
    QPointF c = px(x, y);
    double base = debajo ? c.y() + fm.ascent() + 2 : c.y() - fm.descent() - 2;
    p.drawText(QPointF(c.x() - fm.horizontalAdvance(t) / 2, base), t);
  };

  // Nombres de los apoyos bajo sus símbolos y el origen bajo el extremo izquierdo.
  p.setPen(texto);
  centrado(X_FIJO, -12 - 12, QStringLiteral("Fijo"), true);
  centrado(X_MOVIL, -18 - 16, QStringLiteral("Móvil"), true);
  centrado(0, -12, QStringLiteral("x = 0"), true);

  // Cota de la distancia del apoyo móvil desde el inicio del eje.
  p.setPen(QPen(azul, 1));
  const double yCota = 30;
  p.drawLine(px(0, 14), px(0, yCota + 3));
  p.drawLine(px(X_MOVIL, 20), px(X_MOVIL, yCota + 3));
  p.drawLine(px(0, yCota), px(X_MOVIL, yCota));
  p.setBrush(azul);
  auto flecha = [&](double x, double sentido) {
    QPointF a = px(x, yCota);
    QPolygonF punta;
    const double x2 = a.x() + 8 * sentido;
    punta << a << QPointF(x2, a.y() - 3) << QPointF(x2, a.y() + 3);
    p.drawPolygon(punta);
  };
  flecha(0, 1);
  flecha(X_MOVIL, -1);
  p.setPen(azul);
  centrado(X_MOVIL / 2, yCota, QStringLiteral("Distancia (mm)"), false);
  p.end();
  return QPixmap::fromImage(imagen);
}

}  // namespace ejes
