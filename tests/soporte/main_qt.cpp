#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Las pruebas de pantallas corren sin pantalla física.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // La base de datos de referencia de las pruebas se crea aparte, nunca en la del usuario.
  QTemporaryDir datos;
  qputenv("XDG_DATA_HOME", datos.path().toLocal8Bit());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
