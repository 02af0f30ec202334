#include "ui/frm5Chaveteros.h"

namespace ejes {

frm5Chaveteros::frm5Chaveteros(Aplicacion& a) : Pantalla(a, IdPantalla::Chaveteros, "frm5Chaveteros", QStringLiteral("Chaveteros")) {}

}  // namespace ejes
