// Punto de entrada del módulo del informe, el único símbolo que exporta. En un programa sin
// ventanas (la calculadora) prepara Qt Gui sin pantalla.
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <type_traits>

#include "output/informe/Informe.h"

namespace {

// Qt busca al arrancar un fichero en la carpeta de ejecución del usuario; sin
// XDG_RUNTIME_DIR lo avisa por la salida de errores y crea /tmp/runtime-USUARIO. Mientras se
// prepara se le da una carpeta propia y vacía, que se borra después.
class CarpetaEjecucion {
 public:
  CarpetaEjecucion() {
    const char* v = std::getenv("XDG_RUNTIME_DIR");
    if (v && *v) return;
    std::error_code ec;
    std::string plantilla = (std::filesystem::temp_directory_path(ec) / "ejes-XXXXXX").string();
    if (ec || !mkdtemp(plantilla.data())) return;
    carpeta_ = plantilla;
    setenv("XDG_RUNTIME_DIR", carpeta_.c_str(), 1);
  }
  ~CarpetaEjecucion() {
    if (carpeta_.empty()) return;
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
  }
  CarpetaEjecucion(const CarpetaEjecucion&) = delete;
  CarpetaEjecucion& operator=(const CarpetaEjecucion&) = delete;

 private:
  std::string carpeta_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void ejes_informe_escribir(
    const std::string& ruta, const ejes::ContenidoInforme& c, std::string& error, bool& bien) {
  std::unique_ptr<QGuiApplication> app;
  CarpetaEjecucion ejecucion;
  if (!QCoreApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "ejes-calc";
    static char* argv[] = {nombre, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
  bien = ejes::EscribirInforme(ruta, c, error);
}
static_assert(std::is_same_v<decltype(ejes_informe_escribir), ejes::FuncionInforme>);
