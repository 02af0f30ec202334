#pragma once
// Dibujo explicativo fijo de la pantalla de apoyos.
#include <QPixmap>
#include <QWidget>

namespace ejes {

// Eje escalonado con un apoyo fijo y uno móvil, y la distancia medida desde el inicio del
// eje, con los símbolos de los dibujos del programa. 'modelo' da colores y fuente.
QPixmap ImagenExplicativaApoyos(int anchoPx, int altoPx, const QWidget& modelo);

}  // namespace ejes
