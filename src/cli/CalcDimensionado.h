#pragma once
// Bloque "dimensionar" de la calculadora: los límites y la serie de la entrada, y el bloque
// "dimensionado" de la salida con el eje propuesto descrito como entrada de la calculadora.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/ModeloExacto.h"
#include "analysis/ResultadosEstaticos.h"
#include "cli/CalcPasos.h"
#include "model/DatosEje.h"
#include "proyecto/Dimensionado.h"

namespace ejes::calc {

// Lee el bloque opcional "dimensionar" del texto JSON (ya validado como objeto): hay queda en
// false si no está. Devuelve "" o el motivo del rechazo.
std::string LeerEntradaDimensionar(std::string_view texto, size_t secciones, bool& hay,
                                   EntradaDimensionado& e);

// Dimensiona el eje aceptado y añade "dimensionado" a la salida; un rechazo deja su mensaje
// en el informe. texto es la entrada entera, de la que sale la descripción propuesta.
void PasoDimensionado(std::string_view texto, const EntradaDimensionado& e,
                      const std::string& bloqueFatiga, const DatosEje& datos,
                      const MaterialExacto& material,
                      Informe& informe, nlohmann::ordered_json& salida,
                      std::optional<DimensionadoInforme>& paraInforme);

// El bloque fatiga no da distancia: con "dimensionar" no hace falta, y no se calcula la
// sección suelta.
bool FatigaSinDistancia(const std::string& bloqueFatiga);

// La descripción (entrada de la calculadora) del eje propuesto: la entrada con los diámetros
// exteriores y los chaveteros nuevos, sin "dimensionar" y con el recorrido de la fatiga (y,
// si la fatiga no tenía distancia, la de su menor coeficiente de seguridad).
nlohmann::ordered_json DescripcionPropuesta(std::string_view texto, const DatosEje& propuesto,
                                            float xMinimo);

}  // namespace ejes::calc
