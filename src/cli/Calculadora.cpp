// Orden de los pasos de la calculadora: el mismo que el del asistente.
#include "cli/Calculadora.h"

#include "analysis/Calculo.h"
#include "cli/CalcDimensionado.h"
#include "cli/CalcExacto.h"
#include "cli/CalcFatiga.h"
#include "cli/CalcPasos.h"
#include "cli/CalcRodamientos.h"
#include "cli/SalidaCalc.h"
#include "proyecto/Aplicar.h"
#include "proyecto/Descripcion.h"

namespace ejes::calc {

namespace {

bool Rechazar(const Informe& informe, ResultadoCalculadora& resultado) {
  resultado.notas = informe.notas;
  resultado.faltaModulo = informe.faltaModulo;
  if (!informe.Rechazado()) return false;
  resultado.estado = 2;
  resultado.errores = informe.rechazo;
  return true;
}

// El texto puede llevar la clave: la nombra tal cual o escribe alguna clave con escapes
// (\u...). Si no, leer otra vez todo el JSON para buscar su bloque sobra (el lote lo nota).
bool PuedeLlevar(std::string_view texto, std::string_view clave) {
  if (texto.find("\\u") != std::string_view::npos) return true;
  const std::string entrecomillada = "\"" + std::string(clave) + "\"";
  return texto.find(entrecomillada) != std::string_view::npos;
}

}  // namespace

ResultadoCalculadora CalcularTexto(std::string_view texto, const SalidasCalc& salidas,
                                   DatosFatigaLote* fatiga) {
  ResultadoCalculadora resultado;
  EntradaEje entrada;
  const std::string error = LeerProyecto(texto, entrada);
  if (!error.empty()) {
    resultado.estado = 2;
    resultado.errores.push_back(error);
    return resultado;
  }
  bool conDimensionar = false;
  EntradaDimensionado dimensionar;
  std::string errorDim =
      PuedeLlevar(texto, "dimensionar")
          ? LeerEntradaDimensionar(texto, entrada.seccionesExt.size(), conDimensionar, dimensionar)
          : std::string();
  if (errorDim.empty() && conDimensionar && !entrada.conFatiga)
    errorDim = "El bloque \"dimensionar\" necesita el bloque \"fatiga\" (material y condiciones "
               "de la fatiga)";
  if (!errorDim.empty()) {
    resultado.estado = 2;
    resultado.errores.push_back(errorDim);
    return resultado;
  }

  // El eje, en un documento, con las órdenes de los editores.
  DocumentoEje documento;
  Informe informe;
  DialogoCalculadora dialogo(informe);
  for (std::string& m : Aplicar(entrada, documento, dialogo).rechazo) informe.Rechazar(m);
  const DatosEje& datos = documento.datos;
  const MaterialExacto& material = documento.material;
  if (Rechazar(informe, resultado)) return resultado;

  const ResultadosEstaticos r = CalcularEstatico(datos);
  // Lo estático y el modelo exacto se escriben según se calculan; los bloques que siguen
  // se montan aparte y se escriben al final, en el mismo orden.
  EscritorJson w(salidas.compacta ? 0 : 2);
  w.AbrirObjeto();
  EscribirSalida(w, datos, r);
  EscribirSalidaExacto(w, datos, r, material);
  nlohmann::ordered_json salida = nlohmann::ordered_json::object();
  if (entrada.conRodamientos) {
    PasoRodamientos(documento.rodamientos, datos, r, material, informe, salida);
    if (Rechazar(informe, resultado)) return resultado;
  }
  if (entrada.conFatiga && !(conDimensionar && FatigaSinDistancia(entrada.fatiga))) {
    PasoFatiga(entrada.fatiga, datos, r, informe, salida, fatiga);
    if (Rechazar(informe, resultado)) return resultado;
  }
  if (conDimensionar) {
    PasoDimensionado(texto, dimensionar, entrada.fatiga, datos, material, informe, salida,
                     resultado.dimensionado);
    if (Rechazar(informe, resultado)) return resultado;
  }
  for (auto& [clave, valor] : salida.items()) {
    w.Clave(clave);
    w.Valor(std::move(valor));
  }
  w.CerrarObjeto();
  if (!w.Finita()) {
    resultado.estado = 2;
    resultado.errores.push_back(
        "Con estas medidas el cálculo no da valores finitos; revise los datos del eje");
    return resultado;
  }
  // Sólo con toda la entrada aceptada y calculada se escriben ficheros.
  PasoSalidas(datos, salidas.libro, salidas.step, informe);
  if (Rechazar(informe, resultado)) return resultado;
  resultado.salida = std::move(w.Resultado());
  resultado.salida += '\n';
  resultado.datos = datos;
  resultado.material = material;
  resultado.conFatiga = entrada.conFatiga;
  resultado.fatiga = entrada.fatiga;
  resultado.rodamientos = documento.rodamientos;
  return resultado;
}

}  // namespace ejes::calc
