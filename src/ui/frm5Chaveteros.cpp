#include "ui/frm5Chaveteros.h"

#include <algorithm>

#include "data/MotivoSqlite.h"
#include "draw/DibujosEje.h"
#include "draw/VistaChaveteros.h"
#include "numeros/Numeros.h"
#include "ui/Aplicacion.h"
#include "ui/Controles.h"
#include "ui/EsquemasChavetero.h"

namespace ejes {


frm5Chaveteros::frm5Chaveteros(Aplicacion& a)
    : Pantalla(a, IdPantalla::Chaveteros, "frm5Chaveteros", QStringLiteral("Chaveteros")) {
  pctDibujo_ = new LienzoQt(this, "pctDibujo", Tw(12000), Tw(3000));
  Colocar(pctDibujo_, 720, 480, 12000, 3000);

  auto* fra = CrearMarco(this, "fraChavetero", QStringLiteral("Chavetero"));
  Colocar(fra, 720, 3720, 6240, 2760);
  struct Campo {
    CampoNumerico** campo;
    const char* nombre;
    const char* etiqueta;
  };
  const Campo campos[] = {{&txtX_, "txtX", "X"}, {&txtL_, "txtL", "L"}, {&txtB_, "txtB", "B"},
                          {&txtT_, "txtT", "T"}, {&txtR1_, "txtR1", "R1"}};
  int arriba = 420;
  for (const Campo& c : campos) {
    Colocar(EtiquetaNegra(fra, QString::fromLatin1(c.etiqueta)), 300, arriba + 30, 480, 315);
    *c.campo = new CampoNumerico(fra, QString::fromLatin1(c.nombre));
    Colocar(*c.campo, 840, arriba, 1320, 375);
    Colocar(EtiquetaNegra(fra, QStringLiteral("mm")), 2280, arriba + 30, 420, 315);
    arriba += 450;
  }
  Colocar(EtiquetaNegra(fra, QStringLiteral("Chavetero")), 3000, 450, 1080, 315);
  cboCha_ = ListaFija(fra, "cboCha");
  cboCha_->addItem(QStringLiteral("1"));
  Colocar(cboCha_, 4200, 420, 1080, 375);
  cmdEnviarCha_ = Boton(fra, "cmdEnviarCha", QStringLiteral("Enviar"));
  Colocar(cmdEnviarCha_, 3000, 1110, 1440, 495);
  cmdEliminarCha_ = Boton(fra, "cmdEliminarCha", QStringLiteral("Eliminar"));
  Colocar(cmdEliminarCha_, 4560, 1110, 1440, 495);
  auto* cmdTabla = Boton(fra, "cmdTabla", QStringLiteral("UNE 17 102"));
  Colocar(cmdTabla, 3000, 1920, 3000, 495);

  auto* imgCha = new QLabel(this);
  imgCha->setObjectName("imgCha");
  imgCha->setFrameShape(QFrame::Box);
  Colocar(imgCha, 7200, 3720, 5520, 2760);
  imgCha->setPixmap(DibujoChavetero(imgCha->size()));

  auto* cmdAtras = Boton(this, "cmdAtras", QStringLiteral("Atrás"));
  Colocar(cmdAtras, 720, 6720, 1695, 495);
  auto* cmdSiguiente = Boton(this, "cmdSiguiente", QStringLiteral("Siguiente"));
  Colocar(cmdSiguiente, 11025, 6720, 1695, 495);

  connect(cboCha_, &QComboBox::activated, this, &frm5Chaveteros::Seleccionar);
  connect(txtX_, &CampoNumerico::focoPerdido, this, &frm5Chaveteros::Proponer);
  connect(cmdEnviarCha_, &QPushButton::clicked, this, &frm5Chaveteros::Enviar);
  connect(cmdEliminarCha_, &QPushButton::clicked, this, &frm5Chaveteros::Eliminar);
  connect(cmdTabla, &QPushButton::clicked, this, [this] { app.Mostrar(IdPantalla::Tabla); });
  connect(cmdSiguiente, &QPushButton::clicked, this, &frm5Chaveteros::Siguiente);
  connect(cmdAtras, &QPushButton::clicked, this, &frm5Chaveteros::Atras);

  // Carga.
  cmdEliminarCha_->setEnabled(false);
  if (!app.Restaurando()) Editor().Abrir();
  CargarNorma();
  cboCha_->setCurrentIndex(0);
  if (app.Restaurando())
    CargarDocumento();
  else
    DibujarEjeChaveteros(*pctDibujo_, datos);
}

bool frm5Chaveteros::CargarNorma() {
  std::string error;
  BaseDatos& bd = app.BaseReferencia();
  conNorma_ = bd.Abierta() && LeerNormaChaveteros(bd, tablas_, error);
  if (!bd.Abierta()) error = bd.UltimoError();
  if (!conNorma_)
    avisos.Cuidado(QStringLiteral("No se pueden comprobar los chaveteros con la norma UNE 17102. ") +
                   Q(ConPunto(error)) +
                   QStringLiteral(" Los chaveteros se comprobarán sólo con las medidas de su sección."));
  return conNorma_;
}

void frm5Chaveteros::MostrarChavetero(const Chavetero& c, bool conRadio) {
  txtX_->PonerValor(c.x);
  txtL_->PonerValor(c.l);
  txtB_->PonerValor(c.b);
  txtT_->PonerValor(c.t);
  if (conRadio) txtR1_->PonerValor(c.r1);
}

void frm5Chaveteros::VaciarCampos() {
  for (CampoNumerico* c : {txtX_, txtL_, txtB_, txtT_, txtR1_}) c->clear();
}

void frm5Chaveteros::Seleccionar(int k) {
  if (k < 0 || k >= Cantidad(datos.chaveteros)) return;
  const Chavetero& c = datos.chaveteros[static_cast<size_t>(k)];
  if (c.x == 0 || c.l == 0 || c.t == 0 || c.b == 0) {
    for (CampoNumerico* f : {txtX_, txtL_, txtT_, txtB_}) f->clear();
  } else {
    MostrarChavetero(c, false);
  }
}

void frm5Chaveteros::Proponer() {
  const TablasChaveteros* t = Norma();
  if (!t) return;
  auto p = ProponerChavetero(*t, datos.seccionesExt, static_cast<float>(txtX_->Valor()));
  if (!p) return;
  txtB_->PonerValor(p->b);
  txtT_->PonerValor(p->t);
  txtR1_->PonerValor(p->r1);
  if (p->conLongitud) txtL_->PonerValor(p->l);
  cmdEnviarCha_->setFocus(Qt::OtherFocusReason);
}

void frm5Chaveteros::Enviar() {
  int k = cboCha_->currentIndex();
  if (k < 0 || k >= Cantidad(datos.chaveteros)) k = 0;
  // Un campo vacío vale 0: las comprobaciones del chavetero avisan de lo que falta.
  auto numero = [](const CampoNumerico* c) { return LeerCampo(c->text().toStdString()).value_or(0); };
  const OrdenChavetero orden{numero(txtX_), numero(txtL_), numero(txtB_), numero(txtT_),
                             numero(txtR1_)};
  ResultadoEnvio r = Editor().Enviar(k, orden, Norma());
  if (r.vaciarX) txtX_->clear();
  if (r.vaciarL) txtL_->clear();
  if (r.vaciarB) txtB_->clear();
  if (r.vaciarT) txtT_->clear();
  if (!r.Aceptado()) return;

  DibujarEjeChaveteros(*pctDibujo_, datos);
  cmdEliminarCha_->setEnabled(true);
  MostrarChavetero(datos.chaveteros[static_cast<size_t>(k)], true);
  if (avisos.Preguntar(Q(PREGUNTA_OTRO_CHAVETERO))) {
    Editor().AnadirOtro();
    cboCha_->addItem(QString::number(Cantidad(datos.chaveteros)));
    cboCha_->setCurrentIndex(cboCha_->count() - 1);
    VaciarCampos();
  } else {
    avisos.Nota(Q(NOTA_PULSE_SIGUIENTE));
  }
}

void frm5Chaveteros::Eliminar() {
  int k = cboCha_->currentIndex();
  if (k < 0 || k >= Cantidad(datos.chaveteros)) return;
  const Chavetero c = datos.chaveteros[static_cast<size_t>(k)];
  // Se borra con trazo más grueso que el del dibujo para no dejar el borde suavizado.
  const int ancho = pctDibujo_->DrawWidth();
  pctDibujo_->SetDrawStyle(ESTILO_CONTINUO);
  pctDibujo_->SetDrawWidth(3);
  DibujarChaveteros(*pctDibujo_, c.x, c.l, c.b, true);
  pctDibujo_->SetDrawWidth(ancho);
  const bool ultimo = Cantidad(datos.chaveteros) == 1;
  const int sel = Editor().Eliminar(k);
  if (ultimo) {
    VaciarCampos();
    cmdEliminarCha_->setEnabled(false);
    return;
  }
  cboCha_->removeItem(cboCha_->count() - 1);
  cboCha_->setCurrentIndex(sel);
  MostrarChavetero(datos.chaveteros[static_cast<size_t>(sel)], true);
}

void frm5Chaveteros::Siguiente() {
  const std::string rechazo = Editor().Siguiente();
  if (!rechazo.empty()) {
    avisos.Cuidado(Q(rechazo));
    return;
  }
  app.Avanzar(IdPantalla::Chaveteros, IdPantalla::Apoyos);
}

void frm5Chaveteros::showEvent(QShowEvent* e) {
  Pantalla::showEvent(e);
  if (!volviendo_) return;
  volviendo_ = false;
  if (!conNorma_) static_cast<void>(CargarNorma());  // si falla, ya ha avisado
}

void frm5Chaveteros::hideEvent(QHideEvent* e) {
  Pantalla::hideEvent(e);
  volviendo_ = true;
}

void frm5Chaveteros::Atras() {
  if (!avisos.ConfirmarRetroceso()) return;
  Editor().Reiniciar();
  bool simple = Cantidad(datos.seccionesExt) == 1 && Cantidad(datos.seccionesInt) == 1;
  app.Retroceder(IdPantalla::Chaveteros, simple ? IdPantalla::Medidas : IdPantalla::Redondeos);
}

}  // namespace ejes

namespace ejes {

void frm5Chaveteros::CargarDocumento() {
  const int n = Cantidad(datos.chaveteros);
  cboCha_->clear();
  for (int i = 1; i <= n; ++i) cboCha_->addItem(QString::number(i));
  cboCha_->setCurrentIndex(n - 1);
  if (datos.chaveteros.empty()) {
    VaciarCampos();
    DibujarEjeChaveteros(*pctDibujo_, datos);
    return;
  }
  const Chavetero& ultimo = datos.chaveteros.back();
  if (ChaveteroDibujable(ultimo))
    MostrarChavetero(ultimo, true);
  else
    VaciarCampos();
  cmdEliminarCha_->setEnabled(n > 1 || ChaveteroDibujable(ultimo));
  DibujarEjeChaveteros(*pctDibujo_, datos);
}

}  // namespace ejes
