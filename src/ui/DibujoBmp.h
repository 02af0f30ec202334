#pragma once
// Dibujos BMP de 32 bits por píxel, de arriba abajo: los bytes de sus píxeles son los de una
// QImage en Format_RGB32, así que la imagen puede usar el fichero proyectado en memoria sin
// copiarlo ni convertirlo. Así va el dibujo de inicio, lo único que se lee antes de mostrar
// la primera pantalla.
#include <QImage>
#include <QString>

namespace ejes {

// Escribe la imagen (sin transparencia) en esa forma; false si no se puede escribir.
bool EscribirBmp32(const QImage& imagen, const QString& ruta);

// La imagen del fichero: en esa forma, sobre el fichero proyectado (sólo lectura; se libera
// con la última copia); cualquier otro BMP, leído por Qt. Nula si falta, no se puede leer o,
// en esa forma, le faltan píxeles.
QImage LeerBmp(const QString& ruta);

}  // namespace ejes
