// Escritura de ficheros: aparte, volcada al disco y renombrada sobre el destino.
#include "output/EscrituraSegura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace ejes {

namespace {

constexpr int MAX_ENLACES = 40;  // como el sistema: más saltos es un bucle
constexpr int ERROR_DESCONOCIDO = -1;

std::string Entre(const std::string& ruta) { return "«" + ruta + "»"; }

// Destino de los enlaces; vacío si es un bucle de enlaces.
fs::path Seguir(const fs::path& ruta) {
  fs::path p = ruta;
  for (int i = 0; i < MAX_ENLACES; ++i) {
    struct stat st {};
    if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::error_code ec;
    const fs::path t = fs::read_symlink(p, ec);
    if (ec) return p;
    p = t.is_absolute() ? t : p.parent_path() / t;
  }
  return {};
}

fs::path Carpeta(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

// Qué es lo que hay en la ruta y no es un fichero normal.
const char* Clase(mode_t m) {
  if (S_ISDIR(m)) return "una carpeta";
  if (S_ISCHR(m) || S_ISBLK(m)) return "un dispositivo";
  if (S_ISFIFO(m)) return "una tubería (FIFO)";
  if (S_ISSOCK(m)) return "un conector (socket)";
  return "algo que no es un fichero normal";
}

// Un resto de un guardado interrumpido: se quita si es un fichero o un enlace, nunca otra cosa.
void QuitarResto(const fs::path& p) {
  struct stat st {};
  if (lstat(p.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) unlink(p.c_str());
}

// Sin errno de quien escribió: el disco lleno se reconoce por lo que le queda.
int CodigoProbable(const fs::path& carpeta) {
  struct statvfs v {};
  if (statvfs(carpeta.c_str(), &v) == 0 &&
      (static_cast<unsigned long long>(v.f_bavail) * v.f_frsize < 64 * 1024 ||
       (v.f_files > 0 && v.f_favail == 0)))
    return ENOSPC;
  return ERROR_DESCONOCIDO;
}

void VolcarCarpeta(const fs::path& carpeta) {
  const int fd = open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // algunos sistemas de ficheros no lo admiten en carpetas: no es un fallo
  close(fd);
}

// escribir crea el temporal y devuelve 0, o el errno del fallo (ERROR_DESCONOCIDO si no lo sabe).
std::string Escribir(const std::string& ruta, const std::string& que,
                     const std::function<int(const std::string& temporal)>& escribir) {
  if (std::string motivo = ComprobarDestino(ruta, que); !motivo.empty()) return motivo;
  const fs::path destino = Seguir(ruta);
  const fs::path carpeta = Carpeta(destino);
  fs::path temporal = destino;
  temporal += ".guardando";
  fs::path antiguo = destino;
  antiguo += ".tmp";
  QuitarResto(temporal);
  QuitarResto(antiguo);

  auto Fallo = [&](int codigo) {
    unlink(temporal.c_str());
    return MotivoEscritura(ruta, codigo == ERROR_DESCONOCIDO ? CodigoProbable(carpeta) : codigo, que);
  };
  if (const int codigo = escribir(temporal.string()); codigo != 0) return Fallo(codigo);
  const int fd = open(temporal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Fallo(errno);
  struct stat st {};
  int codigo = 0;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) codigo = ERROR_DESCONOCIDO;
  // El fichero reemplazado conserva sus permisos.
  struct stat previo {};
  if (codigo == 0 && stat(destino.c_str(), &previo) == 0) fchmod(fd, previo.st_mode & 07777);
  if (codigo == 0 && fsync(fd) != 0) codigo = errno;
  close(fd);
  if (codigo != 0) return Fallo(codigo);
  if (rename(temporal.c_str(), destino.c_str()) != 0) return Fallo(errno);
  VolcarCarpeta(carpeta);
  return "";
}

}  // namespace

std::string DestinoEscritura(const std::string& ruta) {
  const fs::path p = Seguir(ruta);
  return p.empty() ? ruta : p.string();
}

std::string ComprobarDestino(const std::string& ruta, const std::string& que) {
  if (ruta.empty()) return "No se ha dado el nombre de " + que + ".";
  const std::string r = que + " " + Entre(ruta);
  const fs::path destino = Seguir(ruta);
  if (destino.empty())
    return "No se puede escribir " + r + ": es un enlace simbólico que no lleva a ningún fichero.";
  struct stat st {};
  if (stat(destino.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode))
      return "No se puede escribir " + r + ": es " + Clase(st.st_mode) + ", no un fichero.";
  } else if (errno != ENOENT) {
    return MotivoEscritura(ruta, errno, que);
  }
  const fs::path carpeta = Carpeta(destino);
  struct stat c {};
  if (stat(carpeta.c_str(), &c) != 0 || !S_ISDIR(c.st_mode))
    return "No se puede escribir " + r + ": la carpeta " + Entre(carpeta.string()) + " no existe.";
  if (access(carpeta.c_str(), W_OK) != 0) return MotivoEscritura(ruta, errno, que);
  return "";
}

std::string ComprobarLectura(const std::string& ruta, const std::string& que) {
  const std::string r = que + " " + Entre(ruta);
  struct stat st {};
  if (stat(ruta.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return "No se puede abrir " + r + ": no existe.";
    if (errno == EACCES) return "No se puede abrir " + r + ": no hay permiso para leerlo.";
    return "No se puede abrir " + r + ".";
  }
  // Abrir una tubería o un dispositivo puede esperar sin fin: no se intenta.
  if (!S_ISREG(st.st_mode))
    return "No se puede abrir " + r + ": es " + Clase(st.st_mode) + ", no un fichero.";
  return "";
}

std::string EscribirFicheroSeguro(const std::string& ruta, std::string_view contenido,
                                  const std::string& que) {
  return Escribir(ruta, que, [contenido](const std::string& temporal) {
    const int fd = open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    const char* p = contenido.data();
    size_t falta = contenido.size();
    int codigo = 0;
    while (falta > 0) {
      const ssize_t n = write(fd, p, falta);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        codigo = n < 0 ? errno : ENOSPC;
        break;
      }
      p += n;
      falta -= static_cast<size_t>(n);
    }
    if (close(fd) != 0 && codigo == 0) codigo = errno;
    return codigo;
  });
}

std::string EscribirFicheroSeguro(const std::string& ruta,
                                  const std::function<bool(const std::string& temporal)>& escribir,
                                  const std::string& que) {
  return Escribir(ruta, que, [&escribir](const std::string& temporal) {
    return escribir(temporal) ? 0 : ERROR_DESCONOCIDO;
  });
}

bool MismoFichero(const std::string& a, const std::string& b) {
  const fs::path pa = Seguir(a), pb = Seguir(b);
  if (pa.empty() || pb.empty()) return a == b;
  std::error_code ec;
  // Existiendo los dos, el mismo nodo (también dos nombres de un mismo fichero).
  if (fs::exists(pa, ec) && fs::exists(pb, ec)) return fs::equivalent(pa, pb, ec);
  const fs::path ca = fs::weakly_canonical(fs::absolute(pa, ec), ec);
  const fs::path cb = fs::weakly_canonical(fs::absolute(pb, ec), ec);
  return ca == cb;
}

std::string ComprobarSalidasDistintas(const std::vector<std::pair<std::string, std::string>>& salidas,
                                      const std::string& entrada) {
  for (size_t i = 0; i < salidas.size(); ++i) {
    const auto& [nombre, ruta] = salidas[i];
    if (ruta.empty()) continue;
    if (!entrada.empty() && MismoFichero(ruta, entrada))
      return nombre + " lleva al fichero de entrada " + Entre(entrada) +
             ": se perdería el eje. Elija otro fichero.";
    for (size_t j = 0; j < i; ++j)
      if (!salidas[j].second.empty() && MismoFichero(ruta, salidas[j].second))
        return salidas[j].first + " y " + nombre + " llevan al mismo fichero " + Entre(ruta) +
               ": cada salida necesita el suyo.";
  }
  return "";
}

std::string MotivoEscritura(const std::string& ruta, int codigo, const std::string& que) {
  const std::string r = que + " " + Entre(ruta);
  switch (codigo) {
    case ENOSPC:
    case EDQUOT:
      return "No queda espacio en el disco para escribir " + r + ": libere espacio y vuelva a intentarlo.";
    case EACCES:
    case EPERM:
      return "No se puede escribir " + r + ": no hay permiso para escribir en su carpeta.";
    case EROFS:
      return "No se puede escribir " + r + ": el disco es de sólo lectura.";
    case ENOENT:
    case ENOTDIR:
      return "No se puede escribir " + r + ": la carpeta no existe.";
    case EFBIG:
      return "No se puede escribir " + r + ": el fichero es demasiado grande para el disco.";
    case EIO:
      return "No se ha podido escribir " + r + ": el disco ha dado un error de escritura.";
    default:
      return "No se ha podido escribir " + r +
             ": compruebe que la carpeta existe y que se puede escribir en ella.";
  }
}

}  // namespace ejes
