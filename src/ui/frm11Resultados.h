#pragma once
// Pantalla de resultados: eje cargado y diagramas del cálculo estático.
#include <optional>

#include "analysis/ModeloExacto.h"
#include "draw/SeleccionExacta.h"
#include "analysis/ResultadosEstaticos.h"
#include "ui/Pantalla.h"
#include "ui/PresentadorResultados.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ejes {

class LienzoQt;
class PanelExacto;
class VentanaRodamientos;
struct MaterialExacto;

class frm11Resultados : public Pantalla {
  Q_OBJECT
 public:
  explicit frm11Resultados(Aplicacion& app);

  // Tablas del cálculo estático, que lee después la pantalla de fatiga.
  ResultadosEstaticos& Resultados() { return resultados_; }
  const ResultadosEstaticos& Resultados() const { return resultados_; }
  LienzoQt& Dibujo() { return *pctDibujo_; }
  // Vuelve a calcular todo con el eje del modelo y dibuja la vista de apertura.
  void Recalcular();
  // Otra ventana ha cambiado el eje (el dimensionado aplicado): se calcula de nuevo.
  void DocumentoCambiado() override { Recalcular(); }
  // Modelo exacto con los datos del marco "fraExacto".
  const ResultadoExacto& Exacto() const { return exacto_; }
  // Vista del modelo exacto a la vista (nullopt si su marco está oculto) y cómo volver a ella
  // en una pantalla rehecha desde el documento (deshacer, rehacer).
  std::optional<OpcionExacta> VistaExacta() const;
  void MostrarVistaExacta(OpcionExacta opcion);
  // Ventana de los rodamientos (nullptr hasta que se pide con "Rodamientos").
  VentanaRodamientos* Rodamientos() const { return rodamientos_; }

 private:
  void CrearControles();
  OpcionResultados OpcionElegida() const;
  void Pulsar(BotonResultados boton);
  void MostrarEstado();
  void Atras();
  // Opciones "Deformada" y "Modelo exacto": false si no está elegida ninguna de ellas.
  bool PulsarExacto(BotonResultados boton);
  void CrearExacto(QWidget* frmVer, QButtonGroup* grupo);
  void RecalcularExacto();

  ResultadosEstaticos resultados_;
  PresentadorResultados presentador_;

  LienzoQt* pctDibujo_ = nullptr;
  QLabel* lblPlano_ = nullptr;
  QPushButton* cmdXY_ = nullptr;
  QPushButton* cmdXZ_ = nullptr;
  QPushButton* cmdTotal_ = nullptr;
  QRadioButton* optEje_ = nullptr;
  QRadioButton* optAxiales_ = nullptr;
  QRadioButton* optCortantes_ = nullptr;
  QRadioButton* optFlectores_ = nullptr;
  QRadioButton* optTorsores_ = nullptr;
  QRadioButton* optReac_ = nullptr;

  ResultadoExacto exacto_;
  OpcionExacta opcionExacta_ = OpcionExacta::Deformada;
  Plano planoExacto_ = PLANO_TOTAL;
  PanelExacto* fraExacto_ = nullptr;
  QRadioButton* optDeformada_ = nullptr;
  QRadioButton* optExacto_ = nullptr;
  // Ventana "Rodamientos de los apoyos", creada al pedirla.
  VentanaRodamientos* rodamientos_ = nullptr;
  void MostrarRodamientos();
};

}  // namespace ejes
