// La base de datos de referencia de la aplicación, abierta una vez para todas las pantallas.
#include "ui/Aplicacion.h"
#include "ui/Avisos.h"

namespace ejes {

BaseDatos& Aplicacion::BaseReferencia() {
  if (baseDatos.Abierta()) return baseDatos;
  baseDatos.Abrir();
  // Un fichero dañado o ajeno se ha dejado de lado: se dice una vez.
  if (const std::string aviso = baseDatos.TomarAviso(); !aviso.empty())
    avisos.Cuidado(QString::fromStdString(aviso));
  return baseDatos;
}

}  // namespace ejes
