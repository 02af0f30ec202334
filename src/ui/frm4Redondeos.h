#pragma once
#include "ui/Pantalla.h"

namespace ejes {

class frm4Redondeos : public Pantalla {
  Q_OBJECT
 public:
  explicit frm4Redondeos(Aplicacion& app);
};

}  // namespace ejes
