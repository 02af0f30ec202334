#pragma once
// Mientras dura, los programas buscan sus módulos en una carpeta vacía: como una instalación
// a la que le faltan. Al terminar vuelven a los de la compilación.
#include <QTemporaryDir>

#include "output/Modulos.h"

namespace ejes::prueba {

struct SinModulos {
  QTemporaryDir vacia;
  SinModulos() { FijarCarpetaModulos(vacia.path().toStdString()); }
  ~SinModulos() { FijarCarpetaModulos(EJES_MODULOS); }
  SinModulos(const SinModulos&) = delete;
  SinModulos& operator=(const SinModulos&) = delete;
};

}  // namespace ejes::prueba
