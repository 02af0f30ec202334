#include "editores/EdicionElementos.h"

#include <cmath>

#include "analysis/Calculo.h"
#include "numeros/Numeros.h"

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

}  // namespace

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
  DatosEje prueba;
  CalcularFuerzas(prueba, 0, v);
  if (!FuerzasFinitas(prueba) || !std::isfinite(static_cast<float>(v.distancia)))
    return FUERZAS_NO_CALCULABLES;
  return "";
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


ResultadoEnvioElemento EditorElementos::Enviar(int i, OrdenElemento orden) {
  if (estado_.potenciaBloqueada) {
    orden.potencia = ValorMostrado(datos_.potencia);
    orden.revoluciones = ValorMostrado(datos_.revoluciones);
  }
  return EnviarElemento(datos_, estado_, i, orden);
}

void EditorElementos::AnadirOtra() {
  Redimensionar(datos_.elementos, Cantidad(datos_.elementos) + 1);
  estado_.potenciaBloqueada = true;
}

void EditorElementos::Seleccionar(int i) {
  if (i == 0) estado_.potenciaBloqueada = false;
}

int EditorElementos::Eliminar(int i) {
  if (Cantidad(datos_.elementos) <= 1) {
    ejes::Reiniciar(datos_.elementos);
    estado_.hayElemento = false;
    return 0;
  }
  Quitar(datos_.elementos, i);  // los de detrás avanzan un puesto, con todos sus campos
  return i > 0 ? i - 1 : 0;
}

std::string EditorElementos::Siguiente() const {
  std::string m = ComprobarSiguienteCargas(estado_.hayElemento, estado_.posicionValida);
  // Sin rigidez calculable los resultados serían todos cero: no se pasa a verlos.
  if (m.empty()) m = ComprobarRigidez(datos_);
  return m;
}

void EditorElementos::Abrir() {
  Redimensionar(datos_.elementos, 1);
  estado_ = EstadoElementos{};
  estado_.abierto = true;
}

void EditorElementos::Reiniciar() {
  ejes::Reiniciar(datos_.elementos);
  datos_.potencia = 0;
  datos_.revoluciones = 0;
  estado_ = EstadoElementos{};
}

}  // namespace ejes
