// Deformada resultante del eje de muestra, para la guía.
#include "analysis/Calculo.h"
#include "EjeMuestra.h"
#include "Generador.h"
#include "analysis/Fuerzas.h"
#include "analysis/ModeloExacto.h"
#include "draw/VistasExactas.h"
#include "ui/LienzoQt.h"

namespace ejes::generador {

namespace {

bool GenerarDeformada(const EntornoGenerador& e) {
  DatosEje d = EjeDeMuestra();
  // The sample shaft comes with unsigned axial forces, so they are signed before the static
  // calculation reads them.
  FirmarFuerzasAxiales(d);
  ResultadosEstaticos r;
  CalcularEstatico(d, r);
  const ResultadoExacto x = CalcularModeloExacto(d, r, MaterialExacto{});
  LienzoQt lienzo(nullptr, QStringLiteral("pctDibujo"), 800, 200);
  VistaDeformada(lienzo, d, x, PLANO_TOTAL);
  // If the exact model is not defined, nothing is saved and the resource counts as failed,
  // although the view has already been drawn on the canvas.
  return x.definido && GuardarImagen(e, "DiagramaDeformada.jpg", lienzo.Imagen());
}

}  // namespace

EJES_RECURSO("DiagramaDeformada.jpg", 10, GenerarDeformada);

}  // namespace ejes::generador
