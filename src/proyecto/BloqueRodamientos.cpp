// Lectura y escritura del bloque "rodamientos".
#include "proyecto/BloqueRodamientos.h"

#include <cmath>
#include <initializer_list>

namespace ejes {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr const char* RAIZ = "rodamientos";  // para los mensajes

// Número opcional: ausente o null deja el valor que tenía.
std::string Numero(const json& o, const char* clave, const std::string& ruta, double& valor,
                   bool* dado = nullptr) {
  const auto it = o.find(clave);
  if (dado) *dado = false;
  if (it == o.end() || it->is_null()) return "";
  if (!it->is_number() || !std::isfinite(it->get<double>()))
    return "\"" + ruta + "." + clave + "\" debe ser un número";
  valor = it->get<double>();
  if (dado) *dado = true;
  return "";
}

std::string Claves(const json& o, const std::string& ruta,
                   std::initializer_list<const char*> validas, const char* lista) {
  if (!o.is_object()) return "\"" + ruta + "\" debe ser un objeto JSON ({...})";
  for (auto it = o.begin(); it != o.end(); ++it) {
    bool conocida = false;
    for (const char* v : validas) conocida = conocida || it.key() == v;
    if (!conocida)
      return "Clave desconocida \"" + it.key() + "\" en " + ruta + " (" + lista + ")";
  }
  return "";
}

std::string Rodamiento1(const json& o, const std::string& ruta, Rodamiento& b) {
  if (std::string m = Claves(o, ruta,
                             {"apoyo", "tipo", "designacion", "C", "C0", "X", "Y", "p",
                              "giroAdmisible", "d", "D", "B"},
                             "apoyo, tipo, designacion, C, C0, X, Y, p, giroAdmisible, d, D, B");
      !m.empty())
    return m;
  const auto apoyo = o.find("apoyo");
  if (apoyo == o.end() || apoyo->is_null())
    return "Falta la clave \"apoyo\" en " + ruta + " (el índice del apoyo, desde 0)";
  if (!apoyo->is_number_integer() || apoyo->get<long long>() < 0 ||
      apoyo->get<long long>() > 1000000)
    return "\"" + ruta + ".apoyo\" debe ser el índice de un apoyo (un entero desde 0)";
  b.apoyo = static_cast<int>(apoyo->get<long long>());
  const auto tipo = o.find("tipo");
  if (tipo == o.end() || tipo->is_null())
    return "Falta la clave \"tipo\" en " + ruta + " (\"bolas\", \"rodillos\" u \"otro\")";
  if (!tipo->is_string() || !TipoDeClave(tipo->get<std::string>(), b.tipo))
    return "\"" + ruta + ".tipo\" debe ser \"bolas\", \"rodillos\" u \"otro\"";
  if (const auto des = o.find("designacion"); des != o.end() && !des->is_null()) {
    if (!des->is_string()) return "\"" + ruta + ".designacion\" debe ser un texto";
    b.designacion = des->get<std::string>();
  }
  b.giroAdmisible = GiroAdmisibleDefecto(b.tipo);
  b.p = b.tipo == TipoRodamiento::Rodillos ? EXPONENTE_RODILLOS : EXPONENTE_BOLAS;
  for (auto [clave, destino] : {std::pair{"C", &b.C}, {"C0", &b.C0},
                                {"giroAdmisible", &b.giroAdmisible}, {"d", &b.d},
                                {"D", &b.D}, {"B", &b.B}})
    if (std::string m = Numero(o, clave, ruta, *destino); !m.empty()) return m;
  for (auto [clave, destino] : {std::pair{"X", &b.X}, {"Y", &b.Y}, {"p", &b.p}}) {
    bool dado = false;
    if (std::string m = Numero(o, clave, ruta, *destino, &dado); !m.empty()) return m;
    if (b.tipo != TipoRodamiento::Otro && dado)
      return "\"" + ruta + "." + clave + "\" sólo se da con el tipo \"otro\"";
    if (b.tipo == TipoRodamiento::Otro && !dado)
      return "Falta la clave \"" + std::string(clave) + "\" en " + ruta +
             " (el tipo \"otro\" lleva X, Y y p)";
  }
  return "";
}

// Forma decimal más corta del double (el que se leyó de un campo o de un fichero).
ordered_json Numero(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
    return ordered_json(static_cast<long long>(v));
  return ordered_json(v);
}

}  // namespace

std::string LeerBloqueRodamientos(const json& o, DatosRodamientos& r) {
  r = DatosRodamientos{};
  if (std::string m = Claves(o, RAIZ, {"vidaRequerida", "confiabilidad", "seguridadEstatica", "apoyos"},
                             "vidaRequerida, confiabilidad, seguridadEstatica, apoyos");
      !m.empty())
    return m;
  for (auto [clave, destino] : {std::pair{"vidaRequerida", &r.vidaRequerida},
                                {"confiabilidad", &r.confiabilidad},
                                {"seguridadEstatica", &r.seguridadEstatica}})
    if (std::string m = Numero(o, clave, RAIZ, *destino); !m.empty()) return m;
  const auto apoyos = o.find("apoyos");
  if (apoyos == o.end() || apoyos->is_null()) return "";
  if (!apoyos->is_array()) return "\"rodamientos.apoyos\" debe ser una lista JSON ([...])";
  if (apoyos->size() > 1000) return "\"rodamientos.apoyos\" tiene demasiadas entradas";
  for (size_t i = 0; i < apoyos->size(); ++i) {
    Rodamiento b;
    const std::string ruta = "rodamientos.apoyos[" + std::to_string(i) + "]";
    if (std::string m = Rodamiento1((*apoyos)[i], ruta, b); !m.empty()) return m;
    r.rodamientos.push_back(std::move(b));
  }
  return "";
}

ordered_json BloqueRodamientos(const DatosRodamientos& r) {
  ordered_json o = ordered_json::object();
  o["vidaRequerida"] = Numero(r.vidaRequerida);
  o["confiabilidad"] = Numero(r.confiabilidad);
  o["seguridadEstatica"] = Numero(r.seguridadEstatica);
  ordered_json lista = ordered_json::array();
  for (const Rodamiento& b : r.rodamientos) {
    ordered_json x = ordered_json::object();
    x["apoyo"] = b.apoyo;
    x["tipo"] = ClaveTipoRodamiento(b.tipo);
    if (!b.designacion.empty()) x["designacion"] = b.designacion;
    x["C"] = Numero(b.C);
    x["C0"] = Numero(b.C0);
    if (b.tipo == TipoRodamiento::Otro) {
      x["X"] = Numero(b.X);
      x["Y"] = Numero(b.Y);
      x["p"] = Numero(b.p);
    }
    x["giroAdmisible"] = Numero(b.giroAdmisible);
    for (auto [clave, v] : {std::pair{"d", b.d}, {"D", b.D}, {"B", b.B}})
      if (v > 0) x[clave] = Numero(v);
    lista.push_back(std::move(x));
  }
  o["apoyos"] = std::move(lista);
  return o;
}

}  // namespace ejes
