#pragma once
// Pantalla de elementos de transmisión: poleas y engranajes, potencia, velocidad y la
// vista de sus fuerzas en los planos XY y XZ.
#include <array>

#include "editores/EdicionElementos.h"
#include "ui/Pantalla.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ejes {

class CampoNumerico;
class LienzoQt;

class frm8Cargas : public Pantalla {
  Q_OBJECT
 public:
  explicit frm8Cargas(Aplicacion& app);

  LienzoQt& Dibujo() const { return *pctDibujo_; }

  // Estado del editor de elementos (lo que dejaron los "Enviar").
  const EstadoElementos& Estado() const { return documento.editores.elementos; }
  bool DatosCompletos() const { return Estado().datosCompletos; }
  bool DatosValidos() const { return Estado().datosValidos; }
  bool PosicionValida() const { return Estado().posicionValida; }
  bool PoleaAvisada() const { return Estado().poleaAvisada; }
  bool HayElemento() const { return Estado().hayElemento; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void CrearControles();
  void CargarDocumento();
  EditorElementos Editor() { return documento.Elementos(dialogo); }

  // Manejadores.
  void EngranajeElegido();
  void PoleaElegida();
  void MostrarElemento(int i);
  void Enviar();
  void Eliminar();
  void PlanoXY();
  void PlanoXZ();
  void Siguiente();
  void Atras();

  // Casillas y opciones de un elemento enviado; con 'etiquetas' también cambian las de
  // beta y radio.
  void LlenarCasillas(int i, bool etiquetas);
  // Casillas vacías de un elemento sin enviar y opciones de engranaje.
  void VaciarElemento(bool potenciaYVelocidad);
  // Casillas y opciones de papel y hélice según los códigos guardados.
  void MostrarPapel(uint8_t papel);
  void MostrarHelice(uint8_t helice);
  // Recarga de las casillas al cambiar de plano (ángulos sin redondear).
  void RecargarAlCambiarPlano();
  void ActivarEngranaje(bool activo);
  void EtiquetasEngranaje();
  void EtiquetasPolea(const QString& textoRadio);
  void Redibujar();
  void DibujarPlanoActual();
  int Seleccionado() const;

  LienzoQt* pctDibujo_ = nullptr;
  QLabel* lblPlano_ = nullptr;
  QComboBox* cboCargas_ = nullptr;
  QRadioButton* optPolea_ = nullptr;
  QRadioButton* optEngranaje_ = nullptr;
  QRadioButton* optConductor_ = nullptr;
  QRadioButton* optConducido_ = nullptr;
  QRadioButton* optDerecha_ = nullptr;
  QRadioButton* optIzquierda_ = nullptr;
  QWidget* frmElemento_ = nullptr;
  QWidget* frmSentido_ = nullptr;
  CampoNumerico* txtDist_ = nullptr;
  CampoNumerico* txtPot_ = nullptr;
  CampoNumerico* txtRev_ = nullptr;
  CampoNumerico* txtRad_ = nullptr;
  CampoNumerico* txtZet_ = nullptr;
  CampoNumerico* txtAlf_ = nullptr;
  CampoNumerico* txtTit_ = nullptr;
  CampoNumerico* txtBet_ = nullptr;
  QLabel* lblM_ = nullptr;
  QLabel* lblZ_ = nullptr;
  QLabel* lblAlf_ = nullptr;
  QLabel* lblBet_ = nullptr;
  std::array<QLabel*, 8> lblUnidad_{};

  bool mostrada_ = false;  // ya se mostró una vez (volver de resultados)
};

}  // namespace ejes
