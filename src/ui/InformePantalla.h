#pragma once
// "Informe PDF" de las pantallas de resultados: pide el fichero, escribe el informe del eje
// y lo abre con su programa.
#include <functional>

class QWidget;

namespace ejes {

class Aplicacion;
struct ContenidoInforme;
struct DatosEje;

// Devuelve true si se escribió el informe; si falla avisa con el motivo. Cancelar el
// diálogo no hace nada. El modelo exacto (con el material del documento) y
// los rodamientos van siempre; completar añade lo que tenga la pantalla (fatiga, recorrido).
bool GuardarInformePdf(Aplicacion& app, QWidget* padre, const DatosEje& datos,
                       const std::function<void(ContenidoInforme&)>& completar = {});

}  // namespace ejes
