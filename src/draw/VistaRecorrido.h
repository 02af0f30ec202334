#pragma once
// Vistas del recorrido a fatiga: el perfil del eje y, debajo, el coeficiente de seguridad a lo
// largo del eje con la misma escala horizontal. Sólo dibujan; el recorrido llega calculado.
#include <string>

#include "draw/Lienzo.h"
#include "fatigue/Recorrido.h"
#include "model/DatosEje.h"

namespace ejes {

// Extremos horizontales comunes a las dos vistas (mm).
struct HorizontalRecorrido {
  double x1 = 0, x2 = 1;
};
HorizontalRecorrido EscalaHorizontalRecorrido(const DatosEje& datos);

// Cls y perfil redondeado con los huecos y los chaveteros, sin deformar (proporción de la
// superficie anchoPx × altoPx) salvo que el eje no quepa de alto.
void DibujarPerfilRecorrido(Lienzo& lienzo, const DatosEje& datos, int anchoPx, int altoPx);

// Escala vertical de la vista del coeficiente: logarítmica si el recorrido abarca más de una
// década. Ordenada de un coeficiente en la vista (recortado a los límites).
struct VerticalRecorrido {
  bool logaritmica = false;
  double abajo = 0, arriba = 1;  // en la magnitud dibujada (n o log10 n)
  double Y(double n) const;
};
VerticalRecorrido EscalaVerticalRecorrido(const Recorrido& r);

// Cls, ejes con sus marcas, la curva en azul (cortada donde no hay coeficiente), la línea
// n = 1 en rojo y el mínimo marcado y rotulado con su x, su valor y su causa.
void DibujarCoefRecorrido(Lienzo& lienzo, const DatosEje& datos, const Recorrido& r);

// Rótulo del mínimo: "Mínimo n = 0.73 en x = 250 mm (hombro)".
std::string RotuloMinimo(const PuntoRecorrido& p);

// Vida en ciclos con cuatro cifras ("1.235E+08" desde 10^7), "infinita" o, si no llega a
// un ciclo, "rotura en el primer ciclo".
std::string TextoVida(bool infinita, float ciclos, bool rotura = false);

// Punto del recorrido más cercano a la abscisa x (-1 si no hay puntos).
int PuntoMasCercano(const Recorrido& r, double x);

}  // namespace ejes
