// Paso de apoyos de la calculadora.
#include "cli/CalcPasos.h"
#include "model/EdicionApoyos.h"

namespace ejes::calc {

void PasoApoyos(const EntradaEje& e, DatosEje& datos, EstadoApoyos& estado, Informe& informe) {
  Reiniciar(datos.apoyos);
  estado = EstadoApoyos{};
  for (size_t k = 0; k < e.apoyos.size(); ++k) {
    const int i = static_cast<int>(k);
    if (k > 0) {
      // Sólo se ofrece otro apoyo mientras el último no esté en el extremo del eje.
      if (TrasAceptar(datos, estado) != TrasAceptarApoyo::PreguntarOtro) {
        informe.Rechazar("El apoyo " + std::to_string(k) +
                         " está en el extremo del eje: no se pueden colocar más apoyos");
        return;
      }
      AnadirHuecoApoyo(datos, estado);
    }
    const ApoyoEntrada& a = e.apoyos[k];
    const auto posicion =
        ComprobarPosicionApoyo(datos, i, !a.distancia.dado, a.distancia.valor, estado);
    for (const std::string& m : posicion.avisos) informe.Rechazar(m);
    const TipoElegido tipo = a.tipo == TipoApoyoEntrada::Fijo    ? TipoElegido::Fijo
                             : a.tipo == TipoApoyoEntrada::Movil ? TipoElegido::Movil
                                                                 : TipoElegido::Ninguno;
    DialogoCalculadora dialogo(informe);
    const auto t = AplicarTipoApoyo(datos, i, tipo, posicion.aceptada, estado, dialogo);
    for (const std::string& m : dialogo.avisos) informe.Rechazar(m);
    for (const std::string& m : t.avisos) informe.Rechazar(m);
    if (!posicion.aceptada || !t.aceptado) {
      if (!informe.Rechazado()) informe.Rechazar(AVISO_CONFIRME_ULTIMO_APOYO);
      return;
    }
    estado.hayApoyo = true;
  }
  if (const std::optional<std::string> rechazo = ComprobarSiguienteApoyos(datos, estado))
    informe.Rechazar(*rechazo);
}

}  // namespace ejes::calc
