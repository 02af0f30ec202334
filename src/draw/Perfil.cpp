#include "draw/Perfil.h"

#include <algorithm>

namespace ejes {

void DibujarCajas(Lienzo& lienzo, const std::vector<Seccion>& secciones, float limite) {
  for (int i = 0; i < Cantidad(secciones); ++i) {
    double inicio = InicioSeccion(secciones, i);
    double fin = secciones[static_cast<size_t>(i)].fin;
    if (limite >= 0) {
      if (inicio >= limite) break;
      fin = std::min<double>(fin, limite);
    }
    double r = secciones[static_cast<size_t>(i)].diametro / 2.0;
    lienzo.Caja(inicio, r, fin, -r);
  }
}

void DibujarPerfil(Lienzo& lienzo, const DatosEje& datos, AnchosDibujo& anchos) {
  lienzo.Cls();
  anchos.anchoDibujo = EscalarLienzo(lienzo, datos, DiametroMaximo(datos));
  DibujarEjeSimetria(lienzo, datos);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  DibujarCajas(lienzo, datos.seccionesExt);
  lienzo.SetDrawStyle(ESTILO_DISCONTINUO);
  DibujarCajas(lienzo, datos.seccionesInt, LongitudEje(datos));
}

void DibujarPerfilSimple(Lienzo& lienzo, const DatosEje& datos, const AnchosDibujo& anchos) {
  lienzo.Cls();
  AplicarEscala(lienzo, anchos.anchoDibujo);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  DibujarCajas(lienzo, datos.seccionesExt);
  lienzo.SetDrawStyle(ESTILO_DISCONTINUO);
  DibujarCajas(lienzo, datos.seccionesInt, LongitudEje(datos));
  DibujarEjeSimetria(lienzo, datos);
}

}  // namespace ejes
