#include "ui/frm4Redondeos.h"

namespace ejes {

frm4Redondeos::frm4Redondeos(Aplicacion& a) : Pantalla(a, IdPantalla::Redondeos, "frm4Redondeos", QStringLiteral("Redondeos en cambios de sección")) {}

}  // namespace ejes
