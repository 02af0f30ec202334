#pragma once
// Salida de la calculadora: fuerzas de los elementos y resultados estáticos en JSON.
#include <nlohmann/json.hpp>

#include "analysis/ResultadosEstaticos.h"
#include "model/DatosEje.h"

namespace ejes::calc {

// Los resultados de un eje ya calculado (CalcularEstatico).
nlohmann::ordered_json SalidaJson(const DatosEje& datos, const ResultadosEstaticos& r);

// Valor guardado en float con las cifras que lo identifican.
double Corto(float f);

// Todos los números de la salida son finitos.
bool SalidaFinita(const nlohmann::ordered_json& salida);

}  // namespace ejes::calc
