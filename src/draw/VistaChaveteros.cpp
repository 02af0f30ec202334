#include "draw/VistaChaveteros.h"

#include "draw/Perfil.h"
#include "model/DatosEje.h"

namespace ejes {

void DibujarEjeChaveteros(Lienzo& lienzo, const DatosEje& datos) {
  lienzo.Cls();
  AplicarEscala(lienzo, AnchoPerfil(datos));
  DibujarPerfilRedondeado(lienzo, datos);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  for (const Chavetero& c : datos.chaveteros)
    if (ChaveteroDibujable(c)) DibujarChaveteros(lienzo, c.x, c.l, c.b);
}

}  // namespace ejes
