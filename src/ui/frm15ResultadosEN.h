#pragma once
// Pantalla de resultados E-N: deformación en la entalla y vida en la sección, la curva
// deformación-vida y sus dos calculadoras.
#include "fatigue/CurvaEN.h"
#include "ui/Pantalla.h"
#include "ui/PiezasCurvas.h"

class QGroupBox;
class QLabel;

namespace ejes {

class CampoNumerico;
class LienzoQt;

class frm15ResultadosEN : public Pantalla {
  Q_OBJECT
 public:
  explicit frm15ResultadosEN(Aplicacion& app);

  const ResultadoFatiga& Resultado() const { return resultado_; }
  const CurvaEN& Curva() const { return curva_; }
  const LecturasEN& Lecturas() const { return lecturas_; }
  LienzoQt& Dibujo() { return *pctDibujo_; }

 private:
  void CrearControles();
  void Redibujar();
  void CalcularCiclos();       // "Deformación/Ciclos"
  void CalcularDeformacion();  // "Ciclos/Deformacion"
  void BorrarDeformacion();
  void BorrarCiclos();

  // Copia del resultado al abrirse: un "Calcular" posterior no cambia lo que se ve aquí.
  ResultadoFatiga resultado_;
  CurvaEN curva_;
  LecturasEN lecturas_;

  CalculadoraCurva deformacion_, ciclos_;  // "Deformación/Ciclos" y "Ciclos/Deformacion"
  LienzoQt* pctDibujo_ = nullptr;
  QLabel* lblTitulo_ = nullptr;
  QGroupBox* fraEN_ = nullptr;
  QGroupBox* fraDeformacion_ = nullptr;
  QGroupBox* fraCiclos_ = nullptr;
  CampoNumerico* txtResultadosDeformacion_ = nullptr;
  CampoNumerico* txtResultadosCiclos_ = nullptr;
  CampoNumerico* txtDeformacion_ = nullptr;
  CampoNumerico* txtCalculaCiclos_ = nullptr;
  CampoNumerico* txtCiclos_ = nullptr;
  CampoNumerico* txtCalculaDeformacion_ = nullptr;
};

}  // namespace ejes
