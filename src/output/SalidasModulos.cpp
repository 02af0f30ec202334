#include "output/SalidasModulos.h"

#include "output/Modulos.h"
#include "output/informe/Informe.h"

namespace ejes {

ResultadoStep EscribirStep(const DatosEje& datos, const std::string& ruta) {
  ResultadoStep r;
  auto* f = reinterpret_cast<FuncionStep*>(FuncionModulo(MODULO_STEP, SIMBOLO_STEP, r.error));
  if (!f) {
    r.faltaModulo = true;
    return r;
  }
  f(datos, ruta, r);
  return r;
}

bool EscribirInformePdf(const std::string& ruta, const ContenidoInforme& contenido,
                        std::string& error, bool* faltaModulo) {
  auto* f = reinterpret_cast<FuncionInforme*>(FuncionModulo(MODULO_INFORME, SIMBOLO_INFORME, error));
  if (faltaModulo) *faltaModulo = !f;
  if (!f) return false;
  bool bien = false;
  f(ruta, contenido, error, bien);
  return bien;
}

}  // namespace ejes
