#pragma once
// Pantalla de resultados: eje cargado y diagramas del cálculo estático.
#include "analysis/ResultadosEstaticos.h"
#include "draw/DiagramasSeleccion.h"
#include "ui/Pantalla.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace ejes {

class LienzoQt;

class frm11Resultados : public Pantalla {
  Q_OBJECT
 public:
  explicit frm11Resultados(Aplicacion& app);

  // Tablas del cálculo estático, que lee después la pantalla de fatiga.
  ResultadosEstaticos& Resultados() { return resultados_; }
  const ResultadosEstaticos& Resultados() const { return resultados_; }
  LienzoQt& Dibujo() { return *pctDibujo_; }

 private:
  void CrearControles();
  OpcionResultados OpcionElegida() const;
  void Pulsar(BotonResultados boton);
  void MostrarEstado();
  void Atras();

  ResultadosEstaticos resultados_;
  EstadoResultados estado_;

  LienzoQt* pctDibujo_ = nullptr;
  QLabel* lblPlano_ = nullptr;
  QPushButton* cmdXY_ = nullptr;
  QPushButton* cmdXZ_ = nullptr;
  QPushButton* cmdTotal_ = nullptr;
  QRadioButton* optEje_ = nullptr;
  QRadioButton* optAxiales_ = nullptr;
  QRadioButton* optCortantes_ = nullptr;
  QRadioButton* optFlectores_ = nullptr;
  QRadioButton* optTorsores_ = nullptr;
  QRadioButton* optReac_ = nullptr;
};

}  // namespace ejes
