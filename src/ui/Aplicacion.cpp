#include "ui/Aplicacion.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace ejes {

namespace {
size_t Indice(IdPantalla id) { return static_cast<size_t>(id); }
}  // namespace

Aplicacion::Aplicacion(Avisos& a) : avisos(a) {
  carpetaPrograma = QCoreApplication::applicationDirPath();
  abrirDocumento = [](const QString& ruta) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
  };
}

Aplicacion::~Aplicacion() {
  terminando_ = true;
  for (auto& p : pantallas_) p.reset();
}

bool Aplicacion::EnGrupoPrincipal(IdPantalla id) {
  switch (id) {
    case IdPantalla::Inicio:
    case IdPantalla::Medidas:
    case IdPantalla::Redondeos:
    case IdPantalla::Chaveteros:
    case IdPantalla::Tabla:
    case IdPantalla::Apoyos:
    case IdPantalla::Cargas:
    case IdPantalla::Resultados:
      return true;
    default:
      return false;
  }
}

Pantalla* Aplicacion::Buscar(IdPantalla id) const { return pantallas_[Indice(id)].get(); }

Pantalla* Aplicacion::Mostrar(IdPantalla id) {
  auto& p = pantallas_[Indice(id)];
  bool nueva = false;
  if (!p) {
    p = CrearPantalla(*this, id);
    if (!p) return nullptr;
    nueva = true;
  }
  if (nueva) {
    // Centrada en la pantalla.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      QRect r = s->availableGeometry();
      p->move(r.center() - QPoint(p->width() / 2, p->height() / 2));
    }
  }
  p->show();
  p->raise();
  p->activateWindow();
  return p.get();
}

void Aplicacion::Ocultar(IdPantalla id) {
  if (Pantalla* p = Buscar(id)) p->hide();
}

void Aplicacion::Descartar(IdPantalla id) {
  auto& p = pantallas_[Indice(id)];
  if (!p) return;
  p->hide();
  // Puede estar dentro de un manejador de la propia pantalla: se destruye después.
  p.release()->deleteLater();
}

void Aplicacion::Avanzar(IdPantalla desde, IdPantalla hacia) {
  Mostrar(hacia);
  Ocultar(desde);
}

void Aplicacion::Retroceder(IdPantalla desde, IdPantalla hacia) {
  Mostrar(hacia);
  Ocultar(desde);
  Descartar(desde);
}

void Aplicacion::VentanaCerrada(IdPantalla id) {
  if (terminando_) return;
  if (EnGrupoPrincipal(id)) Terminar();
}

void Aplicacion::Terminar() {
  if (terminando_) return;
  terminando_ = true;
  for (auto& p : pantallas_) {
    if (p) {
      p->close();
      p.release()->deleteLater();
    }
  }
  QCoreApplication::quit();
}

}  // namespace ejes
