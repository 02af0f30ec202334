#pragma once
// Sólido del eje en un fichero STEP (AP214, milímetros), para cualquier programa de CAD.
#include <string>
#include <vector>

#include "model/DatosEje.h"

namespace ejes {

struct ResultadoStep {
  bool escrito = false;
  std::string error;               // por qué no se ha escrito nada
  std::vector<std::string> notas;  // lo que se ha simplificado en el modelo
  bool faltaModulo = false;        // el módulo no está instalado o no se puede cargar
};

// Perfil exterior con sus redondeos girado alrededor del eje x, huecos con sus redondeos
// restados y cada chavetero vaciado como ranura de extremos redondos (con su R1 en el fondo
// cuando cabe), arriba (+y). Un eje que no puede modelarse no deja ningún fichero.
ResultadoStep EscribirStepEje(const DatosEje& datos, const std::string& ruta);

// Función que exporta el módulo del sólido (SIMBOLO_STEP).
using FuncionStep = void(const DatosEje& datos, const std::string& ruta, ResultadoStep& r);
inline constexpr const char* SIMBOLO_STEP = "ejes_step_escribir";

}  // namespace ejes
