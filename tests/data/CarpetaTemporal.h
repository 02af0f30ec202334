#pragma once
// Carpeta temporal para las pruebas que usan la base de datos: cambia la carpeta actual y
// la carpeta de datos del usuario (XDG_DATA_HOME, HOME) a carpetas dentro de ella, para no
// tocar nunca los datos reales del usuario. Lo restaura todo al destruirse.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace ejes::prueba {

class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    namespace fs = std::filesystem;
    std::string plantilla = (fs::temp_directory_path() / "ejes-prueba-XXXXXX").string();
    raiz_ = mkdtemp(plantilla.data()) ? plantilla : std::string();
    fs::create_directories(Trabajo());
    anterior_ = fs::current_path();
    Guardar("XDG_DATA_HOME", xdg_);
    Guardar("HOME", casa_);
    setenv("XDG_DATA_HOME", (raiz_ + "/datos").c_str(), 1);
    setenv("HOME", (raiz_ + "/casa").c_str(), 1);
    fs::current_path(Trabajo());
  }
  ~CarpetaTemporal() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::current_path(anterior_, ec);
    Restaurar("XDG_DATA_HOME", xdg_);
    Restaurar("HOME", casa_);
    fs::remove_all(raiz_, ec);
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::string& Raiz() const { return raiz_; }
  std::string Trabajo() const { return raiz_ + "/trabajo"; }
  // Donde se crea la base de datos cuando no hay una en la carpeta actual.
  std::string BaseUsuario() const { return raiz_ + "/datos/ejes/Proyecto.sqlite"; }

 private:
  static void Guardar(const char* v, std::optional<std::string>& g) {
    if (const char* s = std::getenv(v)) g = s;
  }
  static void Restaurar(const char* v, const std::optional<std::string>& g) {
    if (g) setenv(v, g->c_str(), 1);
    else unsetenv(v);
  }
  std::string raiz_;
  std::filesystem::path anterior_;
  std::optional<std::string> xdg_, casa_;
};

}  // namespace ejes::prueba
