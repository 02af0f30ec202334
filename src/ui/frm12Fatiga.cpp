#include "ui/frm12Fatiga.h"

#include <QPixmap>
#include <QSignalBlocker>
#include <cmath>

#include "analysis/Calculo.h"
#include "analysis/ResultadosEstaticos.h"
#include "data/LecturaFatiga.h"
#include "fatigue/CalculoFatiga.h"
#include "fatigue/CurvaSN.h"
#include "fatigue/Entallas.h"
#include "fatigue/PropiedadesMaterial.h"
#include "numeros/Numeros.h"
#include "output/informe/Informe.h"
#include "proyecto/BloqueFatiga.h"
#include "ui/Aplicacion.h"
#include "ui/Controles.h"
#include "ui/InformePantalla.h"

namespace ejes {

namespace {

using M = CampoMaterial;

// Dos columnas en cada marco, en el orden de la tabla de propiedades: los valores de tensión
// y la curva S-N a la izquierda, la curva cíclica y la de deformación-vida a la derecha.
constexpr int FILAS_COLUMNA = 7;

size_t I(CampoMaterial c) { return static_cast<size_t>(c); }

QString Texto(const QLineEdit* c) { return c->text(); }

}  // namespace

frm12Fatiga::frm12Fatiga(Aplicacion& a)
    : Pantalla(a, IdPantalla::Fatiga, "frm12Fatiga", QStringLiteral("Fatiga")) {
  CrearControles();
  Abrir();
}


void frm12Fatiga::CrearCamposMaterial(QWidget* marco,
                                      std::array<CampoNumerico*, CAMPOS_MATERIAL>& campos,
                                      const QString& prefijo) {
  int fila = 0;
  for (const PropiedadMaterial& c : PropiedadesMaterial()) {
    const int columna = fila < FILAS_COLUMNA ? 0 : 1;
    const int arriba = 780 + 420 * (fila % FILAS_COLUMNA);
    // Etiquetas largas a la izquierda, símbolos a la derecha.
    const int izquierda = columna == 0 ? 120 : 3480;
    const int ancho = columna == 0 ? 1620 : 600;
    const QString sufijo = QString::fromUtf8(c.nombre);
    QLabel* etiqueta = EtiquetaNegra(marco, "lbl" + prefijo + sufijo, QString::fromUtf8(c.etiqueta));
    etiqueta->setTextFormat(Qt::RichText);
    if (*c.ayuda) etiqueta->setToolTip(QString::fromUtf8(c.ayuda));
    Colocar(etiqueta, izquierda, arriba + 30, ancho, 315);
    auto* campo = new CampoNumerico(marco, "txt" + prefijo + sufijo, c.regla);
    campo->setAlignment(Qt::AlignRight);
    Colocar(campo, izquierda + ancho + 60, arriba, 960, 375);
    if (*c.unidad)
      Colocar(EtiquetaNegra(marco, QString::fromUtf8(c.unidad)), izquierda + ancho + 1080, arriba + 30, 480, 315);
    campos[I(c.campo)] = campo;
    ++fila;
  }
}

void frm12Fatiga::CrearControles() {
  // Datos del cálculo.
  QGroupBox* fraFatiga = CrearMarco(this, "fraFatiga", QStringLiteral("Datos necesarios"));
  Colocar(fraFatiga, 120, 120, 6600, 7080);

  QGroupBox* fraSeccion = CrearMarco(fraFatiga, "fraSeccion", QStringLiteral(" Sección a estudiar "));
  Colocar(fraSeccion, 120, 300, 3600, 780);
  Colocar(EtiquetaNegra(fraSeccion, QStringLiteral("Distancia")), 120, 360, 1080, 315);
  txtDistancia_ = new CampoNumerico(fraSeccion, "txtDistancia");
  txtDistancia_->setAlignment(Qt::AlignRight);
  Colocar(txtDistancia_, 1260, 330, 1440, 375);
  Colocar(EtiquetaNegra(fraSeccion, QStringLiteral("mm")), 2760, 360, 480, 315);

  auto* cmdCalcular = Boton(fraFatiga, "cmdCalcular", QStringLiteral("Calcular"));
  Colocar(cmdCalcular, 4440, 450, 1560, 495);

  QGroupBox* fraCondiciones =
      CrearMarco(fraFatiga, "fraCondiciones", QStringLiteral(" Condiciones de trabajo "));
  Colocar(fraCondiciones, 120, 1200, 6360, 1620);
  Colocar(EtiquetaNegra(fraCondiciones, QStringLiteral("Acabado superficial")), 120, 360, 1800, 315);
  cboAcabado_ = ListaFija(fraCondiciones, "cboAcabado");
  Colocar(cboAcabado_, 1980, 330, 4200, 375);
  Colocar(EtiquetaNegra(fraCondiciones, QStringLiteral("Temperatura")), 120, 780, 1200, 315);
  txtTemperatura_ = new CampoNumerico(fraCondiciones, "txtTemperatura", ClaseCampo::DecimalConMenos);
  Colocar(txtTemperatura_, 1380, 750, 900, 375);
  Colocar(EtiquetaNegra(fraCondiciones, QStringLiteral("ºC")), 2340, 780, 360, 315);
  Colocar(EtiquetaNegra(fraCondiciones, QStringLiteral("Probabilidad")), 3240, 780, 1320, 315);
  txtProbabilidad_ = new CampoNumerico(fraCondiciones, "txtProbabilidad");
  Colocar(txtProbabilidad_, 4620, 750, 900, 375);
  Colocar(EtiquetaNegra(fraCondiciones, QStringLiteral("%")), 5580, 780, 360, 315);
  Colocar(EtiquetaNegra(fraCondiciones, QStringLiteral("Factor de efectos diversos")), 120, 1200, 2640, 315);
  txtEfectosDiversos_ = new CampoNumerico(fraCondiciones, "txtEfectosDiversos");
  Colocar(txtEfectosDiversos_, 2820, 1170, 900, 375);
  for (CampoNumerico* c : {txtTemperatura_, txtProbabilidad_, txtEfectosDiversos_})
    c->setAlignment(Qt::AlignRight);

  QGroupBox* fraMaterial = CrearMarco(fraFatiga, "fraMaterial", QStringLiteral(" Material "));
  Colocar(fraMaterial, 120, 2940, 6360, 3960);
  // Las mismas etiquetas que en la biblioteca, también la del nombre.
  Colocar(EtiquetaNegra(fraMaterial, "lblNombre", QStringLiteral("Nombre")), 120, 360, 840, 315);
  cboNombre_ = ListaFija(fraMaterial, "cboNombre");
  Colocar(cboNombre_, 1020, 330, 5220, 375);
  CrearCamposMaterial(fraMaterial, material_, QString());

  // Biblioteca.
  QGroupBox* fraAnadir =
      CrearMarco(this, QStringLiteral("fraAñadir"), QStringLiteral(" Añadir nuevo material a la biblioteca "));
  Colocar(fraAnadir, 6840, 120, 6480, 5280);
  Colocar(EtiquetaNegra(fraAnadir, QStringLiteral("Nombre")), 120, 360, 840, 315);
  biblioteca_[I(M::Nombre)] = new CampoNumerico(fraAnadir, QStringLiteral("txtAñadirNombre"),
                                                ClaseCampo::Libre, false);
  Colocar(biblioteca_[I(M::Nombre)], 1020, 330, 5220, 375);
  CrearCamposMaterial(fraAnadir, biblioteca_, QStringLiteral("Añadir"));
  auto* cmdAnadir = Boton(fraAnadir, QStringLiteral("cmdAñadir"), QStringLiteral("Añadir"));
  Colocar(cmdAnadir, 4800, 3780, 1440, 420);

  QGroupBox* fraModificar = CrearMarco(fraAnadir, "fraModificar",
                                       QStringLiteral(" Modificar/Eliminar  material de la biblioteca "));
  Colocar(fraModificar, 120, 4260, 6240, 900);
  cboModificarMaterial_ = ListaFija(fraModificar, "cboModificarMaterial");
  Colocar(cboModificarMaterial_, 120, 360, 3600, 375);
  auto* cmdModificar = Boton(fraModificar, "cmdModificar", QStringLiteral("Modificar"));
  Colocar(cmdModificar, 3840, 330, 1140, 420);
  auto* cmdEliminar = Boton(fraModificar, "cmdEliminar", QStringLiteral("Eliminar"));
  Colocar(cmdEliminar, 5040, 330, 1080, 420);

  auto* picture1 = new QLabel(this);
  picture1->setObjectName("Picture1");
  picture1->setFrameShape(QFrame::Box);
  picture1->setAlignment(Qt::AlignCenter);
  Colocar(picture1, 6840, 5520, 3480, 2160);
  QPixmap foto(app.carpetaPrograma + "/Imagenes/FracturasFatiga.jpg");
  if (!foto.isNull()) picture1->setPixmap(foto.scaled(picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

  auto* cmdRatios = Boton(this, "cmdRatios", QStringLiteral("Ratios/Ciclos"));
  Colocar(cmdRatios, 10560, 5640, 1320, 495);
  auto* cmdInforme = Boton(this, "cmdInforme", QStringLiteral("Informe PDF"));
  Colocar(cmdInforme, 12000, 5640, 1320, 495);
  auto* cmdRecorrer = Boton(this, "cmdRecorrer", QStringLiteral("Recorrer eje"));
  Colocar(cmdRecorrer, 10560, 6360, 1320, 495);
  auto* cmdDimensionar = Boton(this, "cmdDimensionar", QStringLiteral("Dimensionar"));
  Colocar(cmdDimensionar, 12000, 6360, 1320, 495);
  auto* cmdAtras = Boton(this, "cmdAtras", QStringLiteral("Atrás"));
  Colocar(cmdAtras, 10560, 7080, 1320, 495);
  auto* cmdSalir = Boton(this, "cmdSalir", QStringLiteral("Salir"));
  Colocar(cmdSalir, 12000, 7080, 1320, 495);

  connect(cboNombre_, &QComboBox::activated, this, [this] { SeleccionNombre(); });
  connect(cboModificarMaterial_, &QComboBox::activated, this, [this] { SeleccionModificar(); });
  CampoNumerico* rotura = material_[I(M::Rotura)];
  CampoNumerico* roturaBib = biblioteca_[I(M::Rotura)];
  connect(rotura, &CampoNumerico::focoPerdido, this,
          [this, rotura] { ProponerA(rotura, cboNombre_, material_[I(M::A)]); });
  connect(roturaBib, &CampoNumerico::focoPerdido, this,
          [this, roturaBib] { ProponerA(roturaBib, cboModificarMaterial_, biblioteca_[I(M::A)]); });
  connect(cmdAnadir, &QPushButton::clicked, this, &frm12Fatiga::Anadir);
  connect(cmdModificar, &QPushButton::clicked, this, &frm12Fatiga::Modificar);
  connect(cmdEliminar, &QPushButton::clicked, this, &frm12Fatiga::Eliminar);
  connect(cmdCalcular, &QPushButton::clicked, this, &frm12Fatiga::Calcular);
  connect(cmdRatios, &QPushButton::clicked, this, [this] { app.Mostrar(IdPantalla::Ratios); });
  connect(cmdRecorrer, &QPushButton::clicked, this, &frm12Fatiga::Recorrer);
  connect(cmdDimensionar, &QPushButton::clicked, this, &frm12Fatiga::Dimensionar);
  connect(cmdInforme, &QPushButton::clicked, this, &frm12Fatiga::Informe);
  connect(cmdAtras, &QPushButton::clicked, this, &frm12Fatiga::Atras);
  // Como la cruz de la ventana: pregunta antes de terminar.
  connect(cmdSalir, &QPushButton::clicked, this, [this] { close(); });
}

void frm12Fatiga::Abrir() {
  ignorarNombre_ = ignorarModificar_ = true;
  modificacionPermitida_ = false;

  // Las tablas de factores y la biblioteca se leen una vez; las de la base de datos o, si
  // no, las tablas incluidas.
  FuentesFatiga fuentes;
  std::string error;
  CargarFuentesFatiga(app.BaseReferencia(), fuentes, error);
  tablas_ = std::move(fuentes.tablas);
  hayBiblioteca_ = !fuentes.incluidas;
  if (hayBiblioteca_) {
    materiales_ = fuentes.materiales;
  } else {
    errorBase_ = fuentes.motivo;
    // Sin base de datos: los acabados del programa y los valores del material a mano.
    avisos.Cuidado(QStringLiteral("No se puede abrir la biblioteca de materiales. ") + Q(errorBase_) +
                   QStringLiteral(" Escriba los valores del material a mano."));
  }
  {
    QSignalBlocker b(cboAcabado_);
    for (const FilaAcabado& f : tablas_.acabados) cboAcabado_->addItem(Q(f.nombre));
    cboAcabado_->setCurrentIndex(0);
  }
  materialesBloque_ = std::move(fuentes.materiales);
  LlenarListas();
  // Las dos primeras selecciones se las tragan los indicadores: los campos siguen vacíos.
  ElegirNombre(0);
  ElegirModificar(0);
  PonerCampos(EntradaInicial());
  CargarDocumento();
}

EntradaFatiga frm12Fatiga::EntradaInicial() const {
  EntradaFatiga e;
  e[CampoFatiga::Temperatura] = 20;
  e[CampoFatiga::Probabilidad] = 90;
  e[CampoFatiga::EfectosDiversos] = 1;
  if (cboAcabado_->count() > 0) e.acabado = cboAcabado_->itemText(0).toStdString();
  return e;
}

void frm12Fatiga::PonerCampos(const EntradaFatiga& e) {
  for (int i = 0; i < CAMPOS_FATIGA; ++i) {
    const auto c = static_cast<CampoFatiga>(i);
    auto* campo = static_cast<CampoNumerico*>(CampoDe(c));
    // La forma más corta que se vuelve a leer como el mismo número.
    if (e[c])
      campo->setText(Q(FormatoDecimal(*e[c])));
    else
      campo->clear();
  }
  {
    QSignalBlocker b(cboAcabado_);
    const int i = cboAcabado_->findText(Q(e.acabado));
    cboAcabado_->setCurrentIndex(i >= 0 ? i : 0);
  }
  SituarSinLlenar(cboNombre_, e.material.empty() ? 0 : cboNombre_->findText(Q(e.material)));
}

void frm12Fatiga::CargarDocumento() {
  hayCalculo_ = false;
  if (documento.entradaFatiga) {
    const EntradaFatiga e = *documento.entradaFatiga;
    PonerCampos(e);
    const CalculoFatiga c = CalcularCon(e);
    if (Aceptado(c)) Guardar(e, c);
  } else if (!documento.textoFatiga.empty()) {
    TomarBloque();
  }
  // El último recorrido, con este eje.
  if (documento.recorrido.aceptado) {
    ResultadosEstaticos estaticos;
    CalcularEstatico(datos, estaticos);
    documento.recorrido = RecorrerEje(documento.entradaRecorrido, datos, estaticos, tablas_);
  }
}

void frm12Fatiga::TomarBloque() {
  EntradaFatiga e;
  bool recorrido = false;
  const std::string error = LeerBloqueFatiga(documento.textoFatiga, materialesBloque_, tablas_, e, recorrido);
  if (!error.empty()) {
    // El bloque se queda como se leyó: se guarda igual.
    avisos.Cuidado(QStringLiteral("No se pueden leer los datos de fatiga del proyecto: ") + Q(error) +
                   QLatin1Char('.'));
    return;
  }
  PonerCampos(e);
  const CalculoFatiga c = CalcularCon(e);
  if (!Aceptado(c)) return;
  documento.recorridoFatiga = recorrido;
  Guardar(e, c);
}

void frm12Fatiga::LlenarListas() {
  QSignalBlocker a(cboNombre_), b(cboModificarMaterial_);
  cboNombre_->clear();
  cboModificarMaterial_->clear();
  for (const Material& m : materiales_) {
    cboNombre_->addItem(Q(m.nombre));
    cboModificarMaterial_->addItem(Q(m.nombre));
  }
}

void frm12Fatiga::ElegirNombre(int i) {
  {
    QSignalBlocker b(cboNombre_);
    cboNombre_->setCurrentIndex(i < cboNombre_->count() ? i : -1);
  }
  SeleccionNombre();
}

void frm12Fatiga::ElegirModificar(int i) {
  {
    QSignalBlocker b(cboModificarMaterial_);
    cboModificarMaterial_->setCurrentIndex(i < cboModificarMaterial_->count() ? i : -1);
  }
  SeleccionModificar();
}

bool frm12Fatiga::MaterialElegido(const QComboBox* lista, bool& ignorar, TextosMaterial& t) {
  const Material* m = BuscarMaterial(materiales_, lista->currentText().toStdString());
  if (ignorar) {
    ignorar = false;
    return false;
  }
  t = m && m->tensionRotura != 0 ? TextosDeMaterial(*m) : TextosMaterial{};
  return true;
}

void frm12Fatiga::SeleccionNombre() {
  TextosMaterial t;
  if (!MaterialElegido(cboNombre_, ignorarNombre_, t)) return;
  for (int i = 1; i < CAMPOS_MATERIAL; ++i) {
    // Con punto decimal, para que se lea igual sea cual sea el formato del sistema.
    QString s = Q(t[static_cast<size_t>(i)]);
    s.replace(',', '.');
    material_[static_cast<size_t>(i)]->setText(s);
  }
}

void frm12Fatiga::SeleccionModificar() {
  TextosMaterial t;
  if (!MaterialElegido(cboModificarMaterial_, ignorarModificar_, t)) return;
  for (int i = 0; i < CAMPOS_MATERIAL; ++i) biblioteca_[static_cast<size_t>(i)]->setText(Q(t[static_cast<size_t>(i)]));
}

void frm12Fatiga::ProponerA(CampoNumerico* rotura, QComboBox* lista, CampoNumerico* a) {
  if (lista->currentIndex() > 0) return;  // un material de la biblioteca en uso
  if (const auto propuesta = ProponerConstanteNeuber(rotura->Valor()))
    a->setText(Q(Formato15(*propuesta)));
}

TextosMaterial frm12Fatiga::TextosBiblioteca() const {
  TextosMaterial t;
  for (int i = 0; i < CAMPOS_MATERIAL; ++i)
    t[static_cast<size_t>(i)] = Texto(biblioteca_[static_cast<size_t>(i)]).toStdString();
  return t;
}

void frm12Fatiga::VaciarBiblioteca() {
  for (CampoNumerico* c : biblioteca_) c->clear();
}

bool frm12Fatiga::BibliotecaDisponible() {
  if (hayBiblioteca_) return true;
  avisos.Cuidado(QStringLiteral("La biblioteca de materiales no está disponible. ") + Q(errorBase_));
  return false;
}

void frm12Fatiga::FalloEscritura(const std::string& error) {
  avisos.Cuidado(QStringLiteral("No se ha podido guardar el cambio en la biblioteca de materiales. ") +
                 Q(error));
}

bool frm12Fatiga::Releer() {
  std::string error;
  if (LeerMateriales(baseDatos, materiales_, error)) return true;
  FalloEscritura(error);
  return false;
}

void frm12Fatiga::Anadir() {
  const TextosMaterial t = TextosBiblioteca();
  const FalloMaterial f = ComprobarAnadir(t);
  if (f.Hay()) {
    avisos.Cuidado(Q(f.mensaje));
    biblioteca_[I(f.campo)]->setFocus();
    return;
  }
  if (!BibliotecaDisponible()) return;
  const std::string& nombre = t[I(M::Nombre)];
  if (BuscarMaterial(materiales_, nombre)) {
    avisos.Cuidado(Q(MSG_NOMBRE_REPETIDO));
    return;
  }
  const Material nuevo = MaterialDeTextos(t);
  const int iguales = MaterialesConMismosValores(materiales_, nuevo);
  for (int i = 0; i < iguales; ++i)
    avisos.Aviso(Q(MSG_MISMAS_CARACTERISTICAS), TITULO_ATENCION, Icono::Advertencia);
  if (iguales > 0) return;
  std::string error;
  if (!AnadirMaterial(baseDatos, nuevo, error)) {
    FalloEscritura(error);
    return;
  }
  if (!Releer()) return;
  {
    QSignalBlocker a(cboNombre_), b(cboModificarMaterial_);
    cboModificarMaterial_->addItem(Q(nombre));
    cboNombre_->addItem(Q(nombre));
  }
  VaciarBiblioteca();
  ElegirModificar(0);
}

void frm12Fatiga::Modificar() {
  if (cboModificarMaterial_->currentIndex() <= 0) {
    avisos.Cuidado(Q(MSG_ESCOGER_MODIFICAR));
    cboModificarMaterial_->setFocus();
    return;
  }
  const TextosMaterial t = TextosBiblioteca();
  const FalloMaterial f = ComprobarModificar(t);
  if (f.Hay()) {
    avisos.Cuidado(Q(f.mensaje));
    biblioteca_[I(f.campo)]->setFocus();
    return;
  }
  if (!BibliotecaDisponible()) return;
  const std::string anterior = cboModificarMaterial_->currentText().toStdString();
  const std::string& nombre = t[I(M::Nombre)];
  const Material cambiado = MaterialDeTextos(t);
  const Material* guardado = BuscarMaterial(materiales_, anterior);
  modificacionPermitida_ = !guardado || !SinCambiosModificables(*guardado, cambiado);
  if (!modificacionPermitida_) {
    avisos.Cuidado(Q(MSG_SIN_CAMBIOS));
    return;
  }
  // Un nombre nuevo que ya tiene otro material dejaría a uno de los dos sin poder elegirse.
  if (nombre != anterior && BuscarMaterial(materiales_, nombre)) {
    avisos.Cuidado(Q(MSG_NOMBRE_REPETIDO));
    return;
  }
  if (!avisos.Preguntar(Q(PREGUNTA_MODIFICAR))) {
    VaciarBiblioteca();
    ElegirModificar(0);
    return;
  }
  // El material de trabajo sigue elegido, con su nombre nuevo si es el modificado, y sus
  // campos quedan como estaban.
  QString trabajo = cboNombre_->currentText();
  if (trabajo == Q(anterior)) trabajo = Q(nombre);
  std::string error;
  if (!ModificarMaterial(baseDatos, anterior, cambiado, error)) {
    FalloEscritura(error);
    return;
  }
  if (!Releer()) return;
  LlenarListas();
  SituarSinLlenar(cboNombre_, cboNombre_->findText(trabajo));
  ElegirModificar(0);
  VaciarBiblioteca();
}

void frm12Fatiga::Eliminar() {
  if (cboModificarMaterial_->currentIndex() <= 0) {
    avisos.Cuidado(Q(MSG_ESCOGER_ELIMINAR));
    cboModificarMaterial_->setFocus();
    return;
  }
  const bool si = avisos.Preguntar(Q(PREGUNTA_ELIMINAR));
  ignorarNombre_ = ignorarModificar_ = true;
  if (!si) {
    VaciarBiblioteca();
    ElegirModificar(0);
    return;
  }
  if (!BibliotecaDisponible()) return;
  const QString borrado = cboModificarMaterial_->currentText();
  const QString trabajo = cboNombre_->currentText();
  std::string error;
  if (!EliminarMaterial(baseDatos, borrado.toStdString(), error)) {
    FalloEscritura(error);
    return;
  }
  if (!Releer()) return;
  LlenarListas();
  ignorarNombre_ = ignorarModificar_ = false;
  // Los valores del material borrado no se quedan en los campos; otro material de trabajo
  // sigue elegido con sus campos.
  if (trabajo == borrado) {
    SituarSinLlenar(cboNombre_, 0);
    for (size_t i = 1; i < material_.size(); ++i) material_[i]->clear();
  } else {
    SituarSinLlenar(cboNombre_, cboNombre_->findText(trabajo));
  }
  SituarSinLlenar(cboModificarMaterial_, 0);
  VaciarBiblioteca();
}

void frm12Fatiga::SituarSinLlenar(QComboBox* lista, int i) {
  QSignalBlocker b(lista);
  lista->setCurrentIndex(i >= 0 && i < lista->count() ? i : 0);
}

QWidget* frm12Fatiga::CampoDe(CampoFatiga c) const {
  using C = CampoFatiga;
  if (const PropiedadMaterial* p = Propiedad(c)) return material_[I(p->campo)];
  switch (c) {
    case C::Distancia: return txtDistancia_;
    case C::Temperatura: return txtTemperatura_;
    case C::Probabilidad: return txtProbabilidad_;
    case C::EfectosDiversos: return txtEfectosDiversos_;
    default: return cboAcabado_;
  }
}

EntradaFatiga frm12Fatiga::LeerEntrada() const {
  EntradaFatiga e;
  for (int i = 0; i < CAMPOS_FATIGA; ++i) {
    const auto c = static_cast<CampoFatiga>(i);
    const auto* campo = static_cast<const CampoNumerico*>(CampoDe(c));
    if (!campo->Vacio()) e[c] = campo->Valor();
  }
  e.acabado = cboAcabado_->currentText().toStdString();
  // La primera entrada de la lista es la del material que escribe el usuario.
  if (cboNombre_->currentIndex() > 0) e.material = cboNombre_->currentText().toStdString();
  return e;
}

bool frm12Fatiga::Aceptado(const CalculoFatiga& c) {
  if (c.aceptado) return true;
  avisos.Cuidado(Q(c.mensaje));
  CampoDe(c.campo)->setFocus();
  return false;
}

CalculoFatiga frm12Fatiga::CalcularCon(const EntradaFatiga& e) const {
  // Resultados estáticos propios, calculados del modelo, no los que deja un dibujo.
  ResultadosEstaticos estaticos;
  CalcularEstatico(datos, estaticos);
  return CalcularFatiga(e, datos, estaticos, tablas_);
}

void frm12Fatiga::Guardar(const EntradaFatiga& e, const CalculoFatiga& c) {
  documento.entradaFatiga = e;
  documento.textoFatiga.clear();
  documento.fatiga = c.resultado;
  // Con lo que calcula la curva S-N: el resultado es el mismo se abra o no su ventana.
  CalcularSN(documento.fatiga);
  documento.recomendadaEN = c.recomendadaEN;
  hayCalculo_ = true;
}

void frm12Fatiga::Calcular() {
  const EntradaFatiga e = LeerEntrada();
  const CalculoFatiga c = CalcularCon(e);
  if (!Aceptado(c)) return;
  Guardar(e, c);
  avisos.Nota(Q(c.Recomendacion()));
  // Las curvas abiertas son de la sección anterior: se abren de nuevo con ésta.
  for (IdPantalla id : {IdPantalla::ResultadosSN, IdPantalla::ResultadosEN}) app.Descartar(id);
  MostrarCurvas(true, true);
}

void frm12Fatiga::MostrarCurvas(bool sn, bool en) {
  // La recomendada se abre la última, para que quede delante.
  const IdPantalla delante = documento.recomendadaEN ? IdPantalla::ResultadosEN : IdPantalla::ResultadosSN;
  const IdPantalla detras = documento.recomendadaEN ? IdPantalla::ResultadosSN : IdPantalla::ResultadosEN;
  for (IdPantalla id : {detras, delante})
    if (id == IdPantalla::ResultadosSN ? sn : en) app.Mostrar(id);
}

void frm12Fatiga::DocumentoCambiado() {
  if (!documento.distanciaElegida) return;
  txtDistancia_->PonerValor(*documento.distanciaElegida);
  documento.distanciaElegida.reset();
}

void frm12Fatiga::DocumentoSustituido() {
  const bool sn = app.Buscar(IdPantalla::ResultadosSN), en = app.Buscar(IdPantalla::ResultadosEN);
  const bool recorrido = app.Buscar(IdPantalla::Recorrido);
  for (IdPantalla id : {IdPantalla::ResultadosSN, IdPantalla::ResultadosEN, IdPantalla::Recorrido})
    app.Descartar(id);
  if (!documento.entradaFatiga) PonerCampos(EntradaInicial());
  CargarDocumento();
  // Las que estaban abiertas, con el resultado del documento.
  if (hayCalculo_) MostrarCurvas(sn, en);
  if (documento.recorrido.aceptado && recorrido) app.Mostrar(IdPantalla::Recorrido);
}

void frm12Fatiga::Recorrer() {
  EntradaFatiga e = LeerEntrada();
  // La sección la pone el recorrido: la comprobación de los datos comunes se hace en x = 0.
  e[CampoFatiga::Distancia] = 0;
  const TablasFatiga& tablas = tablas_;
  ResultadosEstaticos estaticos;
  CalcularEstatico(datos, estaticos);
  if (!Aceptado(CalcularFatiga(e, datos, estaticos, tablas))) return;
  Recorrido r = RecorrerEje(e, datos, estaticos, tablas);
  if (!r.aceptado) {
    avisos.Cuidado(Q(r.mensaje));
    return;
  }
  documento.recorrido = std::move(r);
  documento.entradaRecorrido = e;
  // Una ventana ya abierta muestra el recorrido anterior: se abre de nuevo.
  app.Descartar(IdPantalla::Recorrido);
  app.Mostrar(IdPantalla::Recorrido);
}

void frm12Fatiga::Dimensionar() {
  EntradaFatiga e = LeerEntrada();
  e[CampoFatiga::Distancia] = 0;
  ResultadosEstaticos estaticos;
  CalcularEstatico(datos, estaticos);
  if (!Aceptado(CalcularFatiga(e, datos, estaticos, tablas_))) return;
  documento.entradaDimensionado = e;
  app.Descartar(IdPantalla::Dimensionado);
  app.Mostrar(IdPantalla::Dimensionado);
}

void frm12Fatiga::Informe() {
  GuardarInformePdf(app, this, datos, [this](ContenidoInforme& c) {
    if (hayCalculo_ && documento.entradaFatiga) {
      c.fatiga = documento.fatiga;
      c.entradaFatiga = *documento.entradaFatiga;
      c.recomendadaEN = documento.recomendadaEN;
    }
    if (documento.recorrido.aceptado) c.recorrido = documento.recorrido;
  });
}

void frm12Fatiga::Atras() {
  app.Retroceder(IdPantalla::Fatiga, IdPantalla::Resultados);
}

}  // namespace ejes
