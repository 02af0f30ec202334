#include "ui/VisorReferencia.h"

#include <QFileInfo>
#include <QPixmap>
#include <QStyle>
#include <cmath>

#include "ui/Aplicacion.h"
#include "ui/Controles.h"

namespace ejes {

namespace {
constexpr int BORDE_TW = 60;  // los dos bordes del visor
}

VisorReferencia::VisorReferencia(Aplicacion& a, IdPantalla id, const QString& nombre,
                                 const QString& titulo, const ConfigVisor& c)
    : Pantalla(a, id, nombre, titulo, c.anchoVentanaTw, c.altoVentanaTw), config_(c) {
  picture1_ = new QFrame(this);
  picture1_->setObjectName("Picture1");
  picture1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picture1_->setLineWidth(Tw(BORDE_TW / 2));
  FondoDeBoton(picture1_);
  Colocar(picture1_, 120, 120, c.anchoVisorTw, c.altoVisorTw);
  // Zona interior del visor: las posiciones de la imagen y las barras son relativas a ella
  // y lo que sale de ella no se ve.
  cliente_ = new QWidget(picture1_);
  cliente_->setGeometry(Tw(BORDE_TW / 2), Tw(BORDE_TW / 2), Tw(c.anchoVisorTw - BORDE_TW),
                        Tw(c.altoVisorTw - BORDE_TW));

  // 1. La imagen toma el tamaño de su dibujo, en 0, 0 y sin borde.
  picture2_ = new QLabel(cliente_);
  picture2_->setObjectName("Picture2");
  picture2_->setFrameShape(QFrame::NoFrame);
  picture2_->move(0, 0);
  // 2. Barras ocultas, dentro del visor.
  vscroll_ = new QScrollBar(Qt::Vertical, cliente_);
  vscroll_->setObjectName("VScroll1");
  vscroll_->hide();
  if (c.conHorizontal) {
    hscroll_ = new QScrollBar(Qt::Horizontal, cliente_);
    hscroll_->setObjectName("HScroll1");
    hscroll_->hide();
  }
  // 3. El dibujo, de la carpeta del programa.
  const QString ruta = app.carpetaPrograma + "/" + c.imagen;
  QPixmap pix(ruta);
  if (pix.isNull()) {
    picture2_->resize(0, 0);
    nota_ = new QLabel(cliente_);
    nota_->setObjectName("lblNota");
    nota_->setWordWrap(true);
    nota_->setAlignment(Qt::AlignCenter);
    nota_->setText(QFileInfo::exists(ruta)
                       ? QStringLiteral("No se puede leer la imagen «%1».").arg(c.imagen)
                       : QStringLiteral("No se encuentra la imagen «%1».").arg(c.imagen));
    nota_->setGeometry(0, 0, cliente_->width(), cliente_->height());
  } else {
    picture2_->setPixmap(pix);
    picture2_->resize(pix.size());
  }
  Ajustar();
  vscroll_->setValue(0);
  if (hscroll_) hscroll_->setValue(0);
  // 5. Desplazamiento inicial y en cada cambio de las barras.
  connect(vscroll_, &QScrollBar::valueChanged, this, &VisorReferencia::Desplazar);
  if (hscroll_) connect(hscroll_, &QScrollBar::valueChanged, this, &VisorReferencia::Desplazar);
  Desplazar();
}

void VisorReferencia::CambiarImagen(const QPixmap& pix) {
  if (pix.isNull()) return;
  delete nota_;
  nota_ = nullptr;
  picture2_->setPixmap(pix);
  picture2_->resize(pix.size());
  Ajustar();
  Desplazar();
}

void VisorReferencia::Ajustar() {
  const ConfigVisor& c = config_;
  const double alto2 = PxATw(picture2_->height()), ancho2 = PxATw(picture2_->width());
  const double alto1 = c.altoVisorTw, ancho1 = c.anchoVisorTw;
  const double grosor = PxATw(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  // 4. Máximos: lo que la imagen sobresale de la zona interior del visor (nunca negativo),
  // para que en el máximo su borde llegue justo al del visor.
  vscroll_->setRange(0, std::max(0, static_cast<int>(std::lround(alto2 - (alto1 - BORDE_TW)))));
  if (hscroll_)
    hscroll_->setRange(0, std::max(0, static_cast<int>(std::lround(ancho2 - (ancho1 - BORDE_TW)))));
  // 6. Pasos: una décima parte de la imagen.
  const int pasoV = std::max(1, static_cast<int>(std::lround(alto2 / 10)));
  vscroll_->setSingleStep(pasoV);
  vscroll_->setPageStep(pasoV);
  if (hscroll_) {
    const int pasoH = std::max(1, static_cast<int>(std::lround(ancho2 / 10)));
    hscroll_->setSingleStep(pasoH);
    hscroll_->setPageStep(pasoH);
  }
  // 7. Visibilidad.
  const double altoBarraH = hscroll_ ? grosor : 0;
  if (hscroll_) hscroll_->setVisible(ancho2 - grosor > ancho1);
  vscroll_->setVisible(hscroll_ ? alto2 - altoBarraH > alto1 : alto2 > alto1);
  // 8. Colocación dentro del visor, por delante de la imagen.
  auto colocar = [this](QWidget* w, double x, double y, double an, double al) {
    w->setGeometry(Tw(x), Tw(y), Tw(an), Tw(al));
    w->raise();
  };
  colocar(vscroll_, ancho1 - grosor - BORDE_TW, 0, grosor, alto1 - altoBarraH - BORDE_TW);
  if (hscroll_) colocar(hscroll_, 0, alto1 - grosor - BORDE_TW, ancho1 - BORDE_TW, grosor);
}

double VisorReferencia::PxATw(double px) const {
  double ppp = logicalDpiX() > 0 ? logicalDpiX() : 96;
  return px * 15.0 * 96.0 / ppp;
}

void VisorReferencia::Desplazar() {
  const int v = vscroll_->value();
  const int h = hscroll_ ? hscroll_->value() : 0;
  picture2_->move(-Tw(h), -Tw(v));
}

}  // namespace ejes
