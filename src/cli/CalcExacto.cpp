// Entrada y salida del modelo exacto en la calculadora.
#include "cli/CalcExacto.h"

#include <cmath>

#include "cli/SalidaCalc.h"

namespace ejes::calc {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Número opcional: ausente o null deja el valor por defecto.
std::string Numero(const json& o, const char* clave, double& valor) {
  const auto it = o.find(clave);
  if (it == o.end() || it->is_null()) return "";
  if (!it->is_number()) return std::string("\"exacto.") + clave + "\" debe ser un número";
  if (!std::isfinite(it->get<double>()))
    return std::string("\"exacto.") + clave + "\" es demasiado grande";
  valor = it->get<double>();
  return "";
}

ordered_json Plano(const ResultadosEstaticos& r, const PlanoExacto& p) {
  ordered_json o = ordered_json::object();
  o["reacciones"] = p.reacciones;
  ordered_json puntos = ordered_json::array();
  for (size_t q = 0; q < p.mfIzq.size() && q < r.xPuntos.size(); ++q)
    puntos.push_back({{"tipo", r.tipoPuntos[q] == PUNTO_APOYO ? "apoyo" : "elemento"},
                      {"indice", r.indicePuntos[q]},
                      {"x", Corto(r.xPuntos[q])},
                      {"mfIzq", p.mfIzq[q]},
                      {"mfDer", p.mfDer[q]},
                      {"cortante", p.cortante[q]},
                      {"flecha", p.flecha[q]},
                      {"giro", p.giro[q]}});
  o["puntos"] = puntos;
  return o;
}

bool SinMasa(const MaterialExacto& m) {
  for (double x : m.masas)
    if (x > 0) return false;
  return !(m.densidad > 0);
}

}  // namespace

std::string LeerEntradaExacto(std::string_view texto, size_t elementos, MaterialExacto& m) {
  m = MaterialExacto{};
  const json raiz = json::parse(texto, nullptr, false);
  if (!raiz.is_object()) return "";
  const auto it = raiz.find("exacto");
  if (it == raiz.end() || it->is_null()) return "";
  const json& o = *it;
  if (!o.is_object()) return "\"exacto\" debe ser un objeto JSON ({...})";
  for (auto c = o.begin(); c != o.end(); ++c)
    if (c.key() != "E" && c.key() != "densidad" && c.key() != "masas" && c.key() != "cortante" &&
        c.key() != "poisson")
      return "Clave desconocida \"" + c.key() +
             "\" en exacto (E, densidad, masas, cortante, poisson)";
  std::string error = Numero(o, "E", m.E);
  if (error.empty()) error = Numero(o, "densidad", m.densidad);
  if (error.empty()) error = Numero(o, "poisson", m.poisson);
  if (!error.empty()) return error;
  const auto cortante = o.find("cortante");
  if (cortante != o.end() && !cortante->is_null()) {
    if (!cortante->is_boolean()) return "\"exacto.cortante\" debe ser true o false";
    m.cortante = cortante->get<bool>();
  }
  const auto masas = o.find("masas");
  if (masas != o.end() && !masas->is_null()) {
    if (!masas->is_array()) return "\"exacto.masas\" debe ser una lista JSON ([...])";
    if (masas->size() > elementos)
      return "\"exacto.masas\" tiene " + std::to_string(masas->size()) +
             " entradas y sólo hay " + std::to_string(elementos) + " elementos";
    for (size_t i = 0; i < masas->size(); ++i) {
      const json& v = (*masas)[i];
      if (v.is_null()) {
        m.masas.push_back(0);
      } else if (!v.is_number()) {
        return "\"exacto.masas[" + std::to_string(i) + "]\" debe ser un número";
      } else {
        m.masas.push_back(v.get<double>());
      }
    }
  }
  return ComprobarMaterialExacto(m);
}

void AnadirSalidaExacto(ordered_json& salida, const DatosEje& datos,
                        const ResultadosEstaticos& r, const MaterialExacto& m) {
  if (datos.apoyos.size() < 2) return;
  const ResultadoExacto x = CalcularModeloExacto(datos, r, m);
  ordered_json o = ordered_json::object();
  o["E"] = m.E;
  o["densidad"] = m.densidad;
  // Sin cortante, el bloque de siempre, byte a byte.
  if (m.cortante) {
    o["modelo"] = "Timoshenko";
    o["poisson"] = m.poisson;
  }
  if (!x.definido) {
    o["motivo"] = x.motivo;
    salida["exacto"] = o;
    return;
  }
  o["XY"] = Plano(r, x.xy);
  o["XZ"] = Plano(r, x.xz);
  o["flechaMaxima"] = {{"valor", x.flechaMaxima.valor}, {"x", x.flechaMaxima.x}};
  if (m.cortante) o["efectoCortante"] = x.efectoCortante;
  o["giroApoyos"] = x.giroApoyos;
  // null sólo cuando el eje no tiene masa (densidad y masas nulas): no hay nada que calcular.
  if (x.criticaDefinida)
    o["velocidadCritica"] = x.velocidadCritica;
  else if (SinMasa(m))
    o["velocidadCritica"] = nullptr;
  else
    o["motivoVelocidadCritica"] = "No se ha podido calcular la velocidad crítica con estos datos";
  salida["exacto"] = o;
}

}  // namespace ejes::calc
