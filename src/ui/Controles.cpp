#include "ui/Controles.h"

#include <QPalette>

namespace ejes {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

QLabel* Etiqueta(QWidget* padre, const QString& texto) { return new QLabel(texto, padre); }

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  return l;
}

QLabel* EtiquetaNegra(QWidget* padre, const QString& texto) {
  QLabel* l = Etiqueta(padre, texto);
  TextoNegro(l);
  return l;
}

QLabel* EtiquetaNegra(QWidget* padre, const QString& nombre, const QString& texto) {
  QLabel* l = Etiqueta(padre, nombre, texto);
  TextoNegro(l);
  return l;
}

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  return b;
}

QRadioButton* Opcion(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* o = new QRadioButton(texto, padre);
  o->setObjectName(nombre);
  return o;
}

QComboBox* ListaFija(QWidget* padre, const QString& nombre) {
  auto* c = new QComboBox(padre);
  c->setObjectName(nombre);
  c->setEditable(false);
  return c;
}

QLabel* CuadroImagen(QWidget* padre, const QString& nombre, const QPixmap& imagen) {
  QLabel* l = Etiqueta(padre, nombre, QString());
  l->setFrameShape(QFrame::Box);
  l->setPixmap(imagen);
  return l;
}

void TextoNegro(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  w->setPalette(p);
}

void FondoDeBoton(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, p.color(QPalette::Button));
  p.setColor(QPalette::WindowText, Qt::black);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace ejes
