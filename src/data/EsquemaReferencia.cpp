#include "data/EsquemaReferencia.h"

#include <cctype>

namespace ejes {

const std::vector<TablaReferencia>& TablasReferencia() {
  using T = TipoColumna;
  static const std::vector<TablaReferencia> tablas = {
      {"UNE17102",
       {{"Diametro minimo", T::Numero}, {"Diametro maximo", T::Numero}, {"Anchura", T::Numero},
        {"Profundidad", T::Numero}, {"Radio minimo", T::Numero}, {"Radio maximo", T::Numero},
        {"Longitud minima", T::Numero}, {"Longitud maxima", T::Numero}}},
      {"LongitudesNormalizadas",
       {{"Longitudes Recomendadas", T::Numero}, {"Siguiente", T::Numero},
        {"Longitudes Normalizadas", T::Numero}}},
      {"Materiales",
       {{"Nombre", T::Texto}, {"Tension de rotura", T::Numero}, {"Limite elastico", T::Numero},
        {"Ratio de fatiga", T::Numero}, {"Log Ciclos", T::Numero}, {"a", T::Numero},
        {"sigma", T::Numero}, {"nprima", T::Numero}, {"kprima", T::Numero}, {"b", T::Numero},
        {"c", T::Numero}, {"sigmaprimaf", T::Numero}, {"epsilonprimaf", T::Numero},
        {"E", T::Numero}}},
      {"Acabado", {{"Acabado", T::Texto}, {"Factor a", T::Numero}, {"Exponente b", T::Numero}}},
      {"Temperatura", {{"Temperatura", T::Numero}, {"Kd", T::Numero}}},
      {"confiabilidad",
       {{"Probabilidad de vida", T::Numero},
        {"Factor de multiplicacion de la desviacion", T::Numero}}},
  };
  return tablas;
}

std::string Identificador(const std::string& nombre) {
  std::string r = "\"";
  for (char c : nombre) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

bool MismoNombre(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace ejes
