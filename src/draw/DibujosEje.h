#pragma once
// Perfil con redondeos, huecos con sus redondeos, chaveteros y apoyos.
#include "draw/Escala.h"

namespace ejes {

// Contorno exterior, después sus arcos de redondeo y al final el eje de simetría.
void DibujarPerfilRedondeado(Lienzo& lienzo, const DatosEje& datos);
// Huecos discontinuos con sus redondeos.
void DibujarInteriorRedondeado(Lienzo& lienzo, const DatosEje& datos);
// Ranura de un chavetero vista desde arriba; en el color de fondo si borrar.
void DibujarChaveteros(Lienzo& lienzo, float x, float l, float b, bool borrar = false);
// El mismo chavetero con los extremos trazados por tramos en coordenadas del dibujo: en una
// escala con distinta unidad en x que en y (el perfil del recorrido) los extremos siguen
// cerrando la ranura, mientras que un arco tomaría su radio de la escala horizontal.
void DibujarChaveteroEscalado(Lienzo& lienzo, float x, float l, float b);
// Dibujo de la pantalla de apoyos: Cls, escala (anchos.anchoApoyos), perfil redondeado
// y chaveteros.
void DibujarEjeApoyos(Lienzo& lienzo, const DatosEje& datos, AnchosDibujo& anchos);
// Símbolos de los apoyos fijos y móviles.
void DibujarApoyos(Lienzo& lienzo, const DatosEje& datos);

// Sección exterior sobre la que se apoya un apoyo en la abscisa p: la primera con
// p < fin; en un cambio de sección, la mayor de las dos (la de la derecha si son iguales).
// -1 si p queda fuera del eje.
int SeccionBajoApoyo(const DatosEje& datos, float p);

}  // namespace ejes
