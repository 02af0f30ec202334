// Escritura legible de los resultados estáticos y del modelo exacto (ver numeros/Impresion.h).
#include <ostream>

#include "analysis/ModeloExacto.h"
#include "analysis/ResultadosEstaticos.h"
#include "numeros/Impresion.h"

namespace ejes {

std::ostream& operator<<(std::ostream& os, const ResultadosEstaticos& r) {
  {
    Impresion i(os);
    i("fa", r.fa)("ftXY", r.ftXY)("ftXZ", r.ftXZ)("frXY", r.frXY)("frXZ", r.frXZ)("fpXY", r.fpXY)(
        "fpXZ", r.fpXZ)("mAxialXY", r.mAxialXY)("mAxialXZ", r.mAxialXZ)(
        "inerciaTramo", r.inerciaTramo)("xPuntos", r.xPuntos)("tipoPuntos", r.tipoPuntos)(
        "indicePuntos", r.indicePuntos)("mfXYIzq", r.mfXYIzq)("mfXYDer", r.mfXYDer)(
        "mfXZIzq", r.mfXZIzq)("mfXZDer", r.mfXZDer)("cortanteXY", r.cortanteXY)(
        "cortanteXZ", r.cortanteXZ)("reaccionesXY", r.reaccionesXY)(
        "reaccionesXZ", r.reaccionesXZ)("momentosApoyoXY", r.momentosApoyoXY)(
        "momentosApoyoXZ", r.momentosApoyoXZ)("momentosApoyo", r.momentosApoyo)(
        "solucionTresMomentos", r.solucionTresMomentos);
  }
  return os;
}

std::ostream& operator<<(std::ostream& os, const MaterialExacto& m) {
  {
    Impresion i(os);
    i("E", m.E)("densidad", m.densidad)("masas", m.masas)("cortante", m.cortante)(
        "poisson", m.poisson);
  }
  return os;
}

std::ostream& operator<<(std::ostream& os, const PlanoExacto& p) {
  {
    Impresion i(os);
    i("reacciones", p.reacciones)("mfIzq", p.mfIzq)("mfDer", p.mfDer)("cortante", p.cortante)(
        "flecha", p.flecha)("giro", p.giro)("flechaNodos", p.flechaNodos)("giroNodos", p.giroNodos);
  }
  return os;
}

std::ostream& operator<<(std::ostream& os, const FlechaMaxima& f) {
  {
    Impresion i(os);
    i("valor", f.valor)("x", f.x);
  }
  return os;
}

std::ostream& operator<<(std::ostream& os, const PuntoDeformada& p) {
  {
    Impresion i(os);
    i("flecha", p.flecha)("giro", p.giro);
  }
  return os;
}

std::ostream& operator<<(std::ostream& os, const ResultadoExacto& r) {
  {
    Impresion i(os);
    i("definido", r.definido)("motivo", r.motivo)("material", r.material)("xPuntos", r.xPuntos)(
        "tipoPuntos", r.tipoPuntos)("indicePuntos", r.indicePuntos)("nodos", r.nodos)("xy", r.xy)(
        "xz", r.xz)("fiTramos", r.fiTramos)("flechaMaxima", r.flechaMaxima)(
        "efectoCortante", r.efectoCortante)("giroApoyos", r.giroApoyos)(
        "criticaDefinida", r.criticaDefinida)("velocidadCritica", r.velocidadCritica);
  }
  return os;
}

}  // namespace ejes
