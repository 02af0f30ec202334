// Paso de elementos de transmisión de la calculadora.
#include "analysis/Fuerzas.h"
#include "cli/CalcPasos.h"
#include "numeros/Numeros.h"

namespace ejes::calc {

void PasoElementos(const EntradaEje& e, DatosEje& datos, EstadoElementos& estado,
                   Informe& informe) {
  Redimensionar(datos.elementos, 1);
  datos.elementos[0] = ElementoTransmision{};
  datos.planoActual = PLANO_XY;
  estado = EstadoElementos{};
  for (size_t k = 0; k < e.elementos.size(); ++k) {
    const int i = static_cast<int>(k);
    if (k > 0) {
      // "¿Desea colocar otra carga?" sólo se pregunta si el elemento anterior queda antes
      // del último apoyo y el último no está ya en el extremo del eje.
      if (!PreguntarOtraCarga(datos, i - 1)) {
        informe.Rechazar("El elemento " + std::to_string(k) +
                         " está en el último apoyo o más allá, o en el extremo del eje: no se "
                         "pueden colocar más elementos");
        return;
      }
      Redimensionar(datos.elementos, i + 1);
    }
    const ElementoEntrada& el = e.elementos[k];
    OrdenElemento orden;
    orden.distancia = Numero(el.distancia);
    // Potencia y revoluciones se dan con el primer elemento; después el campo, bloqueado,
    // muestra las guardadas y se lee lo que muestra.
    orden.potencia = k == 0 ? Numero(e.potencia) : ValorMostrado(datos.potencia);
    orden.revoluciones = k == 0 ? Numero(e.revoluciones) : ValorMostrado(datos.revoluciones);
    orden.radio = Numero(el.radio);
    if (!el.polea) {
      orden.dientes = Numero(el.dientes);
      orden.alfa = Numero(el.alfa);
    }
    orden.theta = Numero(el.theta);
    orden.beta = Numero(el.beta);
    orden.opciones.polea = el.polea;
    if (!el.polea) {
      orden.opciones.conductor = el.conductor;
      orden.opciones.conducido = !el.conductor;
      orden.opciones.derecha = el.derecha;
      orden.opciones.izquierda = !el.derecha;
    }
    const auto r = EnviarElemento(datos, estado, i, orden);
    if (!r.rechazo.empty()) {
      informe.Rechazar(r.rechazo);
      return;
    }
    if (!r.Aceptado()) {
      for (const std::string& m : r.posicion.mensajes) informe.Rechazar(m);
      if (!informe.Rechazado())
        informe.Rechazar(ComprobarSiguienteCargas(estado.hayElemento, false));
      return;
    }
  }
  const std::string rechazo = ComprobarSiguienteCargas(estado.hayElemento, estado.posicionValida);
  if (!rechazo.empty()) informe.Rechazar(rechazo);
}

}  // namespace ejes::calc
