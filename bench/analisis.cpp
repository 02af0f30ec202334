// Cálculo estático completo de un eje: componentes, rigideces, reacciones, flectores y
// cortantes de los dos planos. Eje de 25 secciones, 10 taladros, 10 apoyos, 10 elementos.
#include <benchmark/benchmark.h>

#include "analysis/Calculo.h"

using namespace ejes;

namespace {

DatosEje EjeDePrueba() {
  DatosEje d;
  d.seccionesExt.clear();
  for (int i = 0; i < 25; ++i)
    d.seccionesExt.push_back({40.0f + static_cast<float>((i * 7) % 20), 40.0f * static_cast<float>(i + 1)});
  d.seccionesInt.clear();
  for (int i = 0; i < 10; ++i)
    d.seccionesInt.push_back({i % 2 ? 0.0f : 15.0f + static_cast<float>(i), 100.0f * static_cast<float>(i + 1)});
  d.apoyos.clear();
  for (int j = 0; j < 10; ++j) d.apoyos.push_back({20.0f + 105.0f * static_cast<float>(j), j == 0 ? uint8_t(1) : uint8_t(0)});
  d.momentoTorsor = 7162;
  d.elementos.clear();
  for (int i = 0; i < 10; ++i) {
    ElementoTransmision e;
    e.distancia = 10.0f + 100.0f * static_cast<float>(i);
    e.theta = 0.3f * static_cast<float>(i);
    if (i % 3 == 2) {
      e.papel = 2;
      e.radio = 120;
      e.fp = 59.7f;
      e.coefPolea = 2.5f;
    } else {
      e.papel = static_cast<uint8_t>(i % 2);
      e.radio = 60;
      e.ft = 119.4f;
      e.fr = 45.2f;
      e.fa = i % 2 ? -32.0f : 32.0f;
    }
    d.elementos.push_back(e);
  }
  return d;
}

void AnalisisEstatico(benchmark::State& estado) {
  const DatosEje d = EjeDePrueba();
  ResultadosEstaticos r;
  for (auto _ : estado) {
    CalcularEstatico(d, r);
    benchmark::DoNotOptimize(r.cortanteXZ.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AnalisisEstatico);

// Eje de N secciones, N apoyos y N elementos (un elemento en medio de cada tramo y uno en el
// voladizo derecho), para ver cómo crece el coste con el tamaño.
DatosEje EjeDeTamano(int n) {
  DatosEje d;
  d.seccionesExt.clear();
  for (int i = 0; i < n; ++i)
    d.seccionesExt.push_back({40.0f + static_cast<float>(i % 5), 10.0f * static_cast<float>(i + 1)});
  d.seccionesInt = {{0, 10.0f * static_cast<float>(n)}};
  d.apoyos.clear();
  for (int j = 0; j < n; ++j)
    d.apoyos.push_back({10.0f * static_cast<float>(j), j == 0 ? uint8_t(1) : uint8_t(0)});
  d.momentoTorsor = 7162;
  d.elementos.clear();
  for (int i = 0; i < n; ++i) {
    ElementoTransmision e;
    e.distancia = 10.0f * static_cast<float>(i) + 5;
    e.papel = 2;
    e.radio = 100;
    e.fp = 10;
    e.coefPolea = 2;
    e.theta = 0.5f;
    d.elementos.push_back(e);
  }
  d.seccionesExt.back().fin += 10;  // el último elemento, en voladizo
  return d;
}

void BM_Analisis(benchmark::State& estado) {
  const DatosEje d = EjeDeTamano(static_cast<int>(estado.range(0)));
  ResultadosEstaticos r;
  for (auto _ : estado) {
    CalcularEstatico(d, r);
    benchmark::DoNotOptimize(r.cortanteXZ.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Analisis)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
