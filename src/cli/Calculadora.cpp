// Orden de los pasos de la calculadora: el mismo que el del asistente.
#include "cli/Calculadora.h"

#include "analysis/Calculo.h"
#include "cli/CalcExacto.h"
#include "cli/CalcFatiga.h"
#include "cli/CalcPasos.h"
#include "cli/EntradaCalc.h"
#include "cli/SalidaCalc.h"

namespace ejes::calc {

namespace {

// Los pasos del asistente, en su orden, hasta el primer rechazo.
void PasosAsistente(const EntradaEje& entrada, DatosEje& datos, Informe& informe) {
  const bool conRedondeos = PasoSecciones(entrada, datos, informe);
  if (!informe.Rechazado()) PasoRedondeos(entrada, conRedondeos, datos, informe);
  if (!informe.Rechazado()) PasoChaveteros(entrada, datos, informe);
  if (!informe.Rechazado()) PasoApoyos(entrada, datos, informe);
  if (!informe.Rechazado()) PasoElementos(entrada, datos, informe);
  if (!informe.Rechazado()) {
    const std::string rigidez = ComprobarRigidez(datos);
    if (!rigidez.empty()) informe.Rechazar(rigidez);
  }
}

bool Rechazar(const Informe& informe, ResultadoCalculadora& resultado) {
  resultado.notas = informe.notas;
  if (!informe.Rechazado()) return false;
  resultado.estado = 2;
  resultado.errores = informe.rechazo;
  return true;
}

}  // namespace

bool PrepararEje(std::string_view texto, DatosEje& datos, ResultadoCalculadora& resultado) {
  EntradaEje entrada;
  const std::string error = LeerEntrada(texto, entrada);
  if (!error.empty()) {
    resultado.estado = 2;
    resultado.errores.push_back(error);
    return false;
  }
  Informe informe;
  PasosAsistente(entrada, datos, informe);
  return !Rechazar(informe, resultado);
}

ResultadoCalculadora CalcularTexto(std::string_view texto, const SalidasCalc& salidas) {
  ResultadoCalculadora resultado;
  EntradaEje entrada;
  const std::string error = LeerEntrada(texto, entrada);
  if (!error.empty()) {
    resultado.estado = 2;
    resultado.errores.push_back(error);
    return resultado;
  }
  MaterialExacto material;
  const std::string errorExacto = LeerEntradaExacto(texto, entrada.elementos.size(), material);
  if (!errorExacto.empty()) {
    resultado.estado = 2;
    resultado.errores.push_back(errorExacto);
    return resultado;
  }

  DatosEje datos;
  Informe informe;
  PasosAsistente(entrada, datos, informe);
  if (!informe.Rechazado()) PasoSalidas(datos, salidas.libro, salidas.step, informe);
  if (Rechazar(informe, resultado)) return resultado;

  const ResultadosEstaticos r = CalcularEstatico(datos);
  nlohmann::ordered_json salida = SalidaJson(datos, r);
  AnadirSalidaExacto(salida, datos, r, material);
  if (entrada.conFatiga) {
    PasoFatiga(entrada.fatiga, datos, r, informe, salida);
    if (Rechazar(informe, resultado)) return resultado;
  }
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
