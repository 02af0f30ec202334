// Entrada y salida del modelo exacto en la calculadora.
#include "cli/CalcExacto.h"

#include <cmath>

#include "cli/SalidaCalc.h"

namespace ejes::calc {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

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
