#pragma once
// Visor de la tabla de chaveteros normalizados UNE 17 102.
#include "ui/VisorReferencia.h"

namespace ejes {

class frm6Tabla : public VisorReferencia {
  Q_OBJECT
 public:
  explicit frm6Tabla(Aplicacion& app);
};

}  // namespace ejes
