#pragma once
// Pantalla de chaveteros: posición y medidas de cada chavetero, comprobadas con la sección
// donde empieza y con la norma UNE 17102 de la base de datos de referencia.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "editores/EdicionChaveteros.h"
#include "ui/CampoNumerico.h"
#include "ui/LienzoQt.h"
#include "ui/Pantalla.h"

namespace ejes {

class frm5Chaveteros : public Pantalla {
  Q_OBJECT
 public:
  explicit frm5Chaveteros(Aplicacion& app);

  const EstadoChaveteros& Estado() const { return documento.editores.chaveteros; }
  // La norma UNE 17102 se ha leído de la base de datos de referencia.
  bool ConNorma() const { return conNorma_; }
  LienzoQt* Dibujo() const { return pctDibujo_; }

 protected:
  // De vuelta desde los apoyos, si la norma no se pudo leer se intenta otra vez.
  void showEvent(QShowEvent* e) override;
  // Al dejar de verse (se pasa a los apoyos), el próximo showEvent es la vuelta.
  void hideEvent(QHideEvent* e) override;

 private:
  // Lee la norma de la base de datos de la aplicación; si no puede, avisa y false.
  bool CargarNorma();
  void CargarDocumento();
  EditorChaveteros Editor() { return documento.Chaveteros(dialogo); }
  const TablasChaveteros* Norma() const { return conNorma_ ? &tablas_ : nullptr; }

  void Seleccionar(int k);
  void Proponer();
  void Enviar();
  void Eliminar();
  void Siguiente();
  void Atras();
  void MostrarChavetero(const Chavetero& c, bool conRadio);
  void VaciarCampos();

  TablasChaveteros tablas_;  // UNE17102 y LongitudesNormalizadas, leídas una vez
  bool conNorma_ = false;
  bool volviendo_ = false;  // se dejó de ver: el próximo showEvent es la vuelta

  CampoNumerico* txtX_ = nullptr;
  CampoNumerico* txtL_ = nullptr;
  CampoNumerico* txtB_ = nullptr;
  CampoNumerico* txtT_ = nullptr;
  CampoNumerico* txtR1_ = nullptr;
  QComboBox* cboCha_ = nullptr;
  QPushButton* cmdEnviarCha_ = nullptr;
  QPushButton* cmdEliminarCha_ = nullptr;
  LienzoQt* pctDibujo_ = nullptr;
};

}  // namespace ejes
