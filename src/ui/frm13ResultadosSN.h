#pragma once
// Pantalla de resultados S-N: límite de fatiga, vida y coeficiente de seguridad en la
// sección, la curva tensión-vida y sus dos calculadoras.
#include "fatigue/CurvaSN.h"
#include "ui/Pantalla.h"
#include "ui/PiezasCurvas.h"

class QGroupBox;
class QLabel;

namespace ejes {

class CampoNumerico;
class LienzoQt;

class frm13ResultadosSN : public Pantalla {
  Q_OBJECT
 public:
  explicit frm13ResultadosSN(Aplicacion& app);

  const ResultadoFatiga& Resultado() const { return resultado_; }
  const CurvaSN& Curva() const { return curva_; }
  const LecturasSN& Lecturas() const { return lecturas_; }
  LienzoQt& Dibujo() { return *pctDibujo_; }

 private:
  void CrearControles();
  void Redibujar();
  void CalcularCiclos();  // "Carga/Ciclos"
  void CalcularCarga();   // "Ciclos/Carga"
  void BorrarCarga();
  void BorrarCiclos();

  // Copia del resultado al abrirse: un "Calcular" posterior no cambia lo que se ve aquí.
  ResultadoFatiga resultado_;
  CurvaSN curva_;
  LecturasSN lecturas_;

  CalculadoraCurva carga_, ciclos_;  // "Carga/Ciclos" y "Ciclos/Carga"
  LienzoQt* pctDibujo_ = nullptr;
  QLabel* lblTitulo_ = nullptr;
  QGroupBox* fraSN_ = nullptr;
  QGroupBox* fraCarga_ = nullptr;
  QGroupBox* fraCiclos_ = nullptr;
  CampoNumerico* txtResultadosCarga_ = nullptr;
  CampoNumerico* txtResultadosCiclos_ = nullptr;
  CampoNumerico* txtCarga_ = nullptr;
  CampoNumerico* txtCalculaCiclos_ = nullptr;
  CampoNumerico* txtCiclos_ = nullptr;
  CampoNumerico* txtCalculaCarga_ = nullptr;
  CampoNumerico* txtSeguridad_ = nullptr;
};

}  // namespace ejes
