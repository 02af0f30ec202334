#include "ui/frm8Cargas.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "analysis/Calculo.h"
#include "analysis/Fuerzas.h"
#include "draw/LienzoRotulado.h"
#include "draw/VistaFuerzas.h"
#include "numeros/Numeros.h"
#include "ui/Aplicacion.h"
#include "ui/CampoNumerico.h"
#include "ui/Controles.h"
#include "ui/LienzoQt.h"

namespace ejes {

namespace {

std::optional<double> Leer(const CampoNumerico* c) { return LeerCampo(c->text().toStdString()); }

const QString TEXTO_PLANO_XY = QStringLiteral("Plano  XY");
const QString TEXTO_PLANO_XZ = QStringLiteral("Plano  XZ");

// Índices de LblUnidad.
enum Unidad { U_DIST = 0, U_REV = 1, U_POT = 2, U_RAD = 3, U_ALF = 4, U_BET = 5, U_TIT = 6, U_ZET = 7 };

// Ángulo guardado en grados: redondeado a grados enteros o tal cual (15 cifras).
double Grados(float radianes) { return double{radianes} * 180.0 / PI; }
float GradosEnteros(float radianes) { return static_cast<float>(RedondearPar(Grados(radianes), 0)); }

// Una opción exclusiva no se puede desmarcar por sí sola.
void Desmarcar(QRadioButton* o) {
  if (!o->isChecked()) return;
  o->setAutoExclusive(false);
  o->setChecked(false);
  o->setAutoExclusive(true);
}

// Pareja de opciones de un valor 0/1 (2: no se aplica, marco desactivado y sin marcar).
void MostrarPareja(uint8_t valor, QRadioButton* op0, QRadioButton* op1, QWidget* marco) {
  const bool activo = valor != 2;
  op0->setEnabled(activo);
  op1->setEnabled(activo);
  marco->setEnabled(activo);
  if (valor == 1) {
    op1->setChecked(true);
  } else if (valor == 0) {
    op0->setChecked(true);
  } else {
    Desmarcar(op0);
    Desmarcar(op1);
  }
}

// Letra griega de las etiquetas de ángulo, en cursiva. Se escribe el carácter griego de
// Unicode con la fuente normal de la etiqueta: una fuente de símbolos no lo garantiza.
void PonerGriega(QLabel* l, const QString& letra) {
  QFont f = l->font();
  f.setFamily(QFont().family());
  f.setItalic(true);
  l->setFont(f);
  l->setText(letra);
}

}  // namespace

frm8Cargas::frm8Cargas(Aplicacion& a)
    : Pantalla(a, IdPantalla::Cargas, "frm8Cargas", QStringLiteral("Elementos de Transmisión")) {
  CrearControles();

  if (app.Restaurando()) {
    CargarDocumento();
    return;
  }
  // Carga de la pantalla.
  app.planoVista = PLANO_XY;
  Editor().Abrir();
  cboCargas_->setCurrentIndex(0);
  MostrarElemento(0);
  optEngranaje_->setChecked(true);
  optDerecha_->setChecked(true);
  optConductor_->setChecked(true);
  DibujarEjeCargas(*pctDibujo_, datos, app.planoVista);
}

void frm8Cargas::CrearControles() {
  pctDibujo_ = new LienzoQt(this, "pctDibujo", Tw(12000), Tw(3000));
  Colocar(pctDibujo_, 720, 480, 12000, 3000);

  // Plano mostrado y botones de plano, a la izquierda bajo el dibujo.
  lblPlano_ = new QLabel(TEXTO_PLANO_XY, this);
  lblPlano_->setObjectName("lblPlano");
  lblPlano_->setAlignment(Qt::AlignCenter);
  lblPlano_->setFrameShape(QFrame::Box);
  lblPlano_->setFont(QFont(QStringLiteral("Bookman Old Style"), 12, QFont::Bold));
  FondoDeBoton(lblPlano_);
  Colocar(lblPlano_, 720, 3720, 2160, 495);
  auto* cmdXY = Boton(this, "cmdXY", TEXTO_PLANO_XY);
  Colocar(cmdXY, 720, 4440, 2160, 495);
  auto* cmdXZ = Boton(this, "cmdXZ", TEXTO_PLANO_XZ);
  Colocar(cmdXZ, 720, 5040, 2160, 495);

  auto* frmCargas = CrearMarco(this, "frmCargas", QStringLiteral("Datos de transimisón"));
  Colocar(frmCargas, 3240, 3600, 8055, 4095);

  // Columna izquierda: lista, tipo y botones.
  Colocar(EtiquetaNegra(frmCargas, "lblCargasN(0)", QStringLiteral("Elemento nº")), 180, 360,
          1260, 375);
  cboCargas_ = ListaFija(frmCargas, "cboCargas");
  cboCargas_->addItem(QStringLiteral("1"));
  Colocar(cboCargas_, 1500, 360, 900, 375);

  auto* frmTipo = CrearMarco(frmCargas, "frmTipo", QStringLiteral("Elemento de transmisión"));
  Colocar(frmTipo, 120, 900, 2400, 1215);
  optPolea_ = Opcion(frmTipo, "optPolea", QStringLiteral("Polea"));
  Colocar(optPolea_, 240, 360, 1920, 315);
  optEngranaje_ = Opcion(frmTipo, "optEngranaje", QStringLiteral("Engranaje"));
  Colocar(optEngranaje_, 240, 720, 1920, 315);

  auto* cmdEnviar = Boton(frmCargas, "cmdEnviar", QStringLiteral("Enviar"));
  Colocar(cmdEnviar, 360, 2460, 1800, 495);
  auto* cmdEliminar = Boton(frmCargas, "cmdEliminar", QStringLiteral("Eliminar"));
  Colocar(cmdEliminar, 360, 3180, 1800, 495);

  // Columna central: las ocho casillas con su símbolo y su unidad.
  struct Fila {
    const char* etiqueta;
    const char* texto;
    const char* campo;
    ClaseCampo clase;
    int unidad;
  } filas[] = {
      {"lblDistancia", "Distancia", "txtDist", ClaseCampo::Decimal, U_DIST},
      {"lblP", "P", "txtPot", ClaseCampo::Decimal, U_POT},
      {"lblFt", "n", "txtRev", ClaseCampo::Velocidad, U_REV},
      {"lblM", "m", "txtRad", ClaseCampo::Decimal, U_RAD},
      {"LblZ", "z", "txtZet", ClaseCampo::Decimal, U_ZET},
      {"lblAlf", "", "txtAlf", ClaseCampo::Decimal, U_ALF},
      {"lblTit", "", "txtTit", ClaseCampo::Decimal, U_TIT},
      {"lblBet", "", "txtBet", ClaseCampo::Decimal, U_BET},
  };
  const char* unidades[8] = {"mm", "rpm", "C.V.", "mm/diente", "º", "º", "º", "dientes"};
  std::array<CampoNumerico*, 8> campos{};
  std::array<QLabel*, 8> etiquetas{};
  for (int k = 0; k < 8; ++k) {
    const Fila& f = filas[k];
    const int arriba = 300 + 465 * k;
    etiquetas[k] = EtiquetaNegra(frmCargas, f.etiqueta, QString::fromUtf8(f.texto));
    etiquetas[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Colocar(etiquetas[k], 2640, arriba, 1020, 375);
    campos[k] = new CampoNumerico(frmCargas, f.campo, f.clase);
    Colocar(campos[k], 3780, arriba, 1200, 375);
    QLabel* u = EtiquetaNegra(frmCargas, QStringLiteral("LblUnidad(%1)").arg(f.unidad),
                         QString::fromUtf8(unidades[f.unidad]));
    u->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Colocar(u, 5040, arriba, 1020, 375);
    lblUnidad_[static_cast<size_t>(f.unidad)] = u;
  }
  txtDist_ = campos[0];
  txtPot_ = campos[1];
  txtRev_ = campos[2];
  txtRad_ = campos[3];
  txtZet_ = campos[4];
  txtAlf_ = campos[5];
  txtTit_ = campos[6];
  txtBet_ = campos[7];
  lblM_ = etiquetas[3];
  lblZ_ = etiquetas[4];
  lblAlf_ = etiquetas[5];
  lblBet_ = etiquetas[7];
  PonerGriega(lblAlf_, QStringLiteral("α"));
  PonerGriega(etiquetas[6], QStringLiteral("θ"));
  PonerGriega(lblBet_, QStringLiteral("β"));

  // Columna derecha: papel del engranaje y sentido de la hélice.
  frmElemento_ = CrearMarco(frmCargas, "frmElemento", QStringLiteral("Elemento"));
  Colocar(frmElemento_, 6120, 360, 1815, 1335);
  optConductor_ = Opcion(frmElemento_, "optConductor", QStringLiteral("Conductor"));
  Colocar(optConductor_, 180, 360, 1500, 315);
  optConducido_ = Opcion(frmElemento_, "optConducido", QStringLiteral("Conducido"));
  Colocar(optConducido_, 180, 780, 1500, 315);
  frmSentido_ = CrearMarco(frmCargas, "frmSentido", QStringLiteral("Sentido de la hélice"));
  Colocar(frmSentido_, 6120, 1980, 1815, 1335);
  optDerecha_ = Opcion(frmSentido_, "optDerecha", QStringLiteral("Derecha"));
  Colocar(optDerecha_, 180, 360, 1500, 315);
  optIzquierda_ = Opcion(frmSentido_, "optIzquierda", QStringLiteral("Izquierda"));
  Colocar(optIzquierda_, 180, 780, 1500, 315);

  auto* cmdAtras = Boton(this, "cmdAtras", QStringLiteral("Atrás"));
  Colocar(cmdAtras, 720, 7080, 1695, 495);
  auto* cmdSiguiente = Boton(this, "cmdSiguiente", QStringLiteral("Siguiente"));
  Colocar(cmdSiguiente, 11520, 7080, 1695, 495);

  // La opción de tipo actúa al quedar marcada, por el usuario o por el programa.
  connect(optEngranaje_, &QRadioButton::toggled, this, [this](bool marcada) {
    if (marcada) EngranajeElegido();
  });
  connect(optPolea_, &QRadioButton::toggled, this, [this](bool marcada) {
    if (marcada) PoleaElegida();
  });
  // Un engranaje recto mostrado deja la hélice desactivada; si el usuario le da ahora un
  // ángulo de hélice, debe poder elegir su sentido (si no, fa quedaría sin signo).
  connect(txtBet_, &QLineEdit::textEdited, this, [this] {
    if (optEngranaje_->isChecked() && txtBet_->Valor() > 0 && !frmSentido_->isEnabled())
      MostrarHelice(0);
  });
  connect(cboCargas_, &QComboBox::activated, this, &frm8Cargas::MostrarElemento);
  connect(cmdEnviar, &QPushButton::clicked, this, &frm8Cargas::Enviar);
  connect(cmdEliminar, &QPushButton::clicked, this, &frm8Cargas::Eliminar);
  connect(cmdXY, &QPushButton::clicked, this, &frm8Cargas::PlanoXY);
  connect(cmdXZ, &QPushButton::clicked, this, &frm8Cargas::PlanoXZ);
  connect(cmdSiguiente, &QPushButton::clicked, this, &frm8Cargas::Siguiente);
  connect(cmdAtras, &QPushButton::clicked, this, &frm8Cargas::Atras);
}

int frm8Cargas::Seleccionado() const {
  int i = cboCargas_->currentIndex();
  int n = Cantidad(datos.elementos);
  return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

// --- Tipo de elemento ---------------------------------------------------------------

void frm8Cargas::ActivarEngranaje(bool activo) {
  for (QWidget* w : {static_cast<QWidget*>(lblAlf_), static_cast<QWidget*>(txtAlf_),
                     static_cast<QWidget*>(lblUnidad_[U_ALF]), static_cast<QWidget*>(lblZ_),
                     static_cast<QWidget*>(txtZet_), static_cast<QWidget*>(lblUnidad_[U_ZET])})
    w->setEnabled(activo);
}

void frm8Cargas::EtiquetasEngranaje() {
  PonerGriega(lblBet_, QStringLiteral("β"));
  lblUnidad_[U_BET]->setVisible(true);
}

void frm8Cargas::EtiquetasPolea(const QString& textoRadio) {
  QFont f = lblBet_->font();
  f.setFamily(QStringLiteral("MS Sans Serif"));
  f.setItalic(false);
  lblBet_->setFont(f);
  lblBet_->setText(QStringLiteral(" t"));
  lblUnidad_[U_BET]->setVisible(false);
  lblM_->setText(textoRadio);
  lblUnidad_[U_RAD]->setText(QStringLiteral("mm"));
}

void frm8Cargas::EngranajeElegido() {
  ActivarEngranaje(true);
  EtiquetasEngranaje();
  for (QWidget* w : {frmSentido_, frmElemento_}) w->setEnabled(true);
  for (QRadioButton* o : {optConductor_, optConducido_, optDerecha_, optIzquierda_})
    o->setEnabled(true);
  optDerecha_->setChecked(true);
  optConductor_->setChecked(true);
  lblM_->setText(QStringLiteral("m"));
  lblUnidad_[U_RAD]->setText(QStringLiteral("mm/diente"));
}

void frm8Cargas::PoleaElegida() {
  ActivarEngranaje(false);
  EtiquetasPolea(QStringLiteral(" r"));
  for (QRadioButton* o : {optConductor_, optConducido_, optDerecha_, optIzquierda_}) {
    Desmarcar(o);
    o->setEnabled(false);
  }
  for (QWidget* w : {frmSentido_, frmElemento_}) w->setEnabled(false);
  if (!Estado().poleaAvisada) avisos.Aviso(Q(AVISO_POLEA), Q(TITULO_AVISO_POLEA), Icono::Informacion);
}

// --- Elemento mostrado ----------------------------------------------------------------

void frm8Cargas::VaciarElemento(bool potenciaYVelocidad) {
  for (CampoNumerico* c : {txtDist_, txtRad_, txtZet_, txtAlf_, txtTit_, txtBet_}) c->clear();
  if (potenciaYVelocidad) {
    txtPot_->clear();
    txtRev_->clear();
  }
  // Ya marcada, la opción no avisa: tras mostrar un engranaje recto (hélice desactivada) el
  // hueco debe volver a dejar elegir papel y hélice.
  if (optEngranaje_->isChecked())
    EngranajeElegido();
  else
    optEngranaje_->setChecked(true);
  optConductor_->setChecked(true);
  optDerecha_->setChecked(true);
}

void frm8Cargas::MostrarElemento(int i) {
  Editor().Seleccionar(i);
  const ElementoTransmision& e = datos.elementos[static_cast<size_t>(i)];
  if (e.radio == 0) {
    VaciarElemento(true);
    // Bloqueadas, la potencia y la velocidad siguen mostrando lo guardado.
    if (i > 0 && !txtPot_->isEnabled()) {
      txtPot_->PonerValor(datos.potencia);
      txtRev_->PonerValor(datos.revoluciones);
    }
  } else {
    LlenarCasillas(i, true);
  }
  if (i == 0) {
    txtPot_->setEnabled(true);
    txtRev_->setEnabled(true);
  }
}

void frm8Cargas::LlenarCasillas(int i, bool etiquetas) {
  const ElementoTransmision& e = datos.elementos[static_cast<size_t>(i)];
  txtDist_->PonerValor(e.distancia);
  if (e.ft == 0) {
    optPolea_->setChecked(true);
    txtRad_->PonerValor(e.radio);
    txtAlf_->clear();
    txtZet_->clear();
    ActivarEngranaje(false);
    txtTit_->PonerValor(GradosEnteros(e.theta));
    txtBet_->PonerValor(e.coefPolea);
    if (etiquetas) EtiquetasPolea(QStringLiteral("r"));
  } else {
    optEngranaje_->setChecked(true);
    txtRad_->PonerValor(e.modulo);
    txtZet_->PonerValor(e.dientes);
    ActivarEngranaje(true);
    txtAlf_->PonerValor(GradosEnteros(e.alfa));
    txtBet_->PonerValor(GradosEnteros(e.beta));
    txtTit_->PonerValor(GradosEnteros(e.theta));
    if (etiquetas) EtiquetasEngranaje();
  }
  MostrarPapel(e.papel);
  MostrarHelice(e.helice);
}

void frm8Cargas::MostrarPapel(uint8_t papel) {
  MostrarPareja(papel, optConductor_, optConducido_, frmElemento_);
}

void frm8Cargas::MostrarHelice(uint8_t helice) {
  MostrarPareja(helice, optDerecha_, optIzquierda_, frmSentido_);
}

// --- Enviar y Eliminar -------------------------------------------------------------------

void frm8Cargas::Enviar() {
  const int i = Seleccionado();
  const bool polea = optPolea_->isChecked();
  OrdenElemento orden;
  orden.opciones = {polea, optConductor_->isChecked(), optConducido_->isChecked(),
                    optDerecha_->isChecked(), optIzquierda_->isChecked()};
  orden.distancia = Leer(txtDist_);
  orden.potencia = Leer(txtPot_);
  orden.revoluciones = Leer(txtRev_);
  orden.radio = Leer(txtRad_);
  orden.dientes = Leer(txtZet_);
  orden.alfa = Leer(txtAlf_);
  orden.theta = Leer(txtTit_);
  orden.beta = Leer(txtBet_);
  const ResultadoEnvioElemento r = Editor().Enviar(i, orden);
  if (!r.rechazo.empty()) avisos.Cuidado(Q(r.rechazo));
  if (r.guardado) {
    for (const std::string& m : r.posicion.mensajes) avisos.Cuidado(Q(m));
    if (r.posicion.casilla == CasillaDistancia::Vaciar)
      txtDist_->clear();
    else if (r.posicion.casilla == CasillaDistancia::Mostrar)
      txtDist_->PonerValor(r.posicion.distanciaMostrada);
  }
  if (!Estado().Listo() || !r.guardado) return;

  Redibujar();
  if (Editor().OfrecerOtra(i) && avisos.Preguntar(Q(PREGUNTA_OTRA_CARGA))) {
    Editor().AnadirOtra();
    const int n = Cantidad(datos.elementos);
    cboCargas_->addItem(QString::number(n));
    cboCargas_->setCurrentIndex(n - 1);
    MostrarElemento(n - 1);
    for (CampoNumerico* campo : {txtDist_, txtRad_, txtZet_, txtAlf_, txtTit_, txtBet_})
      campo->clear();
    txtPot_->PonerValor(datos.potencia);
    txtRev_->PonerValor(datos.revoluciones);
    txtPot_->setEnabled(false);
    txtRev_->setEnabled(false);
    txtDist_->setFocus();
  } else {
    avisos.Nota(Q(NOTA_PULSE_SIGUIENTE));
  }
}

void frm8Cargas::Eliminar() {
  const int n = Cantidad(datos.elementos);
  if (n <= 1) {
    Editor().Eliminar(0);
    for (CampoNumerico* c : {txtDist_, txtRad_, txtBet_, txtTit_, txtAlf_}) c->clear();
  } else {
    const int i = Seleccionado();
    Editor().Eliminar(i);
    if (i > 0) {
      cboCargas_->setCurrentIndex(i - 1);
      MostrarElemento(i - 1);
    }
    cboCargas_->removeItem(cboCargas_->count() - 1);
    const int k = Seleccionado();
    // Una entrada sin enviar se muestra vacía, no como una polea de ceros.
    if (datos.elementos[static_cast<size_t>(k)].radio == 0)
      VaciarElemento(false);
    else
      LlenarCasillas(k, false);
  }
  Redibujar();
}

// --- Planos -----------------------------------------------------------------------------

namespace {
// Texto largo de 15 cifras: se muestra desde su comienzo.
void PonerTexto15(CampoNumerico* c, double valor) {
  c->setText(Q(Formato15(valor)));
  c->setCursorPosition(0);
}
}  // namespace

void frm8Cargas::RecargarAlCambiarPlano() {
  const int i = Seleccionado();
  const ElementoTransmision& e = datos.elementos[static_cast<size_t>(i)];
  // Sólo los elementos ya enviados tienen algo que recargar.
  if (i == 0 || e.radio == 0) return;
  txtDist_->PonerValor(e.distancia);
  txtPot_->PonerValor(datos.potencia);
  txtRev_->PonerValor(datos.revoluciones);
  if (e.ft == 0) {
    txtRad_->PonerValor(e.radio);
    PonerTexto15(txtTit_, Grados(e.theta));
  } else {
    txtRad_->PonerValor(e.modulo);
    PonerTexto15(txtAlf_, Grados(e.alfa));
    PonerTexto15(txtBet_, Grados(e.beta));
  }
}

void frm8Cargas::PlanoXY() {
  if (app.planoVista == PLANO_XZ) {
    app.planoVista = PLANO_XY;
    lblPlano_->setText(TEXTO_PLANO_XY);
    RecargarAlCambiarPlano();
  }
  LienzoRotulado lienzo(*pctDibujo_);  // rótulos sin pisar el eje ni entre sí
  DibujarEjeCargas(lienzo, datos, app.planoVista);
  DibujarFuerzasXY(lienzo, datos, app.planoVista);
}

void frm8Cargas::PlanoXZ() {
  if (app.planoVista == PLANO_XY) {
    app.planoVista = PLANO_XZ;
    lblPlano_->setText(TEXTO_PLANO_XZ);
    RecargarAlCambiarPlano();
  }
  LienzoRotulado lienzo(*pctDibujo_);
  DibujarEjeCargas(lienzo, datos, app.planoVista);
  DibujarFuerzasXZ(lienzo, datos, app.planoVista);
}

void frm8Cargas::Redibujar() {
  LienzoRotulado lienzo(*pctDibujo_);
  DibujarEjeCargas(lienzo, datos, app.planoVista);
  DibujarFuerzasXY(lienzo, datos, app.planoVista);
  DibujarFuerzasXZ(lienzo, datos, app.planoVista);
}

void frm8Cargas::DibujarPlanoActual() {
  lblPlano_->setText(app.planoVista == PLANO_XZ ? TEXTO_PLANO_XZ : TEXTO_PLANO_XY);
  if (Estado().hayElemento)
    Redibujar();
  else
    DibujarEjeCargas(*pctDibujo_, datos, app.planoVista);
}

void frm8Cargas::showEvent(QShowEvent* e) {
  Pantalla::showEvent(e);
  if (!mostrada_) {
    mostrada_ = true;
    return;
  }
  // De vuelta de resultados: el plano total no existe aquí, se muestra el plano XY; la
  // etiqueta y el dibujo siguen al plano que dejó aquella pantalla.
  if (app.planoVista != PLANO_XY && app.planoVista != PLANO_XZ)
    app.planoVista = PLANO_XY;
  DibujarPlanoActual();
}

// --- Navegación -------------------------------------------------------------------------

void frm8Cargas::Siguiente() {
  const std::string m = Editor().Siguiente();
  if (!m.empty()) {
    avisos.Cuidado(Q(m));
    return;
  }
  app.Avanzar(IdPantalla::Cargas, IdPantalla::Resultados);
}

void frm8Cargas::Atras() {
  if (!avisos.ConfirmarRetroceso()) return;
  Editor().Reiniciar();
  app.Retroceder(IdPantalla::Cargas, IdPantalla::Apoyos);
}

}  // namespace ejes

namespace ejes {

void frm8Cargas::CargarDocumento() {
  app.planoVista = PLANO_XY;
  const int n = Cantidad(datos.elementos);
  cboCargas_->clear();
  for (int i = 1; i <= n; ++i) cboCargas_->addItem(QString::number(i));
  cboCargas_->setCurrentIndex(n - 1);
  // Tras "Sí" a otra carga, potencia y velocidad quedan bloqueadas.
  txtPot_->setEnabled(!Estado().potenciaBloqueada);
  txtRev_->setEnabled(!Estado().potenciaBloqueada);
  MostrarElemento(n - 1);
  // Potencia y velocidad, como quedaron tras el último envío.
  if (Estado().hayElemento) {
    txtPot_->PonerValor(datos.potencia);
    txtRev_->PonerValor(datos.revoluciones);
  }
  DibujarPlanoActual();
}

}  // namespace ejes
