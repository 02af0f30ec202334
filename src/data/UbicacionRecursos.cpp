#include "data/UbicacionRecursos.h"

#include <filesystem>
#include <system_error>

#include "data/UbicacionBaseDatos.h"

namespace fs = std::filesystem;

namespace ejes {

namespace {
bool TieneRecursos(const fs::path& carpeta) {
  if (carpeta.empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(carpeta / "Guia_de_Usuario.pdf", ec) ||
         fs::is_directory(carpeta / "Imagenes", ec);
}
}  // namespace

std::string CarpetaRecursos(const std::string& carpetaEjecutable) {
  if (TieneRecursos(carpetaEjecutable)) return carpetaEjecutable;
  fs::path propia = fs::path(carpetaEjecutable).lexically_normal();
  if (!propia.has_filename()) propia = propia.parent_path();  // barra final
  const fs::path instalada = (propia.parent_path() / "share" / CARPETA_COMPARTIDA).lexically_normal();
  if (!propia.empty() && TieneRecursos(instalada)) {
    std::string s = instalada.string();
    // Sin barra final: los llamantes añaden "/Imagenes/...".
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  }
  return carpetaEjecutable;
}

std::string CarpetaSalidas(const std::string& carpetaEjecutable) {
  std::error_code ec;
  if (!carpetaEjecutable.empty() &&
      fs::is_regular_file(fs::path(carpetaEjecutable) / "CMakeCache.txt", ec))
    return carpetaEjecutable;
  return CarpetaDatosUsuario();
}

}  // namespace ejes
