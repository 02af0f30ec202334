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

float En(const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0f; }

void SalidaPlano(EscritorJson& w, const DatosEje& datos, const ResultadosEstaticos& r,
                 Plano plano) {
  const bool xy = plano == PLANO_XY;
  const size_t e = datos.elementos.size();
  const size_t n = datos.apoyos.size();
  w.AbrirObjeto();
  w.Clave("componentes");
  w.AbrirLista();
  for (size_t i = 0; i < e; ++i) {
    w.AbrirObjeto();
    w.Corto("ft", En(xy ? r.ftXY : r.ftXZ, i));
    w.Corto("fr", En(xy ? r.frXY : r.frXZ, i));
    w.Corto("fp", En(xy ? r.fpXY : r.fpXZ, i));
    w.Corto("mAxial", En(xy ? r.mAxialXY : r.mAxialXZ, i));
    w.CerrarObjeto();
  }
  w.CerrarLista();
  w.Clave("reacciones");
  w.AbrirLista();
  for (size_t j = 0; j < n; ++j) w.Corto(En(xy ? r.reaccionesXY : r.reaccionesXZ, j));
  w.CerrarLista();
  if (n >= 3) {
    const std::vector<double>& m = xy ? r.momentosApoyoXY : r.momentosApoyoXZ;
    w.Clave("momentosApoyo");
    w.AbrirLista();
    for (size_t j = 0; j < n; ++j) w.Numero(j < m.size() ? m[j] : 0.0);
    w.CerrarLista();
  }
  w.Clave("puntos");
  w.AbrirLista();
  if (n >= 2) {
    const auto& izq = xy ? r.mfXYIzq : r.mfXZIzq;
    const auto& der = xy ? r.mfXYDer : r.mfXZDer;
    const auto& cortante = xy ? r.cortanteXY : r.cortanteXZ;
    for (size_t q = 0; q < r.xPuntos.size() && q < r.tipoPuntos.size(); ++q) {
      w.AbrirObjeto();
      w.Texto("tipo", r.tipoPuntos[q] == PUNTO_APOYO ? "apoyo" : "elemento");
      w.Entero("indice", r.indicePuntos[q]);
      w.Corto("x", r.xPuntos[q]);
      w.Corto("mfIzq", En(izq, q));
      w.Corto("mfDer", En(der, q));
      w.Corto("cortante", En(cortante, q));
      w.CerrarObjeto();
    }
  }
  w.CerrarLista();
  w.CerrarObjeto();
}

}  // namespace

void EscribirSalida(EscritorJson& w, const DatosEje& datos, const ResultadosEstaticos& r) {
  w.Corto("momentoTorsor", datos.momentoTorsor);
  w.Clave("elementos");
  w.AbrirLista();
  for (size_t i = 0; i < datos.elementos.size(); ++i) {
    const ElementoTransmision& e = datos.elementos[i];
    w.AbrirObjeto();
    w.Corto("radio", e.radio);
    w.Corto("ft", e.ft);
    w.Corto("fr", e.fr);
    w.Corto("fa", En(r.fa, i));
    w.Corto("fp", e.fp);
    w.Corto("coefPolea", e.coefPolea);
    w.CerrarObjeto();
  }
  w.CerrarLista();
  w.Clave("inerciaTramo");
  w.AbrirLista();
  for (size_t k = 0; k + 1 < datos.apoyos.size() && k < r.inerciaTramo.size(); ++k)
    w.Corto(r.inerciaTramo[k]);
  w.CerrarLista();
  w.Clave("XY");
  SalidaPlano(w, datos, r, PLANO_XY);
  w.Clave("XZ");
  SalidaPlano(w, datos, r, PLANO_XZ);
}

bool SalidaFinita(const nlohmann::ordered_json& salida) {
  if (salida.is_number_float()) return std::isfinite(salida.get<double>());
  if (salida.is_structured())
    for (const auto& v : salida)
      if (!SalidaFinita(v)) return false;
  return true;
}

}  // namespace ejes::calc
