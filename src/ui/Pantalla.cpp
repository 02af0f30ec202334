#include "ui/Pantalla.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QScreen>

#include "ui/Aplicacion.h"

namespace ejes {

Pantalla::Pantalla(Aplicacion& a, IdPantalla id, const QString& nombre, const QString& titulo,
                   int anchoTw, int altoTw)
    : QWidget(nullptr),
      app(a),
      datos(a.datos),
      anchos(a.anchos),
      avisos(a.avisos),
      id_(id) {
  setObjectName(nombre);
  setWindowTitle(titulo);
  setAttribute(Qt::WA_DeleteOnClose, false);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0, 0, 192));  // &H00C00000&
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  setFixedSize(Tw(anchoTw), Tw(altoTw));
}

int Pantalla::Tw(double twips) const {
  double ppp = logicalDpiX() > 0 ? logicalDpiX() : 96;
  return static_cast<int>(twips / 15.0 * ppp / 96.0 + 0.5);
}

void Pantalla::Colocar(QWidget* w, int izquierda, int arriba, int ancho, int alto) const {
  w->setGeometry(Tw(izquierda), Tw(arriba), Tw(ancho), Tw(alto));
}

void Pantalla::closeEvent(QCloseEvent* e) {
  e->accept();
  app.VentanaCerrada(id_);
}

QGroupBox* CrearMarco(QWidget* padre, const QString& nombre, const QString& titulo) {
  auto* m = new QGroupBox(titulo, padre);
  m->setObjectName(nombre);
  QPalette p = m->palette();
  p.setColor(QPalette::Window, p.color(QPalette::Button));
  p.setColor(QPalette::WindowText, Qt::black);
  m->setPalette(p);
  m->setAutoFillBackground(true);
  return m;
}

}  // namespace ejes
