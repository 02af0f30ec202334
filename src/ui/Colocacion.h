#pragma once
// Dónde se abre una ventana que acompaña a otra: a su lado, dentro de la pantalla, tapándola
// lo menos posible.
#include <QRect>
#include <QSize>

namespace ejes {

// Rectángulo (marco incluido) de tamaño 'marco' junto a 'ancla' —a la derecha, a la
// izquierda, debajo o encima, el que menos la tape— y metido en 'pantalla'.
QRect JuntoA(const QSize& marco, const QRect& ancla, const QRect& pantalla);

}  // namespace ejes
