#pragma once
// El sólido STEP y el informe en PDF a través de sus módulos: lo que llaman el programa y la
// calculadora. Sin el módulo no se escribe nada y el mensaje lo dice. El libro de cálculo
// (EscribirLibroCad, output/LibroCad.h) también va por su módulo.
#include <string>

#include "output/step/SolidoEje.h"

namespace ejes {

struct ContenidoInforme;

// Como EscribirStepEje; sin módulo, faltaModulo y el motivo en error.
ResultadoStep EscribirStep(const DatosEje& datos, const std::string& ruta);

// Como EscribirInforme; sin módulo, faltaModulo (si se da) y el motivo en error.
bool EscribirInformePdf(const std::string& ruta, const ContenidoInforme& contenido,
                        std::string& error, bool* faltaModulo = nullptr);

}  // namespace ejes
