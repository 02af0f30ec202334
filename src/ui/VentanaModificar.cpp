/*
 * Lets the user edit the whole shaft description as tables in one window. Cargar fills the widgets
 * from the open document; Aceptar reads them back, checks the material, builds a separate document
 * with Aplicar and swaps it in only if that succeeds. A rejection leaves the open document as it
 * was and puts the cursor on the cell that the message seems to be about. Row numbers tie
 * everything together: they are the positions in the lists, the index of each mass and the support
 * number of each bearing.
 */
#include "ui/VentanaModificar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "numeros/Numeros.h"
#include "proyecto/Aplicar.h"
#include "proyecto/EscrituraProyecto.h"
#include "ui/Aplicacion.h"
#include "ui/AtajosDeshacer.h"
#include "ui/Controles.h"

namespace ejes {

namespace {

// Columnas de cada tabla: su título y las palabras con que la nombran los mensajes de su
// editor (para elegir la celda de un rechazo).
struct Columna {
  const char* titulo;
  // Matched as case-sensitive substrings of the message by ElegirCelda. An empty list means that
  // no message can select the column.
  std::vector<const char*> palabras;
};

const std::vector<Columna> COL_TRAMO = {{"Ø (mm)", {"diámetro"}}, {"Longitud (mm)", {"longitud"}}};
const std::vector<Columna> COL_RADIO = {{"Radio (mm)", {"radio"}}};
// The order is a contract: Cargar writes x, l, b, t, r1 by position and Leer reads columns 0 to 4
// back the same way.
const std::vector<Columna> COL_CHAVETERO = {{"X (mm)", {"comienza", "situado"}},
                                            {"L (mm)", {"longitud", "acaba", "termina", "llega"}},
                                            {"B (mm)", {"anchura", "ancho"}},
                                            {"T (mm)", {"profundidad"}},
                                            {"R1 (mm)", {"R1"}}};
const std::vector<Columna> COL_APOYO = {{"Distancia (mm)", {"distancia", "posición", "fuera"}},
                                        {"Tipo", {"móvil o fijo", "fijo"}}};
// Column indices of tblElementos_, from E_TIPO = 0 to E_MASA = 9. They must keep the order of
// COL_ELEMENTO and of the texts in PonerElemento, or values would land under another title.
enum { E_TIPO, E_DIST, E_RADIO, E_DIENTES, E_ALFA, E_THETA, E_BETA, E_PAPEL, E_HELICE, E_MASA };
const std::vector<Columna> COL_ELEMENTO = {
    {"Tipo", {}},
    {"Distancia (mm)", {"distancia", "voladizo", "fuera del eje", "situado"}},
    {"Módulo / radio (mm)", {"módulo", "radio"}},
    {"Dientes", {"dientes"}},
    {"α (º)", {"presión"}},
    {"θ (º)", {"theta", "vertical"}},
    {"β (º) / coeficiente", {"hélice", "coeficiente", "tensión"}},
    {"Papel", {}},
    {"Hélice", {}},
    {"Masa (kg)", {}}};

QTableWidget* Tabla(QWidget* padre, const char* nombre, const std::vector<Columna>& columnas) {
  auto* t = new QTableWidget(0, static_cast<int>(columnas.size()), padre);
  // Marco derives the button names from this name by cutting its first three letters, so it needs
  // the "tbl" prefix.
  t->setObjectName(QString::fromLatin1(nombre));
  QStringList titulos;
  for (const Columna& c : columnas) titulos << QString::fromUtf8(c.titulo);
  t->setHorizontalHeaderLabels(titulos);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
  return t;
}

// Número de la descripción como se vuelve a leer; vacío si no se dio.
QString Texto(const Campo& c) { return c.dado ? Q(Formato15(c.valor)) : QString(); }

Campo Leer(const QString& texto) {
  // When LeerCampo gives no value the result is a default Campo, so a cell without a number
  // reaches Aplicar as a field not given instead of stopping the reading.
  const std::optional<double> v = LeerCampo(texto.trimmed().toStdString());
  return v ? Campo{true, *v} : Campo{};
}

Campo Celda(const QTableWidget* t, int fila, int columna) {
  // A cell that never received an item has a null pointer here and counts as blank.
  const QTableWidgetItem* i = t->item(fila, columna);
  return i ? Leer(i->text()) : Campo{};
}

// The row must already exist, so callers set the row count or insert the row first. The table owns
// the new items, and each replaces the item that was in its cell.
void PonerFila(QTableWidget* t, int fila, const std::vector<QString>& textos) {
  for (size_t c = 0; c < textos.size(); ++c)
    t->setItem(fila, static_cast<int>(c), new QTableWidgetItem(textos[c]));
}

QComboBox* Lista(QTableWidget* t, int fila, int columna, const QStringList& valores, int elegido) {
  auto* c = new QComboBox;
  c->addItems(valores);
  c->setCurrentIndex(elegido);
  // The table takes ownership of the list; the returned pointer is only for connecting signals.
  t->setCellWidget(fila, columna, c);
  return c;
}

int Elegido(const QTableWidget* t, int fila, int columna) {
  const auto* c = qobject_cast<const QComboBox*>(t->cellWidget(fila, columna));
  return c ? c->currentIndex() : 0;
}

// Una polea no tiene dientes, ángulo de presión, papel ni hélice: sus casillas se apagan
// (lo escrito en ellas se conserva por si vuelve a ser engranaje).
void AjustarTipo(QTableWidget* t, int fila) {
  const bool engranaje = Elegido(t, fila, E_TIPO) == 0;
  // Only the enabled and editable bits change, so the other flags of the item survive. The β
  // column is left alone because Leer reads it for pulleys too. The lists below are widgets, not
  // items, and need setEnabled instead.
  for (int c : {E_DIENTES, E_ALFA})
    if (QTableWidgetItem* i = t->item(fila, c))
      i->setFlags(engranaje ? i->flags() | Qt::ItemIsEnabled | Qt::ItemIsEditable
                            : i->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsEditable));
  for (int c : {E_PAPEL, E_HELICE})
    if (QWidget* w = t->cellWidget(fila, c)) w->setEnabled(engranaje);
}

std::vector<TramoEntrada> LeerTramos(const QTableWidget* t) {
  std::vector<TramoEntrada> v;
  // Blank rows are kept as well, so position f in the list is always row f of the table.
  for (int f = 0; f < t->rowCount(); ++f) v.push_back({Celda(t, f, 0), Celda(t, f, 1)});
  return v;
}

void PonerTramos(QTableWidget* t, const std::vector<TramoEntrada>& v) {
  t->setRowCount(static_cast<int>(v.size()));
  for (size_t f = 0; f < v.size(); ++f)
    PonerFila(t, static_cast<int>(f), {Texto(v[f].diametro), Texto(v[f].longitud)});
}

void PonerRadios(QTableWidget* t, const std::vector<Campo>& v) {
  t->setRowCount(static_cast<int>(v.size()));
  for (size_t f = 0; f < v.size(); ++f) PonerFila(t, static_cast<int>(f), {Texto(v[f])});
}

// Las preguntas de los editores se hacen al usuario; sus avisos vuelven con el rechazo.
class DialogoModificar : public Dialogo {
 public:
  // Holds a reference, so the notices object must outlive the dialog; Aceptar uses it only as a
  // local.
  explicit DialogoModificar(Avisos& avisos) : avisos_(avisos) {}
  using Dialogo::Avisar;
  using Dialogo::Preguntar;
  // La última pregunta contestada con "No": nombra la casilla de un rechazo que no la dice.
  std::string negada;
  // Silent on purpose: Aceptar shows the texts in r.rechazo itself, and showing them here too
  // would repeat them.
  void Avisar(const std::string&, const std::string&, IconoDialogo) override {}
  bool Preguntar(const std::string& texto, const std::string& titulo,
                 IconoDialogo icono) override {
    const bool si = DialogoAvisos(avisos_).Preguntar(texto, titulo, icono);
    // A later "yes" does not clear it, so it keeps the last refused question of the whole run.
    if (!si) negada = texto;
    return si;
  }

 private:
  Avisos& avisos_;
};

}  // namespace

VentanaModificar::VentanaModificar(Aplicacion& app) : QWidget(nullptr), app_(app) {
  setObjectName(QStringLiteral("frmModificar"));
  setWindowTitle(QStringLiteral("Modificar datos"));
  auto* rejilla = new QGridLayout(this);

  tblSecciones_ = Tabla(this, "tblSecciones", COL_TRAMO);
  tblHuecos_ = Tabla(this, "tblHuecos", COL_TRAMO);
  tblRadiosExt_ = Tabla(this, "tblRadiosExt", COL_RADIO);
  tblRadiosInt_ = Tabla(this, "tblRadiosInt", COL_RADIO);
  tblChaveteros_ = Tabla(this, "tblChaveteros", COL_CHAVETERO);
  tblApoyos_ = Tabla(this, "tblApoyos", COL_APOYO);
  tblElementos_ = Tabla(this, "tblElementos", COL_ELEMENTO);
  // Replaces the Stretch mode set in Tabla: each column takes the width of its contents, and the
  // last one fills what is left.
  tblElementos_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tblElementos_->horizontalHeader()->setStretchLastSection(true);
  rejilla->addWidget(Marco(QStringLiteral("Secciones exteriores"), tblSecciones_), 0, 0);
  rejilla->addWidget(Marco(QStringLiteral("Secciones interiores"), tblHuecos_), 0, 1);
  rejilla->addWidget(Marco(QStringLiteral("Radios exteriores"), tblRadiosExt_), 0, 2);
  rejilla->addWidget(Marco(QStringLiteral("Radios interiores"), tblRadiosInt_), 0, 3);
  rejilla->addWidget(Marco(QStringLiteral("Chaveteros"), tblChaveteros_), 1, 0, 1, 2);
  rejilla->addWidget(Marco(QStringLiteral("Apoyos"), tblApoyos_), 1, 2, 1, 2);
  rejilla->addWidget(Marco(QStringLiteral("Elementos de transmisión"), tblElementos_), 2, 0, 1, 4);
  // Las secciones son las listas más largas: su fila de tablas, la más alta.
  rejilla->setRowStretch(0, 3);
  rejilla->setRowStretch(1, 2);
  rejilla->setRowStretch(2, 2);

  // Potencia y velocidad del eje y material del modelo exacto.
  auto* datos = new QWidget(this);
  auto* fila = new QHBoxLayout(datos);
  // Takes the member pointer by reference, so each call both creates the field and stores it in
  // the window.
  auto campo = [&](QLineEdit*& c, const char* nombre, const QString& rotulo) {
    fila->addWidget(new QLabel(rotulo, datos));
    c = new QLineEdit(datos);
    c->setObjectName(QString::fromLatin1(nombre));
    fila->addWidget(c);
  };
  campo(txtPotencia_, "txtPotencia", QStringLiteral("Potencia (C.V.)"));
  campo(txtRevoluciones_, "txtRevoluciones", QStringLiteral("Velocidad (rpm)"));
  campo(txtE_, "txtE", QStringLiteral("E (GPa)"));
  campo(txtDensidad_, "txtDensidad", QStringLiteral("Densidad (kg/m³)"));
  rejilla->addWidget(datos, 3, 0, 1, 4);

  auto* botones = new QWidget(this);
  auto* filaBotones = new QHBoxLayout(botones);
  filaBotones->addStretch();
  QPushButton* aceptar = Boton(botones, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
  QPushButton* cancelar = Boton(botones, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
  filaBotones->addWidget(aceptar);
  filaBotones->addWidget(cancelar);
  rejilla->addWidget(botones, 4, 0, 1, 4);
  connect(aceptar, &QPushButton::clicked, this, &VentanaModificar::Aceptar);
  // Cancelling only hides the window; what was typed stays in the widgets until Cargar overwrites
  // it.
  connect(cancelar, &QPushButton::clicked, this, &QWidget::hide);

  PonerAtajosDeshacer(*this, app_);
  resize(1180, 760);
}

void VentanaModificar::Cargar() {
  // La descripción es la que se guardaría: lo enviado en cada editor.
  EntradaEje d;
  // The document goes through its saved text form and back. If reading it fails, this returns
  // before touching any widget, so the tables keep their earlier contents.
  if (!LeerProyecto(EscribirProyecto(app_.documento), d).empty()) return;
  PonerTramos(tblSecciones_, d.seccionesExt);
  PonerTramos(tblHuecos_, d.seccionesInt);
  PonerRadios(tblRadiosExt_, d.radiosExt);
  PonerRadios(tblRadiosInt_, d.radiosInt);
  tblChaveteros_->setRowCount(static_cast<int>(d.chaveteros.size()));
  for (size_t f = 0; f < d.chaveteros.size(); ++f) {
    const ChaveteroEntrada& c = d.chaveteros[f];
    PonerFila(tblChaveteros_, static_cast<int>(f),
              {Texto(c.x), Texto(c.l), Texto(c.b), Texto(c.t), Texto(c.r1)});
  }
  tblApoyos_->setRowCount(static_cast<int>(d.apoyos.size()));
  for (size_t f = 0; f < d.apoyos.size(); ++f)
    PonerApoyo(static_cast<int>(f), d.apoyos[f], static_cast<int>(f));
  const MaterialExacto& m = app_.documento.material;
  tblElementos_->setRowCount(static_cast<int>(d.elementos.size()));
  // Masses come from the material and are matched by position. With three elements and two stored
  // masses, the third row shows 0.
  for (size_t f = 0; f < d.elementos.size(); ++f)
    PonerElemento(static_cast<int>(f), d.elementos[f], f < m.masas.size() ? m.masas[f] : 0.0);
  txtPotencia_->setText(Texto(d.potencia));
  txtRevoluciones_->setText(Texto(d.revoluciones));
  txtE_->setText(Q(Formato15(m.E)));
  txtDensidad_->setText(Q(Formato15(m.densidad)));
}

void VentanaModificar::PonerApoyo(int fila, const ApoyoEntrada& a, int origen) {
  // Comes first because it creates the item that carries the origin. It also discards the item,
  // and with it the origin, of an earlier load. A negative origin stores nothing, which marks a
  // row added in this window.
  PonerFila(tblApoyos_, fila, {Texto(a.distancia)});
  // El apoyo del documento de que viene la fila: sus rodamientos la siguen.
  if (origen >= 0) tblApoyos_->item(fila, 0)->setData(Qt::UserRole, origen);
  // Index 0 is fixed and 1 is mobile; Leer relies on the same numbers.
  Lista(tblApoyos_, fila, 1, {QStringLiteral("fijo"), QStringLiteral("móvil")},
        a.tipo == TipoApoyoEntrada::Movil ? 1 : 0);
}

void VentanaModificar::PonerElemento(int fila, const ElementoEntrada& e, double masa) {
  // The empty texts at positions 0, 7 and 8 fill the cells that are covered by lists below.
  PonerFila(tblElementos_, fila,
            {QString(), Texto(e.distancia), Texto(e.radio), Texto(e.dientes), Texto(e.alfa),
             Texto(e.theta), Texto(e.beta), QString(), QString(), Q(Formato15(masa))});
  QComboBox* tipo = Lista(tblElementos_, fila, E_TIPO,
                          {QStringLiteral("engranaje"), QStringLiteral("polea")}, e.polea ? 1 : 0);
  Lista(tblElementos_, fila, E_PAPEL, {QStringLiteral("conductor"), QStringLiteral("conducido")},
        e.conductor ? 0 : 1);
  Lista(tblElementos_, fila, E_HELICE, {QStringLiteral("derecha"), QStringLiteral("izquierda")},
        e.derecha ? 0 : 1);
  // Needs the items and the three lists in place. The call is explicit because the index was
  // chosen before the signal is connected, so no change would be announced for the initial type.
  AjustarTipo(tblElementos_, fila);
  // La fila de la lista cambia al añadir o eliminar otras: se busca al elegir.
  connect(tipo, &QComboBox::currentIndexChanged, this, [this, tipo] {
    for (int f = 0; f < tblElementos_->rowCount(); ++f)
      if (tblElementos_->cellWidget(f, E_TIPO) == tipo) AjustarTipo(tblElementos_, f);
  });
}

QGroupBox* VentanaModificar::Marco(const QString& titulo, QTableWidget* t) {
  auto* m = new QGroupBox(titulo, this);
  auto* l = new QVBoxLayout(m);
  l->addWidget(t);
  // Los botones se llaman como la tabla: tblApoyos → cmdAnadirApoyos, cmdEliminarApoyos.
  const QString nombre = t->objectName().mid(3);
  auto* filas = new QHBoxLayout;
  QPushButton* anadir =
      Boton(m, QStringLiteral("cmdAnadir") + nombre, QStringLiteral("Añadir fila"));
  QPushButton* eliminar =
      Boton(m, QStringLiteral("cmdEliminar") + nombre, QStringLiteral("Eliminar fila"));
  anadir->setToolTip(QStringLiteral("Añade una fila tras la elegida"));
  eliminar->setToolTip(QStringLiteral("Elimina la fila elegida"));
  filas->addWidget(anadir);
  filas->addWidget(eliminar);
  filas->addStretch();
  l->addLayout(filas);
  // The table is captured by pointer, so one pair of methods serves every table and tells them
  // apart by comparing that pointer.
  connect(anadir, &QPushButton::clicked, this, [this, t] { AnadirFila(t); });
  connect(eliminar, &QPushButton::clicked, this, [this, t] { EliminarFila(t); });
  return m;
}

void VentanaModificar::AnadirFila(QTableWidget* t) {
  // With row 1 current the new row becomes row 2; with nothing current it goes to the end. Rows
  // below move down with their items and lists, so supports keep their stored origin.
  const int fila = t->currentIndex().isValid() ? t->currentRow() + 1 : t->rowCount();
  t->insertRow(fila);
  // Los números, vacíos; las listas, con lo que propone su pantalla; sin masa.
  if (t == tblApoyos_)
    PonerApoyo(fila, ApoyoEntrada{Campo{}, TipoApoyoEntrada::Movil}, -1);
  else if (t == tblElementos_)
    PonerElemento(fila, ElementoEntrada{}, 0.0);
  else
    PonerFila(t, fila, std::vector<QString>(static_cast<size_t>(t->columnCount())));
  t->setFocus();
  // In the elements table column 0 holds a list, so typing starts at the distance.
  t->setCurrentCell(fila, t == tblElementos_ ? E_DIST : 0);
}

void VentanaModificar::EliminarFila(QTableWidget* t) {
  if (!t->currentIndex().isValid()) return;
  // Read before the removal, which can change the current cell.
  const int fila = t->currentRow();
  const int columna = t->currentColumn();
  t->removeRow(fila);
  // Queda elegida la que ocupa su sitio (o la anterior, si era la última).
  if (t->rowCount() > 0) {
    t->setFocus();
    // Removing row 3 of rows 0 to 3 leaves three rows, and min(3, 2) selects row 2.
    t->setCurrentCell(std::min(fila, t->rowCount() - 1), columna);
  }
}

EntradaEje VentanaModificar::Leer() const {
  EntradaEje d;
  d.seccionesExt = LeerTramos(tblSecciones_);
  d.seccionesInt = LeerTramos(tblHuecos_);
  for (int f = 0; f < tblRadiosExt_->rowCount(); ++f) d.radiosExt.push_back(Celda(tblRadiosExt_, f, 0));
  for (int f = 0; f < tblRadiosInt_->rowCount(); ++f) d.radiosInt.push_back(Celda(tblRadiosInt_, f, 0));
  for (int f = 0; f < tblChaveteros_->rowCount(); ++f) {
    const QTableWidget* t = tblChaveteros_;
    d.chaveteros.push_back({Celda(t, f, 0), Celda(t, f, 1), Celda(t, f, 2), Celda(t, f, 3),
                            Celda(t, f, 4)});
  }
  for (int f = 0; f < tblApoyos_->rowCount(); ++f)
    d.apoyos.push_back({Celda(tblApoyos_, f, 0), Elegido(tblApoyos_, f, 1) == 1
                                                     ? TipoApoyoEntrada::Movil
                                                     : TipoApoyoEntrada::Fijo});
  for (int f = 0; f < tblElementos_->rowCount(); ++f) {
    const QTableWidget* t = tblElementos_;
    ElementoEntrada e;
    e.polea = Elegido(t, f, E_TIPO) == 1;
    e.distancia = Celda(t, f, E_DIST);
    e.radio = Celda(t, f, E_RADIO);
    // The greyed cells of a pulley may still hold text from when it was a gear; skipping them here
    // keeps that text out of the description.
    if (!e.polea) {
      e.dientes = Celda(t, f, E_DIENTES);
      e.alfa = Celda(t, f, E_ALFA);
    }
    e.theta = Celda(t, f, E_THETA);
    e.beta = Celda(t, f, E_BETA);
    e.conductor = Elegido(t, f, E_PAPEL) == 0;
    e.derecha = Elegido(t, f, E_HELICE) == 0;
    d.elementos.push_back(e);
  }
  // Qualified because inside the class plain Leer names the member without parameters, which hides
  // the free function.
  d.potencia = ejes::Leer(txtPotencia_->text());
  d.revoluciones = ejes::Leer(txtRevoluciones_->text());
  return d;
}

MaterialExacto VentanaModificar::LeerMaterial() const {
  // Lo que no está en las tablas (el modelo del cortante) sigue como estaba.
  MaterialExacto m = app_.documento.material;
  // The copy brings the masses of the open document; they are dropped so that the list ends up
  // with exactly one per table row.
  m.masas.clear();
  m.E = ejes::Leer(txtE_->text()).valor;
  m.densidad = ejes::Leer(txtDensidad_->text()).valor;
  for (int f = 0; f < tblElementos_->rowCount(); ++f)
    m.masas.push_back(Celda(tblElementos_, f, E_MASA).valor);
  return m;
}

void VentanaModificar::ElegirCelda(const std::string& lista, int indice,
                                   const std::string& mensaje) {
  // Links each list name reported by Aplicar to its table and to the columns that table was built
  // with; a wrong pairing would select the wrong column. An unknown name selects nothing.
  struct Destino {
    const char* lista;
    QTableWidget* tabla;
    const std::vector<Columna>* columnas;
  } destinos[] = {{"seccionesExt", tblSecciones_, &COL_TRAMO},
                  {"seccionesInt", tblHuecos_, &COL_TRAMO},
                  {"radiosExt", tblRadiosExt_, &COL_RADIO},
                  {"radiosInt", tblRadiosInt_, &COL_RADIO},
                  {"chaveteros", tblChaveteros_, &COL_CHAVETERO},
                  {"apoyos", tblApoyos_, &COL_APOYO},
                  {"elementos", tblElementos_, &COL_ELEMENTO}};
  for (const Destino& d : destinos) {
    if (lista != d.lista) continue;
    // A negative index stands for the last row: with four rows, -1 gives row 3. In an empty table
    // it gives -1, which the check below turns away after the table has taken the focus.
    const int fila = indice >= 0 ? indice : d.tabla->rowCount() - 1;
    // La columna es la de la palabra que antes aparece en el mensaje: su sujeto ("La
    // anchura … que su longitud" es la anchura).
    int columna = 0;
    // npos is larger than any real position, so the first word found always wins and a word not
    // found never does. The strict comparison keeps the earlier column on a tie, and with no match
    // column 0 stays.
    size_t antes = std::string::npos;
    for (size_t c = 0; c < d.columnas->size(); ++c)
      for (const char* p : (*d.columnas)[c].palabras)
        if (const size_t pos = mensaje.find(p); pos < antes) {
          antes = pos;
          columna = static_cast<int>(c);
        }
    d.tabla->setFocus();
    if (fila < 0 || fila >= d.tabla->rowCount()) return;
    d.tabla->setCurrentCell(fila, columna);
    return;
  }
}

void VentanaModificar::Aceptar() {
  const EntradaEje d = Leer();
  MaterialExacto material = LeerMaterial();
  // Checked before Aplicar, so a bad material stops here without the editors asking any question.
  if (const std::string error = ComprobarMaterialExacto(material); !error.empty()) {
    app_.avisos.Cuidado(Q(error));
    txtE_->setFocus();
    return;
  }
  DocumentoEje nuevo;
  DialogoModificar dialogo(app_.avisos);
  const ResultadoAplicar r = Aplicar(d, nuevo, dialogo);
  // Only reaching the results step counts as success; any other step leaves the window open with
  // its contents for correction.
  if (r.paso != PasoAsistente::Resultados) {
    // El eje no cambia: se dice por qué y se elige la celda.
    for (const std::string& m : r.rechazo) app_.avisos.Cuidado(Q(m));
    // The refused question goes after the rejection text. Since the earliest word decides the
    // column, the question matters only when the first rejection names no column.
    ElegirCelda(r.lista, r.indice,
                (r.rechazo.empty() ? std::string() : r.rechazo.front()) + "\n" + dialogo.negada);
    return;
  }
  // El material es el de los campos; los bloques del proyecto abierto siguen con él.
  const DocumentoEje& actual = app_.documento;
  // Keeps one mass per element of the new document: surplus masses are cut and missing ones become
  // 0.
  material.masas.resize(nuevo.datos.elementos.size(), 0.0);
  nuevo.material = material;
  nuevo.materialLeido = actual.materialLeido;
  nuevo.textoExacto = actual.textoExacto;
  nuevo.TomarFatiga(actual);
  // Los rodamientos siguen a sus apoyos, también si éstos cambian de fila; los de un apoyo
  // eliminado se van.
  nuevo.rodamientos = actual.rodamientos;
  // Rebuilds the bearings from the row origins. If support 0 of three is removed, the row with
  // origin 1 is now row 0, so its bearings are copied with apoyo = 0, while those of the old
  // support 0 match no row and are not copied.
  std::vector<Rodamiento> seguidos;
  for (int f = 0; f < tblApoyos_->rowCount(); ++f) {
    const QVariant origen = tblApoyos_->item(f, 0)->data(Qt::UserRole);
    // A support added in this window has no origin and starts without bearings.
    if (!origen.isValid()) continue;
    for (const Rodamiento& b : actual.rodamientos.rodamientos)
      if (b.apoyo == origen.toInt()) {
        seguidos.push_back(b);
        seguidos.back().apoyo = f;
      }
  }
  // Replaces only the list; the rest of the bearing data stays as copied from the open document.
  nuevo.rodamientos.rodamientos = std::move(seguidos);
  hide();
  // actual refers to the document being replaced, so everything taken from it must already be in
  // nuevo by now.
  app_.SustituirDocumento(std::move(nuevo));
}

}  // namespace ejes
