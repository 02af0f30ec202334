#pragma once
// Ayudas de las pruebas de pantallas: escribir, pulsar y elegir como un usuario.
#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/Aplicacion.h"
#include "soporte/AvisosGuion.h"

namespace ejes::prueba {

// Control por nombre; falla la prueba si no existe.
template <class T>
T* Hallar(const QWidget* ventana, const QString& nombre) {
  T* w = ventana->findChild<T*>(nombre);
  EXPECT_NE(w, nullptr) << "no existe el control " << nombre.toStdString();
  return w;
}

// Vacía el campo (seleccionando todo) y escribe el texto tecla a tecla.
void Escribir(QWidget* ventana, const QString& campo, const QString& texto);
// Pulsa un botón (o una opción) con el ratón.
void Pulsar(QWidget* ventana, const QString& boton);
// Elige la celda de la tabla con el ratón, la edita con F2, escribe el texto y pulsa Intro.
void EditarCelda(QWidget* ventana, const QString& tabla, int fila, int columna, const QString& texto);
// Elige el elemento i de una lista desplegable.
void Elegir(QWidget* ventana, const QString& lista, int i);
QString Texto(QWidget* ventana, const QString& campo);
// Elementos de una lista desplegable.
QStringList Elementos(QWidget* ventana, const QString& lista);
// Procesa los sucesos pendientes (incluidos los borrados diferidos).
void Procesar();
// Gris del píxel más oscuro de un control tal como se ve (0 negro, 255 blanco): un texto
// activo llega casi a negro; uno desactivado se queda en gris.
int GrisMasOscuro(QWidget* control);
// Píxeles de un color puro (canal ROJO, VERDE o AZUL) de la imagen, con el suavizado de bordes.
inline constexpr int ROJO = 0, VERDE = 1, AZUL = 2;
int Pixeles(const QImage& img, int canal);
// Color del título de un marco.
QColor ColorTitulo(QWidget* v, const char* marco);

// Aplicación con avisos de guion y apertura de documentos grabada.
struct Entorno {
  AvisosGuion avisos;
  Aplicacion app{avisos};
  QStringList documentosAbiertos;
  QString rutaInforme;  // lo que contesta el diálogo del informe (vacío: cancelar)
  int rutasInformePedidas = 0;
  bool hayVisorPdf = true;  // lo que contesta la apertura de documentos grabada
  Entorno();
  ~Entorno();
};

// Material de la biblioteca con el que trabajan las pruebas de fatiga.
inline const QString SAE1045 = QStringLiteral("SAE 1045 (laminado en caliente y normalizado)");

// Con el eje calculado de muestra, abre los resultados y pulsa "Fatiga": la pantalla de
// fatiga (nullptr si no se abre).
Pantalla* AbrirFatiga(Entorno& e);
// Elige el material de la biblioteca en la lista de la pantalla de fatiga.
void ElegirMaterial(Pantalla* fatiga, const QString& nombre = SAE1045);

}  // namespace ejes::prueba
