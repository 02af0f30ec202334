#pragma once
// Pantalla de chaveteros: posición y medidas de cada chavetero, comprobadas con la sección
// donde empieza y con la norma UNE 17102 de la base de datos de referencia.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "data/BaseDatos.h"
#include "editores/EdicionChaveteros.h"
#include "ui/CampoNumerico.h"
#include "ui/LienzoQt.h"
#include "ui/Pantalla.h"

namespace ejes {

class frm5Chaveteros : public Pantalla {
  Q_OBJECT
 public:
  explicit frm5Chaveteros(Aplicacion& app);
  ~frm5Chaveteros() override;

  // Abre otra vez la conexión y las dos tablas de la norma (al volver desde los apoyos).
  // Si ya están abiertas no hace nada. false si no se han podido abrir (ya avisado).
  bool AbrirTablas();
  const EstadoChaveteros& Estado() const { return documento.editores.chaveteros; }
  bool TablasAbiertas() const { return une_.Abierto() && longitudes_.Abierto(); }
  const BaseDatos& Base() const { return baseDatos; }
  LienzoQt* Dibujo() const { return pctDibujo_; }

 protected:
  // De vuelta desde los apoyos, las tablas que se cerraron al pasar allí se abren otra vez.
  void showEvent(QShowEvent* e) override;
  // Al dejar de verse (se pasa a los apoyos) las tablas se cierran.
  void hideEvent(QHideEvent* e) override;

 private:
  void CerrarTablas();
  void CargarDocumento();
  EditorChaveteros Editor() { return documento.Chaveteros(dialogo); }
  // Tablas de la norma leídas de las tablas abiertas (nullptr si no hay).
  const TablasChaveteros* Norma();

  void Seleccionar(int k);
  void Proponer();
  void Enviar();
  void Eliminar();
  void Siguiente();
  void Atras();
  void MostrarChavetero(const Chavetero& c, bool conRadio);
  void VaciarCampos();

  Registros une_;         // UNE17102
  Registros longitudes_;  // LongitudesNormalizadas
  TablasChaveteros tablas_;
  bool reabrirTablas_ = false;  // se cerraron al pasar a los apoyos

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
