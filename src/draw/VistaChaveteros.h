#pragma once
// Dibujo de la pantalla de chaveteros: perfil con redondeos, eje y ranuras.
#include "draw/DibujosEje.h"

namespace ejes {

// Cls, escala de la pantalla de secciones (AnchoPerfil), perfil con redondeos y
// eje; después, en trazo continuo, la ranura de cada chavetero dibujable.
void DibujarEjeChaveteros(Lienzo& lienzo, const DatosEje& datos);

}  // namespace ejes
