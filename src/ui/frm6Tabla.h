#pragma once
#include "ui/Pantalla.h"

namespace ejes {

class frm6Tabla : public Pantalla {
  Q_OBJECT
 public:
  explicit frm6Tabla(Aplicacion& app);
};

}  // namespace ejes
