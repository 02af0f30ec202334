#pragma once
// Pantalla de radios de redondeo en los cambios de sección exteriores e interiores.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/CampoNumerico.h"
#include "ui/LienzoQt.h"
#include "ui/Pantalla.h"

namespace ejes {

class frm4Redondeos : public Pantalla {
  Q_OBJECT
 public:
  explicit frm4Redondeos(Aplicacion& app);

  LienzoQt* Dibujo() const { return pctDibujo_; }

 private:
  // Controles de un lado (exterior o interior) dentro de su marco.
  struct Lado {
    QGroupBox* marco = nullptr;
    QComboBox* lista = nullptr;
    CampoNumerico* radio = nullptr;
    QPushButton* enviar = nullptr;
  };
  Lado CrearLado(QWidget* padre, const QString& sufijo, const QString& titulo, int izquierda);
  void LlenarLista(Lado& lado, int tramos);
  EditorRedondeos Editor() { return documento.Redondeos(dialogo); }

  void Seleccionar(Lado& lado, const std::vector<float>& radios, int i);
  void EnviarExterior();
  void EnviarInterior();
  void Redibujar();
  void Siguiente();
  void Atras();

  Lado ext_, int_;
  LienzoQt* pctDibujo_ = nullptr;
  QLabel* imgRed_ = nullptr;
};

}  // namespace ejes
