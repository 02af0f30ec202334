#pragma once
// Pantalla de inicio: título, dibujo de presentación, "Instrucciones" y "Programa".
#include "ui/Pantalla.h"

class QLabel;

namespace ejes {

class frm1Inicio : public Pantalla {
  Q_OBJECT
 public:
  explicit frm1Inicio(Aplicacion& app);

  // Ruta de la guía de usuario que abre "Instrucciones".
  QString RutaGuia() const;

 private:
  void cmdInstrucciones_Click();
  void cmdPrograma_Click();
  void PonerImagen(QLabel* l);
};

}  // namespace ejes
