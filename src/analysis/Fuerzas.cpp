#include "analysis/Fuerzas.h"

#include <cmath>

namespace ejes {

namespace {

size_t Pos(int i) { return static_cast<size_t>(i < 0 ? 0 : i); }


// Guardado y fuerzas sobre un elemento y los tres escalares del eje.
struct Escalares {
  float potencia = 0, revoluciones = 0, momentoTorsor = 0;
};

// Fuerzas de un elemento con el par dado, desde su geometría guardada; fa sin signo.
void FuerzasDe(ElementoTransmision& e, double par, bool polea) {
  if (!polea) {
    e.ft = static_cast<float>(par / double{e.radio});
    double ft = std::fabs(double{e.ft});
    e.fr = static_cast<float>(ft * std::tan(double{e.alfa}) / std::cos(double{e.beta}));
    e.fa = static_cast<float>(ft * std::tan(double{e.beta}));
    e.fp = 0;
    e.coefPolea = 0;
  } else {
    e.ft = 0;
    e.fr = 0;
    e.fa = 0;
    e.fp = static_cast<float>(std::fabs(par / double{e.radio}));
  }
}

void Calcular(ElementoTransmision& e, Escalares& g, const ValoresElemento& v) {
  const OpcionesElemento& o = v.opciones;
  g.potencia = static_cast<float>(v.potencia);
  g.revoluciones = static_cast<float>(v.revoluciones);
  if (!o.polea) {
    e.alfa = static_cast<float>(Radianes(v.alfa));
    e.beta = static_cast<float>(Radianes(v.beta));
    e.theta = static_cast<float>(Radianes(v.theta));
    e.radio = static_cast<float>(v.radio * v.dientes / (2 * std::cos(double{e.beta})));
    e.modulo = static_cast<float>(v.radio);
    e.dientes = static_cast<float>(v.dientes);
  } else {
    e.alfa = 0;
    e.beta = 0;
    e.modulo = 0;
    e.dientes = 0;
    e.theta = static_cast<float>(Radianes(v.theta));
    e.radio = static_cast<float>(v.radio);
  }
  if (e.beta > 0) {
    if (o.derecha)
      e.helice = 0;
    else if (o.izquierda)
      e.helice = 1;
  } else {
    e.helice = 2;
  }
  // Una polea nunca tiene papel, aunque las opciones llegaran marcadas.
  e.papel = o.polea ? 2 : (o.conductor ? 0 : (o.conducido ? 1 : 2));

  // El par lleva el signo de las revoluciones.
  g.momentoTorsor =
      static_cast<float>(716200.0 * double{g.potencia} / double{g.revoluciones});
  FuerzasDe(e, g.momentoTorsor, o.polea);
  if (o.polea) e.coefPolea = static_cast<float>(v.beta);
}

bool Finitos(const ElementoTransmision& e, const Escalares& g) {
  for (float f : {e.radio, e.modulo, e.dientes, e.alfa, e.beta, e.theta, e.ft, e.fr, e.fa,
                  e.fp, e.coefPolea, g.potencia, g.revoluciones, g.momentoTorsor})
    if (!std::isfinite(f)) return false;
  return true;
}

}  // namespace

void CalcularFuerzas(DatosEje& datos, int i, const ValoresElemento& v) {
  Escalares g;
  Calcular(datos.elementos[Pos(i)], g, v);
  const bool otroPar = g.momentoTorsor != datos.momentoTorsor;
  datos.potencia = g.potencia;
  datos.revoluciones = g.revoluciones;
  datos.momentoTorsor = g.momentoTorsor;
  if (!otroPar) return;
  // Con otra potencia o velocidad, los demás elementos enviados cambian de fuerzas: se
  // recalculan con el par nuevo y su fa recibe otra vez su signo.
  for (size_t k = 0; k < datos.elementos.size(); ++k) {
    ElementoTransmision& e = datos.elementos[k];
    if (k == Pos(i) || !Enviado(e)) continue;
    FuerzasDe(e, datos.momentoTorsor, e.ft == 0);  // es polea la que tiene ft 0
    if (TienePapel(e) && (e.helice == 0 || e.helice == 1) && ThetaEnVista(e.theta))
      e.fa = static_cast<float>(SentidoAxial(datos, e)) * e.fa;
  }
}

bool FuerzasFinitas(const DatosEje& datos) {
  Escalares g{datos.potencia, datos.revoluciones, datos.momentoTorsor};
  for (const ElementoTransmision& e : datos.elementos)
    if (!Finitos(e, g)) return false;
  return true;
}

int SentidoTangencial(const DatosEje& datos, const ElementoTransmision& e) {
  bool negativo = datos.momentoTorsor < 0;
  return ((negativo && e.papel == 1) || (!negativo && e.papel == 0)) ? 1 : -1;
}

int SentidoAxial(const DatosEje& datos, const ElementoTransmision& e) {
  int cuenta = (datos.momentoTorsor < 0 ? 1 : 0) + (e.papel == 1 ? 1 : 0) + (e.helice == 0 ? 1 : 0);
  return (cuenta % 2 == 1) ? 1 : -1;
}

float FaFirmada(const DatosEje& datos, const ElementoTransmision& e) {
  if (!Enviado(e) || !TienePapel(e) || !ThetaEnVista(e.theta)) return e.fa;
  if (e.helice != 0 && e.helice != 1) return e.fa;
  return static_cast<float>(SentidoAxial(datos, e)) * std::fabs(e.fa);
}

void FirmarFuerzasAxiales(DatosEje& datos) {
  for (ElementoTransmision& e : datos.elementos) e.fa = FaFirmada(datos, e);
}

}  // namespace ejes
