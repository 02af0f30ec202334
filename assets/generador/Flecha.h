#pragma once
// Flecha de cota de los dibujos del generador.
#include <QPainter>
#include <QPointF>

namespace ejes::generador {

// Línea de 'desde' a 'hasta' con la punta en 'hasta', rellena del color del lápiz: 'largo'
// es el de la punta en píxeles y 'abertura' el semiángulo en radianes.
void Flecha(QPainter& p, QPointF desde, QPointF hasta, double largo, double abertura);

}  // namespace ejes::generador
