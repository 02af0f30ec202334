#include "ui/frm7Apoyos.h"

namespace ejes {

frm7Apoyos::frm7Apoyos(Aplicacion& a) : Pantalla(a, IdPantalla::Apoyos, "frm7Apoyos", QStringLiteral("Apoyos")) {}

}  // namespace ejes
