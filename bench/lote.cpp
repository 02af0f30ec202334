// Lote de la calculadora: una línea de ejemplos/tres_apoyos.json (con su bloque exacto, que
// sale con dos apoyos o más) leída, calculada y escrita como la escribe ejes-calc --lote.
// Objetivo: 10000 ejes por segundo en un núcleo (100 µs por eje). El proceso entero, con
// varios hilos y su memoria, lo mide medir_lote.sh. Aparte, la misma línea con un bloque de
// fatiga.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/CalcFatiga.h"
#include "cli/Calculadora.h"

namespace {

std::string Linea(bool conFatiga) {
  std::ifstream f(std::string(EJES_EJEMPLOS) + "/tres_apoyos.json");
  std::stringstream s;
  s << f.rdbuf();
  nlohmann::json e = nlohmann::json::parse(s.str());
  if (conFatiga)
    e["fatiga"] = {{"distancia", 150}, {"material", "SAE 1045 (laminado en caliente y normalizado)"}};
  return e.dump();
}

// Con fatiga, las tablas se leen una vez para todo el lote, como en ejes-calc --lote.
void Lote(benchmark::State& estado, bool conFatiga) {
  const std::string linea = Linea(conFatiga);
  ejes::calc::SalidasCalc compacta;
  compacta.compacta = true;
  ejes::calc::DatosFatigaLote fatiga;
  for (auto _ : estado) {
    const ejes::calc::ResultadoCalculadora r = ejes::calc::CalcularTexto(linea, compacta, &fatiga);
    if (r.estado != 0 || r.salida.find("\"exacto\"") == std::string::npos ||
        conFatiga != (r.salida.find("\"fatiga\"") != std::string::npos)) {
      estado.SkipWithError("la calculadora no da los bloques esperados");
      return;
    }
    benchmark::DoNotOptimize(r.salida.data());
  }
  estado.SetItemsProcessed(estado.iterations());
}

void LoteTresApoyos(benchmark::State& estado) { Lote(estado, false); }
void LoteTresApoyosFatiga(benchmark::State& estado) { Lote(estado, true); }
BENCHMARK(LoteTresApoyos)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoteTresApoyosFatiga)->Unit(benchmark::kMicrosecond);

}  // namespace
