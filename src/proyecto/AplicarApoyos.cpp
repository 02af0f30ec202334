// Paso de apoyos de Aplicar.
#include "proyecto/PasosAplicar.h"

namespace ejes::aplicar {

void PasoApoyos(const EntradaEje& e, DocumentoEje& doc, Informe& informe) {
  EditorApoyos editor = doc.Apoyos(informe.dialogo);
  editor.Reiniciar();
  editor.Abrir();
  for (size_t k = 0; k < e.apoyos.size(); ++k) {
    const int i = static_cast<int>(k);
    informe.Orden("apoyos", k);
    if (k > 0) {
      // Sólo se ofrece otro apoyo mientras el último no esté en el extremo del eje.
      if (editor.TrasEnviar() != TrasAceptarApoyo::PreguntarOtro) {
        informe.Rechazar("El apoyo " + std::to_string(k) +
                         " está en el extremo del eje: no se pueden colocar más apoyos");
        return;
      }
      editor.AnadirOtro();
    }
    const ApoyoEntrada& a = e.apoyos[k];
    const TipoElegido tipo = a.tipo == TipoApoyoEntrada::Fijo    ? TipoElegido::Fijo
                             : a.tipo == TipoApoyoEntrada::Movil ? TipoElegido::Movil
                                                                 : TipoElegido::Ninguno;
    informe.dialogo.avisos.clear();
    const ResultadoEnvioApoyo r = editor.Enviar(i, Numero(a.distancia), tipo);
    informe.RechazarAvisos();
    if (!r.Aceptado()) {
      if (!informe.Rechazado()) informe.Rechazar(AVISO_CONFIRME_ULTIMO_APOYO);
      return;
    }
  }
  informe.Orden("apoyos", size_t(-1));
  if (const std::optional<std::string> rechazo = editor.Siguiente()) informe.Rechazar(*rechazo);
}

}  // namespace ejes::aplicar
