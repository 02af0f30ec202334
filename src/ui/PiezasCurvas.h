#pragma once
// Piezas comunes de las pantallas de resultados S-N y E-N.
#include <QString>

#include "draw/Lienzo.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace ejes {

class Aplicacion;
class Pantalla;

inline constexpr int ALTO_PANTALLA_CURVA_TW = 6495;

// Título con borde, centrado, en "Bookman Old Style" 12 negrita, encima del dibujo.
QLabel* TituloCurva(Pantalla& p);
// "Imprimir", "Guardar" (desactivados hasta tener la salida impresa) y "Cerrar", que
// descarta la pantalla.
void BotonesCurva(Pantalla& p, Aplicacion& app);
// Color del título de un marco (COLOR_TEXTO es el negro) sin cambiar el de sus controles,
// que llevan su propio color.
void ColorTituloMarco(QGroupBox* marco, Color color);
// Valor redondeado a n decimales (mitad al par) en el formato de los campos.
QString Redondeado(double valor, int decimales);

}  // namespace ejes
