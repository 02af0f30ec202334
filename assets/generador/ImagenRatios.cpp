// Ratios de fatiga de los materiales incluidos en el programa (datos/Materiales.csv), con la
// misma gráfica que dibuja la pantalla con la biblioteca del usuario.
#include <cstdio>

#include "Generador.h"
#include "data/LecturaFatiga.h"
#include "ui/GraficoRatios.h"

namespace ejes::generador {

namespace {

bool GenerarRatios(const EntornoGenerador& e) {
  std::vector<Material> materiales;
  std::string error;
  if (!MaterialesIncluidos(materiales, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  const QImage img = GraficoRatios(materiales);
  if (img.isNull()) return false;
  return GuardarImagen(e, "Ratios de Fatiga.jpg", img);
}

}  // namespace

EJES_RECURSO("Ratios de Fatiga.jpg", 10, GenerarRatios);

}  // namespace ejes::generador
