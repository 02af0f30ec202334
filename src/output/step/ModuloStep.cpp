// Punto de entrada del módulo del sólido STEP, el único símbolo que exporta.
#include <type_traits>

#include "output/step/SolidoEje.h"

extern "C" __attribute__((visibility("default"))) void ejes_step_escribir(
    const ejes::DatosEje& datos, const std::string& ruta, ejes::ResultadoStep& r) {
  r = ejes::EscribirStepEje(datos, ruta);
}
static_assert(std::is_same_v<decltype(ejes_step_escribir), ejes::FuncionStep>);
