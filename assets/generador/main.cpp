// Genera en la carpeta del programa las imágenes fijas y la guía de usuario.
#include <QApplication>
#include <QDir>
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

int main(int argc, char** argv) {
  using namespace ejes::generador;
  if (argc < 3) {
    std::fprintf(stderr, "uso: generar_recursos CARPETA_SALIDA RAIZ_FUENTES\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  EntornoGenerador e{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
  auto& r = Registro();
  std::stable_sort(r.begin(), r.end(), [](const Entrada& a, const Entrada& b) { return a.orden < b.orden; });
  int fallos = 0;
  for (const Entrada& x : r) {
    if (!x.funcion(e)) {
      std::fprintf(stderr, "generar_recursos: no se pudo generar %s\n", x.nombre);
      ++fallos;
    }
  }
  return fallos ? 1 : 0;
}
