#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "output/Modulos.h"

// Las pruebas de pantallas corren sin pantalla física.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // La base de datos de referencia de las pruebas se crea aparte, nunca en la del usuario.
  // También se trabaja en esa carpeta: un Proyecto.sqlite en la carpeta actual se usaría
  // antes que el de la carpeta de datos.
  QTemporaryDir datos;
  qputenv("XDG_DATA_HOME", datos.path().toLocal8Bit());
  QDir::setCurrent(datos.path());
  ejes::FijarCarpetaModulos(EJES_MODULOS);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
