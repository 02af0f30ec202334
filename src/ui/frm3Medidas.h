#pragma once
// Pantalla de medidas: secciones exteriores y huecos interiores del eje.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "model/EdicionSecciones.h"
#include "ui/CampoNumerico.h"
#include "ui/LienzoQt.h"
#include "ui/Pantalla.h"

namespace ejes {

class frm3Medidas : public Pantalla {
  Q_OBJECT
 public:
  explicit frm3Medidas(Aplicacion& app);
  void CargarProyecto(const ProyectoCargado& p) override;

  const EstadoSecciones& Estado() const { return estado_; }
  bool HayExterior() const { return estado_.hayExterior; }
  bool InteriorConfirmado() const { return estado_.interiorConfirmado; }

 private:
  // Controles de un marco (exteriores o interiores).
  struct Marco {
    QGroupBox* marco;
    CampoNumerico* txtDiam;
    CampoNumerico* txtLong;
    QComboBox* cbo;
    QPushButton* cmdEnviar;
    QPushButton* cmdEliminar;
  };
  Marco CrearControles(const QString& sufijo, const QString& titulo, int izquierda);

  void SeleccionExterior(int k);
  void SeleccionInterior(int k);
  void EnviarExt();
  void EliminarExt();
  void EnviarInt();
  void EliminarInt();
  void Siguiente();
  void Atras();

  // Perfil con la regla de longitud interior; avisa y corrige cboInt si recorta.
  void Redibujar();
  // cboInt tras un recorte: selección al último hueco que queda y números sobrantes fuera.
  void AjustarListaInterior(int ultimo);

  Marco ext_, int_;
  CampoNumerico *txtDiamExt, *txtLongExt, *txtDiamInt, *txtLongInt;
  QComboBox *cboExt, *cboInt;
  QGroupBox *FraExteriores, *FraInteriores;
  LienzoQt* pctDibujo;
  QPushButton *cmdAtras, *cmdSiguiente;

  EstadoSecciones estado_;
};

}  // namespace ejes
