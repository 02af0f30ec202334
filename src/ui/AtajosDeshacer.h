#pragma once
// Ctrl+Z (deshacer) y Ctrl+Y o Ctrl+Mayús+Z (rehacer) de los cambios del documento en una
// ventana. Un campo de texto con algo que deshacer o rehacer se queda con la tecla; si no
// tiene nada, o es numérico (no deshace lo escrito), la tecla es del documento.
class QWidget;

namespace ejes {

class Aplicacion;

// Pone los atajos ("atajoDeshacer", "atajoRehacer") en la ventana y en sus campos de texto.
void PonerAtajosDeshacer(QWidget& ventana, Aplicacion& app);

}  // namespace ejes
