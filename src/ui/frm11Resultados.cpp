#include "ui/frm11Resultados.h"

#include <QButtonGroup>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "analysis/Calculo.h"
#include "draw/Diagramas.h"
#include "ui/Aplicacion.h"
#include "ui/Controles.h"
#include "output/informe/Informe.h"
#include "ui/InformePantalla.h"
#include "ui/LienzoQt.h"
#include "ui/PanelExacto.h"
#include "ui/Salida.h"
#include "ui/VentanaRodamientos.h"

namespace ejes {

frm11Resultados::frm11Resultados(Aplicacion& a)
    : Pantalla(a, IdPantalla::Resultados, "frm11Resultados", QStringLiteral("Resultados")),
      presentador_(a.planoVista) {
  CrearControles();

  // Apertura: opción "Eje", "Total" desactivado, plano XY, todo el cálculo estático,
  // los flectores totales y, encima, el eje cargado en el plano XY.
  optEje_->setChecked(true);
  presentador_.Reiniciar();
  CalcularEstatico(datos, resultados_);
  RecalcularExacto();
  VistaFlectoresTotal(*pctDibujo_, datos, resultados_);
  DibujarVistaResultados(VistaResultados::EjeXY, *pctDibujo_, datos, resultados_);
  MostrarEstado();
}

void frm11Resultados::CrearControles() {
  // Decoración primero, para que los botones que caen sobre ella queden delante.
  auto* img1 = new QLabel(this);
  img1->setObjectName("img1");
  img1->setFrameShape(QFrame::Box);
  img1->setAlignment(Qt::AlignCenter);
  // El sitio de la decoración (6060 × 4305 en 8160, 3840) se sale de la ventana: se recorta
  // a lo que cabe, con el mismo margen de 120 que a la izquierda, y el dibujo se reduce a
  // ese hueco sin deformarse.
  Colocar(img1, 8160, 3840, ANCHO_PANTALLA_TW - 8160 - 120, ALTO_PANTALLA_TW - 3840 - 120);
  QImage decoracion(app.carpetaPrograma + "/Imagenes/EjeResultados.jpg");
  if (!decoracion.isNull()) {
    const qreal ppp = devicePixelRatioF();
    const int borde = img1->frameWidth();
    const QSize hueco = (img1->size() - QSize(2 * borde, 2 * borde)) * ppp;
    QPixmap pm = QPixmap::fromImage(
        decoracion.scaled(hueco, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(ppp);
    img1->setPixmap(pm);
  }

  pctDibujo_ = new LienzoQt(this, "pctDibujo", Tw(12000), Tw(3000));
  // Letra pequeña de los rótulos, para que "mm" y los valores quepan junto a los ejes.
  QFont rotulos = pctDibujo_->font();
  rotulos.setPointSizeF(8);
  pctDibujo_->setFont(rotulos);
  Colocar(pctDibujo_, 720, 480, 12000, 3000);
  auto* picture1 = new QLabel(pctDibujo_);
  picture1->setObjectName("Picture1");
  Colocar(picture1, 0, 0, 11775, 2775);
  picture1->setVisible(false);

  lblPlano_ = new QLabel(this);
  lblPlano_->setObjectName("lblPlano");
  lblPlano_->setFrameShape(QFrame::Box);
  lblPlano_->setAlignment(Qt::AlignCenter);
  QFont letra(QStringLiteral("Bookman Old Style"), 12, QFont::Bold);
  letra.setStyleHint(QFont::Serif);
  lblPlano_->setFont(letra);
  FondoDeBoton(lblPlano_);
  Colocar(lblPlano_, 4020, 120, 5535, 375);

  cmdXY_ = Boton(this, "cmdXY", QStringLiteral("Plano  XY"));
  Colocar(cmdXY_, 840, 4320, 1455, 495);
  cmdXZ_ = Boton(this, "cmdXZ", QStringLiteral("Plano  XZ"));
  Colocar(cmdXZ_, 840, 5160, 1455, 495);
  cmdTotal_ = Boton(this, "cmdTotal", QStringLiteral("Total"));
  Colocar(cmdTotal_, 840, 6000, 1455, 495);

  QGroupBox* frmVer = CrearMarco(this, "frmVer", QStringLiteral("¿Qué desea examinar?"));
  Colocar(frmVer, 3120, 3840, 4695, 3615);
  auto* grupo = new QButtonGroup(frmVer);
  struct {
    QRadioButton** campo;
    const char* nombre;
    const char* texto;
    int arriba;
  } opciones[] = {
      {&optEje_, "optEje", "Eje", 600},
      {&optAxiales_, "optAxiales", "Diagrama de Esfuerzos Axiales", 960},
      {&optCortantes_, "optCortantes", "Diagrama de Esfuerzos Cortantes", 1320},
      {&optFlectores_, "optFlectores", "Diagrama de Momentos Flectores", 1680},
      {&optTorsores_, "optTorsores", "Diagrama de Momentos Torsores", 2040},
      {&optReac_, "OptReac", "Reacciones de los apoyos", 2400},
  };
  for (auto& o : opciones) {
    *o.campo = Opcion(frmVer, o.nombre, QString::fromUtf8(o.texto));
    Colocar(*o.campo, 840, o.arriba, 3615, 300);
    grupo->addButton(*o.campo);
  }
  CrearExacto(frmVer, grupo);
  auto* cmdVer = Boton(frmVer, "cmdVer", QStringLiteral("Ver"));
  Colocar(cmdVer, 480, 3000, 855, 375);
  auto* cmdGuardar = Boton(frmVer, "cmdGuardar", QStringLiteral("Guardar"));
  Colocar(cmdGuardar, 1920, 3000, 855, 375);
  auto* cmdImp = Boton(frmVer, "cmdImp", QStringLiteral("Imprimir"));
  Colocar(cmdImp, 3360, 3000, 855, 375);

  auto* cmdSolidEdge = Boton(this, "cmdSolidEdge", QStringLiteral("Solid Edge"));
  Colocar(cmdSolidEdge, 8520, 4320, 1455, 495);
  // El sólido del eje para cualquier programa de CAD, debajo de "Solid Edge".
  auto* cmdStep = Boton(this, "cmdStep", QStringLiteral("Exportar STEP"));
  Colocar(cmdStep, 8520, 5160, 1455, 495);
  auto* cmdInforme = Boton(this, "cmdInforme", QStringLiteral("Informe PDF"));
  Colocar(cmdInforme, 8520, 6000, 1455, 495);
  connect(cmdInforme, &QPushButton::clicked, this, [this] {
    GuardarInformePdf(app, this, datos);
  });
  // Los rodamientos de los apoyos, con las reacciones y los giros del modelo exacto.
  auto* cmdRodamientos = Boton(this, "cmdRodamientos", QStringLiteral("Rodamientos"));
  Colocar(cmdRodamientos, 8520, 6840, 1455, 495);
  connect(cmdRodamientos, &QPushButton::clicked, this, [this] { MostrarRodamientos(); });
  auto* cmdAtras = Boton(this, "cmdAtras", QStringLiteral("Atrás"));
  Colocar(cmdAtras, 120, 7320, 855, 375);
  // Cambiar el eje terminado sin volver atrás por el asistente.
  auto* cmdModificar = Boton(this, "cmdModificar", QStringLiteral("Modificar datos"));
  Colocar(cmdModificar, 1080, 7320, 1800, 375);
  connect(cmdModificar, &QPushButton::clicked, this, [this] { app.ModificarDatos(); });
  auto* cmdFatiga = Boton(this, "cmdFatiga", QStringLiteral("Fatiga"));
  Colocar(cmdFatiga, 12480, 7320, 855, 375);


  connect(cmdVer, &QPushButton::clicked, this, [this] { Pulsar(BotonResultados::Ver); });
  connect(cmdXY_, &QPushButton::clicked, this, [this] { Pulsar(BotonResultados::PlanoXY); });
  connect(cmdXZ_, &QPushButton::clicked, this, [this] { Pulsar(BotonResultados::PlanoXZ); });
  connect(cmdTotal_, &QPushButton::clicked, this, [this] { Pulsar(BotonResultados::Total); });
  connect(cmdAtras, &QPushButton::clicked, this, [this] { Atras(); });
  ConectarImprimirGuardar(*this, app, cmdImp, cmdGuardar, TITULO_IMPRESION_RESULTADOS,
                          SUBRAYADO_RESULTADOS);
  connect(cmdSolidEdge, &QPushButton::clicked, this, [this] { ExportarSolidEdge(app); });
  connect(cmdStep, &QPushButton::clicked, this, [this] { ExportarStep(*this, app); });
  connect(cmdFatiga, &QPushButton::clicked, this,
          [this] { app.Avanzar(IdPantalla::Resultados, IdPantalla::Fatiga); });
}

OpcionResultados frm11Resultados::OpcionElegida() const {
  if (optEje_->isChecked()) return OpcionResultados::Eje;
  if (optAxiales_->isChecked()) return OpcionResultados::Axiales;
  if (optCortantes_->isChecked()) return OpcionResultados::Cortantes;
  if (optFlectores_->isChecked()) return OpcionResultados::Flectores;
  if (optTorsores_->isChecked()) return OpcionResultados::Torsores;
  if (optReac_->isChecked()) return OpcionResultados::Reacciones;
  return OpcionResultados::Ninguna;
}

void frm11Resultados::Pulsar(BotonResultados boton) {
  if (PulsarExacto(boton)) return;
  const VistaResultados vista =
      presentador_.Pulsar(boton, OpcionElegida());
  DibujarVistaResultados(vista, *pctDibujo_, datos, resultados_);
  if (vista != VistaResultados::Ninguna) fraExacto_->hide();
  MostrarEstado();
}

void frm11Resultados::MostrarEstado() {
  const EstadoResultados& estado = presentador_.Estado();
  lblPlano_->setText(Q(estado.titulo));
  cmdTotal_->setEnabled(estado.totalActivo);
  cmdXY_->setEnabled(estado.planosActivos);
  cmdXZ_->setEnabled(estado.planosActivos);
}

void frm11Resultados::Atras() {
  if (!avisos.ConfirmarRetroceso()) return;
  ReiniciarResultados(resultados_);
  // El material del modelo exacto vuelve al del proyecto abierto (o al de por defecto).
  documento.material = documento.materialLeido.value_or(MaterialExacto{});
  app.Retroceder(IdPantalla::Resultados, IdPantalla::Cargas);
}

void frm11Resultados::CrearExacto(QWidget* frmVer, QButtonGroup* grupo) {
  // Dos opciones más, en una fila sobre los botones, y el marco de sus datos (oculto hasta
  // que se ve una de ellas).
  optDeformada_ = Opcion(frmVer, "optDeformada", QStringLiteral("Deformada"));
  Colocar(optDeformada_, 840, 2700, 1500, 285);
  optExacto_ = Opcion(frmVer, "optExacto", QStringLiteral("Modelo exacto"));
  Colocar(optExacto_, 2400, 2700, 2000, 285);
  grupo->addButton(optDeformada_);
  grupo->addButton(optExacto_);
  fraExacto_ = new PanelExacto(*this, avisos, documento.material, Cantidad(datos.elementos));
  Colocar(fraExacto_, 10080, 3840, 3240, 3360);
  fraExacto_->hide();
  connect(fraExacto_, &PanelExacto::materialCambiado, this, [this] {
    RecalcularExacto();
    if (rodamientos_) rodamientos_->Recalcular();
    app.ActualizarTitulos();
    if (!fraExacto_->isHidden())
      DibujarVistaExacta(opcionExacta_, planoExacto_, *pctDibujo_, datos, resultados_, exacto_);
  });
}

void frm11Resultados::RecalcularExacto() {
  if (!fraExacto_) return;
  exacto_ = CalcularModeloExacto(datos, resultados_, fraExacto_->Material());
  fraExacto_->MostrarCritica(exacto_, datos.revoluciones);
}

bool frm11Resultados::PulsarExacto(BotonResultados boton) {
  if (!optDeformada_->isChecked() && !optExacto_->isChecked()) return false;
  opcionExacta_ = optDeformada_->isChecked() ? OpcionExacta::Deformada : OpcionExacta::Modelo;
  planoExacto_ = presentador_.PulsarExacto(boton, opcionExacta_);
  DibujarVistaExacta(opcionExacta_, planoExacto_, *pctDibujo_, datos, resultados_, exacto_);
  fraExacto_->show();
  MostrarEstado();
  return true;
}

std::optional<OpcionExacta> frm11Resultados::VistaExacta() const {
  if (fraExacto_->isHidden()) return std::nullopt;
  return opcionExacta_;
}

void frm11Resultados::MostrarVistaExacta(OpcionExacta opcion) {
  (opcion == OpcionExacta::Deformada ? optDeformada_ : optExacto_)->setChecked(true);
  Pulsar(BotonResultados::Ver);
}

void frm11Resultados::MostrarRodamientos() {
  if (!rodamientos_) {
    rodamientos_ = new VentanaRodamientos(*this, app, resultados_, exacto_);
    // Encima de la pantalla de resultados, que tiene su mismo tamaño.
    rodamientos_->move(pos());
  }
  rodamientos_->show();
  // La plataforma sin pantalla de las pruebas no sabe subir ventanas.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) rodamientos_->raise();
  rodamientos_->activateWindow();
}

void frm11Resultados::Recalcular() {
  CalcularEstatico(datos, resultados_);
  RecalcularExacto();
  fraExacto_->hide();
  optEje_->setChecked(true);
  presentador_.Reiniciar();
  VistaFlectoresTotal(*pctDibujo_, datos, resultados_);
  DibujarVistaResultados(VistaResultados::EjeXY, *pctDibujo_, datos, resultados_);
  MostrarEstado();
  if (rodamientos_) rodamientos_->DocumentoCambiado();
}

}  // namespace ejes
