// Salidas de la calculadora en ficheros: el mismo libro que escribe "Solid Edge" (sin
// pregunta ni programa abierto) y el sólido STEP de "Exportar STEP".
#include "cli/CalcPasos.h"
#include "output/LibroCad.h"
#include "output/SalidasModulos.h"

namespace ejes::calc {

void PasoSalidas(const DatosEje& datos, const std::string& libro, const std::string& step,
                 Informe& informe) {
  // Primero el sólido, que puede no modelarse: entonces no queda ningún fichero.
  if (!step.empty()) {
    const ResultadoStep r = EscribirStep(datos, step);
    for (const std::string& n : r.notas) informe.Aviso(n);
    if (r.faltaModulo) {
      // Sin un módulo se sigue con todo lo demás; el estado de salida lo dice.
      informe.Aviso(r.error);
      informe.faltaModulo = true;
    } else if (!r.escrito) {
      informe.Rechazar(r.error);
      return;
    }
  }
  if (!libro.empty()) {
    const LibroCad l = DisponerLibroCad(datos);
    if (!l.dentroDeLimites) informe.Aviso(AVISO_LIMITES_LIBRO);
    std::string error;
    bool sinModulo = false;
    if (EscribirLibroCad(l, libro, error, &sinModulo)) return;
    if (!sinModulo) {
      informe.Rechazar(error);
      return;
    }
    informe.Aviso(error);
    informe.faltaModulo = true;
  }
}

}  // namespace ejes::calc
