// Programa de escritorio: comprobación de ejes de transmisión.
#include <QApplication>
#include <QTimer>

#include "ui/Aplicacion.h"
#include "ui/Avisos.h"
#include "ui/TraduccionQt.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ejes"));
  QApplication::setQuitOnLastWindowClosed(false);
  ejes::AvisosQt avisos;
  ejes::Aplicacion app(avisos);
  app.Mostrar(ejes::IdPantalla::Inicio);
  // Lo que la pantalla de inicio no necesita, en cuanto está a la vista: la traducción de
  // los diálogos de Qt (sin ella salen en inglés) y "ejes FICHERO.json", el proyecto abierto
  // en el asistente.
  QTimer::singleShot(0, &qapp, [&app] {
    ejes::InstalarTraduccionQt();
    const QStringList argumentos = QApplication::arguments();
    if (argumentos.size() > 1) app.AbrirProyecto(argumentos.at(1));
  });
  return qapp.exec();
}
