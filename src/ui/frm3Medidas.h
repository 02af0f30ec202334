#pragma once
// Pantalla de medidas: secciones exteriores y huecos interiores del eje.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "editores/EdicionSecciones.h"
#include "ui/CampoNumerico.h"
#include "ui/LienzoQt.h"
#include "ui/Pantalla.h"

namespace ejes {

class frm3Medidas : public Pantalla {
  Q_OBJECT
 public:
  explicit frm3Medidas(Aplicacion& app);

  const EstadoSecciones& Estado() const { return documento.editores.secciones; }
  bool HayExterior() const { return Estado().hayExterior; }
  bool InteriorConfirmado() const { return Estado().interiorConfirmado; }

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
  // Las secciones del documento en las listas, los campos y el dibujo.
  void CargarDocumento();
  EditorSecciones Editor() { return documento.Secciones(dialogo); }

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
};

}  // namespace ejes
