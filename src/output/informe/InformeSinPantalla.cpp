/*
 * Writes the report from a program without windows, creating a QGuiApplication only when none
 * exists and keeping it alive until the PDF is written.
 */
#include "output/informe/InformeSinPantalla.h"

#include <QGuiApplication>
#include <memory>

#include "output/informe/Informe.h"

namespace ejes {

bool InformeSinPantalla(const DatosEje& datos, const std::string& proyecto,
                        const std::string& ruta, std::string& error,
                        const std::function<void(ContenidoInforme&)>& completar) {
  std::unique_ptr<QGuiApplication> app;
  if (!QCoreApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps references to argc and argv, which must stay valid for
    // its whole life.
    static int argc = 1;
    static char nombre[] = "ejes-calc";
    static char* argv[] = {nombre, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
  ContenidoInforme c = PrepararInforme(datos, proyecto, FechaDeHoy());
  // Runs after the static results and the default exact model are in place, so it can replace that
  // model or add the fatigue results.
  if (completar) completar(c);
  return EscribirInforme(ruta, c, error);
}

}  // namespace ejes
