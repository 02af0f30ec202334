#include "fatigue/CalculoFatiga.h"

#include <cfloat>
#include <cmath>

#include "fatigue/DeformacionVida.h"
#include "fatigue/Entallas.h"
#include "fatigue/Factores.h"
#include "fatigue/Neuber.h"
#include "fatigue/Tensiones.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

using C = CampoFatiga;

CalculoFatiga Rechazo(const std::string& mensaje, CampoFatiga campo = C::Cantidad) {
  CalculoFatiga c;
  c.mensaje = mensaje;
  c.campo = campo;
  return c;
}

// Condición que debe cumplir el valor de un campo y el mensaje si no la cumple.
struct Regla {
  CampoFatiga campo;
  enum { NoNegativo, Positivo, Negativo } tipo;
  const char* mensaje;
};

constexpr Regla REGLAS[] = {
    {C::Distancia, Regla::NoNegativo, "La distancia de la sección a estudiar no puede ser negativa"},
    {C::Rotura, Regla::Positivo, "La tensión de rotura del material debe ser mayor que cero"},
    {C::Elastico, Regla::Positivo, "El límite elástico del material debe ser mayor que cero"},
    {C::Desviacion, Regla::NoNegativo, "La desviación típica del material no puede ser negativa"},
    {C::A, Regla::NoNegativo, "El coeficiente a del material no puede ser negativo"},
    {C::EfectosDiversos, Regla::Positivo,
     "El factor de efectos diversos (Kg) debe ser mayor que cero: con 0 el límite de fatiga "
     "sería nulo"},
    {C::Ratio, Regla::Positivo, "El Ratio de Fatiga del material debe ser mayor que cero"},
    {C::Nprima, Regla::Positivo,
     "El exponente de endurecimiento por deformación cíclica (n') debe ser mayor que cero"},
    {C::Kprima, Regla::Positivo,
     "El coeficiente de resistencia cíclica (k') debe ser mayor que cero"},
    {C::Exponenteb, Regla::Negativo, "El exponente de resistencia a fatiga (b) debe ser negativo"},
    {C::Sigmaprimaf, Regla::Positivo,
     "El coeficiente de resistencia a fatiga (σ'f) debe ser mayor que cero"},
    {C::Exponentec, Regla::Negativo, "El exponente de ductilidad a fatiga (c) debe ser negativo"},
    {C::Epsilonprimaf, Regla::Positivo,
     "El coeficiente de ductilidad a fatiga (ε'f) debe ser mayor que cero"},
    {C::Young, Regla::Positivo, "El módulo de Young del material debe ser mayor que cero"},
};

bool Cumple(const Regla& r, double v) {
  switch (r.tipo) {
    case Regla::NoNegativo: return v >= 0;
    case Regla::Positivo: return static_cast<float>(v) > 0;
    case Regla::Negativo: return static_cast<float>(v) < 0;
  }
  return false;
}

// Valor guardado en 32 bits; lo que no cabe queda infinito (y el cálculo se rechaza).
float F(double v) {
  if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return v > 0 ? INFINITY : -INFINITY;
  return static_cast<float>(v);
}

std::string Numero(double v) { return FormatoCampo(static_cast<float>(v)); }

// Intervalo de claves de una tabla, para el mensaje.
std::string Intervalo(const std::vector<FilaFactor>& t) {
  if (t.empty()) return "(la tabla está vacía)";
  return "entre " + Numero(t.front().clave) + " y " + Numero(t.back().clave);
}

bool Finito(const ResultadoFatiga& r) {
  const float v[] = {r.distanciaSeccion, r.tensionRotura, r.limiteElastico, r.ratioFatiga,
                     r.limiteFatigaProbeta, r.factorAcabado, r.factorTamano,
                     r.factorConfiabilidad, r.factorTemperatura, r.factorConcentracion,
                     r.factorEfectosDiversos, r.factorKt, r.sensibilidadEntalla, r.factorKf,
                     r.kfMilCiclos, r.momentoFlectorSeccion, r.tensionFlexion, r.tensionTorsion,
                     r.nPrima, r.kPrima, r.sigmaPrimaF, r.exponenteB, r.epsilonPrimaF,
                     r.exponenteC, r.moduloYoung, r.tensionMaxEntalla, r.deformacionAmplitud,
                     r.ciclosEN};
  for (float x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace

double KfMilCiclos(double Su, double Kf) { return 1 + (0.3 * Su / 700 - 0.1) * (Kf - 1); }

double TensionMilCiclos(double Su, double kfMilCiclos) { return 0.9 * Su / kfMilCiclos; }

double LimiteFatigaCorregido(const ResultadoFatiga& r) {
  return static_cast<double>(r.limiteFatigaProbeta) * r.factorAcabado * r.factorTamano *
         r.factorConfiabilidad * r.factorTemperatura * r.factorConcentracion *
         r.factorEfectosDiversos;
}

bool VidaRepresentable(double ciclos) { return std::isfinite(ciclos) && std::fabs(ciclos) <= FLT_MAX; }

CalculoFatiga CalcularFatiga(const EntradaFatiga& e, const DatosEje& datos,
                             const ResultadosEstaticos& estaticos, const TablasFatiga& tablas) {
  // Campos vacíos, en el orden de la pantalla.
  for (int i = 0; i < CAMPOS_FATIGA; ++i) {
    const auto c = static_cast<CampoFatiga>(i);
    if (!e[c]) return Rechazo(MensajeCampoVacio(c), c);
  }
  // Un valor que no cabe en 32 bits no se puede guardar.
  for (int i = 0; i < CAMPOS_FATIGA; ++i) {
    const auto c = static_cast<CampoFatiga>(i);
    const double v = e.Valor(c);
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
      return Rechazo("El valor de «" + NombreCampo(c) + "» es demasiado grande", c);
  }
  // Valores con los que las fórmulas no tienen sentido.
  for (const Regla& r : REGLAS)
    if (!Cumple(r, e.Valor(r.campo))) return Rechazo(r.mensaje, r.campo);
  if (F(e.Valor(C::Elastico)) > F(e.Valor(C::Rotura)))
    return Rechazo("El límite elástico del material no puede ser mayor que su tensión de rotura",
                   C::Elastico);
  if (!(F(e.Valor(C::Ratio)) < 1))
    return Rechazo("El Ratio de Fatiga del material debe ser menor que 1: el límite de fatiga "
                   "de la probeta no puede alcanzar la tensión de rotura",
                   C::Ratio);
  const double ciclos = RedondearPar(e.Valor(C::Ciclos), 0);
  if (!(ciclos >= LOG_CICLOS_MINIMO && ciclos <= LOG_CICLOS_MAXIMO))
    return Rechazo("«Log (ciclos)», el logaritmo de los ciclos del límite de fatiga, debe estar "
                   "entre " + std::to_string(LOG_CICLOS_MINIMO) + " y " +
                   std::to_string(LOG_CICLOS_MAXIMO) + ": con 3 o menos la curva S-N se "
                   "doblaría hacia atrás y con más de " + std::to_string(LOG_CICLOS_MAXIMO) +
                   " saldría del dibujo",
                   C::Ciclos);

  ResultadoFatiga r;
  // Valores principales.
  r.ratioFatiga = F(e.Valor(C::Ratio));
  r.logCiclos = static_cast<uint8_t>(ciclos);
  r.distanciaSeccion = F(e.Valor(C::Distancia));
  r.tensionRotura = F(e.Valor(C::Rotura));
  r.limiteElastico = F(e.Valor(C::Elastico));
  r.limiteFatigaProbeta = F(static_cast<double>(r.tensionRotura) * r.ratioFatiga);
  const float x = r.distanciaSeccion;
  const double Su = r.tensionRotura;

  // Ka.
  const std::optional<double> ka = FactorAcabado(tablas, e.acabado, Su);
  if (!ka) return Rechazo("El acabado superficial «" + e.acabado + "» no está en la tabla de acabados");
  r.factorAcabado = F(*ka);

  // Kb, con el diámetro exterior en x.
  const float L = LongitudEje(datos);
  const int iS = SeccionEnX(datos.seccionesExt, x);
  if (iS < 0 || x < 0)
    return Rechazo("La sección a estudiar debe estar dentro del eje: la distancia ha de estar "
                   "entre 0 y " + Numero(L) + " mm", C::Distancia);
  r.factorTamano = F(FactorTamano(datos.seccionesExt[static_cast<size_t>(iS)].diametro));

  // Kd.
  const std::optional<double> kd = InterpolarTabla(tablas.temperatura, e.Valor(C::Temperatura));
  if (!kd)
    return Rechazo("La temperatura de trabajo está fuera de la tabla de temperaturas: debe "
                   "estar " + Intervalo(tablas.temperatura) + " ºC", C::Temperatura);
  r.factorTemperatura = F(*kd);

  // Entalla: Kt, q, Kf.
  const EntallaSeccion ent = EntallaEnX(datos, x, e.Valor(C::A));
  if (ent.hayChavetero && ent.kt < 1)
    return Rechazo("El radio del fondo del chavetero es demasiado pequeño frente al diámetro "
                   "del eje: su factor de concentración de tensiones queda fuera del ajuste",
                   C::Distancia);
  r.hayEntalla = ent.hayEntalla;
  r.hayRedondeo = ent.hayRedondeo;
  r.factorKf = F(ent.kf);
  r.factorKt = F(ent.kt);
  r.sensibilidadEntalla = F(ent.q);
  r.kfMilCiclos = F(KfMilCiclos(Su, r.factorKf));
  r.factorConcentracion = F(1 / static_cast<double>(r.factorKf));
  r.factorEfectosDiversos = F(e.Valor(C::EfectosDiversos));

  // Kc.
  const std::optional<double> z = InterpolarTabla(tablas.confiabilidad, e.Valor(C::Probabilidad));
  if (!z)
    return Rechazo("La probabilidad de vida está fuera de la tabla de confiabilidad: debe "
                   "estar " + Intervalo(tablas.confiabilidad) + " %", C::Probabilidad);
  r.factorConfiabilidad = F(1 - e.Valor(C::Desviacion) * *z);
  // Un Kc nulo o negativo daría un límite de fatiga sin sentido.
  if (!(r.factorConfiabilidad > 0))
    return Rechazo("Con esa desviación típica y esa probabilidad de vida el factor de "
                   "confiabilidad (Kc = 1 - σ·z) sale nulo o negativo; revise la desviación típica",
                   C::Desviacion);

  // El límite de fatiga corregido ha de quedar bajo la tensión a 1000 ciclos: si no, la
  // curva S-N subiría entre 1000 ciclos y el límite.
  const double se = RedondearPar(LimiteFatigaCorregido(r), 2);
  const double s1000 = TensionMilCiclos(Su, r.kfMilCiclos);
  if (!(se < s1000))
    return Rechazo("Con estos datos el límite de fatiga corregido (Se = " + Numero(se) +
                       " MPa) no queda por debajo de la tensión a 1000 ciclos (S1000 = " +
                       Numero(s1000) + " MPa) y la curva S-N subiría; revise " +
                       (r.factorEfectosDiversos > 1 ? "el factor de efectos diversos"
                                                    : "el Ratio de Fatiga del material"),
                   r.factorEfectosDiversos > 1 ? C::EfectosDiversos : C::Ratio);

  // Tensiones nominales.
  const TensionesSeccion t = TensionesNominales(datos, estaticos, x);
  if (!t.valida)
    return Rechazo("La sección estudiada no tiene un diámetro exterior mayor que el interior",
                   C::Distancia);
  r.momentoFlectorSeccion = F(t.momento);
  r.tensionFlexion = F(t.sigma);
  r.tensionTorsion = F(t.tau);

  // Constantes de deformación-vida.
  r.nPrima = F(e.Valor(C::Nprima));
  r.kPrima = F(e.Valor(C::Kprima));
  r.sigmaPrimaF = F(e.Valor(C::Sigmaprimaf));
  r.epsilonPrimaF = F(e.Valor(C::Epsilonprimaf));
  r.exponenteB = F(e.Valor(C::Exponenteb));
  r.exponenteC = F(e.Valor(C::Exponentec));
  r.moduloYoung = F(1000 * e.Valor(C::Young));

  // Entalla por Neuber y vida por deformación. Sin flexión no hay ciclo: vida infinita.
  r.sinFlexion = !(r.tensionFlexion > 0);
  if (r.sinFlexion) {
    r.vidaInfinitaEN = true;
  } else {
    const double s = r.tensionFlexion, kf = r.factorKf, E = r.moduloYoung;
    r.tensionMaxEntalla = F(TensionMaxEntalla(s, kf, E, r.nPrima, r.kPrima));
    const double rango = RangoTensionEntalla(s, kf, E, r.nPrima, r.kPrima);
    r.deformacionAmplitud = F(DeformacionAmplitudEntalla(s, kf, E, rango));
    const VidaDeformacion v = CiclosDeformacion(r, r.deformacionAmplitud);
    if (!v.valida || v.infinita || !VidaRepresentable(v.ciclos)) r.vidaInfinitaEN = true;
    else r.ciclosEN = F(v.ciclos);
    // Una vida de menos de un ciclo es la rotura en el primer ciclo.
    r.roturaEN = !r.vidaInfinitaEN && v.valida && r.ciclosEN < 1;
    if (!v.valida) r.ciclosEN = 0;
  }
  if (!Finito(r))
    return Rechazo("Con estos datos el cálculo a fatiga no da valores finitos; revise los datos "
                   "del material y de la sección");

  CalculoFatiga c;
  c.aceptado = true;
  c.resultado = r;
  c.recomendadaEN = r.tensionMaxEntalla > r.limiteElastico;
  return c;
}

}  // namespace ejes
