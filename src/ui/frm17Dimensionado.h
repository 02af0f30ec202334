#pragma once
// Ventana del dimensionado: límites y serie, la tabla de las secciones exteriores con el
// diámetro propuesto, la masa y cada límite. El cálculo va en otro hilo; si tarda, se ve su
// avance y se puede cancelar. "Aplicar" pone el eje propuesto en el eje con el que se trabaja.
#include <QElapsedTimer>
#include <atomic>
#include <memory>
#include <thread>

#include "proyecto/Dimensionado.h"
#include "ui/Pantalla.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace ejes {

class CampoNumerico;

class frm17Dimensionado : public Pantalla {
  Q_OBJECT
 public:
  explicit frm17Dimensionado(Aplicacion& app);
  ~frm17Dimensionado() override;

  bool Calculando() const { return hilo_ != nullptr; }
  // Lo último calculado (vacío hasta el primer "Dimensionar" terminado).
  const ResultadoDimensionado& Resultado() const { return resultado_; }

 private:
  void CrearControles();
  void LlenarSecciones();
  void Dimensionar();
  // Lee los campos; avisa y lleva el foco al primero que no vale.
  bool LeerEntrada(EntradaDimensionado& e);
  void Vigilar();
  void Terminado();
  void MostrarResultado();
  void Aplicar();
  void Esperar();

  ProblemaDimensionado problema_;
  bool hayProblema_ = false;
  EntradaDimensionado entrada_;
  ResultadoDimensionado resultado_;
  bool hayResultado_ = false;

  std::unique_ptr<std::thread> hilo_;
  std::atomic<bool> cancelar_{false};
  std::atomic<bool> listo_{false};
  std::atomic<double> avance_{0};
  ResultadoDimensionado calculado_;  // lo escribe el hilo; se lee tras "listo"
  QElapsedTimer reloj_;
  QTimer* temporizador_ = nullptr;

  CampoNumerico* txtCoefSeguridad_ = nullptr;
  CampoNumerico* txtFlecha_ = nullptr;
  CampoNumerico* txtGiro_ = nullptr;
  CampoNumerico* txtMargen_ = nullptr;
  CampoNumerico* txtDiametroMaximo_ = nullptr;
  QComboBox* cboSerie_ = nullptr;
  QLineEdit* txtSerie_ = nullptr;
  QTableWidget* tblSecciones_ = nullptr;
  QTableWidget* tblLimites_ = nullptr;
  QLabel* lblMasa_ = nullptr;
  QLabel* lblEstado_ = nullptr;
  QProgressBar* barAvance_ = nullptr;
  QPushButton* cmdCancelar_ = nullptr;
  QPushButton* cmdDimensionar_ = nullptr;
  QPushButton* cmdAplicar_ = nullptr;
};

}  // namespace ejes
