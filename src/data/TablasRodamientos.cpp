#include "data/TablasRodamientos.h"

#include "data/Csv.h"
#include "data/DatosIncrustados.h"
#include "data/EsquemaReferencia.h"

namespace ejes {

namespace {

// Columnas numéricas de una tabla incluida, fila a fila.
bool Columnas(const char* tabla, const std::vector<const char*>& nombres,
              std::vector<std::vector<double>>& filas, std::string& error) {
  TablaCsv csv;
  if (!LeerCsv(CsvIncrustado(tabla), csv, error)) {
    error = std::string("Datos de la tabla ") + tabla + " incluidos en el programa: " + error;
    return false;
  }
  std::vector<size_t> indices;
  for (const char* n : nombres) {
    size_t j = 0;
    while (j < csv.cabecera.size() && !MismoNombre(csv.cabecera[j], n)) ++j;
    if (j == csv.cabecera.size()) {
      error = std::string("Falta la columna «") + n + "» en los datos de la tabla " + tabla;
      return false;
    }
    indices.push_back(j);
  }
  filas.clear();
  for (size_t f = 0; f < csv.filas.size(); ++f) {
    std::vector<double> v;
    for (size_t j : indices) {
      auto x = NumeroEstricto(csv.filas[f][j]);
      if (!x) {
        error = std::string("La tabla ") + tabla + " tiene un valor que no es un número en la fila " +
                std::to_string(f + 1);
        return false;
      }
      v.push_back(*x);
    }
    if (!filas.empty() && !(v[0] > filas.back()[0])) {
      error = std::string("La tabla ") + tabla + " no está en orden creciente";
      return false;
    }
    filas.push_back(std::move(v));
  }
  if (filas.empty()) {
    error = std::string("La tabla ") + tabla + " está vacía";
    return false;
  }
  return true;
}

}  // namespace

bool LeerTablasRodamientos(TablasRodamientos& t, std::string& error) {
  t = {};
  std::vector<std::vector<double>> f;
  if (!Columnas("RodamientosBolas", {"Fa/C0", "e", "Y"}, f, error)) return false;
  for (const auto& v : f) t.bolas.push_back({v[0], v[1], v[2]});
  if (!Columnas("ConfiabilidadRodamientos", {"Confiabilidad", "a1"}, f, error)) return false;
  for (const auto& v : f) t.a1.push_back({v[0], v[1]});
  return true;
}

const TablasRodamientos& TablasRodamientosIncluidas(std::string* error) {
  static std::string motivo;
  static const TablasRodamientos tablas = [] {
    TablasRodamientos t;
    if (!LeerTablasRodamientos(t, motivo)) t = {};
    return t;
  }();
  if (error) *error = motivo;
  return tablas;
}

}  // namespace ejes
