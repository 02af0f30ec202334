// Programa de comparación para el arranque: la ventana más sencilla de Qt Widgets, una
// etiqueta del tamaño de la pantalla de inicio, sin nada más (ver medir_arranque.sh).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel w(QStringLiteral("Hola, mundo"));
  w.setWindowTitle(QStringLiteral("Ventana vacía"));
  w.resize(13455 / 15, 7830 / 15);
  w.show();
  return app.exec();
}
