#include "ui/frm3Medidas.h"

namespace ejes {

frm3Medidas::frm3Medidas(Aplicacion& a) : Pantalla(a, IdPantalla::Medidas, "frm3Medidas", QStringLiteral("Medidas")) {}

}  // namespace ejes
