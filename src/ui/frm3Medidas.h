#pragma once
#include "ui/Pantalla.h"

namespace ejes {

class frm3Medidas : public Pantalla {
  Q_OBJECT
 public:
  explicit frm3Medidas(Aplicacion& app);
};

}  // namespace ejes
