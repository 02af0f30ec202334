#include "ui/DibujoBmp.h"

#include <QFile>
#include <QImageReader>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

namespace ejes {

namespace {

constexpr uint32_t CABECERA_FICHERO = 14, CABECERA_DIBUJO = 40;
constexpr int LADO_MAXIMO = 16384;

uint32_t Leer32(const uchar* d) {
  return d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<uint32_t>(d[3]) << 24);
}
uint16_t Leer16(const uchar* d) { return static_cast<uint16_t>(d[0] | (d[1] << 8)); }
void Poner32(uchar* d, uint32_t v) {
  for (int i = 0; i < 4; ++i) d[i] = static_cast<uchar>(v >> (8 * i));
}

struct Proyeccion {
  void* datos;
  size_t tamano;
};

void Liberar(void* p) {
  auto* m = static_cast<Proyeccion*>(p);
  munmap(m->datos, m->tamano);
  delete m;
}

// El fichero proyectado si es un BMP de 32 bits de arriba abajo sin compresión; nula si no.
// propio dice si la cabecera es de esa forma (aunque el fichero no tenga todos sus píxeles).
QImage Proyectar(const QString& ruta, bool& propio) {
  propio = false;
  const int fd = open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  void* m = MAP_FAILED;
  const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const size_t n = regular ? static_cast<size_t>(st.st_size) : 0;
  if (n >= CABECERA_FICHERO + CABECERA_DIBUJO) m = mmap(nullptr, n, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (m == MAP_FAILED) return {};
  const auto* d = static_cast<const uchar*>(m);
  const uint32_t pixeles = Leer32(d + 10), cabecera = Leer32(d + 14);
  const auto ancho = static_cast<int32_t>(Leer32(d + 18));
  const auto alto = -static_cast<int32_t>(Leer32(d + 22));  // negativo: de arriba abajo
  propio = d[0] == 'B' && d[1] == 'M' && cabecera >= CABECERA_DIBUJO &&
           Leer16(d + 28) == 32 && Leer32(d + 30) == 0 && alto > 0;
  const bool vale = propio && pixeles >= CABECERA_FICHERO + cabecera && pixeles % 4 == 0 &&
                    Leer16(d + 26) == 1 && ancho > 0 && ancho <= LADO_MAXIMO &&
                    alto <= LADO_MAXIMO &&
                    pixeles + 4ull * static_cast<uint64_t>(ancho) * static_cast<uint64_t>(alto) <= n;
  if (!vale) {
    munmap(m, n);
    return {};
  }
  return QImage(d + pixeles, ancho, alto, 4 * static_cast<qsizetype>(ancho), QImage::Format_RGB32,
                Liberar, new Proyeccion{m, n});
}

}  // namespace

bool EscribirBmp32(const QImage& imagen, const QString& ruta) {
  const QImage img = imagen.convertToFormat(QImage::Format_RGB32);
  if (img.isNull()) return false;
  const auto fila = static_cast<uint32_t>(4 * img.width());
  // Los píxeles, alineados a 4 bytes como los quiere QImage: dos de relleno tras la cabecera.
  const uint32_t pixeles = CABECERA_FICHERO + CABECERA_DIBUJO + 2;
  QByteArray cabecera(static_cast<qsizetype>(pixeles), '\0');
  auto* c = reinterpret_cast<uchar*>(cabecera.data());
  c[0] = 'B';
  c[1] = 'M';
  Poner32(c + 2, pixeles + fila * static_cast<uint32_t>(img.height()));
  Poner32(c + 10, pixeles);
  Poner32(c + 14, CABECERA_DIBUJO);
  Poner32(c + 18, static_cast<uint32_t>(img.width()));
  Poner32(c + 22, static_cast<uint32_t>(-img.height()));
  c[26] = 1;   // planos
  c[28] = 32;  // bits por píxel; compresión 0 (ninguna)
  Poner32(c + 34, fila * static_cast<uint32_t>(img.height()));
  Poner32(c + 38, 3780);  // 96 ppp, en puntos por metro
  Poner32(c + 42, 3780);
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(cabecera) != cabecera.size())
    return false;
  for (int y = 0; y < img.height(); ++y)
    if (f.write(reinterpret_cast<const char*>(img.constScanLine(y)), fila) != fila) return false;
  return f.flush();
}

QImage LeerBmp(const QString& ruta) {
  bool propio = false;
  QImage img = Proyectar(ruta, propio);
  // Uno de esta forma al que le faltan píxeles no se da a Qt, que lo completaría con basura.
  if (img.isNull() && !propio) img = QImageReader(ruta, "bmp").read();
  return img;
}

}  // namespace ejes
