#include "ui/Pantalla.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QScreen>
#include <iterator>

#include "ui/Aplicacion.h"
#include "ui/Controles.h"

namespace ejes {

namespace {
// En el orden de IdPantalla.
constexpr const char* NOMBRES[] = {
    "frm1Inicio", "frm3Medidas", "frm4Redondeos",   "frm5Chaveteros",
    "frm6Tabla",  "frm7Apoyos",  "frm8Cargas",      "frm11Resultados",
    "frm12Fatiga", "frm13ResultadosSN", "frm14Ratios", "frm15ResultadosEN", "frm16Recorrido",
    "frm17Dimensionado"};
static_assert(std::size(NOMBRES) == static_cast<size_t>(IdPantalla::Cantidad));
}  // namespace

QString NombrePantalla(IdPantalla id) {
  auto i = static_cast<size_t>(id);
  return i < std::size(NOMBRES) ? QString::fromLatin1(NOMBRES[i]) : QString();
}

IdPantalla PantallaPorNombre(const QString& nombre) {
  for (size_t i = 0; i < std::size(NOMBRES); ++i)
    if (nombre == QLatin1String(NOMBRES[i])) return static_cast<IdPantalla>(i);
  return IdPantalla::Cantidad;
}

Pantalla::Pantalla(Aplicacion& a, IdPantalla id, const QString& nombre, const QString& titulo,
                   int anchoTw, int altoTw)
    : QWidget(nullptr),
      app(a),
      documento(a.documento),
      datos(a.documento.datos),
      anchos(a.anchos),
      avisos(a.avisos),
      baseDatos(a.baseDatos),
      dialogo(a.avisos),
      id_(id),
      titulo_(titulo) {
  setObjectName(nombre);
  setWindowTitle(titulo);
  setAttribute(Qt::WA_DeleteOnClose, false);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0, 0, 192));  // &H00C00000&
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  setFixedSize(Tw(anchoTw), Tw(altoTw));
}

int Pantalla::Tw(double twips) const {
  double ppp = logicalDpiX() > 0 ? logicalDpiX() : 96;
  return static_cast<int>(twips / 15.0 * ppp / 96.0 + 0.5);
}

void Pantalla::Colocar(QWidget* w, int izquierda, int arriba, int ancho, int alto) const {
  w->setGeometry(Tw(izquierda), Tw(arriba), Tw(ancho), Tw(alto));
}

void Pantalla::closeEvent(QCloseEvent* e) {
  // Una instancia ya descartada no cuenta: solo la registrada decide.
  const bool registrada = app.Buscar(id_) == this;
  if (registrada && !app.PuedeCerrarse(id_)) {
    e->ignore();
    return;
  }
  e->accept();
  if (registrada) app.VentanaCerrada(id_);
}

QGroupBox* CrearMarco(QWidget* padre, const QString& nombre, const QString& titulo) {
  auto* m = new QGroupBox(titulo, padre);
  m->setObjectName(nombre);
  FondoDeBoton(m);
  QPalette p = m->palette();
  // Desactivado, el marco y sus etiquetas se ven en gris, como los demás controles.
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  m->setPalette(p);
  return m;
}

}  // namespace ejes
