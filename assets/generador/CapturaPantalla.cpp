// Captura de una pantalla tal como la ve el usuario al abrirla, con un eje de muestra.
#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <vector>

#include "CapturaCurvas.h"
#include "EjeMuestra.h"
#include "Generador.h"
#include "draw/Escala.h"
#include "draw/LienzoGrabado.h"
#include "numeros/Numeros.h"
#include "ui/Aplicacion.h"
#include "ui/Avisos.h"

namespace ejes::generador {

namespace {

// La captura no contesta nada: cada pregunta se responde "No" y los avisos se descartan.
class AvisosMudos : public Avisos {
 public:
  void Aviso(const QString&, const QString&, Icono) override {}
  bool Pregunta(const QString&, const QString&, Icono, PorDefecto) override { return false; }
};

// Pantallas que el usuario tiene abiertas antes de llegar a la pedida.
std::vector<IdPantalla> Previas(IdPantalla id) {
  switch (id) {
    case IdPantalla::Tabla:
      return {IdPantalla::Chaveteros};
    case IdPantalla::Fatiga:
      return {IdPantalla::Resultados};
    case IdPantalla::ResultadosSN:
    case IdPantalla::ResultadosEN:
    case IdPantalla::Ratios:
    case IdPantalla::Recorrido:
    case IdPantalla::Dimensionado:
      return {IdPantalla::Resultados, IdPantalla::Fatiga};
    default:
      return {};
  }
}

// La ventana con su barra de título, para que se reconozca en la guía.
QImage ConMarco(const QImage& dentro, const QString& titulo) {
  const qreal ppp = dentro.devicePixelRatio();
  const int barra = 26, borde = 1;
  const QSize logico = (QSizeF(dentro.size()) / ppp).toSize();
  QImage img(QSize(logico.width() + 2 * borde, logico.height() + barra + borde) * ppp,
             QImage::Format_RGB32);
  img.setDevicePixelRatio(ppp);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(QPoint(0, 0), img.deviceIndependentSize().toSize()), QColor(90, 98, 110));
  QLinearGradient g(0, 0, 0, barra);
  g.setColorAt(0, QColor(246, 247, 250));
  g.setColorAt(1, QColor(222, 226, 233));
  p.fillRect(QRect(borde, borde, logico.width(), barra - borde), g);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(40, 44, 52));
  p.drawText(QRect(12, 0, logico.width() - 100, barra), Qt::AlignVCenter | Qt::AlignLeft, titulo);
  // Botones de la ventana: minimizar, maximizar, cerrar.
  const int y = barra / 2, x0 = logico.width() - 70;
  p.setPen(QPen(QColor(70, 76, 88), 1.3));
  p.drawLine(x0 - 4, y + 3, x0 + 4, y + 3);
  p.drawRect(QRectF(x0 + 20, y - 4, 8, 8));
  p.drawLine(x0 + 44, y - 4, x0 + 52, y + 4);
  p.drawLine(x0 + 44, y + 4, x0 + 52, y - 4);
  p.drawImage(QPoint(borde, barra), dentro);
  p.end();
  return img;
}

}  // namespace

int CapturarPantalla(const QString& nombre, const QString& png, const QString& carpeta) {
  const IdPantalla id = PantallaPorNombre(nombre);
  if (id == IdPantalla::Cantidad) return 3;
  AvisosMudos avisos;
  Aplicacion app(avisos);
  app.carpetaPrograma = carpeta;
  app.abrirDocumento = [](const QString&) { return true; };
  app.datos = EjeDeMuestra();
  // La extensión del perfil que habría dejado la pantalla de medidas.
  LienzoGrabado lienzo;
  app.anchos.anchoDibujo = EscalarLienzo(lienzo, app.datos, DiametroMaximo(app.datos));
  for (IdPantalla previa : Previas(id)) app.Mostrar(previa);
  PrepararCurvas(app, id);
  Pantalla* p = app.Mostrar(id);
  if (!p) return 4;
  QApplication::processEvents();
  return ConMarco(p->grab().toImage(), p->windowTitle()).save(png) ? 0 : 5;
}

}  // namespace ejes::generador
