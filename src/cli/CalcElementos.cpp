// Paso de elementos de transmisión de la calculadora.
#include "analysis/Fuerzas.h"
#include "cli/CalcPasos.h"
#include "numeros/Numeros.h"

namespace ejes::calc {

void PasoElementos(const EntradaEje& e, DatosEje& datos, Informe& informe) {
  Redimensionar(datos.elementos, 1);
  datos.elementos[0] = ElementoTransmision{};
  datos.planoActual = PLANO_XY;
  bool hayElemento = false, posicionValida = true;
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
    CasillasElemento casillas;
    casillas.distancia = Texto(el.distancia);
    // Potencia y revoluciones se teclean con el primer elemento; luego se muestran fijas.
    casillas.potencia = k == 0 ? Texto(e.potencia) : FormatoCampo(datos.potencia);
    casillas.revoluciones = k == 0 ? Texto(e.revoluciones) : FormatoCampo(datos.revoluciones);
    casillas.radio = Texto(el.radio);
    casillas.dientes = el.polea ? std::string() : Texto(el.dientes);
    casillas.alfa = el.polea ? std::string() : Texto(el.alfa);
    casillas.theta = Texto(el.theta);
    casillas.beta = Texto(el.beta);
    OpcionesElemento opciones;
    opciones.polea = el.polea;
    if (!el.polea) {
      opciones.conductor = el.conductor;
      opciones.conducido = !el.conductor;
      opciones.derecha = el.derecha;
      opciones.izquierda = !el.derecha;
    }
    const auto r = EnviarElemento(datos, i, casillas, opciones);
    if (!r.rechazo.empty()) {
      informe.Rechazar(r.rechazo);
      return;
    }
    hayElemento = hayElemento || r.guardado;
    posicionValida = r.posicion.posicionValida;
    if (!r.Aceptado()) {
      for (const std::string& m : r.posicion.mensajes) informe.Rechazar(m);
      if (!informe.Rechazado()) informe.Rechazar(ComprobarSiguienteCargas(hayElemento, false));
      return;
    }
  }
  const std::string rechazo = ComprobarSiguienteCargas(hayElemento, posicionValida);
  if (!rechazo.empty()) informe.Rechazar(rechazo);
}

}  // namespace ejes::calc
