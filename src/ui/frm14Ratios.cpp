#include "ui/frm14Ratios.h"

namespace ejes {

frm14Ratios::frm14Ratios(Aplicacion& a) : Pantalla(a, IdPantalla::Ratios, "frm14Ratios", QStringLiteral("Ratios de Fatiga / Ciclos")) {}

}  // namespace ejes
