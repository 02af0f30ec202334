// Programa de escritorio: comprobación de ejes de transmisión.
#include <QApplication>

#include "ui/Aplicacion.h"
#include "ui/Avisos.h"
#include "ui/TraduccionQt.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ejes"));
  QApplication::setQuitOnLastWindowClosed(false);
  ejes::InstalarTraduccionQt();  // sin ella, los diálogos de Qt salen en inglés
  ejes::AvisosQt avisos;
  ejes::Aplicacion app(avisos);
  app.Mostrar(ejes::IdPantalla::Inicio);
  // "ejes FICHERO.json": el proyecto se abre en el asistente.
  const QStringList argumentos = QApplication::arguments();
  if (argumentos.size() > 1) app.AbrirProyecto(argumentos.at(1));
  return qapp.exec();
}
