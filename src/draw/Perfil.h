#pragma once
// Perfil del eje en la pantalla de secciones y perfil simple de la de redondeos.
#include "draw/Escala.h"

namespace ejes {

// Cls, escala con base = mayor diámetro exterior (guarda W en anchos.anchoDibujo),
// eje en punto y raya, secciones exteriores en cajas continuas y huecos en cajas
// discontinuas. Los huecos que pasen de L se dibujan recortados a L; la regla que corrige
// el modelo (AplicarReglaLongitudInterior) la aplica antes la pantalla de secciones.
void DibujarPerfil(Lienzo& lienzo, const DatosEje& datos, AnchosDibujo& anchos);

// Perfil simple sin reescalar: Cls, escala del anchoDibujo guardado, cajas exteriores,
// cajas de los huecos discontinuas y el eje al final.
void DibujarPerfilSimple(Lienzo& lienzo, const DatosEje& datos, const AnchosDibujo& anchos);

// Cajas de una lista de secciones en el estilo actual (recortadas a L si se indica); las
// secciones sin longitud no se dibujan.
void DibujarCajas(Lienzo& lienzo, const std::vector<Seccion>& secciones, float limite = -1);

}  // namespace ejes
