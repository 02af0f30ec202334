#include "ui/Aplicacion.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

#include "data/UbicacionRecursos.h"
#include "ui/Colocacion.h"

namespace ejes {

namespace {

size_t Indice(IdPantalla id) { return static_cast<size_t>(id); }

// Ya se ha enviado alguna sección o hueco: todo lo demás del eje depende de ellas.
bool HayDatosDelEje(const DatosEje& d) {
  auto algo = [](const std::vector<Seccion>& l) {
    return std::any_of(l.begin(), l.end(),
                       [](const Seccion& s) { return s.diametro != 0 || s.fin != 0; });
  };
  return algo(d.seccionesExt) || algo(d.seccionesInt);
}

// Centra la ventana, marco incluido, en la pantalla (ya mostrada, para conocer su marco).
void Centrar(QWidget& w) {
  QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect r = s->availableGeometry();
  const QSize marco = w.frameGeometry().size();
  w.move(r.x() + (r.width() - marco.width()) / 2, r.y() + (r.height() - marco.height()) / 2);
}

// Las ventanas que abre la pantalla de fatiga van a su lado: un clic en el recorrido o una
// lectura de las curvas no deben tapar los campos que rellenan.
bool AcompanaAFatiga(IdPantalla id) {
  return id == IdPantalla::ResultadosSN || id == IdPantalla::ResultadosEN ||
         id == IdPantalla::Recorrido;
}

// Si el escritorio sabe decirlo (xdg-mime), si hay un programa asociado al tipo del
// documento; sin esa herramienta se deja decidir a la apertura.
bool HayProgramaPara(const QString& ruta) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return true;
  const QString tipo = QMimeDatabase().mimeTypeForFile(ruta).name();
  QProcess p;
  p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), tipo});
  if (!p.waitForFinished(3000) || p.exitStatus() != QProcess::NormalExit) return true;
  return p.exitCode() != 0 || !p.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

Aplicacion::Aplicacion(Avisos& a) : avisos(a) {
  // Junto al ejecutable si se acaba de compilar; instalado, en <prefijo>/share/ejes.
  carpetaPrograma = QString::fromStdString(
      CarpetaRecursos(QCoreApplication::applicationDirPath().toStdString()));
  carpetaSalidas = QString::fromStdString(
      CarpetaSalidas(QCoreApplication::applicationDirPath().toStdString()));
  abrirDocumento = [](const QString& ruta) {
    // Sin fichero (o carpeta) no se hace nada.
    if (!QFileInfo::exists(ruta)) return true;
    return HayProgramaPara(ruta) && QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
  };
  pedirFicheroGuardar = [](QWidget* padre, const QString& titulo, const QString& inicial,
                           const QString& filtro) {
    QFileDialog dialogo(padre, titulo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.setNameFilter(filtro);
    // Una carpeta propuesta que aún no existe no se crea para el diálogo: se abre en la más
    // cercana que exista con el resto en el nombre ("Resultados/Eje.step"). Una propuesta
    // sin extensión es una carpeta.
    QString carpeta = inicial, nombre;
    if (!QFileInfo(inicial).isDir() && !QFileInfo(inicial).suffix().isEmpty()) {
      carpeta = QFileInfo(inicial).path();
      nombre = QFileInfo(inicial).fileName();
    }
    QString resto;
    while (!carpeta.isEmpty() && !QFileInfo(carpeta).isDir()) {
      resto = QFileInfo(carpeta).fileName() + QLatin1Char('/') + resto;
      const QString arriba = QFileInfo(carpeta).path();
      if (arriba == carpeta) break;
      carpeta = arriba;
    }
    dialogo.setDirectory(carpeta);
    if (!resto.isEmpty() || !nombre.isEmpty()) dialogo.selectFile(resto + nombre);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
    return dialogo.selectedFiles().first();
  };
  pedirFicheroAbrir = [](QWidget* padre, const QString& titulo, const QString& filtro) {
    return QFileDialog::getOpenFileName(padre, titulo, QString(), filtro);
  };
  textoGuardado_ = TextoActual();
  pedirRutaInforme = [](QWidget* padre, const QString& propuesta) {
    return QFileDialog::getSaveFileName(padre, QStringLiteral("Guardar el informe"), propuesta,
                                        QStringLiteral("Documentos PDF (*.pdf)"));
  };
}

Aplicacion::~Aplicacion() {
  terminando_ = true;
  modificar_.reset();
  for (auto& p : pantallas_) p.reset();
  for (auto& q : descartadas_) delete q.data();
  descartadas_.clear();
}

bool Aplicacion::CierreTermina(IdPantalla id) {
  // La tabla de chaveteros, como el visor de ratios, sólo se oculta al cerrarla.
  switch (id) {
    case IdPantalla::Inicio:
    case IdPantalla::Medidas:
    case IdPantalla::Redondeos:
    case IdPantalla::Chaveteros:
    case IdPantalla::Apoyos:
    case IdPantalla::Cargas:
    case IdPantalla::Resultados:
    case IdPantalla::Fatiga:
      return true;
    default:
      return false;
  }
}

Pantalla* Aplicacion::Buscar(IdPantalla id) const {
  return Indice(id) < pantallas_.size() ? pantallas_[Indice(id)].get() : nullptr;
}

Pantalla* Aplicacion::Mostrar(IdPantalla id) {
  if (terminando_ || Indice(id) >= pantallas_.size()) return nullptr;
  auto& p = pantallas_[Indice(id)];
  if (!p) {
    std::unique_ptr<Pantalla> nueva = CrearPantalla(*this, id);
    if (!nueva) return nullptr;
    // La carga de la pantalla pudo crear otra instancia o terminar: se queda la primera.
    if (p || terminando_) return p.get();
    p = std::move(nueva);
    PrepararPantalla(*p);
    p->show();
    Colocar(*p, id);
  }
  p->show();
  // La plataforma sin pantalla de las pruebas no sabe subir ventanas.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) p->raise();
  p->activateWindow();
  return p.get();
}

void Aplicacion::Colocar(Pantalla& p, IdPantalla id) {
  Pantalla* fatiga = Buscar(IdPantalla::Fatiga);
  QScreen* s = p.screen() ? p.screen() : QGuiApplication::primaryScreen();
  if (!AcompanaAFatiga(id) || !fatiga || !fatiga->isVisible() || !s) {
    Centrar(p);
    return;
  }
  // move() de una ventana sitúa su marco, con la barra de título.
  p.move(JuntoA(p.frameGeometry().size(), fatiga->frameGeometry(), s->availableGeometry())
             .topLeft());
}

void Aplicacion::Ocultar(IdPantalla id) {
  if (Pantalla* p = Buscar(id)) p->hide();
}

void Aplicacion::Desechar(std::unique_ptr<Pantalla>& p) {
  if (!p) return;
  Pantalla* q = p.release();
  q->hide();
  // Puede estar dentro de un manejador de la propia pantalla: se destruye después.
  std::erase_if(descartadas_, [](const QPointer<Pantalla>& x) { return x.isNull(); });
  descartadas_.emplace_back(q);
  q->deleteLater();
}

void Aplicacion::Descartar(IdPantalla id) {
  if (Indice(id) < pantallas_.size()) Desechar(pantallas_[Indice(id)]);
  // El recorrido y el dimensionado escriben en la pantalla de fatiga y las curvas son de su
  // cálculo: se van con ella.
  if (id == IdPantalla::Fatiga)
    for (IdPantalla v : {IdPantalla::Recorrido, IdPantalla::Dimensionado, IdPantalla::ResultadosSN,
                         IdPantalla::ResultadosEN})
      Descartar(v);
}

bool Aplicacion::Avanzar(IdPantalla desde, IdPantalla hacia) {
  if (!Mostrar(hacia)) return false;
  Ocultar(desde);
  return true;
}

bool Aplicacion::Retroceder(IdPantalla desde, IdPantalla hacia) {
  if (!Mostrar(hacia)) return false;
  Ocultar(desde);
  Descartar(desde);
  ActualizarTitulos();
  return true;
}

bool Aplicacion::HayVisible(IdPantalla salvo) const {
  for (size_t i = 0; i < pantallas_.size(); ++i)
    if (pantallas_[i] && static_cast<IdPantalla>(i) != salvo && pantallas_[i]->isVisible())
      return true;
  return false;
}

bool Aplicacion::PuedeCerrarse(IdPantalla id) {
  if (terminando_) return true;
  const bool termina = CierreTermina(id) || !HayVisible(id);
  if (!termina || !HayDatosDelEje(datos)) return true;
  if (!HayCambiosSinGuardar()) return avisos.ConfirmarSalida();
  switch (avisos.ConfirmarSalidaConGuardar()) {
    case RespuestaSalida::Guardar:
      return GuardarProyecto(Buscar(id), false);
    case RespuestaSalida::Salir:
      return true;
    case RespuestaSalida::Cancelar:
      break;
  }
  return false;
}

void Aplicacion::VentanaCerrada(IdPantalla id) {
  if (terminando_) return;
  if (CierreTermina(id)) {
    // Cada pantalla del grupo cierra las demás; la de fatiga termina como "Salir".
    Terminar();
    return;
  }
  if (id == IdPantalla::ResultadosSN || id == IdPantalla::ResultadosEN || id == IdPantalla::Recorrido ||
      id == IdPantalla::Dimensionado)
    Descartar(id);
  // El visor de ratios solo se oculta, como con "Cerrar".
  if (!HayVisible(id)) Terminar();
}

void Aplicacion::Terminar() {
  if (terminando_) return;
  terminando_ = true;
  if (modificar_) modificar_->close();
  for (auto& p : pantallas_)
    if (p) p->close();
  for (auto& p : pantallas_) Desechar(p);
  QCoreApplication::quit();
}

}  // namespace ejes
