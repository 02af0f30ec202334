#pragma once
// Marco de datos del modelo exacto en la pantalla de resultados: E, densidad, masa de cada
// elemento, cortante (Timoshenko) o no (Euler–Bernoulli) con su ν, el modelo usado con el
// efecto del cortante, y la velocidad crítica con su aviso.
#include <QGroupBox>

#include "analysis/ModeloExacto.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace ejes {

class Avisos;
class CampoNumerico;
class Pantalla;

class PanelExacto : public QGroupBox {
  Q_OBJECT
 public:
  // Marco "fraExacto" colocado en la pantalla; edita el material del documento, con una
  // masa por elemento.
  PanelExacto(Pantalla& pantalla, Avisos& avisos, MaterialExacto& material, int elementos);

  const MaterialExacto& Material() const { return material_; }
  // Modelo usado con el efecto del cortante, velocidad crítica del resultado y aviso frente
  // a la velocidad de giro.
  void MostrarCritica(const ResultadoExacto& x, double revoluciones);

 signals:
  // Un dato aceptado ha cambiado: hay que recalcular.
  void materialCambiado();

 protected:
  // Intro en un campo también aplica (el filtro de teclas del campo se la queda).
  bool eventFilter(QObject* objeto, QEvent* suceso) override;

 private:
  void Aplicar();
  void MostrarMaterial();

  Avisos& avisos_;
  MaterialExacto& material_;
  CampoNumerico* txtE_ = nullptr;
  CampoNumerico* txtDensidad_ = nullptr;
  QComboBox* cboMasa_ = nullptr;
  CampoNumerico* txtMasa_ = nullptr;
  QCheckBox* chkCortante_ = nullptr;
  CampoNumerico* txtPoisson_ = nullptr;
  QLabel* lblModelo_ = nullptr;
  QLabel* lblCritica_ = nullptr;
  QLabel* lblAvisoCritica_ = nullptr;
};

}  // namespace ejes
