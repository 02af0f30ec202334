// Lectura del bloque "fatiga".
#include "proyecto/BloqueFatiga.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "data/EsquemaReferencia.h"

namespace ejes {

namespace {

using nlohmann::json;
using C = CampoFatiga;

// Número de un campo: ausente, el texto inicial de la pantalla; null, el campo vacío.
bool Numero(const json& o, const char* clave, const std::string& ruta, std::optional<double> inicial,
            std::optional<double>& valor, std::string& error) {
  auto it = o.find(clave);
  if (it == o.end()) {
    valor = inicial;
    return true;
  }
  if (it->is_null()) {
    valor.reset();
    return true;
  }
  if (!it->is_number()) {
    error = "\"" + ruta + "." + clave + "\" debe ser un número";
    return false;
  }
  if (!std::isfinite(it->get<double>())) {
    error = "\"" + ruta + "." + clave + "\" es demasiado grande";
    return false;
  }
  valor = it->get<double>();
  return true;
}

bool Leer(const std::string& texto, const std::vector<Material>& materiales,
          const TablasFatiga& tablas, EntradaFatiga& e, bool& recorrido, std::string& error) {
  const json o = json::parse(texto, nullptr, false);
  if (!o.is_object()) {
    error = "\"fatiga\" debe ser un objeto JSON ({...})";
    return false;
  }
  for (auto it = o.begin(); it != o.end(); ++it) {
    const std::string& k = it.key();
    if (k != "distancia" && k != "acabado" && k != "temperatura" && k != "probabilidad" &&
        k != "efectosDiversos" && k != "material" && k != "recorrido") {
      error = "Clave desconocida \"" + k + "\" en fatiga (vea ejes-calc --help)";
      return false;
    }
  }
  if (!Numero(o, "distancia", "fatiga", std::nullopt, e[C::Distancia], error) ||
      !Numero(o, "temperatura", "fatiga", 20.0, e[C::Temperatura], error) ||
      !Numero(o, "probabilidad", "fatiga", 90.0, e[C::Probabilidad], error) ||
      !Numero(o, "efectosDiversos", "fatiga", 1.0, e[C::EfectosDiversos], error))
    return false;

  recorrido = false;
  if (auto it = o.find("recorrido"); it != o.end() && !it->is_null()) {
    if (!it->is_boolean()) {
      error = "\"fatiga.recorrido\" debe ser true o false";
      return false;
    }
    recorrido = it->get<bool>();
  }

  e.acabado = tablas.acabados.empty() ? std::string() : tablas.acabados.front().nombre;
  if (auto it = o.find("acabado"); it != o.end() && !it->is_null()) {
    if (!it->is_string()) {
      error = "\"fatiga.acabado\" debe ser el nombre de un acabado de la tabla";
      return false;
    }
    e.acabado = it->get<std::string>();
  }

  auto m = o.find("material");
  if (m == o.end() || m->is_null()) return true;  // campos del material vacíos
  if (m->is_string()) {
    const std::string nombre = m->get<std::string>();
    for (const Material& x : materiales)
      if (x.nombre == nombre) {
        // Como en la pantalla: una fila sin tensión de rotura deja los campos vacíos.
        if (x.tensionRotura != 0) PonerMaterial(e, x);
        e.material = nombre;
        return true;
      }
    error = "No hay ningún material «" + nombre + "» en la biblioteca de materiales";
    return false;
  }
  if (!m->is_object()) {
    error = "\"fatiga.material\" debe ser el nombre de un material de la biblioteca o un objeto "
            "con sus trece valores";
    return false;
  }
  for (auto it = m->begin(); it != m->end(); ++it) {
    if (it.key() == "Nombre") {
      // El nombre sólo rotula: los valores son los del objeto.
      if (!it->is_string()) {
        error = "\"fatiga.material.Nombre\" debe ser un texto";
        return false;
      }
      e.material = it->get<std::string>();
    } else if (!PropiedadDeColumna(it.key())) {
      error = "Clave desconocida \"" + it.key() + "\" en fatiga.material (las de la tabla Materiales)";
      return false;
    }
  }
  for (const PropiedadMaterial* p : ColumnasBloqueFatiga())
    if (!Numero(*m, p->columna, "fatiga.material", std::nullopt, e[p->fatiga], error)) return false;
  return true;
}

}  // namespace

const std::vector<const PropiedadMaterial*>& ColumnasBloqueFatiga() {
  static const std::vector<const PropiedadMaterial*> columnas = [] {
    std::vector<const PropiedadMaterial*> r;
    for (const TablaReferencia& t : TablasReferencia())
      if (t.nombre == "Materiales")
        for (const ColumnaReferencia& c : t.columnas)
          if (const PropiedadMaterial* p = PropiedadDeColumna(c.nombre)) r.push_back(p);
    return r;
  }();
  return columnas;
}

std::string LeerBloqueFatiga(const std::string& texto, const std::vector<Material>& materiales,
                             const TablasFatiga& tablas, EntradaFatiga& e, bool& recorrido) {
  std::string error;
  e = EntradaFatiga{};
  Leer(texto, materiales, tablas, e, recorrido, error);
  return error;
}

}  // namespace ejes
