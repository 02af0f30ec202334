// Salidas de la calculadora en ficheros: el mismo libro que escribe "Solid Edge" (sin
// pregunta ni programa abierto) y el sólido STEP de "Exportar STEP".
#include "cli/CalcPasos.h"
#include "output/LibroCad.h"
#include "output/step/SolidoEje.h"

namespace ejes::calc {

void PasoSalidas(const DatosEje& datos, const std::string& libro, const std::string& step,
                 Informe& informe) {
  // Primero el sólido, que puede no modelarse: entonces no queda ningún fichero.
  if (!step.empty()) {
    const ResultadoStep r = EscribirStepEje(datos, step);
    for (const std::string& n : r.notas) informe.Aviso(n);
    if (!r.escrito) {
      informe.Rechazar(r.error);
      return;
    }
  }
  if (!libro.empty()) {
    const LibroCad l = DisponerLibroCad(datos);
    if (!l.dentroDeLimites) informe.Aviso(AVISO_LIMITES_LIBRO);
    std::string error;
    if (!EscribirLibroCad(l, libro, error)) informe.Rechazar(error);
  }
}

}  // namespace ejes::calc
