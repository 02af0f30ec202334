#pragma once
// Salida de la calculadora: fuerzas de los elementos y resultados estáticos en JSON.
#include <nlohmann/json.hpp>

#include "analysis/ResultadosEstaticos.h"
#include "cli/EscritorJson.h"
#include "model/DatosEje.h"

namespace ejes::calc {

// Los miembros de los resultados de un eje ya calculado (CalcularEstatico), en el objeto
// abierto del escritor.
void EscribirSalida(EscritorJson& w, const DatosEje& datos, const ResultadosEstaticos& r);

// Valor guardado en float con las cifras que lo identifican.
double Corto(float f);

// Todos los números de la salida son finitos.
bool SalidaFinita(const nlohmann::ordered_json& salida);

// Cada número no entero de la salida, con la forma más corta de su valor en float (los
// resultados se guardan en float): ni 3472.9524993896484 ni 17 cifras de un double.
void NumerosCortos(nlohmann::ordered_json& salida);

}  // namespace ejes::calc
