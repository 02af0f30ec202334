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

// Captura de una pantalla del programa tal como se abre, con un eje de muestra en el
// modelo, guardada en png. Se ejecuta en un proceso aparte ("--pantalla"), para que una
// pantalla que falle no detenga la guía. Devuelve el código de salida del proceso.
int CapturarPantalla(const QString& nombre, const QString& png, const QString& carpeta);

}  // namespace ejes::generador

#define EJES_RECURSO(nombre, orden, funcion) \
  static ::ejes::generador::RegistroRecurso registro_##funcion(nombre, orden, funcion)
