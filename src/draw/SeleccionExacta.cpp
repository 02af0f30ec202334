#include "draw/SeleccionExacta.h"

#include "draw/LienzoRotulado.h"
#include "draw/VistasExactas.h"

namespace ejes {

void DibujarVistaExacta(OpcionExacta opcion, Plano plano, Lienzo& lienzo,
                        const DatosEje& datos, const ResultadosEstaticos& r,
                        const ResultadoExacto& x) {
  if (opcion == OpcionExacta::Deformada) {
    // Los rótulos de la deformada se colocan al final, sin pisar las curvas ni pisarse.
    LienzoRotulado rotulado(lienzo);
    VistaDeformada(rotulado, datos, x, plano);
  } else {
    VistaModeloExacto(lienzo, r, x, plano);
  }
}

}  // namespace ejes
