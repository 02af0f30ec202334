#include "ui/frm16Recorrido.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "draw/VistaRecorrido.h"
#include "draw/VistasExactas.h"
#include "numeros/Numeros.h"
#include "ui/Aplicacion.h"
#include "ui/CampoNumerico.h"
#include "ui/Controles.h"
#include "ui/LienzoQt.h"

namespace ejes {

namespace {

QString Numero(float v) { return Q(FormatoCampo(v)); }
QString Cifras(float v) { return Q(TextoCifras(v, 4)); }
QString Vida(bool infinita, float ciclos, bool rotura) {
  return Q(TextoVida(infinita, ciclos, rotura));
}

}  // namespace

frm16Recorrido::frm16Recorrido(Aplicacion& a)
    : Pantalla(a, IdPantalla::Recorrido, "frm16Recorrido",
               QStringLiteral("Coeficiente de seguridad a lo largo del eje")),
      eje_(a.datos) {
  recorrido_ = a.documento.recorrido;
  CrearControles();
  LlenarTabla();
  Redibujar();
}

void frm16Recorrido::CrearControles() {
  pctPerfil_ = new LienzoQt(this, "pctPerfil", Tw(13215), Tw(1500));
  Colocar(pctPerfil_, 120, 120, 13215, 1500);
  pctCoeficiente_ = new LienzoQt(this, "pctCoeficiente", Tw(13215), Tw(3300));
  Colocar(pctCoeficiente_, 120, 1680, 13215, 3300);
  pctPerfil_->setCursor(Qt::CrossCursor);
  pctCoeficiente_->setCursor(Qt::CrossCursor);
  pctPerfil_->installEventFilter(this);
  pctCoeficiente_->installEventFilter(this);

  tblDebiles_ = new QTableWidget(this);
  tblDebiles_->setObjectName("tblDebiles");
  tblDebiles_->setColumnCount(8);
  tblDebiles_->setHorizontalHeaderLabels(
      {QStringLiteral("x (mm)"), QStringLiteral("Causa"), QStringLiteral("Kf"),
       QStringLiteral("σ (MPa)"), QStringLiteral("τ (MPa)"), QStringLiteral("n"),
       QStringLiteral("Vida S-N"), QStringLiteral("Vida E-N")});
  tblDebiles_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblDebiles_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblDebiles_->setSelectionMode(QAbstractItemView::SingleSelection);
  tblDebiles_->verticalHeader()->setVisible(false);
  tblDebiles_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Colocar(tblDebiles_, 120, 5100, 11640, 2580);

  auto* cmdCerrar = Boton(this, "cmdCerrar", QStringLiteral("Cerrar"));
  Colocar(cmdCerrar, 12000, 7185, 1335, 495);

  connect(tblDebiles_, &QTableWidget::cellClicked, this, [this](int fila, int) {
    const size_t f = static_cast<size_t>(fila);
    if (f < recorrido_.debiles.size())
      PonerDistancia(recorrido_.puntos[static_cast<size_t>(recorrido_.debiles[f])].x);
  });
  connect(cmdCerrar, &QPushButton::clicked, this, [this] { app.Descartar(Id()); });
}

void frm16Recorrido::LlenarTabla() {
  tblDebiles_->setRowCount(static_cast<int>(recorrido_.debiles.size()));
  int fila = 0;
  for (int i : recorrido_.debiles) {
    const PuntoRecorrido& p = recorrido_.puntos[static_cast<size_t>(i)];
    const QString celdas[] = {Numero(p.x),
                              Q(TextoCausa(p.causa)),
                              Cifras(p.factorKf),
                              Cifras(p.tensionFlexion),
                              Cifras(p.tensionTorsion),
                              p.hayCoefSeguridad ? Numero(p.coefSeguridad) : QStringLiteral("—"),
                              Vida(p.vidaInfinitaSN, p.ciclosSN, p.roturaSN),
                              Vida(p.vidaInfinitaEN, p.ciclosEN, p.roturaEN)};
    int columna = 0;
    for (const QString& t : celdas) {
      auto* celda = new QTableWidgetItem(t);
      celda->setTextAlignment(columna == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
      tblDebiles_->setItem(fila, columna++, celda);
    }
    ++fila;
  }
}

void frm16Recorrido::Redibujar() {
  DibujarPerfilRecorrido(*pctPerfil_, eje_, pctPerfil_->AnchoPx(), pctPerfil_->AltoPx());
  DibujarCoefRecorrido(*pctCoeficiente_, eje_, recorrido_);
}

bool frm16Recorrido::eventFilter(QObject* objeto, QEvent* suceso) {
  if (suceso->type() == QEvent::MouseButtonPress &&
      (objeto == pctPerfil_ || objeto == pctCoeficiente_)) {
    const auto* raton = static_cast<QMouseEvent*>(suceso);
    const LienzoQt* l = objeto == pctPerfil_ ? pctPerfil_ : pctCoeficiente_;
    const double x = l->ScaleLeft() + raton->position().x() / l->EscalaX();
    const int i = PuntoMasCercano(recorrido_, x);
    if (i >= 0) PonerDistancia(recorrido_.puntos[static_cast<size_t>(i)].x);
    return true;
  }
  return Pantalla::eventFilter(objeto, suceso);
}

void frm16Recorrido::PonerDistancia(float x) {
  // Por el documento: la pantalla de fatiga la pone en su campo.
  documento.distanciaElegida = x;
  app.AvisarCambio(IdPantalla::Fatiga);
}

}  // namespace ejes
