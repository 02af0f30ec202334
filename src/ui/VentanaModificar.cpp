#include "ui/VentanaModificar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "numeros/Numeros.h"
#include "proyecto/Aplicar.h"
#include "proyecto/EscrituraProyecto.h"
#include "ui/Aplicacion.h"
#include "ui/Controles.h"

namespace ejes {

namespace {

// Columnas de cada tabla: su título y las palabras con que la nombran los mensajes de su
// editor (para elegir la celda de un rechazo).
struct Columna {
  const char* titulo;
  std::vector<const char*> palabras;
};

const std::vector<Columna> COL_TRAMO = {{"Ø (mm)", {"diámetro"}}, {"Longitud (mm)", {"longitud"}}};
const std::vector<Columna> COL_RADIO = {{"Radio (mm)", {"radio"}}};
const std::vector<Columna> COL_CHAVETERO = {{"X (mm)", {"comienza", "situado"}},
                                            {"L (mm)", {"longitud", "acaba", "termina", "llega"}},
                                            {"B (mm)", {"anchura"}},
                                            {"T (mm)", {"profundidad"}},
                                            {"R1 (mm)", {"R1"}}};
const std::vector<Columna> COL_APOYO = {{"Distancia (mm)", {"distancia", "posición", "fuera"}},
                                        {"Tipo", {"móvil o fijo", "fijo"}}};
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
  t->setObjectName(QString::fromLatin1(nombre));
  QStringList titulos;
  for (const Columna& c : columnas) titulos << QString::fromUtf8(c.titulo);
  t->setHorizontalHeaderLabels(titulos);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
  return t;
}

QGroupBox* Marco(QWidget* padre, const QString& titulo, QWidget* contenido) {
  auto* m = new QGroupBox(titulo, padre);
  auto* l = new QVBoxLayout(m);
  l->addWidget(contenido);
  return m;
}

// Número de la descripción como se vuelve a leer; vacío si no se dio.
QString Texto(const Campo& c) { return c.dado ? Q(Formato15(c.valor)) : QString(); }

Campo Leer(const QString& texto) {
  const std::optional<double> v = LeerCampo(texto.trimmed().toStdString());
  return v ? Campo{true, *v} : Campo{};
}

Campo Celda(const QTableWidget* t, int fila, int columna) {
  const QTableWidgetItem* i = t->item(fila, columna);
  return i ? Leer(i->text()) : Campo{};
}

void PonerFila(QTableWidget* t, int fila, const std::vector<QString>& textos) {
  for (size_t c = 0; c < textos.size(); ++c)
    t->setItem(fila, static_cast<int>(c), new QTableWidgetItem(textos[c]));
}

QComboBox* Lista(QTableWidget* t, int fila, int columna, const QStringList& valores, int elegido) {
  auto* c = new QComboBox;
  c->addItems(valores);
  c->setCurrentIndex(elegido);
  t->setCellWidget(fila, columna, c);
  return c;
}

int Elegido(const QTableWidget* t, int fila, int columna) {
  const auto* c = qobject_cast<const QComboBox*>(t->cellWidget(fila, columna));
  return c ? c->currentIndex() : 0;
}

std::vector<TramoEntrada> LeerTramos(const QTableWidget* t) {
  std::vector<TramoEntrada> v;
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
  explicit DialogoModificar(Avisos& avisos) : avisos_(avisos) {}
  using Dialogo::Avisar;
  using Dialogo::Preguntar;
  void Avisar(const std::string&, const std::string&, IconoDialogo) override {}
  bool Preguntar(const std::string& texto, const std::string& titulo,
                 IconoDialogo icono) override {
    return DialogoAvisos(avisos_).Preguntar(texto, titulo, icono);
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
  tblElementos_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tblElementos_->horizontalHeader()->setStretchLastSection(true);
  rejilla->addWidget(Marco(this, QStringLiteral("Secciones exteriores"), tblSecciones_), 0, 0);
  rejilla->addWidget(Marco(this, QStringLiteral("Secciones interiores"), tblHuecos_), 0, 1);
  rejilla->addWidget(Marco(this, QStringLiteral("Radios exteriores"), tblRadiosExt_), 0, 2);
  rejilla->addWidget(Marco(this, QStringLiteral("Radios interiores"), tblRadiosInt_), 0, 3);
  rejilla->addWidget(Marco(this, QStringLiteral("Chaveteros"), tblChaveteros_), 1, 0, 1, 2);
  rejilla->addWidget(Marco(this, QStringLiteral("Apoyos"), tblApoyos_), 1, 2, 1, 2);
  rejilla->addWidget(Marco(this, QStringLiteral("Elementos de transmisión"), tblElementos_), 2, 0,
                     1, 4);

  // Potencia y velocidad del eje y material del modelo exacto.
  auto* datos = new QWidget(this);
  auto* fila = new QHBoxLayout(datos);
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
  connect(cancelar, &QPushButton::clicked, this, &QWidget::hide);

  auto* deshacer = new QShortcut(QKeySequence::Undo, this);
  deshacer->setObjectName(QStringLiteral("atajoDeshacer"));
  connect(deshacer, &QShortcut::activated, this, [this] { app_.Deshacer(); });
  for (const QKeySequence& s :
       {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
    auto* rehacer = new QShortcut(s, this);
    rehacer->setObjectName(QStringLiteral("atajoRehacer"));
    connect(rehacer, &QShortcut::activated, this, [this] { app_.Rehacer(); });
  }
  resize(1180, 720);
}

void VentanaModificar::Cargar() {
  // La descripción es la que se guardaría: lo enviado en cada editor.
  EntradaEje d;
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
  for (size_t f = 0; f < d.apoyos.size(); ++f) {
    const int i = static_cast<int>(f);
    PonerFila(tblApoyos_, i, {Texto(d.apoyos[f].distancia)});
    Lista(tblApoyos_, i, 1, {QStringLiteral("fijo"), QStringLiteral("móvil")},
          d.apoyos[f].tipo == TipoApoyoEntrada::Movil ? 1 : 0);
  }
  const MaterialExacto& m = app_.documento.material;
  tblElementos_->setRowCount(static_cast<int>(d.elementos.size()));
  for (size_t f = 0; f < d.elementos.size(); ++f) {
    const ElementoEntrada& e = d.elementos[f];
    const int i = static_cast<int>(f);
    const double masa = f < m.masas.size() ? m.masas[f] : 0.0;
    PonerFila(tblElementos_, i,
              {QString(), Texto(e.distancia), Texto(e.radio), Texto(e.dientes), Texto(e.alfa),
               Texto(e.theta), Texto(e.beta), QString(), QString(), Q(Formato15(masa))});
    Lista(tblElementos_, i, E_TIPO, {QStringLiteral("engranaje"), QStringLiteral("polea")},
          e.polea ? 1 : 0);
    Lista(tblElementos_, i, E_PAPEL, {QStringLiteral("conductor"), QStringLiteral("conducido")},
          e.conductor ? 0 : 1);
    Lista(tblElementos_, i, E_HELICE, {QStringLiteral("derecha"), QStringLiteral("izquierda")},
          e.derecha ? 0 : 1);
  }
  txtPotencia_->setText(Texto(d.potencia));
  txtRevoluciones_->setText(Texto(d.revoluciones));
  txtE_->setText(Q(Formato15(m.E)));
  txtDensidad_->setText(Q(Formato15(m.densidad)));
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
  d.potencia = ejes::Leer(txtPotencia_->text());
  d.revoluciones = ejes::Leer(txtRevoluciones_->text());
  return d;
}

MaterialExacto VentanaModificar::LeerMaterial() const {
  // Lo que no está en las tablas (el modelo del cortante) sigue como estaba.
  MaterialExacto m = app_.documento.material;
  m.masas.clear();
  m.E = ejes::Leer(txtE_->text()).valor;
  m.densidad = ejes::Leer(txtDensidad_->text()).valor;
  for (int f = 0; f < tblElementos_->rowCount(); ++f)
    m.masas.push_back(Celda(tblElementos_, f, E_MASA).valor);
  return m;
}

void VentanaModificar::ElegirCelda(const std::string& lista, int indice,
                                   const std::string& mensaje) {
  struct Destino {
    const char* lista;
    QTableWidget* tabla;
    const std::vector<Columna>* columnas;
  } destinos[] = {{"seccionesExt", tblSecciones_, &COL_TRAMO},
                  {"seccionesInt", tblHuecos_, &COL_TRAMO},
                  {"radiosExt", tblRadiosExt_, &COL_RADIO},
                  {"chaveteros", tblChaveteros_, &COL_CHAVETERO},
                  {"apoyos", tblApoyos_, &COL_APOYO},
                  {"elementos", tblElementos_, &COL_ELEMENTO}};
  for (const Destino& d : destinos) {
    if (lista != d.lista) continue;
    const int fila = indice >= 0 ? indice : d.tabla->rowCount() - 1;
    int columna = 0;
    for (size_t c = 0; c < d.columnas->size(); ++c)
      for (const char* p : (*d.columnas)[c].palabras)
        if (mensaje.find(p) != std::string::npos && columna == 0) columna = static_cast<int>(c);
    if (fila < 0 || fila >= d.tabla->rowCount()) return;
    d.tabla->setFocus();
    d.tabla->setCurrentCell(fila, columna);
    return;
  }
}

void VentanaModificar::Aceptar() {
  const EntradaEje d = Leer();
  MaterialExacto material = LeerMaterial();
  if (const std::string error = ComprobarMaterialExacto(material); !error.empty()) {
    app_.avisos.Cuidado(Q(error));
    txtE_->setFocus();
    return;
  }
  DocumentoEje nuevo;
  DialogoModificar dialogo(app_.avisos);
  const ResultadoAplicar r = Aplicar(d, nuevo, dialogo);
  if (r.paso != PasoAsistente::Resultados) {
    // El eje no cambia: se dice por qué y se elige la celda.
    for (const std::string& m : r.rechazo) app_.avisos.Cuidado(Q(m));
    ElegirCelda(r.lista, r.indice, r.rechazo.empty() ? std::string() : r.rechazo.front());
    return;
  }
  // El material es el de los campos; los bloques del proyecto abierto siguen con él.
  const DocumentoEje& actual = app_.documento;
  material.masas.resize(nuevo.datos.elementos.size(), 0.0);
  nuevo.material = material;
  nuevo.materialLeido = actual.materialLeido;
  nuevo.textoExacto = actual.textoExacto;
  nuevo.TomarFatiga(actual);
  // Los rodamientos siguen en sus apoyos (los de un apoyo que ya no está se van).
  nuevo.rodamientos = actual.rodamientos;
  std::erase_if(nuevo.rodamientos.rodamientos, [&nuevo](const Rodamiento& b) {
    return b.apoyo >= Cantidad(nuevo.datos.apoyos);
  });
  hide();
  app_.SustituirDocumento(std::move(nuevo));
}

}  // namespace ejes
