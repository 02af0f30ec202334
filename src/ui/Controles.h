#pragma once
// Piezas pequeñas para montar los controles de las pantallas.
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <string>

namespace ejes {

// Texto UTF-8 del núcleo a QString.
QString Q(const std::string& s);
QString Q(const char* s);

// Etiqueta con los colores de su padre (gris si el marco está desactivado).
QLabel* Etiqueta(QWidget* padre, const QString& texto);
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto);
// Etiqueta con texto negro siempre, también con el marco desactivado.
QLabel* EtiquetaNegra(QWidget* padre, const QString& texto);
QLabel* EtiquetaNegra(QWidget* padre, const QString& nombre, const QString& texto);

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto);
QRadioButton* Opcion(QWidget* padre, const QString& nombre, const QString& texto);
// Lista desplegable en la que sólo se elige.
QComboBox* ListaFija(QWidget* padre, const QString& nombre);
// Imagen fija con borde de línea.
QLabel* CuadroImagen(QWidget* padre, const QString& nombre, const QPixmap& imagen);

// Texto negro en todos los estados.
void TextoNegro(QWidget* w);
// Fondo de cara de botón relleno y texto negro, sobre la pantalla azul.
void FondoDeBoton(QWidget* w);

}  // namespace ejes
