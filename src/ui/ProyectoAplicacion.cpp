// Proyectos de eje en el programa: abrir un fichero en el asistente, guardar lo enviado y
// seguir los cambios sin guardar en los títulos de las pantallas.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "cli/CalcExacto.h"
#include "cli/CalcPasos.h"
#include "output/BloqueRodamientos.h"
#include "ui/AperturaProyecto.h"
#include "ui/Aplicacion.h"
#include "ui/Controles.h"
#include "ui/Salida.h"
#include "ui/frm11Resultados.h"
#include "ui/frm3Medidas.h"
#include "ui/frm5Chaveteros.h"
#include "ui/frm7Apoyos.h"
#include "ui/frm8Cargas.h"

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
bool SinDatos(calc::PasoAsistente paso, const calc::EntradaEje& e) {
  switch (paso) {
    case calc::PasoAsistente::Secciones: return e.seccionesExt.empty();
    case calc::PasoAsistente::Redondeos: return e.radiosExt.empty() && e.radiosInt.empty();
    case calc::PasoAsistente::Apoyos: return e.apoyos.empty();
    case calc::PasoAsistente::Elementos: return e.elementos.empty();
    default: return false;
  }
}

// Valor del campo (un float) con su forma decimal más corta.
nlohmann::json Corto(double v) {
  char texto[32];
  const auto r = std::to_chars(texto, texto + sizeof texto, static_cast<float>(v));
  return std::strtod(std::string(texto, r.ptr).c_str(), nullptr);
}

}  // namespace

std::string Aplicacion::TextoActual() const {
  EditoresProyecto ed;
  if (auto* m = Buscar<frm3Medidas>(IdPantalla::Medidas)) ed.secciones = &m->Estado();
  ed.redondeos = Buscar(IdPantalla::Redondeos) != nullptr;
  if (auto* c = Buscar<frm5Chaveteros>(IdPantalla::Chaveteros)) ed.chaveteros = &c->Estado();
  if (auto* a = Buscar<frm7Apoyos>(IdPantalla::Apoyos)) ed.apoyos = &a->Estado();
  if (auto* e = Buscar<frm8Cargas>(IdPantalla::Cargas)) ed.elementos = &e->Estado();
  BloquesProyecto bloques = bloques_;
  if (auto* r = Buscar<frm11Resultados>(IdPantalla::Resultados)) {
    // El bloque "exacto" es el del marco de resultados: el del fichero si no ha cambiado.
    const MaterialExacto& m = r->MaterialDelExacto();
    auto igual = [](const MaterialExacto& a, const MaterialExacto& b) {
      return a.E == b.E && a.densidad == b.densidad && a.masas == b.masas;
    };
    MaterialExacto defecto;
    defecto.masas.assign(m.masas.size(), 0.0);
    if (!(materialCargado_ && igual(m, *materialCargado_))) {
      bloques.exacto.clear();
      if (!igual(m, defecto))
        bloques.exacto = nlohmann::json{{"E", Corto(m.E)},
                                        {"densidad", Corto(m.densidad)},
                                        {"masas", [&m] {
                                           nlohmann::json l = nlohmann::json::array();
                                           for (double x : m.masas) l.push_back(Corto(x));
                                           return l;
                                         }()}}
                             .dump();
    }
  }
  // Los rodamientos de los apoyos que hay (un apoyo quitado después se lleva el suyo).
  DatosRodamientos rod = rodamientos;
  std::erase_if(rod.rodamientos, [this](const Rodamiento& b) { return b.apoyo >= Cantidad(datos.apoyos); });
  bloques.rodamientos = rod == DatosRodamientos{} ? std::string() : BloqueRodamientos(rod).dump();
  return TextoProyecto(datos, ed, bloques);
}

bool Aplicacion::HayCambiosSinGuardar() const { return TextoActual() != textoGuardado_; }

void Aplicacion::ActualizarTitulos() {
  if (terminando_) return;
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
  const std::string error = EscribirProyecto(QFile::encodeName(ruta).toStdString(), texto);
  if (!error.empty()) {
    avisos.Cuidado(QStringLiteral("No se ha podido guardar el proyecto: ") + Q(error));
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
  QFile f(ruta);
  if (QFileInfo(ruta).isDir() || !f.open(QIODevice::ReadOnly))
    return rechazar(QStringLiteral("no se puede leer el fichero."));
  // Uno mayor que lo admitido se lee sólo hasta pasarse, para rechazarlo.
  const QByteArray bytes = f.read(static_cast<qint64>(calc::MAXIMO_BYTES) + 1);
  if (f.error() != QFileDevice::NoError) return rechazar(QStringLiteral("no se puede leer el fichero."));
  const std::string texto = bytes.toStdString();

  calc::EntradaEje entrada;
  std::string error = calc::LeerEntrada(texto, entrada);
  MaterialExacto material;
  if (error.empty()) error = calc::LeerEntradaExacto(texto, entrada.elementos.size(), material);
  DatosRodamientos rod;
  bool conRodamientos = false;
  if (error.empty()) error = LeerBloqueRodamientos(texto, rod, conRodamientos);
  if (!error.empty()) return rechazar(Q(error) + QLatin1Char('.'));

  // Las órdenes del fichero, en el orden del asistente, sobre un modelo aparte.
  ProyectoCargado p;
  calc::Informe informe;
  const calc::PasoAsistente paso = calc::RecorrerAsistente(entrada, p.datos, p.estados, informe);
  BloquesProyecto bloques;
  const nlohmann::json raiz = nlohmann::json::parse(texto, nullptr, false);
  for (auto [clave, destino] : {std::pair{"exacto", &bloques.exacto}, {"fatiga", &bloques.fatiga}})
    if (auto it = raiz.find(clave); it != raiz.end() && !it->is_null()) *destino = it->dump();
  if (!bloques.exacto.empty()) p.exacto = material;

  // El asistente empieza de nuevo desde la pantalla de inicio.
  for (size_t i = 0; i < pantallas_.size(); ++i)
    if (static_cast<IdPantalla>(i) != IdPantalla::Inicio) Descartar(static_cast<IdPantalla>(i));
  datos = DatosEje{};
  rutaProyecto_ = ruta;
  bloques_ = std::move(bloques);
  materialCargado_ = p.exacto;
  rodamientos = rod;

  using calc::PasoAsistente;
  std::vector<std::pair<IdPantalla, PasoAsistente>> pasos = {
      {IdPantalla::Medidas, PasoAsistente::Secciones}};
  if (p.estados.conRedondeos) pasos.emplace_back(IdPantalla::Redondeos, PasoAsistente::Redondeos);
  pasos.insert(pasos.end(), {{IdPantalla::Chaveteros, PasoAsistente::Chaveteros},
                             {IdPantalla::Apoyos, PasoAsistente::Apoyos},
                             {IdPantalla::Cargas, PasoAsistente::Elementos},
                             {IdPantalla::Resultados, PasoAsistente::Resultados}});
  // Cada pantalla toma su parte y pasa a la siguiente con su propio "Siguiente", que
  // vuelve a hacer sus comprobaciones.
  Avanzar(IdPantalla::Inicio, IdPantalla::Medidas);
  for (size_t k = 0; k < pasos.size(); ++k) {
    Pantalla* actual = Buscar(pasos[k].first);
    if (!actual || !actual->isVisible()) break;
    actual->CargarProyecto(p);
    if (pasos[k].second == paso || k + 1 == pasos.size()) break;
    if (auto* siguiente = actual->Control<QPushButton>(QStringLiteral("cmdSiguiente")))
      siguiente->click();
  }
  const bool avisado = informe.Rechazado() && !SinDatos(paso, entrada);
  if (avisado)
    for (const std::string& m : informe.rechazo) avisos.Cuidado(Q(m));
  // Lo rechazado no está en el programa: guardar ahora no daría el fichero abierto.
  textoGuardado_ = avisado ? texto : TextoActual();
  ActualizarTitulos();
  return true;
}

}  // namespace ejes
