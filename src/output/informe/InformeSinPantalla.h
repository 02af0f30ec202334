#pragma once
// Informe desde un programa sin ventanas (la calculadora): prepara Qt Gui sin pantalla.
#include <functional>
#include <string>

#include "model/DatosEje.h"

namespace ejes {

// Calcula y escribe el informe del eje en ruta. Si el programa no tiene aplicación de Qt,
// crea una con la plataforma sin pantalla (offscreen) salvo que QT_QPA_PLATFORM diga otra.
// completar añade al contenido lo que la entrada tenga además del eje (material del modelo
// exacto, fatiga, recorrido).
struct ContenidoInforme;
bool InformeSinPantalla(const DatosEje& datos, const std::string& proyecto,
                        const std::string& ruta, std::string& error,
                        const std::function<void(ContenidoInforme&)>& completar = {});

}  // namespace ejes
