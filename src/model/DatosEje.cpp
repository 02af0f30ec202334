#include "model/DatosEje.h"

namespace ejes {

float DiametroMaximo(const DatosEje& d) {
  float m = 0;
  for (const Seccion& s : d.seccionesExt)
    if (s.diametro > m) m = s.diametro;
  return m;
}

}  // namespace ejes
