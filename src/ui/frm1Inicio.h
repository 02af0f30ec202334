#pragma once
#include "ui/Pantalla.h"

namespace ejes {

class frm1Inicio : public Pantalla {
  Q_OBJECT
 public:
  explicit frm1Inicio(Aplicacion& app);
};

}  // namespace ejes
