#pragma once
// "Informe PDF" de las pantallas de resultados: pide el fichero, escribe el informe del eje
// y lo abre con su programa.
class QWidget;

namespace ejes {

class Aplicacion;
struct DatosEje;

// Devuelve true si se escribió el informe; si falla avisa con el motivo. Cancelar el
// diálogo no hace nada.
bool GuardarInformePdf(Aplicacion& app, QWidget* padre, const DatosEje& datos);

}  // namespace ejes
