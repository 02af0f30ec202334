// Dimensionado de ejemplos/tres_apoyos.json con los cuatro límites y todas las secciones
// libres en la serie R'20, como lo pide ejes-calc (objetivo: menos de 2 s en un núcleo).
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Calculadora.h"

namespace {

std::string Entrada() {
  std::ifstream f(std::string(EJES_EJEMPLOS) + "/tres_apoyos.json");
  std::stringstream s;
  s << f.rdbuf();
  nlohmann::json e = nlohmann::json::parse(s.str());
  e["fatiga"] = {{"material", "SAE 1045 (laminado en caliente y normalizado)"},
                 {"acabado", "Mecanizado o estirado en frío"}};
  e["dimensionar"] = {{"coefSeguridad", 1.5},
                      {"flechaElementos", 0.05},
                      {"giroApoyos", 0.001},
                      {"margenVelocidadCritica", 1.25},
                      {"serie", "R'20"}};
  return e.dump();
}

void DimensionarTresApoyos(benchmark::State& estado) {
  const std::string texto = Entrada();
  long evaluaciones = 0;
  for (auto _ : estado) {
    const ejes::calc::ResultadoCalculadora r = ejes::calc::CalcularTexto(texto);
    if (r.estado != 0) {
      estado.SkipWithError("la calculadora rechaza la entrada");
      return;
    }
    evaluaciones = nlohmann::json::parse(r.salida)["dimensionado"]["evaluaciones"].get<long>();
    benchmark::DoNotOptimize(r.salida.data());
  }
  estado.counters["evaluaciones"] = static_cast<double>(evaluaciones);
}
BENCHMARK(DimensionarTresApoyos)->Unit(benchmark::kMillisecond);

}  // namespace
