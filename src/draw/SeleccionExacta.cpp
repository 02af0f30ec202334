#include "draw/SeleccionExacta.h"

#include <string>

#include "draw/LienzoRotulado.h"
#include "draw/VistasExactas.h"

namespace ejes {

Plano PulsarBotonExacto(BotonResultados boton, OpcionExacta opcion, Plano& planoActual,
                          EstadoResultados& estado) {
  Plano plano = PLANO_TOTAL;
  if (boton == BotonResultados::PlanoXY) plano = PLANO_XY;
  if (boton == BotonResultados::PlanoXZ) plano = PLANO_XZ;
  planoActual = plano;
  const std::string nombre = opcion == OpcionExacta::Deformada ? "Deformada" : "Modelo Exacto";
  const std::string unidades = opcion == OpcionExacta::Deformada ? "(mm, mrad)" : "(Kg, Kg·mm)";
  const char* sufijo = plano == PLANO_XY ? " Plano XY " : plano == PLANO_XZ ? " Plano XZ " : " ";
  estado.titulo = nombre + sufijo + unidades;
  if (boton == BotonResultados::Ver) estado.totalActivo = estado.planosActivos = true;
  return plano;
}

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
