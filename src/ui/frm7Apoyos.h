#pragma once
// Pantalla de apoyos: posición y tipo (fijo o móvil) de cada apoyo del eje.
#include "editores/EdicionApoyos.h"
#include "ui/Pantalla.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ejes {

class CampoNumerico;
class LienzoQt;

class frm7Apoyos : public Pantalla {
  Q_OBJECT
 public:
  explicit frm7Apoyos(Aplicacion& app);

  const EstadoApoyos& Estado() const { return documento.editores.apoyos; }
  LienzoQt& Dibujo() const { return *pctDibujo_; }

 private:
  void CrearControles();
  void CargarDocumento();
  EditorApoyos Editor() { return documento.Apoyos(dialogo); }
  void Seleccionar(int k);
  void Enviar();
  void Eliminar();
  void Siguiente();
  void Atras();

  // Opciones de tipo: ninguna, fijo o móvil.
  void MarcarTipo(TipoElegido tipo);
  TipoElegido TipoMarcado() const;
  // Dibujo del eje con sus chaveteros y, si se piden, los símbolos de los apoyos.
  void Redibujar(bool conApoyos);

  QComboBox* cboApoyos_ = nullptr;
  CampoNumerico* txtDistancia_ = nullptr;
  QRadioButton* optFijo_ = nullptr;
  QRadioButton* optMovil_ = nullptr;
  LienzoQt* pctDibujo_ = nullptr;
};

}  // namespace ejes
