#pragma once
// Lectura de los ficheros CSV de los datos de referencia (UTF-8, coma, comillas dobles).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ejes {

struct TablaCsv {
  std::vector<std::string> cabecera;
  std::vector<std::vector<std::string>> filas;
};

// Devuelve false, con el motivo en error, si el texto no es un CSV bien formado
// (comillas sin cerrar o filas con distinto número de campos que la cabecera).
bool LeerCsv(std::string_view texto, TablaCsv& tabla, std::string& error);

// Número escrito con "." o "," como separador, sin nada más que espacios alrededor.
std::optional<double> NumeroEstricto(std::string_view texto);

}  // namespace ejes
