#include "ui/frm6Tabla.h"

namespace ejes {

frm6Tabla::frm6Tabla(Aplicacion& a) : Pantalla(a, IdPantalla::Tabla, "frm6Tabla", QStringLiteral("Chaveteros Normalizados UNE 17 102")) {}

}  // namespace ejes
