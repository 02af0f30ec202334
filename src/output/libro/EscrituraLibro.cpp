// Escritura del libro .xlsx con libxlsxwriter (en su módulo): rótulos en la columna A y los
// números.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cstdio>

#include "numeros/Numeros.h"
#include "output/EscrituraSegura.h"
#include "output/LibroCad.h"

namespace ejes {

namespace {

// libxlsxwriter cuenta sus fallos en inglés por la salida de errores: mientras trabaja, esa
// salida va a /dev/null (el motivo lo da el programa).
class SinMensajesDeLaBiblioteca {
 public:
  SinMensajesDeLaBiblioteca() {
    std::fflush(stderr);
    guardada_ = dup(STDERR_FILENO);
    const int nulo = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (guardada_ >= 0 && nulo >= 0) dup2(nulo, STDERR_FILENO);
    if (nulo >= 0) close(nulo);
  }
  ~SinMensajesDeLaBiblioteca() {
    std::fflush(stderr);
    if (guardada_ >= 0) {
      dup2(guardada_, STDERR_FILENO);
      close(guardada_);
    }
  }
  SinMensajesDeLaBiblioteca(const SinMensajesDeLaBiblioteca&) = delete;
  SinMensajesDeLaBiblioteca& operator=(const SinMensajesDeLaBiblioteca&) = delete;

 private:
  int guardada_ = -1;
};

// El libro en el fichero dado; false si libxlsxwriter no lo completa.
bool EscribirXlsx(const LibroCad& libro, const std::string& fichero) {
  SinMensajesDeLaBiblioteca silencio;
  lxw_workbook* wb = workbook_new(fichero.c_str());
  if (!wb) return false;
  lxw_worksheet* hoja = workbook_add_worksheet(wb, "Hoja1");
  lxw_error e = hoja ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
  if (e == LXW_NO_ERROR) e = worksheet_set_column(hoja, 0, 0, 40, nullptr);
  // libxlsxwriter numera filas y columnas desde 0.
  for (const auto& [fila, texto] : RotulosLibroCad()) {
    if (e != LXW_NO_ERROR) break;
    e = worksheet_write_string(hoja, static_cast<lxw_row_t>(fila - 1), 0, texto.c_str(), nullptr);
  }
  for (const auto& [celda, valor] : libro.hoja.Celdas()) {
    if (e != LXW_NO_ERROR) break;
    e = worksheet_write_number(hoja, static_cast<lxw_row_t>(celda.first - 1),
                               static_cast<lxw_col_t>(celda.second - 1), ValorCorto(valor),
                               nullptr);
  }
  // Se cierra siempre, para liberar el libro; su error es el del fichero.
  const lxw_error cierre = workbook_close(wb);
  return e == LXW_NO_ERROR && cierre == LXW_NO_ERROR;
}

// El libro entero en memoria (un fichero anónimo): en el disco sólo lo escribe la escritura
// segura, que sabe decir por qué falla.
bool LibroEnMemoria(const LibroCad& libro, std::string& bytes) {
  const int fd = memfd_create("libro-xlsx", MFD_CLOEXEC);
  if (fd < 0) return false;
  bool bien = EscribirXlsx(libro, "/proc/self/fd/" + std::to_string(fd));
  if (bien) {
    bytes.clear();
    char trozo[1 << 15];
    ssize_t n;
    off_t desde = 0;
    while ((n = pread(fd, trozo, sizeof trozo, desde)) > 0) {
      bytes.append(trozo, static_cast<size_t>(n));
      desde += n;
    }
    bien = n == 0 && !bytes.empty();
  }
  close(fd);
  return bien;
}

}  // namespace

bool EscribirLibroXlsx(const LibroCad& libro, const std::string& ruta, std::string& error) {
  const std::string que = "el libro";
  if (error = ComprobarDestino(ruta, que); !error.empty()) return false;
  std::string bytes;
  if (LibroEnMemoria(libro, bytes)) {
    error = EscribirFicheroSeguro(ruta, bytes, que);
  } else {
    // Sin fichero anónimo, libxlsxwriter escribe el temporal de la escritura segura.
    error = EscribirFicheroSeguro(
        ruta, [&libro](const std::string& temporal) { return EscribirXlsx(libro, temporal); }, que);
  }
  return error.empty();
}

}  // namespace ejes
