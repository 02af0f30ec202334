// Genera en la carpeta del programa las imágenes fijas y la guía de usuario.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Generador.h"

namespace ejes::generador {

namespace {
struct Entrada {
  const char* nombre;
  int orden;
  FuncionRecurso funcion;
};
std::vector<Entrada>& Registro() {
  static std::vector<Entrada> r;
  return r;
}
}  // namespace

RegistroRecurso::RegistroRecurso(const char* nombre, int orden, FuncionRecurso funcion) {
  Registro().push_back({nombre, orden, funcion});
}

bool GuardarImagen(const EntornoGenerador& e, const QString& nombre, const QImage& imagen) {
  QDir().mkpath(e.salida + "/Imagenes");
  return imagen.save(e.salida + "/Imagenes/" + nombre, nullptr, 92);
}

}  // namespace ejes::generador

// Uso:
//   generar_recursos SALIDA FUENTES            todos los recursos, por orden
//   generar_recursos --solo NOMBRE SALIDA FUENTES   sólo el recurso NOMBRE
//   generar_recursos --pantalla frmX PNG CARPETA    captura de una pantalla (para la guía)
int main(int argc, char** argv) {
  using namespace ejes::generador;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString modo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (modo == QLatin1String("--pantalla")) {
    if (argc < 5) return 2;
    QApplication app(argc, argv);
    // La base de datos que abra la pantalla se crea aparte, nunca en la del usuario.
    QTemporaryDir datos;
    qputenv("XDG_DATA_HOME", datos.path().toLocal8Bit());
    return CapturarPantalla(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                            QString::fromLocal8Bit(argv[4]));
  }
  const bool solo = modo == QLatin1String("--solo");
  const int base = solo ? 3 : 1;
  if (argc < base + 2) {
    std::fprintf(stderr, "uso: generar_recursos [--solo NOMBRE] CARPETA_SALIDA RAIZ_FUENTES\n");
    return 2;
  }
  QApplication app(argc, argv);
  EntornoGenerador e{QString::fromLocal8Bit(argv[base]), QString::fromLocal8Bit(argv[base + 1])};
  auto& r = Registro();
  std::stable_sort(r.begin(), r.end(),
                   [](const Entrada& a, const Entrada& b) { return a.orden < b.orden; });
  int fallos = 0;
  for (const Entrada& x : r) {
    if (solo && QString::fromUtf8(x.nombre) != QString::fromLocal8Bit(argv[2])) continue;
    if (!x.funcion(e)) {
      std::fprintf(stderr, "generar_recursos: no se pudo generar %s\n", x.nombre);
      ++fallos;
    }
  }
  return fallos ? 1 : 0;
}
