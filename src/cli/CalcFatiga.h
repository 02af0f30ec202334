#pragma once
// Paso de fatiga de la calculadora: el bloque "fatiga" de la entrada, calculado como lo
// haría "Calcular" de la pantalla de fatiga y la apertura de la pantalla S-N.
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/ResultadosEstaticos.h"
#include "cli/CalcPasos.h"
#include "data/LecturaFatiga.h"
#include "fatigue/DatosFatiga.h"
#include "fatigue/Recorrido.h"
#include "fatigue/TablasFatiga.h"
#include "fatigue/ResultadoFatiga.h"
#include "model/DatosEje.h"

namespace ejes::calc {

// Tablas y materiales de fatiga de todo un lote: los lee la primera línea que los pide y los
// comparten las demás (de cualquier hilo).
class DatosFatigaLote {
 public:
  bool Cargar(const FuentesFatiga*& fuentes, std::string& error);

 private:
  std::once_flag una_;
  bool bien_ = false;
  FuentesFatiga fuentes_;
  std::string error_;
};

// Calcula la sección del bloque (texto JSON) y añade "fatiga" a la salida; un bloque mal
// formado o rechazado deja sus mensajes en el informe. Sin lote, lee las tablas cada vez.
void PasoFatiga(const std::string& bloque, const DatosEje& datos, const ResultadosEstaticos& r,
                Informe& informe, nlohmann::ordered_json& salida,
                DatosFatigaLote* lote = nullptr);

// Entrada y tablas de fatiga del bloque, sin calcular su sección; false con el motivo.
bool LeerFatiga(const std::string& bloque, EntradaFatiga& e, TablasFatiga& tablas,
                std::string& error);

// Lo que lleva el informe del bloque: la sección como la deja "Calcular", su teoría
// recomendada y el recorrido de todo el eje.
struct FatigaInforme {
  ResultadoFatiga resultado;
  EntradaFatiga entrada;
  bool recomendadaEN = false;
  Recorrido recorrido;
};
// false con el motivo si el bloque se rechaza (los mismos que PasoFatiga).
bool FatigaParaInforme(const std::string& bloque, const DatosEje& datos,
                       const ResultadosEstaticos& r, FatigaInforme& f, std::string& error);

}  // namespace ejes::calc
