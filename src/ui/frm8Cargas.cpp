#include "ui/frm8Cargas.h"

namespace ejes {

frm8Cargas::frm8Cargas(Aplicacion& a) : Pantalla(a, IdPantalla::Cargas, "frm8Cargas", QStringLiteral("Elementos de Transmisión")) {}

}  // namespace ejes
