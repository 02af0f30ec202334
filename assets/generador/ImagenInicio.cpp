// Dibujo de presentación de la pantalla de inicio: eje escalonado con rodamientos,
// engranaje y polea, en alzado con las piezas montadas cortadas por el plano del eje.
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "Flecha.h"
#include "Generador.h"
#include "ui/DibujoBmp.h"

namespace ejes::generador {

namespace {

// Tamaño lógico del dibujo (el hueco de la pantalla, en píxeles) y factor de resolución.
constexpr int ANCHO = 673;
constexpr int ALTO = 319;

// Tramos del eje: diámetro y longitud en mm.
struct Tramo {
  double diametro, longitud;
};
const std::vector<Tramo> TRAMOS = {{30, 40}, {40, 50}, {50, 90}, {40, 60}, {30, 40}};

constexpr double ESCALA = 1.55;  // px por mm
constexpr double X0 = 112;       // extremo izquierdo del eje
constexpr double YC = 146;       // eje de simetría

double Px(double x) { return X0 + x * ESCALA; }
double Py(double r) { return YC - r * ESCALA; }

// Rectángulo simétrico respecto al eje: de x1 a x2 y de radio r1 a r2 (arriba y abajo).
QPainterPath Anillo(double x1, double x2, double r1, double r2) {
  QPainterPath p;
  p.addRect(QRectF(QPointF(Px(x1), Py(r2)), QPointF(Px(x2), Py(r1))));
  p.addRect(QRectF(QPointF(Px(x1), Py(-r1)), QPointF(Px(x2), Py(-r2))));
  return p;
}

// Rellena una pieza cortada con su color y rayado a 45 grados.
void Rayar(QPainter& p, const QPainterPath& zona, const QColor& fondo, const QColor& raya) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(fondo);
  p.drawPath(zona);
  p.setClipPath(zona);
  p.setPen(QPen(raya, 0.6));
  QRectF r = zona.boundingRect();
  for (double d = -r.height(); d < r.width(); d += 3.2)
    p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
  p.restore();
  p.save();
  p.setPen(QPen(QColor(30, 38, 48), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(zona);
  p.restore();
}

void Fondo(QPainter& p) {
  QLinearGradient g(0, 0, 0, ALTO);
  g.setColorAt(0, QColor(252, 252, 248));
  g.setColorAt(1, QColor(232, 238, 246));
  p.fillRect(QRectF(0, 0, ANCHO, ALTO), g);
  p.setPen(QPen(QColor(214, 224, 236), 0.5));
  for (double x = 0; x <= ANCHO; x += 12) p.drawLine(QPointF(x, 0), QPointF(x, ALTO));
  for (double y = 2; y <= ALTO; y += 12) p.drawLine(QPointF(0, y), QPointF(ANCHO, y));
}

void Eje(QPainter& p) {
  QPainterPath contorno;
  const double chaflan = 1.5;
  double x = 0;
  // Contorno con chaflanes en los extremos.
  std::vector<QPointF> arriba;
  for (size_t i = 0; i < TRAMOS.size(); ++i) {
    const double r = TRAMOS[i].diametro / 2, x2 = x + TRAMOS[i].longitud;
    if (i == 0) {
      arriba.push_back({Px(0), Py(r - chaflan)});
      arriba.push_back({Px(chaflan), Py(r)});
    } else {
      arriba.push_back({Px(x), Py(r)});
    }
    if (i + 1 == TRAMOS.size()) {
      arriba.push_back({Px(x2 - chaflan), Py(r)});
      arriba.push_back({Px(x2), Py(r - chaflan)});
    } else {
      arriba.push_back({Px(x2), Py(r)});
      arriba.push_back({Px(x2), Py(TRAMOS[i + 1].diametro / 2)});
    }
    x = x2;
  }
  contorno.moveTo(arriba.front());
  for (const QPointF& q : arriba) contorno.lineTo(q);
  for (auto it = arriba.rbegin(); it != arriba.rend(); ++it)
    contorno.lineTo(QPointF(it->x(), 2 * YC - it->y()));
  contorno.closeSubpath();
  // Relleno metálico de cada tramo, recortado al contorno.
  p.save();
  p.setClipPath(contorno);
  x = 0;
  for (size_t i = 0; i < TRAMOS.size(); ++i) {
    const double r = TRAMOS[i].diametro / 2, x2 = x + TRAMOS[i].longitud;
    QLinearGradient g(0, Py(r), 0, Py(-r));
    g.setColorAt(0.0, QColor(88, 100, 114));
    g.setColorAt(0.28, QColor(236, 240, 245));
    g.setColorAt(0.55, QColor(160, 172, 186));
    g.setColorAt(1.0, QColor(64, 74, 86));
    p.fillRect(QRectF(QPointF(Px(x), Py(r)), QPointF(Px(x2), Py(-r))), g);
    x = x2;
  }
  p.restore();
  p.setPen(QPen(QColor(30, 38, 48), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(contorno);
  // Aristas de los cambios de sección.
  x = 0;
  p.setPen(QPen(QColor(30, 38, 48), 0.8));
  for (size_t i = 0; i + 1 < TRAMOS.size(); ++i) {
    x += TRAMOS[i].longitud;
    const double r = std::min(TRAMOS[i].diametro, TRAMOS[i + 1].diametro) / 2;
    p.drawLine(QPointF(Px(x), Py(r)), QPointF(Px(x), Py(-r)));
  }
  // Chavetero en el extremo de acoplamiento, visto de frente.
  QPainterPath ranura;
  const double b = 8;
  ranura.addRoundedRect(QRectF(QPointF(Px(6), Py(b / 2)), QPointF(Px(34), Py(-b / 2))),
                        b / 2 * ESCALA, b / 2 * ESCALA);
  QLinearGradient gr(0, Py(b / 2), 0, Py(-b / 2));
  gr.setColorAt(0, QColor(40, 46, 54));
  gr.setColorAt(1, QColor(120, 130, 142));
  p.setBrush(gr);
  p.setPen(QPen(QColor(24, 28, 34), 0.8));
  p.drawPath(ranura);
}

void Rodamiento(QPainter& p, double centro) {
  const double a = 18, d = 40, D = 80;
  const double x1 = centro - a / 2, x2 = centro + a / 2;
  Rayar(p, Anillo(x1, x2, d / 2, d / 2 + 5), QColor(228, 228, 224), QColor(120, 120, 116));
  Rayar(p, Anillo(x1, x2, D / 2 - 5, D / 2), QColor(228, 228, 224), QColor(120, 120, 116));
  for (double s : {1.0, -1.0}) {
    QPointF c(Px(centro), Py(s * (d + D) / 4));
    const double rb = 6.2 * ESCALA;
    QRadialGradient g(c - QPointF(rb / 3, rb / 3), rb * 1.3);
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(70, 78, 90));
    p.setBrush(g);
    p.setPen(QPen(QColor(30, 38, 48), 0.8));
    p.drawEllipse(c, rb, rb);
  }
}

void Engranaje(QPainter& p, double centro) {
  const double ancho = 30, alma = 12, rCubo = 25, rCuboExt = 35, rLlanta = 46, rFondo = 51,
               rPrimitivo = 54, rExterior = 57;
  const double x1 = centro - ancho / 2, x2 = centro + ancho / 2;
  QPainterPath pieza =
      Anillo(x1, x2, rCubo, rCuboExt)
          .united(Anillo(centro - alma / 2, centro + alma / 2, rCuboExt - 1, rLlanta + 1))
          .united(Anillo(x1, x2, rLlanta, rFondo));
  const QColor bronce(236, 216, 178), raya(150, 112, 60);
  Rayar(p, pieza, bronce, raya);
  // Dientes: sin rayar, con la circunferencia primitiva.
  QPainterPath dientes = Anillo(x1, x2, rFondo, rExterior);
  QLinearGradient g(Px(x1), 0, Px(x2), 0);
  g.setColorAt(0, QColor(214, 184, 128));
  g.setColorAt(0.5, QColor(246, 230, 198));
  g.setColorAt(1, QColor(200, 168, 112));
  p.setBrush(g);
  p.setPen(QPen(QColor(30, 38, 48), 1.0));
  p.drawPath(dientes);
  p.setPen(QPen(QColor(150, 30, 30), 0.7, Qt::DashDotLine));
  for (double s : {1.0, -1.0})
    p.drawLine(QPointF(Px(x1 - 3), Py(s * rPrimitivo)), QPointF(Px(x2 + 3), Py(s * rPrimitivo)));
}

void Polea(QPainter& p, double centro) {
  const double ancho = 32, alma = 10, rCubo = 15, rCuboExt = 24, rLlanta = 62, rExterior = 80;
  const double x1 = centro - ancho / 2, x2 = centro + ancho / 2;
  QPainterPath pieza =
      Anillo(x1, x2, rCubo, rCuboExt)
          .united(Anillo(centro - alma / 2, centro + alma / 2, rCuboExt - 1, rLlanta + 1));
  // Llanta con tres gargantas en V.
  for (double s : {1.0, -1.0}) {
    QPainterPath llanta;
    const double paso = ancho / 3, prof = 9;
    llanta.moveTo(Px(x1), Py(s * rLlanta));
    llanta.lineTo(Px(x1), Py(s * rExterior));
    for (int k = 0; k < 3; ++k) {
      const double a = x1 + k * paso;
      llanta.lineTo(Px(a + paso * 0.08), Py(s * rExterior));
      llanta.lineTo(Px(a + paso * 0.40), Py(s * (rExterior - prof)));
      llanta.lineTo(Px(a + paso * 0.60), Py(s * (rExterior - prof)));
      llanta.lineTo(Px(a + paso * 0.92), Py(s * rExterior));
    }
    llanta.lineTo(Px(x2), Py(s * rExterior));
    llanta.lineTo(Px(x2), Py(s * rLlanta));
    llanta.closeSubpath();
    pieza = pieza.united(llanta);
  }
  Rayar(p, pieza, QColor(214, 226, 238), QColor(84, 106, 130));
}

void EjeSimetria(QPainter& p) {
  double largo = 0;
  for (const Tramo& t : TRAMOS) largo += t.longitud;
  QPen pen(QColor(160, 30, 30), 0.8, Qt::CustomDashLine);
  pen.setDashPattern({14, 3, 2, 3});
  p.setPen(pen);
  p.drawLine(QPointF(Px(-10), YC), QPointF(Px(largo + 10), YC));
}

// Punta de las flechas de cota: largo en píxeles y semiángulo en radianes.
constexpr double PUNTA = 6, ABERTURA = 0.38;

void Cotas(QPainter& p) {
  double largo = 0;
  for (const Tramo& t : TRAMOS) largo += t.longitud;
  const QColor tinta(20, 40, 110);
  p.setPen(QPen(tinta, 0.7));
  const double y = 296;
  p.drawLine(QPointF(Px(0), Py(-TRAMOS.front().diametro / 2) + 4), QPointF(Px(0), y + 5));
  p.drawLine(QPointF(Px(largo), Py(-TRAMOS.back().diametro / 2) + 4), QPointF(Px(largo), y + 5));
  Flecha(p, QPointF((Px(0) + Px(largo)) / 2, y), QPointF(Px(0), y), PUNTA, ABERTURA);
  Flecha(p, QPointF((Px(0) + Px(largo)) / 2, y), QPointF(Px(largo), y), PUNTA, ABERTURA);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  p.setFont(f);
  const QString texto = QString::number(largo) + QStringLiteral(" mm");
  QRectF caja(Px(largo / 2) - 34, y - 14, 68, 12);
  p.setPen(tinta);
  p.drawText(caja, Qt::AlignCenter, texto);
  // Diámetro del tramo central, con su línea de cota vertical a la izquierda del engranaje.
  const double xc = 100, r = TRAMOS[2].diametro / 2;
  p.setPen(QPen(tinta, 0.7));
  Flecha(p, QPointF(Px(xc), YC), QPointF(Px(xc), Py(r)), PUNTA, ABERTURA);
  Flecha(p, QPointF(Px(xc), YC), QPointF(Px(xc), Py(-r)), PUNTA, ABERTURA);
  p.save();
  p.translate(Px(xc) - 5, YC + 16);
  p.rotate(-90);
  p.setPen(tinta);
  p.drawText(QRectF(0, -12, 80, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ø50"));
  p.restore();
}

void Rotulos(QPainter& p) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(10);
  f.setItalic(true);
  p.setFont(f);
  p.setPen(QColor(70, 84, 104));
  auto rotulo = [&](double x, double r, double xt, double yt, const QString& t) {
    p.setPen(QPen(QColor(70, 84, 104), 0.6));
    p.drawLine(QPointF(Px(x), Py(r)), QPointF(xt, yt + 6));
    p.drawLine(QPointF(xt, yt + 6), QPointF(xt + (xt > Px(x) ? 6 : -6), yt + 6));
    QRectF caja = xt > Px(x) ? QRectF(xt + 8, yt, 120, 12) : QRectF(xt - 128, yt, 120, 12);
    p.drawText(caja, (xt > Px(x) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, t);
  };
  rotulo(20, 12, Px(20) - 14, 62, QStringLiteral("chavetero"));
  rotulo(65, 36, Px(65) - 30, 40, QStringLiteral("apoyo fijo"));
  rotulo(210, -36, Px(210) - 26, 246, QStringLiteral("apoyo móvil"));
  rotulo(145, 56, Px(150) + 14, 44, QStringLiteral("engranaje"));
  rotulo(270, 76, Px(280) + 16, 22, QStringLiteral("polea"));
}

// El dibujo a factor veces el tamaño con que se ve en la pantalla de inicio: el hueco de
// su marco, un píxel menos por cada lado.
QImage Dibujo(int factor) {
  const int ancho = (ANCHO - 2) * factor, alto = (ALTO - 2) * factor;
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(static_cast<double>(ancho) / ANCHO, static_cast<double>(alto) / ALTO);
  Fondo(p);
  Eje(p);
  Rodamiento(p, 65);
  Rodamiento(p, 210);
  Engranaje(p, 135);
  Polea(p, 262);
  EjeSimetria(p);
  Cotas(p);
  Rotulos(p);
  p.end();
  return img;
}

// Al tamaño con que se ve, para que el arranque no tenga que reducirlo, y al doble para
// las pantallas de alta densidad y la portada de la guía. En BMP de 32 bits (ui/DibujoBmp.h):
// el arranque lo muestra sin descodificarlo ni copiarlo.
bool GenerarInicio(const EntornoGenerador& e) {
  QDir().mkpath(e.salida + QStringLiteral("/Imagenes"));
  return EscribirBmp32(Dibujo(1), e.salida + QStringLiteral("/Imagenes/Inicio.bmp")) &&
         EscribirBmp32(Dibujo(2), e.salida + QStringLiteral("/Imagenes/Inicio@2x.bmp"));
}

}  // namespace

EJES_RECURSO("Inicio.bmp", 10, GenerarInicio);

}  // namespace ejes::generador
