#pragma once
// Generador de los recursos del programa (imágenes y guía), ejecutado al compilar.
#include <QImage>
#include <QString>

namespace ejes::generador {

struct EntornoGenerador {
  QString salida;  // carpeta del programa compilado
  QString fuente;  // raíz del repositorio (datos/, assets/)
};

using FuncionRecurso = bool (*)(const EntornoGenerador&);

// Cada fichero del generador registra sus recursos; se generan por orden creciente de
// 'orden' (la guía va al final porque incluye imágenes).
struct RegistroRecurso {
  RegistroRecurso(const char* nombre, int orden, FuncionRecurso funcion);
};

// Guarda una imagen en <salida>/Imagenes/<nombre> (JPEG según la extensión).
bool GuardarImagen(const EntornoGenerador& e, const QString& nombre, const QImage& imagen);

}  // namespace ejes::generador

#define EJES_RECURSO(nombre, orden, funcion) \
  static ::ejes::generador::RegistroRecurso registro_##funcion(nombre, orden, funcion)
