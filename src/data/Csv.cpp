#include "data/Csv.h"

#include <charconv>
#include <cmath>

namespace ejes {

bool LeerCsv(std::string_view texto, TablaCsv& tabla, std::string& error) {
  tabla = {};
  if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);
  std::vector<std::vector<std::string>> filas;
  std::vector<std::string> fila;
  std::string campo;
  bool entreComillas = false, campoEmpezado = false;
  size_t linea = 1;
  auto cerrarCampo = [&] {
    fila.push_back(std::move(campo));
    campo.clear();
    campoEmpezado = false;
  };
  auto cerrarFila = [&] {
    if (campoEmpezado || !fila.empty()) {
      cerrarCampo();
      filas.push_back(std::move(fila));
      fila.clear();
    }
  };
  for (size_t i = 0; i < texto.size(); ++i) {
    char c = texto[i];
    if (entreComillas) {
      if (c == '"') {
        if (i + 1 < texto.size() && texto[i + 1] == '"') {
          campo += '"';
          ++i;
        } else {
          entreComillas = false;
        }
      } else {
        if (c == '\n') ++linea;
        campo += c;
      }
      continue;
    }
    switch (c) {
      case '"': entreComillas = true; campoEmpezado = true; break;
      case ',': cerrarCampo(); campoEmpezado = true; break;
      case '\r': break;
      case '\n': cerrarFila(); ++linea; break;
      default: campo += c; campoEmpezado = true; break;
    }
  }
  if (entreComillas) {
    error = "comillas sin cerrar en la línea " + std::to_string(linea);
    return false;
  }
  cerrarFila();
  if (filas.empty()) {
    error = "el fichero está vacío";
    return false;
  }
  tabla.cabecera = std::move(filas.front());
  for (size_t i = 1; i < filas.size(); ++i) {
    if (filas[i].size() != tabla.cabecera.size()) {
      error = "la fila " + std::to_string(i + 1) + " tiene " + std::to_string(filas[i].size()) +
              " campos y la cabecera " + std::to_string(tabla.cabecera.size());
      return false;
    }
    tabla.filas.push_back(std::move(filas[i]));
  }
  return true;
}

std::optional<double> NumeroEstricto(std::string_view texto) {
  while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
  while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
  if (texto.empty()) return std::nullopt;
  std::string s(texto);
  for (char& c : s)
    if (c == ',') c = '.';
  const char* inicio = s.data();
  if (*inicio == '+') ++inicio;
  double v = 0;
  auto [fin, ec] = std::from_chars(inicio, s.data() + s.size(), v);
  if (ec != std::errc() || fin != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace ejes
