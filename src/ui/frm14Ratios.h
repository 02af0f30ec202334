#pragma once
// Visor de los ratios de fatiga frente a los ciclos de los materiales de la biblioteca.
#include "ui/VisorReferencia.h"

namespace ejes {

class frm14Ratios : public VisorReferencia {
  Q_OBJECT
 public:
  explicit frm14Ratios(Aplicacion& app);
};

}  // namespace ejes
