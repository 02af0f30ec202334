#pragma once
// Las pantallas de resultados S-N y E-N de la guía, tal como las deja un usuario.
#include "ui/Aplicacion.h"

namespace ejes::generador {

// Con la pantalla de fatiga a la vista: elige un acero de la biblioteca, estudia la sección
// del cambio de diámetro en x = 180 y pulsa "Calcular"; después hace una lectura con cada
// calculadora de la pantalla pedida. Para la ventana del recorrido, con el mismo acero pulsa
// "Recorrer eje". Nada si la pantalla pedida no es una de las tres.
void PrepararCurvas(Aplicacion& app, IdPantalla id);

}  // namespace ejes::generador
