// Lote de la calculadora: una línea de ejemplos/tres_apoyos.json (con su bloque exacto, que
// sale con dos apoyos o más) leída, calculada y escrita como la escribe ejes-calc --lote.
// Objetivo: 10000 ejes por segundo en un núcleo (100 µs por eje). El proceso entero, con
// varios hilos y su memoria, lo mide medir_lote.sh.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Calculadora.h"

namespace {

std::string Linea() {
  std::ifstream f(std::string(EJES_EJEMPLOS) + "/tres_apoyos.json");
  std::stringstream s;
  s << f.rdbuf();
  return nlohmann::json::parse(s.str()).dump();
}

void LoteTresApoyos(benchmark::State& estado) {
  const std::string linea = Linea();
  ejes::calc::SalidasCalc compacta;
  compacta.compacta = true;
  for (auto _ : estado) {
    const ejes::calc::ResultadoCalculadora r = ejes::calc::CalcularTexto(linea, compacta);
    if (r.estado != 0 || r.salida.find("\"exacto\"") == std::string::npos) {
      estado.SkipWithError("la calculadora no da el bloque exacto");
      return;
    }
    benchmark::DoNotOptimize(r.salida.data());
  }
  estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(LoteTresApoyos)->Unit(benchmark::kMicrosecond);

}  // namespace
