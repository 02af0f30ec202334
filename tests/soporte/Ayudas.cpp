#include "soporte/Ayudas.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPrinter>
#include <QTableWidget>
#include <algorithm>
#include <QTest>

#include "soporte/EjesPrueba.h"

namespace ejes::prueba {

void Escribir(QWidget* ventana, const QString& campo, const QString& texto) {
  auto* w = Hallar<QLineEdit>(ventana, campo);
  if (!w) return;
  w->setFocus(Qt::TabFocusReason);
  w->selectAll();
  if (!w->text().isEmpty()) QTest::keyClick(w, Qt::Key_Backspace);
  QTest::keyClicks(w, texto);
}

void Pulsar(QWidget* ventana, const QString& boton) {
  auto* b = Hallar<QAbstractButton>(ventana, boton);
  if (!b) return;
  EXPECT_TRUE(b->isEnabled()) << "botón desactivado: " << boton.toStdString();
  b->click();
}

void EditarCelda(QWidget* ventana, const QString& tabla, int fila, int columna, const QString& texto) {
  auto* t = Hallar<QTableWidget>(ventana, tabla);
  if (!t) return;
  const QModelIndex i = t->model()->index(fila, columna);
  ASSERT_TRUE(i.isValid());
  t->scrollTo(i);
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(i).center());
  ASSERT_EQ(t->currentRow(), fila);
  QTest::keyClick(t, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(t->indexWidget(t->currentIndex()));
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, texto);
  QTest::keyClick(editor, Qt::Key_Return);
  Procesar();
  ASSERT_EQ(t->item(fila, columna)->text(), texto);
}

void Elegir(QWidget* ventana, const QString& lista, int i) {
  auto* c = Hallar<QComboBox>(ventana, lista);
  if (!c) return;
  c->setCurrentIndex(i);
  emit c->activated(i);
}

QString Texto(QWidget* ventana, const QString& campo) {
  auto* w = Hallar<QLineEdit>(ventana, campo);
  return w ? w->text() : QString();
}

QStringList Elementos(QWidget* ventana, const QString& lista) {
  QStringList r;
  auto* c = Hallar<QComboBox>(ventana, lista);
  if (!c) return r;
  for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
  return r;
}

int GrisMasOscuro(QWidget* control) {
  const QImage img = control->grab().toImage();
  int minimo = 255;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) minimo = std::min(minimo, qGray(img.pixel(x, y)));
  return minimo;
}

void Procesar() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

Entorno::Entorno() {
  app.abrirDocumento = [this](const QString& ruta) {
    documentosAbiertos << ruta;
    return hayVisorPdf;
  };
  // Ni diálogos modales ni impresoras de verdad: el diálogo de guardar se cancela y no hay
  // impresora predeterminada. Las pruebas de la salida los sustituyen.
  app.pedirFicheroGuardar = [](QWidget*, const QString&, const QString&, const QString&) {
    return QString();
  };
  app.impresora = [] { return std::unique_ptr<QPrinter>(); };
  // Diálogo de guardar el informe: contesta rutaInforme (vacía: cancelar) y cuenta las veces.
  app.pedirRutaInforme = [this](QWidget*, const QString&) {
    ++rutasInformePedidas;
    return rutaInforme;
  };
}

Entorno::~Entorno() { Procesar(); }

int Pixeles(const QImage& img, int canal) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      const int v[3] = {c.red(), c.green(), c.blue()};
      bool puro = v[canal] > 200;
      for (int k = 0; k < 3; ++k)
        if (k != canal && v[k] > 80) puro = false;
      n += puro;
    }
  return n;
}

QColor ColorTitulo(QWidget* v, const char* marco) {
  return Hallar<QGroupBox>(v, marco)->palette().color(QPalette::WindowText);
}

Pantalla* AbrirFatiga(Entorno& e) {
  PrepararEjeCalculado(e.app.datos);
  Pantalla* r = e.app.Mostrar(IdPantalla::Resultados);
  if (!r) return nullptr;
  Pulsar(r, "cmdFatiga");
  return e.app.Buscar(IdPantalla::Fatiga);
}

void ElegirMaterial(Pantalla* fatiga, const QString& nombre) {
  auto* lista = Hallar<QComboBox>(fatiga, "cboNombre");
  Elegir(fatiga, "cboNombre", lista->findText(nombre));
}

}  // namespace ejes::prueba
