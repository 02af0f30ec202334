#pragma once
#include "ui/Pantalla.h"

namespace ejes {

class frm5Chaveteros : public Pantalla {
  Q_OBJECT
 public:
  explicit frm5Chaveteros(Aplicacion& app);
};

}  // namespace ejes
