#pragma once
#include "ui/Pantalla.h"

namespace ejes {

class frm11Resultados : public Pantalla {
  Q_OBJECT
 public:
  explicit frm11Resultados(Aplicacion& app);
};

}  // namespace ejes
