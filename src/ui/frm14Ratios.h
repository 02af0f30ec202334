#pragma once
// Visor de los ratios de fatiga frente a los ciclos de los materiales de la biblioteca.
#include "ui/VisorReferencia.h"

namespace ejes {

class frm14Ratios : public VisorReferencia {
  Q_OBJECT
 public:
  explicit frm14Ratios(Aplicacion& app);

 protected:
  // Con la biblioteca del usuario abierta, la gráfica se dibuja de nuevo con sus materiales
  // cada vez que se muestra (puede haber añadido, cambiado o borrado alguno).
  void showEvent(QShowEvent* e) override;
};

}  // namespace ejes
