// Arranque: lo que tarda en verse la primera ventana del programa frente a una ventana de
// Qt vacía del mismo tamaño, medidas una junto a otra en la misma ejecución. Cada vuelta
// crea la ventana, la muestra, espera a que el sistema de ventanas la exponga, procesa su
// primer pintado y la destruye. Bajo un servidor X (xvfb-run -a bench/arranque) se mide el
// camino completo; con QT_QPA_PLATFORM=offscreen, sólo el trabajo del programa.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "ui/Aplicacion.h"
#include "ui/Avisos.h"
#include "ui/Pantalla.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char nombre[] = "arranque";
  static char* argv[] = {nombre, nullptr};
  // Nunca se destruye: al salir ya no quedan ventanas que la necesiten y destruirla después
  // de las variables estáticas de Qt rompía el programa.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Sin mensajes: la medida no contesta nada.
class AvisosMudos : public ejes::Avisos {
 public:
  void Aviso(const QString&, const QString&, ejes::Icono) override {}
  bool Pregunta(const QString&, const QString&, ejes::Icono, ejes::PorDefecto) override {
    return false;
  }
};

bool Mostrada(QWidget* w) {
  if (!w || !QTest::qWaitForWindowExposed(w)) return false;
  QApplication::processEvents();
  return true;
}

void BM_VentanaVacia(benchmark::State& state) {
  App();
  for (auto _ : state) {
    QWidget w;
    w.setFixedSize(ejes::ANCHO_PANTALLA_TW / 15, ejes::ALTO_PANTALLA_TW / 15);
    w.show();
    if (!Mostrada(&w)) state.SkipWithError("la ventana no llega a verse");
  }
}
BENCHMARK(BM_VentanaVacia)->Unit(benchmark::kMillisecond);

void BM_VentanaInicio(benchmark::State& state) {
  App();
  for (auto _ : state) {
    AvisosMudos avisos;
    ejes::Aplicacion app(avisos);
    app.carpetaPrograma = QStringLiteral(EJES_BINARIOS);  // con el dibujo generado
    if (!Mostrada(app.Mostrar(ejes::IdPantalla::Inicio)))
      state.SkipWithError("la ventana no llega a verse");
  }
}
BENCHMARK(BM_VentanaInicio)->Unit(benchmark::kMillisecond);

}  // namespace
