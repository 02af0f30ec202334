// Proyectos de eje en el programa: abrir un fichero en el asistente, guardar lo enviado y
// seguir los cambios sin guardar en los títulos de las pantallas.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <string>
#include <utility>
#include <vector>

#include "output/EscrituraSegura.h"
#include "proyecto/Aplicar.h"
#include "proyecto/Descripcion.h"
#include "proyecto/EscrituraProyecto.h"
#include "ui/Aplicacion.h"
#include "ui/AtajosDeshacer.h"
#include "ui/Controles.h"
#include "ui/Salida.h"
#include "ui/frm11Resultados.h"
#include "ui/VentanaModificar.h"

namespace ejes {

namespace {

const QString FILTRO_PROYECTO = QStringLiteral("Proyecto de eje (*.json)");

// Pantallas cuyo título lleva el nombre del proyecto.
constexpr IdPantalla CON_TITULO[] = {IdPantalla::Inicio,     IdPantalla::Medidas,
                                     IdPantalla::Redondeos,  IdPantalla::Chaveteros,
                                     IdPantalla::Apoyos,     IdPantalla::Cargas,
                                     IdPantalla::Resultados, IdPantalla::Fatiga};

// Pantallas del asistente en las que se guarda.
bool Guarda(IdPantalla id) {
  switch (id) {
    case IdPantalla::Medidas:
    case IdPantalla::Redondeos:
    case IdPantalla::Chaveteros:
    case IdPantalla::Apoyos:
    case IdPantalla::Cargas:
    case IdPantalla::Resultados:
      return true;
    default:
      return false;
  }
}

// Un paso que se detiene sin nada que comprobar (un proyecto guardado a medias): la
// pantalla se muestra sin aviso.
bool SinDatos(PasoAsistente paso, const EntradaEje& e) {
  switch (paso) {
    case PasoAsistente::Secciones: return e.seccionesExt.empty();
    case PasoAsistente::Redondeos: return e.radiosExt.empty() && e.radiosInt.empty();
    case PasoAsistente::Apoyos: return e.apoyos.empty();
    case PasoAsistente::Elementos: return e.elementos.empty();
    default: return false;
  }
}

}  // namespace

std::string Aplicacion::TextoActual() const { return EscribirProyecto(documento); }

bool Aplicacion::HayCambiosSinGuardar() const { return TextoActual() != textoGuardado_; }

void Aplicacion::ActualizarTitulos() {
  if (terminando_) return;
  RegistrarCambio();
  const bool cambios = HayCambiosSinGuardar();
  QString sufijo;
  if (!rutaProyecto_.isEmpty() || cambios)
    sufijo = QStringLiteral(" — ") +
             (rutaProyecto_.isEmpty() ? QStringLiteral("Sin título")
                                      : QFileInfo(rutaProyecto_).fileName()) +
             (cambios ? QStringLiteral("*") : QString());
  for (IdPantalla id : CON_TITULO)
    if (Pantalla* p = Buscar(id)) p->setWindowTitle(p->TituloPropio() + sufijo);
}

void Aplicacion::PrepararPantalla(Pantalla& p) {
  if (Guarda(p.Id())) {
    // Arriba a la izquierda, sobre el dibujo, donde ninguna pantalla tiene controles.
    auto* guardar = Boton(&p, QStringLiteral("cmdGuardarProyecto"),
                          QStringLiteral("Guardar proyecto"));
    auto* como = Boton(&p, QStringLiteral("cmdGuardarComo"), QStringLiteral("Guardar como…"));
    for (QPushButton* b : {guardar, como}) {
      QFont letra = b->font();
      letra.setPointSizeF(letra.pointSizeF() * 0.9);
      b->setFont(letra);
    }
    p.Colocar(guardar, 720, 75, 1680, 345);
    p.Colocar(como, 2460, 75, 1500, 345);
    guardar->setToolTip(QStringLiteral("Guardar proyecto (Ctrl+S)"));
    auto* atajo = new QShortcut(QKeySequence::Save, &p);
    atajo->setObjectName(QStringLiteral("atajoGuardar"));
    QObject::connect(guardar, &QPushButton::clicked, &p, [this, &p] { GuardarProyecto(&p, false); });
    QObject::connect(como, &QPushButton::clicked, &p, [this, &p] { GuardarProyecto(&p, true); });
    QObject::connect(atajo, &QShortcut::activated, &p, [this, &p] { GuardarProyecto(&p, false); });
  }
  // Deshacer y rehacer los cambios del eje donde se cambia: el asistente, los resultados y
  // la fatiga.
  if (Guarda(p.Id()) || p.Id() == IdPantalla::Fatiga) PonerAtajosDeshacer(p, *this);
  // Cada botón puede cambiar el eje: tras su manejador se revisa el título.
  for (QAbstractButton* b : p.findChildren<QAbstractButton*>())
    QObject::connect(b, &QAbstractButton::clicked, &p, [this] { ActualizarTitulos(); });
  ActualizarTitulos();
}

bool Aplicacion::GuardarProyecto(QWidget* padre, bool pedirRuta) {
  QString ruta = rutaProyecto_;
  if (pedirRuta || ruta.isEmpty()) {
    QWidget* ventana = padre ? padre : Buscar(IdPantalla::Medidas);
    if (!ventana) return false;
    const QString inicial =
        rutaProyecto_.isEmpty() ? QDir::home().filePath(QStringLiteral("eje.json")) : rutaProyecto_;
    ruta = PedirFichero(*ventana, *this, QStringLiteral("Guardar proyecto"), inicial,
                        FILTRO_PROYECTO, QStringLiteral("json"));
    if (ruta.isEmpty()) return false;
  }
  const std::string texto = TextoActual();
  const std::string error = EscribirFicheroProyecto(QFile::encodeName(ruta).toStdString(), texto);
  if (!error.empty()) {
    avisos.Cuidado(Q(error));
    return false;
  }
  rutaProyecto_ = ruta;
  textoGuardado_ = texto;
  ActualizarTitulos();
  return true;
}

bool Aplicacion::AbrirProyectoElegido(QWidget* padre) {
  if (!pedirFicheroAbrir) return false;
  const QString ruta = pedirFicheroAbrir(padre, QStringLiteral("Abrir proyecto"), FILTRO_PROYECTO);
  return !ruta.isEmpty() && AbrirProyecto(ruta);
}

bool Aplicacion::AbrirProyecto(const QString& ruta) {
  auto rechazar = [&](const QString& motivo) {
    avisos.Cuidado(QStringLiteral("No se puede abrir el proyecto \"%1\": %2")
                       .arg(QDir::toNativeSeparators(ruta), motivo));
    return false;
  };
  // Una tubería o un dispositivo no se abre: la lectura podría esperar sin fin.
  const std::string noLegible = ComprobarLectura(QFile::encodeName(ruta).toStdString(), "el proyecto");
  if (!noLegible.empty()) {
    avisos.Cuidado(Q(noLegible));
    return false;
  }
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly))
    return rechazar(QStringLiteral("no se puede leer el fichero."));
  // Uno mayor que lo admitido se lee sólo hasta pasarse, para rechazarlo.
  const QByteArray bytes = f.read(static_cast<qint64>(MAXIMO_BYTES) + 1);
  if (f.error() != QFileDevice::NoError) return rechazar(QStringLiteral("no se puede leer el fichero."));
  const std::string texto = bytes.toStdString();

  EntradaEje entrada;
  const std::string error = LeerProyecto(texto, entrada);
  if (!error.empty()) return rechazar(Q(error) + QLatin1Char('.'));

  // La descripción, aplicada a un documento nuevo con las órdenes de los editores; las
  // preguntas quedaron contestadas al guardarlo.
  DocumentoEje nuevo;
  DialogoConforme conforme;
  const ResultadoAplicar r = Aplicar(entrada, nuevo, conforme);
  rutaProyecto_ = ruta;
  // Otro eje: sin historia que deshacer.
  registrado_.reset();
  deshacer_.clear();
  rehacer_.clear();
  MostrarDocumento(std::move(nuevo), r.paso);
  // Con datos de fatiga, la pantalla más avanzada es la de fatiga, con ellos en sus campos.
  if (r.paso == PasoAsistente::Resultados && !documento.textoFatiga.empty()) {
    restaurando_ = true;
    Avanzar(IdPantalla::Resultados, IdPantalla::Fatiga);
    restaurando_ = false;
  }
  const bool avisado = r.Rechazado() && !SinDatos(r.paso, entrada);
  if (avisado)
    for (const std::string& m : r.rechazo) avisos.Cuidado(Q(m));
  // Lo rechazado no está en el programa: guardar ahora no daría el fichero abierto.
  textoGuardado_ = avisado ? texto : TextoActual();
  ActualizarTitulos();
  return true;
}

void Aplicacion::MostrarDocumento(DocumentoEje nuevo, PasoAsistente hasta, bool conservarFatiga) {
  // El asistente empieza de nuevo desde la pantalla de inicio; la de fatiga y sus ventanas
  // se conservan si se pide.
  Pantalla* fatiga = conservarFatiga ? Buscar(IdPantalla::Fatiga) : nullptr;
  const bool fatigaVisible = fatiga && fatiga->isVisible();
  for (size_t i = 0; i < pantallas_.size(); ++i) {
    const auto id = static_cast<IdPantalla>(i);
    const bool deFatiga = id == IdPantalla::Fatiga || id == IdPantalla::ResultadosSN ||
                          id == IdPantalla::ResultadosEN || id == IdPantalla::Recorrido ||
                          id == IdPantalla::Ratios;
    if (id != IdPantalla::Inicio && !(fatiga && deFatiga)) Descartar(id);
  }
  documento = std::move(nuevo);
  std::vector<std::pair<IdPantalla, PasoAsistente>> pasos = {
      {IdPantalla::Medidas, PasoAsistente::Secciones}};
  if (documento.editores.redondeos.abierto)
    pasos.emplace_back(IdPantalla::Redondeos, PasoAsistente::Redondeos);
  pasos.insert(pasos.end(), {{IdPantalla::Chaveteros, PasoAsistente::Chaveteros},
                             {IdPantalla::Apoyos, PasoAsistente::Apoyos},
                             {IdPantalla::Cargas, PasoAsistente::Elementos},
                             {IdPantalla::Resultados, PasoAsistente::Resultados}});
  // Cada pantalla se crea con su parte del documento; no se pulsa ningún botón.
  restaurando_ = true;
  IdPantalla anterior = IdPantalla::Inicio;
  for (const auto& [id, paso] : pasos) {
    if (!Avanzar(anterior, id)) break;
    anterior = id;
    if (paso == hasta) break;
  }
  restaurando_ = false;
  if (!fatiga) return;
  // La fatiga, con el eje nuevo; si estaba delante, sigue delante.
  if (fatigaVisible) {
    Ocultar(IdPantalla::Resultados);
    Mostrar(IdPantalla::Fatiga);
  }
  fatiga->DocumentoSustituido();
}

std::optional<PasoAsistente> Aplicacion::PasoActual() const {
  constexpr std::pair<IdPantalla, PasoAsistente> ASISTENTE[] = {
      {IdPantalla::Resultados, PasoAsistente::Resultados},
      {IdPantalla::Cargas, PasoAsistente::Elementos},
      {IdPantalla::Apoyos, PasoAsistente::Apoyos},
      {IdPantalla::Chaveteros, PasoAsistente::Chaveteros},
      {IdPantalla::Redondeos, PasoAsistente::Redondeos},
      {IdPantalla::Medidas, PasoAsistente::Secciones}};
  for (const auto& [id, paso] : ASISTENTE)
    if (Buscar(id)) return paso;
  return std::nullopt;
}

void Aplicacion::RegistrarCambio() {
  if (restaurando_) return;
  const std::optional<PasoAsistente> paso = PasoActual();
  if (!paso) return;
  std::string texto = TextoActual();
  if (registrado_ && texto == textoRegistrado_) {
    // El mismo estado, visto ahora aquí.
    registrado_->documento = documento;
    registrado_->paso = *paso;
    return;
  }
  if (registrado_) deshacer_.push_back(std::move(*registrado_));
  // Los más antiguos se olvidan.
  constexpr size_t MAXIMO_DESHACER = 500;
  if (deshacer_.size() > MAXIMO_DESHACER) deshacer_.erase(deshacer_.begin());
  rehacer_.clear();
  registrado_ = EstadoHistoria{documento, *paso};
  textoRegistrado_ = std::move(texto);
}

void Aplicacion::SustituirDocumento(DocumentoEje nuevo) {
  RegistrarCambio();
  MostrarDocumento(std::move(nuevo), PasoAsistente::Resultados, true);
  ActualizarTitulos();
}

void Aplicacion::VolverA(EstadoHistoria estado) {
  const PasoAsistente paso = estado.paso;
  const bool terminado = paso == PasoAsistente::Resultados;
  textoRegistrado_ = EscribirProyecto(estado.documento);
  registrado_ = estado;
  // La vista del modelo exacto que se miraba sigue a la vista en la pantalla rehecha.
  std::optional<OpcionExacta> vistaExacta;
  if (auto* r = Buscar<frm11Resultados>(IdPantalla::Resultados)) vistaExacta = r->VistaExacta();
  // Un eje a medias no tiene fatiga: sus pantallas se van.
  MostrarDocumento(std::move(estado.documento), paso, terminado);
  if (auto* r = Buscar<frm11Resultados>(IdPantalla::Resultados); r && vistaExacta)
    r->MostrarVistaExacta(*vistaExacta);
  ActualizarTitulos();
  if (modificar_ && modificar_->isVisible()) {
    if (terminado)
      static_cast<VentanaModificar*>(modificar_.get())->Cargar();
    else
      modificar_->hide();
  }
}

bool Aplicacion::Moverse(std::vector<EstadoHistoria>& desde, std::vector<EstadoHistoria>& hacia) {
  RegistrarCambio();
  if (desde.empty() || !registrado_) return false;
  hacia.push_back(std::move(*registrado_));
  EstadoHistoria estado = std::move(desde.back());
  desde.pop_back();
  VolverA(std::move(estado));
  return true;
}

bool Aplicacion::Deshacer() { return Moverse(deshacer_, rehacer_); }

bool Aplicacion::Rehacer() { return Moverse(rehacer_, deshacer_); }

void Aplicacion::ModificarDatos() {
  if (!modificar_) modificar_ = std::make_unique<VentanaModificar>(*this);
  auto* v = static_cast<VentanaModificar*>(modificar_.get());
  v->Cargar();
  if (!v->isVisible())
    if (QScreen* s = QGuiApplication::primaryScreen())
      v->move(s->availableGeometry().center() - v->rect().center());
  v->show();
  v->raise();
  v->activateWindow();
}

}  // namespace ejes
