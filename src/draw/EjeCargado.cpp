#include "draw/EjeCargado.h"

#include "draw/DibujosEje.h"
#include "draw/VistaFuerzas.h"

namespace ejes {

void DibujarEjeCargadoXY(Lienzo& l, const DatosEje& datos) {
  DibujarEjeCargas(l, datos, PLANO_XY);
  DibujarFuerzasXY(l, datos, PLANO_XY);
}

void DibujarEjeCargadoXZ(Lienzo& l, const DatosEje& datos) {
  l.Cls();
  AplicarEscala(l, AnchoCargas(datos));
  // Huecos en discontinuo; en este plano no hay chaveteros.
  l.SetDrawStyle(ESTILO_DISCONTINUO);
  DibujarInteriorRedondeado(l, datos);
  l.SetDrawStyle(ESTILO_CONTINUO);
  DibujarPerfilRedondeado(l, datos);
  l.SetDrawStyle(ESTILO_CONTINUO);
  DibujarApoyos(l, datos);
  DibujarFuerzasXZ(l, datos, PLANO_XZ);
}

}  // namespace ejes
