#pragma once
#include "ui/Pantalla.h"

namespace ejes {

class frm7Apoyos : public Pantalla {
  Q_OBJECT
 public:
  explicit frm7Apoyos(Aplicacion& app);
};

}  // namespace ejes
