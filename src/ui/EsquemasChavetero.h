#pragma once
// Dibujos fijos explicativos de los chaveteros y de los ratios de fatiga.
#include <QPixmap>
#include <QSize>

namespace ejes {

// Chavetero visto desde arriba con sus medidas X, L, B y la sección con T y R1.
QPixmap DibujoChavetero(QSize tam);
// Sección del eje con el chavetero y el significado de las columnas de la norma.
QPixmap DibujoSeccionChavetero(QSize tam);
// Curva S/Su de un material: 1 en un ciclo y el ratio de fatiga en 10^n ciclos.
QPixmap DibujoRatios(QSize tam);

}  // namespace ejes
