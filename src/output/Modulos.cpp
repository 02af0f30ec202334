#include "output/Modulos.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace ejes {

namespace {

std::mutex cerrojo;
std::string carpetaFijada;
std::map<std::string, void*> cargados;  // fichero -> manejador (nunca se descargan)

fs::path CarpetaEjecutable() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

std::vector<fs::path> Carpetas() {
  if (!carpetaFijada.empty()) return {carpetaFijada};
  const fs::path exe = CarpetaEjecutable();
  if (exe.empty()) return {};
  // Compilado: junto al ejecutable; instalado: la ruta de bin a lib/.../ejes.
  return {exe / "modulos", (exe / EJES_MODULOS_DESDE_BIN).lexically_normal()};
}

}  // namespace

void FijarCarpetaModulos(const std::string& carpeta) {
  std::lock_guard<std::mutex> l(cerrojo);
  carpetaFijada = carpeta;
  cargados.clear();
}

void* FuncionModulo(const Modulo& m, const char* simbolo, std::string& error) {
  std::lock_guard<std::mutex> l(cerrojo);
  void*& h = cargados[m.fichero];
  if (!h) {
    fs::path ruta;
    std::error_code ec;
    for (const fs::path& c : Carpetas())
      if (fs::is_regular_file(c / m.fichero, ec)) {
        ruta = c / m.fichero;
        break;
      }
    if (ruta.empty()) {
      error = std::string("No está instalado el módulo ") + m.descripcion + " («" + m.fichero +
              "»): " + m.efecto + "; lo demás sigue igual.";
      return nullptr;
    }
    h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      error = std::string("No se puede cargar el módulo ") + m.descripcion + " («" +
              ruta.string() + "»): falta alguna biblioteca que necesita o el fichero está "
              "dañado; " + m.efecto + ".";
      return nullptr;
    }
  }
  void* f = dlsym(h, simbolo);
  if (!f)
    error = std::string("El módulo ") + m.descripcion + " («" + m.fichero +
            "») no es de esta versión del programa; " + m.efecto + ".";
  return f;
}

}  // namespace ejes
