#pragma once
// Un disco lleno de verdad para las pruebas: un tmpfs pequeño montado en una carpeta
// temporal y llenado hasta que no cabe ni un byte más. Hace falta poder montar (root); si no,
// Montado() es false y la prueba se salta.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ejes::prueba {

class DiscoLleno {
 public:
  DiscoLleno() {
    std::string plantilla =
        (std::filesystem::temp_directory_path() / "ejes-lleno-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) return;
    carpeta_ = plantilla;
    montado_ = mount("tmpfs", carpeta_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") == 0;
  }
  ~DiscoLleno() {
    if (montado_) umount2(carpeta_.c_str(), MNT_DETACH);
    if (!carpeta_.empty()) rmdir(carpeta_.c_str());
  }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;

  bool Montado() const { return montado_; }
  std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }

  // Escribe un fichero con contenido y llena después el resto del disco.
  void Llenar() {
    const int fd = open(Ruta(".relleno").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    const std::vector<char> trozo(4096, 'x');
    while (write(fd, trozo.data(), trozo.size()) > 0) {
    }
    while (write(fd, trozo.data(), 1) > 0) {
    }
    close(fd);
  }

 private:
  std::string carpeta_;
  bool montado_ = false;
};

}  // namespace ejes::prueba
