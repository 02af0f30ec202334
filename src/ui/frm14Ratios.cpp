#include "ui/frm14Ratios.h"

#include <QPixmap>

#include "data/LecturaFatiga.h"
#include "ui/Controles.h"
#include "ui/EsquemasChavetero.h"
#include "ui/GraficoRatios.h"

namespace ejes {

frm14Ratios::frm14Ratios(Aplicacion& a)
    : VisorReferencia(a, IdPantalla::Ratios, "frm14Ratios",
                      QStringLiteral("Ratios de Fatiga / Ciclos"),
                      {ANCHO_PANTALLA_TW, ALTO_PANTALLA_TW, 8775, 7575,
                       QStringLiteral("Imagenes/Ratios de Fatiga.jpg"), false}) {
  auto* image1 = CuadroImagen(this, "Image1", DibujoRatios(QSize(Tw(3900), Tw(3240))));
  Colocar(image1, 9135, 120, 3900, 3240);
  auto* cmdCerrar = Boton(this, "cmdCerrar", QStringLiteral("Cerrar"));
  Colocar(cmdCerrar, 11325, 7200, 1710, 495);
  connect(cmdCerrar, &QPushButton::clicked, this, &QWidget::hide);
}

void frm14Ratios::showEvent(QShowEvent* e) {
  VisorReferencia::showEvent(e);
  if (!baseDatos.Abierta()) return;  // la imagen del programa
  std::vector<Material> materiales;
  std::string error;
  if (!LeerMateriales(baseDatos, materiales, error)) return;
  CambiarImagen(QPixmap::fromImage(GraficoRatios(materiales)));
}

}  // namespace ejes
