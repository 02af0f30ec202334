/*
 * Builds a reference viewer from a picture file and two drawn schemes, leaving size, title and
 * image path to the VisorReferencia base. The close button hides the window instead of destroying
 * it, so the same object can be shown again.
 */
#include "ui/frm6Tabla.h"

#include "ui/Controles.h"
#include "ui/EsquemasChavetero.h"

namespace ejes {

frm6Tabla::frm6Tabla(Aplicacion& a)
    : VisorReferencia(a, IdPantalla::Tabla, "frm6Tabla",
                      QStringLiteral("Chaveteros Normalizados UNE 17 102"),
                      {ANCHO_PANTALLA_TW, ALTO_PANTALLA_TW, 7095, 7575,
                       QStringLiteral("Imagenes/Tabla Chaveteros.jpg"), true}) {
  auto* image1 = CuadroImagen(this, "Image1", DibujoSeccionChavetero(QSize(Tw(3060), Tw(3810))));
  Colocar(image1, 7395, 120, 3060, 3810);
  auto* imgCha = CuadroImagen(this, "imgCha", DibujoChavetero(QSize(Tw(3060), Tw(2640))));
  Colocar(imgCha, 7395, 4050, 3060, 2640);
  auto* cmdCerrar = Boton(this, "cmdCerrar", QStringLiteral("Cerrar"));
  Colocar(cmdCerrar, 8745, 7200, 1710, 495);
  connect(cmdCerrar, &QPushButton::clicked, this, &QWidget::hide);
}

}  // namespace ejes
