#include "ui/frm11Resultados.h"

namespace ejes {

frm11Resultados::frm11Resultados(Aplicacion& a) : Pantalla(a, IdPantalla::Resultados, "frm11Resultados", QStringLiteral("Resultados")) {}

}  // namespace ejes
