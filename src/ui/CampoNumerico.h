#pragma once
// Campo de texto numérico con filtro de teclas y selección completa al entrar.
#include <QLineEdit>

#include "numeros/FiltroTeclas.h"

namespace ejes {

class CampoNumerico : public QLineEdit {
  Q_OBJECT
 public:
  CampoNumerico(QWidget* padre, const QString& nombre, ClaseCampo clase = ClaseCampo::Decimal,
                bool seleccionarAlEntrar = true);

  ClaseCampo Clase() const { return clase_; }
  // Lectura con el análisis del número inicial (vacío = 0).
  double Valor() const;
  // Escribe un valor de 32 bits con la forma más corta que, leída, lo vuelve a dar.
  void PonerValor(float valor);
  bool Vacio() const { return text().isEmpty(); }

 signals:
  // El foco ha pasado a otro control de la misma ventana.
  void focoPerdido();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  ClaseCampo clase_;
  bool seleccionarAlEntrar_;
  bool ignorarRaton_ = false;
};

}  // namespace ejes
