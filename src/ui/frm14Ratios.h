#pragma once
#include "ui/Pantalla.h"

namespace ejes {

class frm14Ratios : public Pantalla {
  Q_OBJECT
 public:
  explicit frm14Ratios(Aplicacion& app);
};

}  // namespace ejes
