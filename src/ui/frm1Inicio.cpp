#include "ui/frm1Inicio.h"

namespace ejes {

frm1Inicio::frm1Inicio(Aplicacion& a) : Pantalla(a, IdPantalla::Inicio, "frm1Inicio", QStringLiteral("Inicio")) {}

}  // namespace ejes
