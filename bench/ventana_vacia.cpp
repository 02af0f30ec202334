// Programa de comparación para el arranque: una ventana de Qt vacía del tamaño de las
// pantallas del programa, sin nada más (ver medir_arranque.sh).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle(QStringLiteral("Ventana vacía"));
  w.setFixedSize(13455 / 15, 7830 / 15);
  w.show();
  return app.exec();
}
