#pragma once
#include "ui/Pantalla.h"

namespace ejes {

class frm8Cargas : public Pantalla {
  Q_OBJECT
 public:
  explicit frm8Cargas(Aplicacion& app);
};

}  // namespace ejes
