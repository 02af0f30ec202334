// Resultados en JSON: cada valor guardado en float se escribe con las cifras que lo
// identifican (358.1, no 358.0999755859375); los double, tal cual.
#include "cli/SalidaCalc.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "numeros/Numeros.h"

namespace ejes::calc {

double Corto(float f) { return ValorCorto(f); }

void NumerosCortos(nlohmann::ordered_json& salida) {
  if (salida.is_number_float()) {
    const double v = salida.get<double>();
    if (std::isfinite(v) && std::fabs(v) <= FLT_MAX) salida = ValorCorto(static_cast<float>(v));
    return;
  }
  if (salida.is_structured())
    for (auto& v : salida) NumerosCortos(v);
}

namespace {

using nlohmann::ordered_json;

float En(const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0f; }

ordered_json SalidaPlano(const DatosEje& datos, const ResultadosEstaticos& r, Plano plano) {
  const bool xy = plano == PLANO_XY;
  const size_t e = datos.elementos.size();
  const size_t n = datos.apoyos.size();
  ordered_json p = ordered_json::object();
  ordered_json componentes = ordered_json::array();
  for (size_t i = 0; i < e; ++i)
    componentes.push_back({{"ft", Corto(En(xy ? r.ftXY : r.ftXZ, i))},
                           {"fr", Corto(En(xy ? r.frXY : r.frXZ, i))},
                           {"fp", Corto(En(xy ? r.fpXY : r.fpXZ, i))},
                           {"mAxial", Corto(En(xy ? r.mAxialXY : r.mAxialXZ, i))}});
  p["componentes"] = componentes;
  ordered_json reacciones = ordered_json::array();
  for (size_t j = 0; j < n; ++j) reacciones.push_back(Corto(En(xy ? r.reaccionesXY : r.reaccionesXZ, j)));
  p["reacciones"] = reacciones;
  if (n >= 3) {
    const std::vector<double>& m = xy ? r.momentosApoyoXY : r.momentosApoyoXZ;
    ordered_json momentos = ordered_json::array();
    for (size_t j = 0; j < n; ++j) momentos.push_back(j < m.size() ? m[j] : 0.0);
    p["momentosApoyo"] = momentos;
  }
  ordered_json puntos = ordered_json::array();
  if (n >= 2) {
    const auto& izq = xy ? r.mfXYIzq : r.mfXZIzq;
    const auto& der = xy ? r.mfXYDer : r.mfXZDer;
    const auto& cortante = xy ? r.cortanteXY : r.cortanteXZ;
    for (size_t q = 0; q < r.xPuntos.size() && q < r.tipoPuntos.size(); ++q)
      puntos.push_back({{"tipo", r.tipoPuntos[q] == PUNTO_APOYO ? "apoyo" : "elemento"},
                        {"indice", r.indicePuntos[q]},
                        {"x", Corto(r.xPuntos[q])},
                        {"mfIzq", Corto(En(izq, q))},
                        {"mfDer", Corto(En(der, q))},
                        {"cortante", Corto(En(cortante, q))}});
  }
  p["puntos"] = puntos;
  return p;
}

}  // namespace

ordered_json SalidaJson(const DatosEje& datos, const ResultadosEstaticos& r) {
  ordered_json s = ordered_json::object();
  s["momentoTorsor"] = Corto(datos.momentoTorsor);
  ordered_json elementos = ordered_json::array();
  for (size_t i = 0; i < datos.elementos.size(); ++i) {
    const ElementoTransmision& e = datos.elementos[i];
    elementos.push_back({{"radio", Corto(e.radio)},
                         {"ft", Corto(e.ft)},
                         {"fr", Corto(e.fr)},
                         {"fa", Corto(En(r.fa, i))},
                         {"fp", Corto(e.fp)},
                         {"coefPolea", Corto(e.coefPolea)}});
  }
  s["elementos"] = elementos;
  ordered_json inercias = ordered_json::array();
  for (size_t k = 0; k + 1 < datos.apoyos.size() && k < r.inerciaTramo.size(); ++k)
    inercias.push_back(Corto(r.inerciaTramo[k]));
  s["inerciaTramo"] = inercias;
  s["XY"] = SalidaPlano(datos, r, PLANO_XY);
  s["XZ"] = SalidaPlano(datos, r, PLANO_XZ);
  return s;
}

bool SalidaFinita(const ordered_json& salida) {
  if (salida.is_number_float()) return std::isfinite(salida.get<double>());
  if (salida.is_structured())
    for (const auto& v : salida)
      if (!SalidaFinita(v)) return false;
  return true;
}

}  // namespace ejes::calc
