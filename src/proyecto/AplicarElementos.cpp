// Paso de elementos de transmisión de Aplicar.
#include "proyecto/PasosAplicar.h"

namespace ejes::aplicar {

void PasoElementos(const EntradaEje& e, DocumentoEje& doc, Informe& informe) {
  EditorElementos editor = doc.Elementos(informe.dialogo);
  editor.Reiniciar();
  editor.Abrir();
  for (size_t k = 0; k < e.elementos.size(); ++k) {
    const int i = static_cast<int>(k);
    informe.Orden("elementos", k);
    if (k > 0) {
      // "¿Desea colocar otra carga?" sólo se pregunta si el elemento anterior queda antes
      // del último apoyo y el último no está ya en el extremo del eje.
      if (!editor.OfrecerOtra(i - 1)) {
        informe.Rechazar("El elemento " + std::to_string(k) +
                         " está en el último apoyo o más allá, o en el extremo del eje: no se "
                         "pueden colocar más elementos");
        return;
      }
      editor.AnadirOtra();
    }
    const ElementoEntrada& el = e.elementos[k];
    OrdenElemento orden;
    orden.distancia = Numero(el.distancia);
    // Potencia y revoluciones se dan con el primer elemento; después están bloqueadas.
    orden.potencia = Numero(e.potencia);
    orden.revoluciones = Numero(e.revoluciones);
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
    const auto r = editor.Enviar(i, orden);
    if (!r.rechazo.empty()) {
      informe.Rechazar(r.rechazo);
      return;
    }
    if (!r.Aceptado()) {
      for (const std::string& m : r.posicion.mensajes) informe.Rechazar(m);
      if (!informe.Rechazado())
        informe.Rechazar(ComprobarSiguienteCargas(editor.Estado().hayElemento, false));
      return;
    }
  }
  informe.Orden("elementos", size_t(-1));
  const std::string rechazo =
      ComprobarSiguienteCargas(editor.Estado().hayElemento, editor.Estado().posicionValida);
  if (!rechazo.empty()) informe.Rechazar(rechazo);
}

}  // namespace ejes::aplicar
