#include "output/SalidasModulos.h"

#include "output/LibroCad.h"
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

bool EscribirLibroCad(const LibroCad& libro, const std::string& ruta, std::string& error,
                      bool* faltaModulo) {
  auto* f = reinterpret_cast<FuncionLibro*>(FuncionModulo(MODULO_LIBRO, SIMBOLO_LIBRO, error));
  if (faltaModulo) *faltaModulo = !f;
  if (!f) return false;
  bool bien = false;
  f(libro, ruta, error, bien);
  return bien;
}

}  // namespace ejes
