#include "draw/EjeCargado.h"

#include "draw/DibujosEje.h"
#include "draw/VistaFuerzas.h"

namespace ejes {

void DibujarEjeCargadoXY(Lienzo& l, const DatosEje& datos, AnchosDibujo& anchos) {
  DibujarEjeCargas(l, datos, anchos);
  DibujarFuerzasXY(l, datos);
}

void DibujarEjeCargadoXZ(Lienzo& l, const DatosEje& datos, AnchosDibujo& anchos) {
  l.Cls();
  anchos.anchoCargas = EscalarLienzo(l, datos, BaseCargas(datos));
  // Huecos en discontinuo; en este plano no hay chaveteros.
  l.SetDrawStyle(ESTILO_DISCONTINUO);
  DibujarInteriorRedondeado(l, datos);
  l.SetDrawStyle(ESTILO_CONTINUO);
  DibujarPerfilRedondeado(l, datos);
  l.SetDrawStyle(ESTILO_CONTINUO);
  DibujarApoyos(l, datos);
  DibujarFuerzasXZ(l, datos);
}

}  // namespace ejes
