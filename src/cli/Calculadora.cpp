// Orden de los pasos de la calculadora: el mismo que el del asistente.
#include "cli/Calculadora.h"

#include "analysis/ResultadosEstaticos.h"
#include "cli/CalcPasos.h"
#include "cli/EntradaCalc.h"
#include "cli/SalidaCalc.h"

namespace ejes::calc {

bool PrepararEje(std::string_view texto, DatosEje& datos, ResultadoCalculadora& resultado) {
  EntradaEje entrada;
  const std::string error = LeerEntrada(texto, entrada);
  if (!error.empty()) {
    resultado.estado = 2;
    resultado.errores.push_back(error);
    return false;
  }
  Informe informe;
  const bool conRedondeos = PasoSecciones(entrada, datos, informe);
  if (!informe.Rechazado()) PasoRedondeos(entrada, conRedondeos, datos, informe);
  if (!informe.Rechazado()) PasoChaveteros(entrada, datos, informe);
  if (!informe.Rechazado()) PasoApoyos(entrada, datos, informe);
  if (!informe.Rechazado()) PasoElementos(entrada, datos, informe);
  resultado.notas = informe.notas;
  if (informe.Rechazado()) {
    resultado.estado = 2;
    resultado.errores = informe.rechazo;
    return false;
  }
  return true;
}

ResultadoCalculadora CalcularTexto(std::string_view texto) {
  ResultadoCalculadora resultado;
  DatosEje datos;
  if (!PrepararEje(texto, datos, resultado)) return resultado;

  // Lo que hace la pantalla de resultados al abrirse, y los cortantes de los dos planos.
  ResultadosEstaticos r;
  AbrirResultados(datos, r);
  CalcularCortantes(datos, r, PLANO_XY);
  CalcularCortantes(datos, r, PLANO_XZ);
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
