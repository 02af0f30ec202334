#pragma once
// Perfil del eje en la pantalla de secciones y perfil simple de la de redondeos.
#include "draw/Escala.h"

namespace ejes {

// Ancho de la pantalla de secciones, que usan también redondeos y chaveteros: base = mayor
// diámetro exterior.
float AnchoPerfil(const DatosEje& datos);

// Cls, escala AnchoPerfil,
// eje en punto y raya, secciones exteriores en cajas continuas y huecos en cajas
// discontinuas. Los huecos que pasen de L se dibujan recortados a L; la regla que corrige
// el modelo (AplicarReglaLongitudInterior) la aplica antes la pantalla de secciones.
void DibujarPerfil(Lienzo& lienzo, const DatosEje& datos);

// Perfil simple: Cls, escala AnchoPerfil, cajas exteriores,
// cajas de los huecos discontinuas y el eje al final.
void DibujarPerfilSimple(Lienzo& lienzo, const DatosEje& datos);

// Cajas de una lista de secciones en el estilo actual (recortadas a L si se indica); las
// secciones sin longitud no se dibujan.
void DibujarCajas(Lienzo& lienzo, const std::vector<Seccion>& secciones, float limite = -1);

}  // namespace ejes
