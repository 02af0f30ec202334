#include "draw/VistaChaveteros.h"

#include "model/DatosEje.h"

namespace ejes {

void DibujarEjeChaveteros(Lienzo& lienzo, const DatosEje& datos, const AnchosDibujo& anchos) {
  lienzo.Cls();
  AplicarEscala(lienzo, anchos.anchoDibujo);
  DibujarPerfilRedondeado(lienzo, datos);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  for (const Chavetero& c : datos.chaveteros)
    if (ChaveteroDibujable(c)) DibujarChaveteros(lienzo, c.x, c.l, c.b);
}

}  // namespace ejes
