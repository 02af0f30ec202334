// Cálculo estático completo de un eje: componentes, rigideces, reacciones, flectores y
// cortantes de los dos planos. Eje de 25 secciones, 10 taladros, 10 apoyos, 10 elementos.
#include <benchmark/benchmark.h>

#include "analysis/Calculo.h"
#include "analysis/ModeloExacto.h"
#include "data/LecturaFatiga.h"
#include "fatigue/Recorrido.h"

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

// Solución exacta de los dos planos (sin la velocidad crítica), con el cálculo estático ya
// hecho.
void ModeloExactoPlanos(benchmark::State& estado) {
  const DatosEje d = EjeDePrueba();
  ResultadosEstaticos r;
  CalcularEstatico(d, r);
  for (auto _ : estado) {
    ResultadoExacto x = ResolverPlanosExactos(d, r, MaterialExacto{});
    benchmark::DoNotOptimize(x.xz.giro.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ModeloExactoPlanos)->Unit(benchmark::kMicrosecond);

// Primera velocidad crítica del mismo eje, con la masa propia del acero y 2 kg por elemento:
// con cortante e inercia de giro (Timoshenko) y, la segunda, como viga de Euler–Bernoulli.
void Critica(benchmark::State& estado, bool cortante) {
  const DatosEje d = EjeDePrueba();
  MaterialExacto acero{E_DEFECTO_GPA, DENSIDAD_DEFECTO, std::vector<double>(10, 2.0)};
  acero.cortante = cortante;
  for (auto _ : estado) {
    double rpm = 0;
    benchmark::DoNotOptimize(VelocidadCritica(d, acero, rpm));
    benchmark::DoNotOptimize(rpm);
  }
}
void VelocidadCriticaEje(benchmark::State& estado) { Critica(estado, true); }
void VelocidadCriticaEjeEuler(benchmark::State& estado) { Critica(estado, false); }
BENCHMARK(VelocidadCriticaEje)->Unit(benchmark::kMicrosecond);
BENCHMARK(VelocidadCriticaEjeEuler)->Unit(benchmark::kMicrosecond);
// La del ejemplo de tres apoyos (ejemplos/tres_apoyos.json, material por defecto), la que
// calcula cada eje del lote: dos vanos casi iguales y cinco mallas hasta converger.
void VelocidadCriticaTresApoyos(benchmark::State& estado) {
  DatosEje d;
  d.seccionesExt = {{35, 50}, {45, 250}, {55, 270}, {45, 450}, {35, 500}};
  d.seccionesInt = {{15, 500}};
  d.apoyos = {{25, 1}, {260, 0}, {475, 0}};
  d.elementos.assign(3, ElementoTransmision{});
  d.elementos[0].distancia = 10;
  d.elementos[1].distancia = 150;
  d.elementos[2].distancia = 380;
  for (auto _ : estado) {
    double rpm = 0;
    benchmark::DoNotOptimize(VelocidadCritica(d, MaterialExacto{}, rpm));
    benchmark::DoNotOptimize(rpm);
  }
}
BENCHMARK(VelocidadCriticaTresApoyos)->Unit(benchmark::kMicrosecond);
// Recorrido a fatiga del mismo eje (radio 1 en cada cambio), con SAE 1045 pulido: debe
// quedar por debajo de 5 ms.
void RecorridoFatiga(benchmark::State& estado) {
  DatosEje d = EjeDePrueba();
  d.radiosExt.assign(d.seccionesExt.size(), 1.0f);
  d.radiosInt.assign(d.seccionesInt.size(), 1.0f);
  ResultadosEstaticos r;
  CalcularEstatico(d, r);
  TablasFatiga t;
  std::vector<Material> m;
  std::string error;
  TablasFatigaIncluidas(t, error);
  MaterialesIncluidos(m, error);
  EntradaFatiga e;
  e[CampoFatiga::Temperatura] = 20;
  e[CampoFatiga::Probabilidad] = 90;
  e[CampoFatiga::EfectosDiversos] = 1;
  e.acabado = "Pulido";
  if (m.size() > 2) PonerMaterial(e, m[2]);
  for (auto _ : estado) {
    const Recorrido rec = RecorrerEje(e, d, r, t);
    benchmark::DoNotOptimize(rec.puntos.data());
  }
}
BENCHMARK(RecorridoFatiga)->Unit(benchmark::kMillisecond);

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
