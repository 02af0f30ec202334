#include "draw/Perfil.h"

#include <algorithm>


namespace ejes {

float AnchoPerfil(const DatosEje& datos) { return AnchoEscala(datos, DiametroMaximo(datos)); }

void DibujarCajas(Lienzo& lienzo, const std::vector<Seccion>& secciones, float limite) {
  for (int i = 0; i < Cantidad(secciones); ++i) {
    double inicio = InicioSeccion(secciones, i);
    double fin = secciones[static_cast<size_t>(i)].fin;
    if (limite >= 0) {
      if (inicio >= limite) break;
      fin = std::min<double>(fin, limite);
    }
    if (!(fin > inicio)) continue;
    double r = secciones[static_cast<size_t>(i)].diametro / 2.0;
    lienzo.Caja(inicio, r, fin, -r);
  }
}

namespace {

// Cls, escala, eje y cajas exteriores.
void DibujarExterior(Lienzo& lienzo, const DatosEje& datos) {
  lienzo.Cls();
  AplicarEscala(lienzo, AnchoPerfil(datos));
  DibujarEjeSimetria(lienzo, datos);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  DibujarCajas(lienzo, datos.seccionesExt);
}

void DibujarHuecos(Lienzo& lienzo, const DatosEje& datos) {
  lienzo.SetDrawStyle(ESTILO_DISCONTINUO);
  DibujarCajas(lienzo, datos.seccionesInt, LongitudEje(datos));
}

}  // namespace

void DibujarPerfil(Lienzo& lienzo, const DatosEje& datos) {
  DibujarExterior(lienzo, datos);
  DibujarHuecos(lienzo, datos);
}

void DibujarPerfilSimple(Lienzo& lienzo, const DatosEje& datos) {
  lienzo.Cls();
  AplicarEscala(lienzo, AnchoPerfil(datos));
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  DibujarCajas(lienzo, datos.seccionesExt);
  DibujarHuecos(lienzo, datos);
  DibujarEjeSimetria(lienzo, datos);
}

}  // namespace ejes
