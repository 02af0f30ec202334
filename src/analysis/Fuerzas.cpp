#include "analysis/Fuerzas.h"

#include <cmath>

namespace ejes {

namespace {

size_t Pos(int i) { return static_cast<size_t>(i < 0 ? 0 : i); }

const char* const FUERA_DEL_EJE =
    "Este elemento quedaría fuera del eje; por favor, introduzca una distancia menor";

const char* const DESPUES_DEL_SIGUIENTE =
    "Con esta distancia el elemento de transmisión quedaría situado después que el "
    "siguiente. Recuerde que debe añadirlos por orden";

const char* const FUERZAS_NO_CALCULABLES =
    "Con estos valores las fuerzas no se pueden calcular; revise los datos";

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

OrdenElemento LeerCasillasElemento(const CasillasElemento& c, const OpcionesElemento& o) {
  auto leer = [](const std::string& texto) -> std::optional<double> {
    if (texto.empty()) return std::nullopt;
    return LeerNumero(texto);
  };
  OrdenElemento orden;
  orden.opciones = o;
  orden.distancia = leer(c.distancia);
  orden.potencia = leer(c.potencia);
  orden.revoluciones = leer(c.revoluciones);
  orden.radio = leer(c.radio);
  orden.dientes = leer(c.dientes);
  orden.alfa = leer(c.alfa);
  orden.theta = leer(c.theta);
  orden.beta = leer(c.beta);
  return orden;
}

ValoresElemento ValoresDe(const OrdenElemento& o) {
  ValoresElemento v;
  v.opciones = o.opciones;
  v.distancia = o.distancia.value_or(0);
  v.potencia = o.potencia.value_or(0);
  v.revoluciones = o.revoluciones.value_or(0);
  v.radio = o.radio.value_or(0);
  v.dientes = o.dientes.value_or(0);
  v.alfa = o.alfa.value_or(0);
  v.theta = o.theta.value_or(0);
  v.beta = o.beta.value_or(0);
  return v;
}

ValoresElemento LeerValoresElemento(const CasillasElemento& c, const OpcionesElemento& o) {
  return ValoresDe(LeerCasillasElemento(c, o));
}

std::string ComprobarCompletoElemento(bool polea, const CasillasElemento& c) {
  OpcionesElemento o;
  o.polea = polea;
  return ComprobarCompletoElemento(LeerCasillasElemento(c, o));
}

std::string ComprobarCompletoElemento(const OrdenElemento& c) {
  const bool polea = c.opciones.polea;
  if (!c.distancia)
    return "Debe indicar la distancia a la que se encuentra el centro del elemento de "
           "transmisión";
  if (!c.potencia) return "Debe indicar la potencia transmitida";
  if (!c.revoluciones)
    return "Debe indicar las revoluciones de giro. Recuerde que éstas pueden ser positivas o "
           "negativas en función del sentido de giro";
  if (!c.radio)
    return polea ? "Debe indicar el radio de la polea" : "Debe indicar el módulo del engranaje";
  if (!polea) {
    if (!c.alfa) return "Debe indicar el ángulo de presión del engranaje";
    if (!c.theta)
      return "Debe indicar el ángulo que forma la línea que une los centros de los elementos "
             "transmisores con una línea vertical y hacia arriba que pase por el centro de "
             "este elemento. Ángulo de ataque";
    if (!c.beta) return "Debe indicar el ángulo de inclinación de la hélice";
    if (!c.dientes) return "Debe indicar el número de dientes del engranaje";
  } else {
    if (!c.theta)
      return "Debe indicar el ángulo que forma la línea que une los centros de los elementos "
             "transmisores con una línea vertical y hacia arriba que pase por el centro de "
             "este elemento";
    if (!c.beta)
      return "Para saber la fuerza que sufre el eje por el efecto de la tensión de la correa, "
             "debe indicar el coeficiente por el que ésta debe ser multiplicada. Normalmente "
             "este coeficiente se encuentra entre 2 y 4";
  }
  return "";
}

std::string ComprobarValoresElemento(const ValoresElemento& v) {
  bool polea = v.opciones.polea;
  if (v.potencia == 0) return "La potencia transmitida no puede ser cero";
  if (v.revoluciones == 0) return "Las revoluciones no pueden ser cero; el eje debe girar";
  if (v.radio == 0)
    return polea ? "El radio de la polea no puede ser cero"
                 : "El módulo del engranaje no puede ser cero";
  if (!polea) {
    if (v.alfa == 0) return "El ángulo de presión no puede ser cero";
    if (v.theta >= 360) return "El ángulo 'theta' debe ser menor de 360º";
    if (v.dientes < 15) return "El número de dientes del engranaje debe ser mayor de 14";
  } else {
    if (v.beta == 0) return "Este coeficiente debe ser mayor que cero";
  }
  // Valores extremos que desbordan el float de las fuerzas guardadas.
  ElementoTransmision prueba;
  Escalares g;
  Calcular(prueba, g, v);
  if (!Finitos(prueba, g) || !std::isfinite(static_cast<float>(v.distancia)))
    return FUERZAS_NO_CALCULABLES;
  return "";
}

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

ResultadoPosicion ColocarElemento(DatosEje& datos, int i, double d) {
  ResultadoPosicion r;
  ElementoTransmision& e = datos.elementos[Pos(i)];
  const float L = LongitudEje(datos);
  if (i > 0 && d < datos.elementos[Pos(i - 1)].distancia) {
    r.posicionValida = false;
    r.mensajes.push_back(
        "Con esta distancia el elemento de transmisión quedaría situado antes que el "
        "anterior. Recuerde que debe añadirlos por orden");
    r.casilla = CasillaDistancia::Vaciar;
  } else if (i + 1 < Cantidad(datos.elementos) && Enviado(datos.elementos[Pos(i + 1)]) &&
             d > datos.elementos[Pos(i + 1)].distancia) {
    // Corregir un elemento no puede desordenar la lista: el análisis la recorre en orden.
    r.posicionValida = false;
    r.mensajes.push_back(DESPUES_DEL_SIGUIENTE);
    r.casilla = CasillaDistancia::Vaciar;
  } else {
    e.distancia = static_cast<float>(d);
  }
  if (i > 0 && e.distancia != 0) {
    if (e.distancia < datos.apoyos[0].distancia) {
      r.posicionValida = false;
      r.anulaDatos = true;
      r.mensajes.push_back(
          "Sólo puede haber un elemento en voladizo; por favor, aumente la distancia");
      r.casilla = CasillaDistancia::Vaciar;
    }
    if (e.distancia > L) {
      r.posicionValida = false;
      r.anulaDatos = true;
      r.mensajes.push_back(FUERA_DEL_EJE);
      e.distancia = L;
      r.casilla = CasillaDistancia::Mostrar;
      r.distanciaMostrada = static_cast<float>(double{L} - datos.elementos[Pos(i - 1)].distancia);
    }
  }
  if (i == 0 && e.distancia > L) {
    r.posicionValida = false;
    r.anulaDatos = true;
    r.mensajes.push_back(FUERA_DEL_EJE);
    e.distancia = L;
    r.casilla = CasillaDistancia::Mostrar;
    r.distanciaMostrada = L;
  }
  return r;
}

ResultadoEnvioElemento EnviarElemento(DatosEje& datos, int i, const CasillasElemento& casillas,
                                      const OpcionesElemento& opciones) {
  return EnviarElemento(datos, i, LeerCasillasElemento(casillas, opciones));
}

ResultadoEnvioElemento EnviarElemento(DatosEje& datos, EstadoElementos& estado, int i,
                                      const OrdenElemento& orden) {
  const ResultadoEnvioElemento r = EnviarElemento(datos, i, orden);
  estado.datosCompletos = r.completo;
  if (r.completo) estado.datosValidos = r.rechazo.empty();
  if (r.guardado) {
    estado.posicionValida = r.posicion.posicionValida;
    if (r.posicion.anulaDatos) estado.datosCompletos = estado.datosValidos = false;
    estado.hayElemento = true;
  }
  if (orden.opciones.polea) estado.poleaAvisada = true;
  return r;
}

ResultadoEnvioElemento EnviarElemento(DatosEje& datos, int i, const OrdenElemento& orden) {
  ResultadoEnvioElemento r;
  r.rechazo = ComprobarCompletoElemento(orden);
  if (!r.rechazo.empty()) return r;
  r.completo = true;
  ValoresElemento v = ValoresDe(orden);
  r.rechazo = ComprobarValoresElemento(v);
  if (r.rechazo.empty()) {
    // Los demás elementos se recalculan con el par nuevo: también deben quedar finitos.
    DatosEje prueba = datos;
    CalcularFuerzas(prueba, i, v);
    if (!FuerzasFinitas(prueba)) r.rechazo = FUERZAS_NO_CALCULABLES;
  }
  if (!r.rechazo.empty()) return r;
  CalcularFuerzas(datos, i, v);
  r.posicion = ColocarElemento(datos, i, v.distancia);
  r.guardado = true;
  if (r.Aceptado()) FirmarFuerzasAxiales(datos);
  return r;
}

std::string ComprobarSiguienteCargas(bool hayElemento, bool posicionValida) {
  if (!hayElemento) return "El eje debe tener al menos un elemento de transmisión";
  if (!posicionValida)
    return "Confirme la distancia correcta para el último elemento pulsando el botón "
           "'Enviar'";
  return "";
}

bool PreguntarOtraCarga(const DatosEje& datos, int i) {
  const float L = LongitudEje(datos);
  return L > datos.elementos.back().distancia &&
         datos.elementos[Pos(i)].distancia < datos.apoyos.back().distancia;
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
