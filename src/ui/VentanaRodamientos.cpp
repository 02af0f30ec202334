/*
 * Builds the bearings window, which takes a bearing for each support of the shaft, checks it,
 * calculates it and exchanges it with a bearing library kept in a database. Row k of the data
 * table, filas_[k] and the support with index k go together, and what the user sees is numbered
 * from k + 1. Calcular reads the fields into a fresh DatosRodamientos, stores it in
 * app_.rodamientos when the whole of it is accepted, and then Calculo fills resultado_ and the
 * results table. Recalcular and DocumentoCambiado start from the stored data, not from what is
 * typed. The library buttons move one bearing between the database and the row chosen in
 * cboApoyoBiblioteca_, each opening the database through a short-lived Conexion.
 */
#include "ui/VentanaRodamientos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <cmath>

#include "data/BibliotecaRodamientos.h"
#include "data/TablasRodamientos.h"
#include "numeros/FormatoResultado.h"
#include "numeros/Numeros.h"
#include "ui/Aplicacion.h"
#include "ui/CampoNumerico.h"
#include "ui/Controles.h"
#include "ui/Pantalla.h"

namespace ejes {

namespace {

// Columnas de los datos de cada apoyo.
enum ColDato { D_APOYO, D_X, D_TIPO_APOYO, D_TIPO, D_DESIGNACION, D_d, D_D, D_B, D_C, D_C0,
               D_X_FACTOR, D_Y_FACTOR, D_P, D_GIRO, D_CANTIDAD };
// One heading per ColDato value, in the same order. A new column needs its entry in the enum, here
// and in the widths of CrearControles, at the same position in the three.
const char* const CABECERA_DATOS[] = {
    "Apoyo",  "x (mm)",  "Apoyo tipo", "Rodamiento", "Designación", "d (mm)", "D (mm)",
    "B (mm)", "C (kN)", "C0 (kN)",    "X",          "Y",           "p",      "Giro adm. (rad)"};

// Columnas de los resultados.
enum ColResultado { R_APOYO, R_FR, R_FA, R_X, R_Y, R_E, R_P, R_P0, R_L10, R_L10H, R_LNM, R_S0,
                    R_GIRO, R_VIDA, R_ESTATICA, R_DESALINEACION, R_CANTIDAD };
// Follows ColResultado position by position: the loop that sets the headings doesn't look at the
// enum, so a shifted entry would put a title over another column's values.
const char* const CABECERA_RESULTADOS[] = {
    "Nº", "Fr (N)", "Fa (N)", "X", "Y", "e", "P (N)", "P0 (N)", "L10 (10⁶)", "L10h (h)",
    "Lnm (h)", "s0", "Giro (rad)", "¿Vida?", "¿Estática?", "¿Giro?"};

// Elementos de la lista del tipo: el primero, sin rodamiento.
const char* const TIPOS[] = {"Ninguno", "Rígido de bolas", "Rodillos cilíndricos", "Otro"};
// Index 0 ("Ninguno") also gives Bolas, so callers rule it out first: CambiarTipo returns or
// checks anterior > 0, and LeerCampos and FilaParaBiblioteca skip or reject such a row before
// LeerFila.
TipoRodamiento TipoDeIndice(int i) {
  return i == 2 ? TipoRodamiento::Rodillos : (i == 3 ? TipoRodamiento::Otro : TipoRodamiento::Bolas);
}
// Inverse of TipoDeIndice for indices 1 to 3. It never gives 0: "no bearing" is told by a null
// pointer in PonerRodamiento, not by a type.
int IndiceDeTipo(TipoRodamiento t) {
  return t == TipoRodamiento::Rodillos ? 2 : (t == TipoRodamiento::Otro ? 3 : 1);
}

const QColor FONDO_FALLO(255, 190, 190);

// For reading on screen, in table cells; a field that will be read again takes TextoCampo instead,
// so that no digits are lost.
QString Numero(double v) { return Q(FormatoResultado(v)); }

// Valor que se escribe en un campo para volver a leerse igual.
QString TextoCampo(double v) { return Q(Formato15(v)); }

// "Sí (+25 %)" o "No (−40 %)": si cumple y cuánto le sobra o le falta; margen 0: infinito.
QString Veredicto(bool cumple, double margen, const char* sinLimite) {
  // The margin is a ratio to what is required: 1.25 gives (1.25 - 1) * 100 = 25, "Sí (+25 %)", and
  // 0.6 gives -40, "No (−40 %)". The sign is written apart from the absolute value to use the
  // typographic minus.
  QString t = cumple ? QStringLiteral("Sí") : QStringLiteral("No");
  // Written as a negation so that a NaN margin also ends here, with the text for "no limit",
  // instead of reaching the percentage.
  if (!(margen > 0)) return t + QStringLiteral(" (") + QString::fromUtf8(sinLimite) + QLatin1Char(')');
  const double por = std::round((margen - 1) * 100);
  const QString cifra = QString::number(std::fabs(por), 'f', 0);
  return t + QStringLiteral(" (") + (por < 0 ? QStringLiteral("−") : QStringLiteral("+")) + cifra +
         QStringLiteral(" %)");
}

}  // namespace

// Qt::Window makes it a window of its own although p is its parent and destroys it. The order of
// the last three calls matters: MostrarDatos writes in the fields and rows, and LlenarBiblioteca
// in the list, that CrearControles has just created.
VentanaRodamientos::VentanaRodamientos(Pantalla& p, Aplicacion& app, const ResultadosEstaticos& r,
                                       const ResultadoExacto& exacto)
    : QWidget(&p, Qt::Window), app_(app), estaticos_(r), exacto_(exacto) {
  setObjectName(QStringLiteral("frmRodamientos"));
  setWindowTitle(QStringLiteral("Rodamientos de los apoyos"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 192));
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
  // The size is fixed because the controls have absolute positions, in twips scaled by the screen
  // p, and no layout would move them.
  setFixedSize(p.Tw(ANCHO_PANTALLA_TW), p.Tw(ALTO_PANTALLA_TW));
  CrearControles(p);
  MostrarDatos(app_.rodamientos);
  LlenarBiblioteca();
}

// Coordinates are in twips and relative to each control's parent, so those inside a frame start
// from the frame's corner.
void VentanaRodamientos::CrearControles(Pantalla& p) {
  auto colocar = [&p](QWidget* w, int x, int y, int an, int al) { p.Colocar(w, x, y, an, al); };

  QGroupBox* fraRequisitos = CrearMarco(this, QStringLiteral("fraRequisitos"),
                                        QStringLiteral("Lo que se pide a los rodamientos"));
  colocar(fraRequisitos, 120, 120, 11040, 735);
  // Each entry holds the address of the member pointer, so the loop can create the field and leave
  // it in txtVida_, txtConfiabilidad_ or txtSeguridad_. All three are set before MostrarDatos uses
  // them.
  struct {
    CampoNumerico** campo;
    const char* nombre;
    const char* rotulo;
    int x;
  } requisitos[] = {{&txtVida_, "txtVidaRequerida", "Vida requerida (h)", 120},
                    {&txtConfiabilidad_, "txtConfiabilidad", "Confiabilidad (%)", 3600},
                    {&txtSeguridad_, "txtSeguridadEstatica", "Seguridad estática s0", 7080}};
  for (auto& q : requisitos) {
    colocar(EtiquetaNegra(fraRequisitos, QString::fromUtf8(q.rotulo)), q.x, 330, 2300, 300);
    *q.campo = new CampoNumerico(fraRequisitos, QString::fromLatin1(q.nombre));
    colocar(*q.campo, q.x + 2340, 300, 1100, 315);
  }

  auto* lblDatos = Etiqueta(this, QStringLiteral("Rodamiento de cada apoyo (C y C0 del catálogo "
                                                 "del fabricante; X, Y y p sólo con «Otro»)"));
  colocar(lblDatos, 120, 930, 13200, 300);
  tblRodamientos_ = new QTableWidget(this);
  tblRodamientos_->setObjectName(QStringLiteral("tblRodamientos"));
  tblRodamientos_->setColumnCount(D_CANTIDAD);
  QStringList cab;
  for (const char* c : CABECERA_DATOS) cab << QString::fromUtf8(c);
  tblRodamientos_->setHorizontalHeaderLabels(cab);
  tblRodamientos_->verticalHeader()->hide();
  tblRodamientos_->setSelectionMode(QAbstractItemView::NoSelection);
  // Cells are not edited in place: what can be changed is in the widgets that CrearFila puts over
  // them.
  tblRodamientos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  colocar(tblRodamientos_, 120, 1230, 13200, 2100);
  const int apoyos = Cantidad(app_.datos.apoyos);
  // The rows must exist before CrearFila, since QTableWidget doesn't take items or widgets for a
  // row beyond its count.
  tblRodamientos_->setRowCount(apoyos);
  // In ascending order without gaps: CrearFila appends to filas_ and then looks up filas_[k], so k
  // has to match the position just added.
  for (int k = 0; k < apoyos; ++k) CrearFila(k);
  // Anchos que caben en la ventana: 13200 twips menos el borde.
  const int anchos[D_CANTIDAD] = {600, 720, 1020, 2040, 1200, 780, 780, 780, 840, 840,
                                  660, 660, 660, 1500};
  // The fourteen widths add up to 13080 twips, 120 less than the table's 13200. Widening one
  // column means taking from another or getting a scroll bar.
  for (int c = 0; c < D_CANTIDAD; ++c) tblRodamientos_->setColumnWidth(c, p.Tw(anchos[c]));

  auto* lblResultados = Etiqueta(this, QStringLiteral("Resultados (en rojo lo que no cumple)"));
  colocar(lblResultados, 120, 3405, 13200, 300);
  tblResultados_ = new QTableWidget(this);
  tblResultados_->setObjectName(QStringLiteral("tblResultados"));
  tblResultados_->setColumnCount(R_CANTIDAD);
  QStringList cabR;
  for (const char* c : CABECERA_RESULTADOS) cabR << QString::fromUtf8(c);
  tblResultados_->setHorizontalHeaderLabels(cabR);
  tblResultados_->verticalHeader()->hide();
  tblResultados_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont letra = tblResultados_->font();
  letra.setPointSizeF(letra.pointSizeF() * 0.9);
  tblResultados_->setFont(letra);
  colocar(tblResultados_, 120, 3705, 13200, 2100);

  QGroupBox* fraBiblioteca = CrearMarco(this, QStringLiteral("fraBiblioteca"),
                                        QStringLiteral("Biblioteca de rodamientos"));
  colocar(fraBiblioteca, 120, 5925, 10800, 1335);
  colocar(EtiquetaNegra(fraBiblioteca, QStringLiteral("Rodamiento")), 120, 345, 1100, 300);
  cboBiblioteca_ = ListaFija(fraBiblioteca, QStringLiteral("cboBiblioteca"));
  colocar(cboBiblioteca_, 1260, 315, 3000, 315);
  colocar(EtiquetaNegra(fraBiblioteca, QStringLiteral("Apoyo nº")), 4440, 345, 900, 300);
  cboApoyoBiblioteca_ = ListaFija(fraBiblioteca, QStringLiteral("cboApoyoBiblioteca"));
  // The text counts from 1 but the item's index counts from 0, so currentIndex() serves directly
  // as the row in filas_. With no supports the list is empty and the index is -1.
  for (int k = 1; k <= apoyos; ++k) cboApoyoBiblioteca_->addItem(QString::number(k));
  colocar(cboApoyoBiblioteca_, 5340, 315, 800, 315);
  auto* cmdUsar = Boton(fraBiblioteca, QStringLiteral("cmdUsar"), QStringLiteral("Poner en el apoyo"));
  colocar(cmdUsar, 6360, 285, 1900, 375);
  auto* cmdAnadir = Boton(fraBiblioteca, QStringLiteral("cmdAnadirBiblioteca"), QStringLiteral("Añadir"));
  colocar(cmdAnadir, 1260, 810, 1300, 375);
  auto* cmdModificar =
      Boton(fraBiblioteca, QStringLiteral("cmdModificarBiblioteca"), QStringLiteral("Modificar"));
  colocar(cmdModificar, 2700, 810, 1300, 375);
  auto* cmdEliminar =
      Boton(fraBiblioteca, QStringLiteral("cmdEliminarBiblioteca"), QStringLiteral("Eliminar"));
  colocar(cmdEliminar, 4140, 810, 1300, 375);
  colocar(EtiquetaNegra(fraBiblioteca, QStringLiteral("(el rodamiento del apoyo nº)")), 5580, 840,
          3000, 300);

  auto* cmdCalcular = Boton(this, QStringLiteral("cmdCalcular"), QStringLiteral("Calcular"));
  colocar(cmdCalcular, 11160, 6120, 1455, 495);
  auto* cmdCerrar = Boton(this, QStringLiteral("cmdCerrar"), QStringLiteral("Cerrar"));
  colocar(cmdCerrar, 11160, 6840, 1455, 495);

  // The result of Calcular is dropped here: the user has already been told of any rejection.
  connect(cmdCalcular, &QPushButton::clicked, this, [this] { Calcular(); });
  connect(cmdCerrar, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdUsar, &QPushButton::clicked, this, [this] { UsarDeBiblioteca(); });
  connect(cmdAnadir, &QPushButton::clicked, this, [this] { AnadirABiblioteca(); });
  connect(cmdModificar, &QPushButton::clicked, this, [this] { ModificarBiblioteca(); });
  connect(cmdEliminar, &QPushButton::clicked, this, [this] { EliminarDeBiblioteca(); });
}

// Fills row k with three fixed cells and the editors, which are children of the table and are
// destroyed with it. filas_ keeps plain pointers to them.
void VentanaRodamientos::CrearFila(int k) {
  const Apoyo& a = app_.datos.apoyos[static_cast<size_t>(k)];
  const QString n = QString::number(k + 1);
  auto fija = [&](int col, const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    // Enabled alone, without the selectable or editable flags: the text looks normal but these
    // data come from the document and are not changed here.
    item->setFlags(Qt::ItemIsEnabled);
    tblRodamientos_->setItem(k, col, item);
  };
  fija(D_APOYO, n);
  fija(D_X, Numero(a.distancia));
  fija(D_TIPO_APOYO, a.fijo == APOYO_FIJO ? QStringLiteral("fijo") : QStringLiteral("móvil"));
  Fila f;
  f.tipo = ListaFija(tblRodamientos_, QStringLiteral("cboTipo") + n);
  for (const char* t : TIPOS) f.tipo->addItem(QString::fromUtf8(t));
  tblRodamientos_->setCellWidget(k, D_TIPO, f.tipo);
  f.designacion = new QLineEdit(tblRodamientos_);
  f.designacion->setObjectName(QStringLiteral("txtDesignacion") + n);
  tblRodamientos_->setCellWidget(k, D_DESIGNACION, f.designacion);
  // Pairs each pointer of the local f with its object name and column. Names get the support
  // number, so row 0 has "txtC1" and row 1 "txtC2".
  struct {
    CampoNumerico** campo;
    const char* nombre;
    int col;
  } campos[] = {{&f.d, "txtDiamInt", D_d},     {&f.D, "txtDiamExt", D_D},
                {&f.B, "txtAnchura", D_B},     {&f.C, "txtC", D_C},
                {&f.C0, "txtC0", D_C0},        {&f.X, "txtX", D_X_FACTOR},
                {&f.Y, "txtY", D_Y_FACTOR},    {&f.p, "txtP", D_P},
                {&f.giro, "txtGiroAdmisible", D_GIRO}};
  for (auto& c : campos) {
    *c.campo = new CampoNumerico(tblRodamientos_, QString::fromLatin1(c.nombre) + n);
    tblRodamientos_->setCellWidget(k, c.col, *c.campo);
  }
  // Copied once all the pointers in f are set, and before CambiarTipo, which takes the row from
  // filas_ and not from this f.
  filas_.push_back(f);
  // The signal brings just the new index, so the lambda keeps the previous one in its own
  // anterior, updated after the call. It is connected once the list has its items, with "Ninguno"
  // current, which is why it starts at 0.
  connect(f.tipo, &QComboBox::currentIndexChanged, this, [this, k, anterior = 0](int i) mutable {
    CambiarTipo(k, anterior);
    anterior = i;
  });
  // Filling the list raised no call, as it was not connected yet; this one leaves the row's fields
  // disabled from the start.
  CambiarTipo(k, 0);
}

// Adapts row k to the type now chosen; anterior is the index it had before. Enabling matters
// beyond looks: LeerFila ignores disabled fields, so this decides which data are read.
void VentanaRodamientos::CambiarTipo(int k, int anterior) {
  Fila& f = filas_[static_cast<size_t>(k)];
  const int i = f.tipo->currentIndex();
  const bool con = i > 0, otro = i == 3;
  // With "Ninguno" these are disabled but keep their text, so choosing a type again brings back
  // what was typed.
  for (QWidget* w : std::initializer_list<QWidget*>{f.designacion, f.d, f.D, f.B, f.C, f.C0, f.giro})
    w->setEnabled(con);
  // X, Y and p belong to "Otro" alone. They are emptied for the rest so that no number stays in
  // view that the calculation would not use.
  for (CampoNumerico* c : {f.X, f.Y, f.p}) {
    c->setEnabled(otro);
    if (!otro) c->clear();
  }
  if (!con) return;
  // El giro propuesto sigue al tipo mientras no se haya cambiado a mano.
  const bool propuesto = f.giro->Vacio() ||
                         (anterior > 0 && f.giro->Valor() == GiroAdmisibleDefecto(TipoDeIndice(anterior)));
  // Going from balls to rollers replaces the angle if it still equals the default for balls; a
  // value typed by hand stays. Comparing with == works because TextoCampo writes the default so
  // that it reads back as the same number.
  if (propuesto) f.giro->setText(TextoCampo(GiroAdmisibleDefecto(TipoDeIndice(i))));
  // A starting value for p; X and Y have none and LeerFila will ask for them.
  if (otro && f.p->Vacio()) f.p->setText(QStringLiteral("3"));
}

// Shows bearing b in row k, or leaves the row without a bearing if b is null. It touches the
// fields and not app_.rodamientos, which changes in Calcular.
void VentanaRodamientos::PonerRodamiento(int k, const Rodamiento* b) {
  Fila& f = filas_[static_cast<size_t>(k)];
  if (!b) {
    f.tipo->setCurrentIndex(0);
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{f.designacion, f.d, f.D, f.B, f.C, f.C0,
                                                        f.X, f.Y, f.p, f.giro})
      e->clear();
    return;
  }
  f.giro->clear();
  // The type goes before the values: a change of index runs CambiarTipo at once, which may propose
  // an angle and an exponent and empties X, Y and p. Written earlier, the bearing's own values
  // could be lost.
  f.tipo->setCurrentIndex(IndiceDeTipo(b->tipo));
  f.designacion->setText(Q(b->designacion));
  // The dimensions are optional: one that is not positive is shown as a blank, not as "0", and
  // LeerFila takes a blank as not given.
  for (auto [campo, v] : {std::pair{f.d, b->d}, {f.D, b->D}, {f.B, b->B}})
    campo->setText(v > 0 ? TextoCampo(v) : QString());
  f.C->setText(TextoCampo(b->C));
  f.C0->setText(TextoCampo(b->C0));
  f.giro->setText(TextoCampo(b->giroAdmisible));
  if (b->tipo == TipoRodamiento::Otro) {
    f.X->setText(TextoCampo(b->X));
    f.Y->setText(TextoCampo(b->Y));
    f.p->setText(TextoCampo(b->p));
  }
}

// Writes every field again from d. A row whose support has no bearing in d is emptied, and if two
// bearings name the same support the last one is shown.
void VentanaRodamientos::MostrarDatos(const DatosRodamientos& d) {
  txtVida_->setText(TextoCampo(d.vidaRequerida));
  txtConfiabilidad_->setText(TextoCampo(d.confiabilidad));
  txtSeguridad_->setText(TextoCampo(d.seguridadEstatica));
  for (int k = 0; k < static_cast<int>(filas_.size()); ++k) {
    const Rodamiento* b = nullptr;
    for (const Rodamiento& x : d.rodamientos)
      if (x.apoyo == k) b = &x;
    PonerRodamiento(k, b);
  }
}

// Reads row k into b, stopping at the first problem with a notice and the focus on its field. On
// false, b may be half filled and must not be used. The row must have a type other than "Ninguno".
bool VentanaRodamientos::LeerFila(int k, Rodamiento& b) {
  Fila& f = filas_[static_cast<size_t>(k)];
  const QString n = QString::number(k + 1);
  const QString del = QStringLiteral(" del rodamiento del apoyo ") + n;
  b = Rodamiento{};
  b.apoyo = k;
  // Set before the table of fields below, which looks at it to decide whether X, Y and p are
  // required.
  b.tipo = TipoDeIndice(f.tipo->currentIndex());
  b.designacion = f.designacion->text().trimmed().toStdString();
  struct {
    CampoNumerico* campo;
    double* valor;
    const char* falta;
    bool obligatorio;
  } campos[] = {
      {f.C, &b.C, "Debe indicar la capacidad de carga dinámica C", true},
      {f.C0, &b.C0, "Debe indicar la capacidad de carga estática C0", true},
      {f.X, &b.X, "Debe indicar el factor X", b.tipo == TipoRodamiento::Otro},
      {f.Y, &b.Y, "Debe indicar el factor Y", b.tipo == TipoRodamiento::Otro},
      {f.p, &b.p, "Debe indicar el exponente de vida p", b.tipo == TipoRodamiento::Otro},
      {f.giro, &b.giroAdmisible, "Debe indicar el giro admisible", true},
      {f.d, &b.d, "", false},
      {f.D, &b.D, "", false},
      {f.B, &b.B, "", false},
  };
  for (auto& c : campos) {
    // A disabled field leaves the value that Rodamiento{} gave, as does an optional one left
    // blank.
    if (!c.campo->isEnabled()) continue;
    if (c.campo->Vacio()) {
      if (!c.obligatorio) continue;
      app_.avisos.Cuidado(QString::fromUtf8(c.falta) + del);
      c.campo->setFocus();
      return false;
    }
    *c.valor = c.campo->Valor();
  }
  // The field for p is disabled with rollers, so the exponent is put here, before ComprobarValores
  // sees the bearing.
  if (b.tipo == TipoRodamiento::Rodillos) b.p = EXPONENTE_RODILLOS;
  const FalloRodamiento fallo = ComprobarValores(b, del.toStdString());
  if (fallo.campo == CampoRodamiento::Ninguno) return true;
  app_.avisos.Cuidado(Q(fallo.mensaje));
  using F = CampoRodamiento;
  // ComprobarValores knows nothing of widgets: it names the wrong value, and this table turns that
  // into the field that gets the focus.
  const std::pair<F, CampoNumerico*> foco[] = {{F::C, f.C},     {F::C0, f.C0},     {F::X, f.X},
                                               {F::Y, f.Y},     {F::P, f.p},       {F::Giro, f.giro},
                                               {F::DiamInt, f.d}, {F::DiamExt, f.D}, {F::Anchura, f.B}};
  for (auto [campo, w] : foco)
    if (campo == fallo.campo) w->setFocus();
  return false;
}

// Gathers the requirements and then the bearings, with the first problem ending the reading. d is
// reset on entry, so nothing from an earlier reading remains.
bool VentanaRodamientos::LeerCampos(DatosRodamientos& d) {
  d = DatosRodamientos{};
  struct {
    CampoNumerico* campo;
    double* valor;
    const char* falta;
  } requisitos[] = {
      {txtVida_, &d.vidaRequerida, "Debe indicar la vida requerida de los rodamientos (h)"},
      {txtConfiabilidad_, &d.confiabilidad, "Debe indicar la confiabilidad de los rodamientos (%)"},
      {txtSeguridad_, &d.seguridadEstatica, "Debe indicar la seguridad estática requerida"},
  };
  for (auto& r : requisitos) {
    if (r.campo->Vacio()) {
      app_.avisos.Cuidado(QString::fromUtf8(r.falta));
      r.campo->setFocus();
      return false;
    }
    *r.valor = r.campo->Valor();
  }
  if (const std::string m = ComprobarRequisitos(d); !m.empty()) {
    app_.avisos.Cuidado(Q(m));
    // The check returns a message without saying which value it is about, so the field is deduced
    // by testing in turn. With a life of 10000 and a reliability of 99.5 the first test passes and
    // the second sends the focus to the reliability. The limits 90 and 99 have to agree with those
    // of ComprobarRequisitos.
    if (!(d.vidaRequerida > 0)) txtVida_->setFocus();
    else if (d.confiabilidad < 90 || d.confiabilidad > 99) txtConfiabilidad_->setFocus();
    else txtSeguridad_->setFocus();
    return false;
  }
  for (int k = 0; k < static_cast<int>(filas_.size()); ++k) {
    // Supports without a bearing add nothing, so a position in d.rodamientos is not a support
    // number; each bearing carries its own in apoyo.
    if (filas_[static_cast<size_t>(k)].tipo->currentIndex() == 0) continue;
    Rodamiento b;
    if (!LeerFila(k, b)) return false;
    d.rodamientos.push_back(b);
  }
  return true;
}

// False means that the fields were rejected and app_.rodamientos is as it was. True means that the
// data were stored, even if the calculation then refused them.
bool VentanaRodamientos::Calcular() {
  DatosRodamientos d;
  if (!LeerCampos(d)) return false;
  // Assigned after LeerCampos has accepted everything, so the document never gets half of the
  // form.
  app_.rodamientos = d;
  // Título con "*" y un estado más para deshacer.
  app_.ActualizarTitulos();
  // Fills the table before the notices below, which are about results already in it.
  Calculo(d);
  if (!resultado_.rechazo.empty()) {
    app_.avisos.Cuidado(Q(resultado_.rechazo));
    return true;
  }
  if (resultado_.rodamientos.empty())
    app_.avisos.Nota(QStringLiteral("Ningún apoyo tiene rodamiento: elija en «Rodamiento» el tipo "
                                    "del de algún apoyo y pulse «Calcular»."));
  for (const ResultadoRodamiento& o : resultado_.rodamientos)
    if (!o.avisoDiametro.empty()) app_.avisos.Cuidado(Q(o.avisoDiametro));
  return true;
}

// Repeats the calculation with the stored data, without reading the fields or showing notices.
// Before the first calculation there is nothing to refresh and it does nothing.
void VentanaRodamientos::Recalcular() {
  if (calculado_) Calculo(app_.rodamientos);
}

// Text typed but not yet accepted by Calcular is replaced here by the document's data.
void VentanaRodamientos::DocumentoCambiado() {
  MostrarDatos(app_.rodamientos);
  Recalcular();
}

// Common to Calcular and Recalcular. It sets calculado_ even if the calculation is refused, so a
// later Recalcular tries again.
void VentanaRodamientos::Calculo(const DatosRodamientos& d) {
  calculado_ = true;
  std::string error;
  const TablasRodamientos& tablas = TablasRodamientosIncluidas(&error);
  if (!error.empty()) {
    // Clears the previous results before noting the reason: the table is then left empty instead
    // of showing figures for other data.
    resultado_ = {};
    resultado_.rechazo = error;
  } else {
    resultado_ = CalcularRodamientos(app_.datos, estaticos_, exacto_, d, tablas);
  }
  MostrarResultados();
}

// Rebuilds the table from resultado_, one row per bearing calculated. Row numbers follow the
// results, so the support is read from o.apoyo.
void VentanaRodamientos::MostrarResultados() {
  tblResultados_->setRowCount(static_cast<int>(resultado_.rodamientos.size()));
  int fila = 0;
  for (const ResultadoRodamiento& o : resultado_.rodamientos) {
    auto poner = [&](int col, const QString& texto, bool falla = false) {
      auto* item = new QTableWidgetItem(texto);
      // Bold goes with the colour, so a failure can be told without relying on the red alone.
      if (falla) {
        item->setBackground(FONDO_FALLO);
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
      }
      if (col == R_APOYO && !o.avisoDiametro.empty()) item->setToolTip(Q(o.avisoDiametro));
      // The table takes ownership of the item and deletes the one that was in the cell, so
      // refilling doesn't accumulate items.
      tblResultados_->setItem(fila, col, item);
    };
    const QString infinita = QStringLiteral("infinita");
    poner(R_APOYO, QString::number(o.apoyo + 1));
    poner(R_FR, Numero(o.Fr));
    poner(R_FA, Numero(o.Fa));
    poner(R_X, Numero(o.X));
    poner(R_Y, Numero(o.Y));
    poner(R_E, o.conE ? Numero(o.e) : QStringLiteral("—"));
    poner(R_P, Numero(o.P));
    poner(R_P0, Numero(o.P0));
    poner(R_L10, o.vidaInfinita ? infinita : Numero(o.L10));
    poner(R_L10H, o.vidaInfinita ? infinita : Numero(o.L10h));
    // A life that falls short is marked on Lnm and on its verdict; L10 and L10h are shown
    // unmarked.
    poner(R_LNM, o.vidaInfinita ? infinita : Numero(o.Lnm), !o.cumpleVida);
    poner(R_S0, o.estaticaInfinita ? infinita : Numero(o.s0), !o.cumpleEstatica);
    poner(R_GIRO, Numero(o.giro), !o.cumpleGiro);
    poner(R_VIDA, Veredicto(o.cumpleVida, o.margenVida, "vida infinita"), !o.cumpleVida);
    poner(R_ESTATICA, Veredicto(o.cumpleEstatica, o.margenEstatica, "sin carga"), !o.cumpleEstatica);
    poner(R_DESALINEACION, Veredicto(o.cumpleGiro, o.margenGiro, "sin giro"), !o.cumpleGiro);
    ++fila;
  }
  tblResultados_->resizeColumnsToContents();
}

// ---------------------------------------------------------------- Biblioteca

namespace {

// Abre la base de datos si no lo está y la cierra al terminar sólo en ese caso (otra
// pantalla puede tenerla abierta con sus tablas).
class Conexion {
 public:
  // Whether the database was open has to be noted before opening it, as afterwards it could not be
  // told. The result of Abrir is not looked at here: a failure comes out when the table is opened.
  explicit Conexion(BaseDatos& bd) : bd_(bd), abrio_(!bd.Abierta()) {
    if (abrio_) bd_.Abrir();
  }
  // The table is closed before its database. A database that was already open on arrival is left
  // open.
  ~Conexion() {
    tabla.CerrarTabla();
    if (abrio_) bd_.Cerrar();
  }
  // Abre la tabla de la biblioteca; false con el motivo.
  bool Abrir(std::string& error) {
    if (tabla.AbrirTabla(bd_, TABLA_RODAMIENTOS)) return true;
    // The table's own reason comes first; if it has none, the database's last error explains why.
    error = tabla.UltimoError().empty() ? bd_.UltimoError() : tabla.UltimoError();
    return false;
  }
  Registros tabla;

 private:
  BaseDatos& bd_;
  // True if this object opened the database and so has to close it.
  bool abrio_;
};

}  // namespace

// Reloads the list from the database and chooses elegir, or the first entry if it is empty or not
// found.
void VentanaRodamientos::LlenarBiblioteca(const QString& elegir) {
  // Emptying and refilling changes the current index several times; blocked, the list sends no
  // signals while half filled.
  QSignalBlocker bloqueo(cboBiblioteca_);
  cboBiblioteca_->clear();
  Conexion c(app_.baseDatos);
  // Un fichero dañado o ajeno se ha dejado de lado: se dice una vez.
  if (const std::string aviso = app_.baseDatos.TomarAviso(); !aviso.empty())
    app_.avisos.Cuidado(Q(aviso));
  std::string error;
  // Without a message: the window also works without the library, with the list empty, and the
  // buttons give the reason when they need it.
  if (!c.Abrir(error)) return;
  for (const std::string& n : DesignacionesRodamientos(c.tabla)) cboBiblioteca_->addItem(Q(n));
  const int i = elegir.isEmpty() ? 0 : cboBiblioteca_->findText(elegir);
  // On an empty list, asking for 0 leaves the index at -1, which is what the buttons check before
  // using the chosen entry.
  cboBiblioteca_->setCurrentIndex(i < 0 ? 0 : i);
}

// Copies the chosen library entry to the fields of the chosen support. It doesn't calculate or
// store: that waits for "Calcular".
void VentanaRodamientos::UsarDeBiblioteca() {
  if (cboBiblioteca_->currentIndex() < 0) {
    app_.avisos.Cuidado(Q(MSG_ESCOGER_RODAMIENTO_USAR));
    return;
  }
  Conexion c(app_.baseDatos);
  std::string error;
  if (!c.Abrir(error)) {
    app_.avisos.Cuidado(QStringLiteral("No se puede abrir la biblioteca de rodamientos. ") + Q(error));
    return;
  }
  // The list may be older than the database, so the entry is searched for again. RodamientoFila
  // then reads the row that this search has found.
  if (!BuscarRodamiento(c.tabla, cboBiblioteca_->currentText().toStdString())) {
    app_.avisos.Cuidado(Q(MSG_ESCOGER_RODAMIENTO_USAR));
    return;
  }
  const Rodamiento b = RodamientoFila(c.tabla);
  const int k = cboApoyoBiblioteca_->currentIndex();
  if (k >= 0 && k < static_cast<int>(filas_.size())) PonerRodamiento(k, &b);
}

// Reads the chosen support's row as a library entry. It asks for more than Calcular does: there a
// designation may be blank, but here it identifies the entry.
bool VentanaRodamientos::FilaParaBiblioteca(Rodamiento& b) {
  const int k = cboApoyoBiblioteca_->currentIndex();
  if (k < 0 || k >= static_cast<int>(filas_.size())) return false;
  if (filas_[static_cast<size_t>(k)].tipo->currentIndex() == 0) {
    app_.avisos.Cuidado(QStringLiteral("El apoyo %1 no tiene rodamiento que llevar a la biblioteca")
                            .arg(k + 1));
    return false;
  }
  if (filas_[static_cast<size_t>(k)].designacion->text().trimmed().isEmpty()) {
    app_.avisos.Cuidado(Q(MSG_RODAMIENTO_SIN_DESIGNACION));
    filas_[static_cast<size_t>(k)].designacion->setFocus();
    return false;
  }
  return LeerFila(k, b);
}

void VentanaRodamientos::AnadirABiblioteca() {
  Rodamiento b;
  if (!FilaParaBiblioteca(b)) return;
  {
    // The block makes c close the table, and the database if c opened it, before LlenarBiblioteca
    // makes its own connection.
    Conexion c(app_.baseDatos);
    std::string error;
    if (!c.Abrir(error)) {
      app_.avisos.Cuidado(QStringLiteral("No se puede abrir la biblioteca de rodamientos. ") + Q(error));
      return;
    }
    if (const std::string m = ComprobarAnadirRodamiento(c.tabla, b); !m.empty()) {
      app_.avisos.Cuidado(Q(m));
      return;
    }
    if (!AnadirRodamiento(c.tabla, b)) {
      app_.avisos.Cuidado(Q(c.tabla.UltimoError()));
      return;
    }
  }
  LlenarBiblioteca(Q(b.designacion));
}

// Replaces the entry chosen in the list with the data of the chosen support's row, so both lists
// count.
void VentanaRodamientos::ModificarBiblioteca() {
  if (cboBiblioteca_->currentIndex() < 0) {
    app_.avisos.Cuidado(Q(MSG_ESCOGER_RODAMIENTO_MODIFICAR));
    cboBiblioteca_->setFocus();
    return;
  }
  Rodamiento b;
  if (!FilaParaBiblioteca(b)) return;
  const std::string elegida = cboBiblioteca_->currentText().toStdString();
  {
    Conexion c(app_.baseDatos);
    std::string error;
    if (!c.Abrir(error)) {
      app_.avisos.Cuidado(QStringLiteral("No se puede abrir la biblioteca de rodamientos. ") + Q(error));
      return;
    }
    // Two names are passed because they can differ: elegida says which entry is changed, and b
    // brings the new data with its own designation.
    if (const std::string m = ComprobarModificarRodamiento(c.tabla, elegida, b); !m.empty()) {
      app_.avisos.Cuidado(Q(m));
      return;
    }
    // Asked after the checks, so the user doesn't confirm a change that would then be refused.
    if (!app_.avisos.Preguntar(Q(PREGUNTA_MODIFICAR_RODAMIENTO))) return;
    if (!ModificarRodamiento(c.tabla, elegida, b)) {
      app_.avisos.Cuidado(Q(c.tabla.UltimoError()));
      return;
    }
  }
  LlenarBiblioteca(Q(b.designacion));
}

// Deletes the entry chosen in the library list; the support number plays no part and the rows keep
// their data.
void VentanaRodamientos::EliminarDeBiblioteca() {
  if (cboBiblioteca_->currentIndex() < 0) {
    app_.avisos.Cuidado(Q(MSG_ESCOGER_RODAMIENTO_ELIMINAR));
    cboBiblioteca_->setFocus();
    return;
  }
  if (!app_.avisos.PreguntarDescarte(Q(PREGUNTA_ELIMINAR_RODAMIENTO))) return;
  {
    Conexion c(app_.baseDatos);
    std::string error;
    if (!c.Abrir(error)) {
      app_.avisos.Cuidado(QStringLiteral("No se puede abrir la biblioteca de rodamientos. ") + Q(error));
      return;
    }
    if (!EliminarRodamiento(c.tabla, cboBiblioteca_->currentText().toStdString())) {
      app_.avisos.Cuidado(Q(c.tabla.UltimoError()));
      return;
    }
  }
  // Without a name to choose, as the deleted one is gone: the first remaining entry is selected.
  LlenarBiblioteca();
}

}  // namespace ejes
