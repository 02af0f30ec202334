// Orden de los pasos de Aplicar: el mismo que el del asistente.
#include "proyecto/Aplicar.h"

#include "analysis/Calculo.h"
#include "proyecto/PasosAplicar.h"

namespace ejes {

namespace {

PasoAsistente Pasos(const EntradaEje& e, DocumentoEje& doc, aplicar::Informe& informe) {
  using namespace aplicar;
  const bool conRedondeos = PasoSecciones(e, doc, informe);
  if (informe.Rechazado()) return PasoAsistente::Secciones;
  PasoRedondeos(e, conRedondeos, doc, informe);
  if (informe.Rechazado()) return conRedondeos ? PasoAsistente::Redondeos : PasoAsistente::Secciones;
  PasoChaveteros(e, doc, informe);
  if (informe.Rechazado()) return PasoAsistente::Chaveteros;
  PasoApoyos(e, doc, informe);
  if (informe.Rechazado()) return PasoAsistente::Apoyos;
  PasoElementos(e, doc, informe);
  if (informe.Rechazado()) return PasoAsistente::Elementos;
  const std::string rigidez = ComprobarRigidez(doc.datos);
  if (!rigidez.empty()) {
    informe.Orden("elementos", size_t(-1));
    informe.Rechazar(rigidez);
    return PasoAsistente::Elementos;
  }
  return PasoAsistente::Resultados;
}

}  // namespace

ResultadoAplicar Aplicar(const EntradaEje& descripcion, DocumentoEje& documento,
                         Dialogo& dialogo) {
  aplicar::Recogida recogida(dialogo);
  aplicar::Informe informe(recogida);
  ResultadoAplicar r;
  r.paso = Pasos(descripcion, documento, informe);
  r.rechazo = std::move(informe.rechazo);
  if (r.Rechazado()) {
    r.lista = informe.lista;
    r.indice = informe.indice;
  }
  // Material del modelo exacto: el del bloque o el de por defecto, una masa por elemento.
  // Las masas que faltan son cero.
  const size_t elementos = documento.datos.elementos.size();
  documento.materialLeido = descripcion.exacto;
  if (documento.materialLeido && documento.materialLeido->masas.size() < elementos)
    documento.materialLeido->masas.resize(elementos, 0.0);
  documento.textoExacto = descripcion.textoExacto;
  documento.material = descripcion.exacto.value_or(MaterialExacto{});
  if (documento.material.masas.size() < elementos) documento.material.masas.resize(elementos, 0.0);
  documento.textoFatiga = descripcion.conFatiga ? descripcion.fatiga : std::string();
  documento.rodamientos = descripcion.rodamientos;
  return r;
}

}  // namespace ejes
