// Orden de los pasos de la calculadora: el mismo que el del asistente.
#include "cli/Calculadora.h"

#include "analysis/Calculo.h"
#include "cli/CalcPasos.h"
#include "cli/EntradaCalc.h"
#include "cli/SalidaCalc.h"

namespace ejes::calc {

ResultadoCalculadora CalcularTexto(std::string_view texto) {
  ResultadoCalculadora resultado;
  EntradaEje entrada;
  const std::string error = LeerEntrada(texto, entrada);
  if (!error.empty()) {
    resultado.estado = 2;
    resultado.errores.push_back(error);
    return resultado;
  }

  DatosEje datos;
  Informe informe;
  const bool conRedondeos = PasoSecciones(entrada, datos, informe);
  if (!informe.Rechazado()) PasoRedondeos(entrada, conRedondeos, datos, informe);
  if (!informe.Rechazado()) PasoChaveteros(entrada, datos, informe);
  if (!informe.Rechazado()) PasoApoyos(entrada, datos, informe);
  if (!informe.Rechazado()) PasoElementos(entrada, datos, informe);
  if (!informe.Rechazado()) {
    const std::string rigidez = ComprobarRigidez(datos);
    if (!rigidez.empty()) informe.Rechazar(rigidez);
  }
  resultado.notas = informe.notas;
  if (informe.Rechazado()) {
    resultado.estado = 2;
    resultado.errores = informe.rechazo;
    return resultado;
  }

  const ResultadosEstaticos r = CalcularEstatico(datos);
  const nlohmann::ordered_json salida = SalidaJson(datos, r);
  if (!SalidaFinita(salida)) {
    resultado.estado = 2;
    resultado.errores.push_back(
        "Con estas medidas el cálculo no da valores finitos; revise los datos del eje");
    return resultado;
  }
  resultado.salida = salida.dump(2) + "\n";
  return resultado;
}

}  // namespace ejes::calc
