// Escritura legible de los resultados de fatiga (ver numeros/Impresion.h).
#include <ostream>

#include "fatigue/CalculoFatiga.h"
#include "fatigue/Recorrido.h"
#include "fatigue/ResultadoFatiga.h"
#include "numeros/Impresion.h"

namespace ejes {

std::ostream& operator<<(std::ostream& os, const ResultadoFatiga& r) {
  {
    Impresion i(os);
    i("distanciaSeccion", r.distanciaSeccion)("tensionRotura", r.tensionRotura)(
        "limiteElastico", r.limiteElastico)("ratioFatiga", r.ratioFatiga)("logCiclos", r.logCiclos)(
        "limiteFatigaProbeta", r.limiteFatigaProbeta)("factorAcabado", r.factorAcabado)(
        "factorTamano", r.factorTamano)("factorConfiabilidad", r.factorConfiabilidad)(
        "factorTemperatura", r.factorTemperatura)("factorConcentracion", r.factorConcentracion)(
        "factorEfectosDiversos", r.factorEfectosDiversos)("factorKt", r.factorKt)(
        "sensibilidadEntalla", r.sensibilidadEntalla)("factorKf", r.factorKf)(
        "kfMilCiclos", r.kfMilCiclos)("momentoFlectorSeccion", r.momentoFlectorSeccion)(
        "tensionFlexion", r.tensionFlexion)("tensionTorsion", r.tensionTorsion)("nPrima", r.nPrima)(
        "kPrima", r.kPrima)("sigmaPrimaF", r.sigmaPrimaF)("exponenteB", r.exponenteB)(
        "epsilonPrimaF", r.epsilonPrimaF)("exponenteC", r.exponenteC)("moduloYoung", r.moduloYoung)(
        "tensionMaxEntalla", r.tensionMaxEntalla)("deformacionAmplitud", r.deformacionAmplitud)(
        "ciclosEN", r.ciclosEN)("limiteFatiga", r.limiteFatiga)("coefSeguridad", r.coefSeguridad)(
        "ciclosSN", r.ciclosSN)("hayEntalla", r.hayEntalla)("hayRedondeo", r.hayRedondeo)(
        "sinFlexion", r.sinFlexion)("vidaInfinitaEN", r.vidaInfinitaEN)(
        "hayCoefSeguridad", r.hayCoefSeguridad)("vidaInfinitaSN", r.vidaInfinitaSN)(
        "roturaEN", r.roturaEN)("roturaSN", r.roturaSN);
  }
  return os;
}

std::ostream& operator<<(std::ostream& os, const PuntoRecorrido& p) {
  {
    Impresion i(os);
    i("x", p.x)("causa", TextoCausa(p.causa))("factorKf", p.factorKf)(
        "tensionFlexion", p.tensionFlexion)("tensionTorsion", p.tensionTorsion)(
        "hayCoefSeguridad", p.hayCoefSeguridad)("coefSeguridad", p.coefSeguridad)(
        "severidad", p.severidad)("vidaInfinitaSN", p.vidaInfinitaSN)("ciclosSN", p.ciclosSN)(
        "vidaInfinitaEN", p.vidaInfinitaEN)("ciclosEN", p.ciclosEN)("roturaSN", p.roturaSN)(
        "roturaEN", p.roturaEN)("recomendadaEN", p.recomendadaEN);
  }
  return os;
}

std::ostream& operator<<(std::ostream& os, const Recorrido& r) {
  {
    Impresion i(os);
    i("aceptado", r.aceptado)("mensaje", r.mensaje)("minimo", r.minimo)(
        "vidaMinimaSN", r.vidaMinimaSN)("vidaMinimaEN", r.vidaMinimaEN)("debiles", r.debiles)(
        "puntos", r.puntos);
  }
  return os;
}

std::ostream& operator<<(std::ostream& os, const CalculoFatiga& c) {
  {
    Impresion i(os);
    i("aceptado", c.aceptado)("mensaje", c.mensaje)("campo", c.campo)(
        "recomendadaEN", c.recomendadaEN)("resultado", c.resultado);
  }
  return os;
}

}  // namespace ejes
