#pragma once
// Piezas comunes de las pantallas de resultados S-N y E-N.
#include <QString>
#include <string>

#include "draw/Lienzo.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace ejes {

class Aplicacion;
class Avisos;
class CampoNumerico;
class LienzoQt;
class Pantalla;

inline constexpr int ALTO_PANTALLA_CURVA_TW = 6495;

// Título de la ventana con la sección estudiada: "Curva S-N — x = 150 mm".
QString TituloVentanaCurva(const char* curva, float x);
// Título con borde, centrado, en "Bookman Old Style" 12 negrita, encima del dibujo.
QLabel* TituloCurva(Pantalla& p);
// "Imprimir" y "Guardar" (la imagen de la pantalla con su título) y "Cerrar", que
// descarta la pantalla.
void BotonesCurva(Pantalla& p, Aplicacion& app, const QString& tituloImpresion);
// Nombres y rótulos de una calculadora: marco, letra de la entrada, campo de entrada, flecha,
// campo del resultado y los botones "Calcular" y "Borrar".
struct DefinicionCalculadora {
  const char* marco;
  const char* titulo;
  const char* letra;
  const char* entrada;
  const char* flecha;
  const char* salida;
  const char* calcular;
  const char* borrar;
};

struct CalculadoraCurva {
  QGroupBox* marco = nullptr;
  CampoNumerico* entrada = nullptr;  // decimal, selecciona todo al entrar
  CampoNumerico* salida = nullptr;   // sólo lectura
  QPushButton* calcular = nullptr;
  QPushButton* borrar = nullptr;
};

// Marco de calculadora dentro de 'padre', a 'arriba' twips de su borde.
CalculadoraCurva CrearCalculadora(Pantalla& p, QGroupBox* padre, const DefinicionCalculadora& d,
                                  int arriba);
// "Borrar" de una calculadora: sus dos campos vacíos y el título del marco otra vez negro.
void BorrarCalculadora(const CalculadoraCurva& c);
// Lectura rechazada: el mensaje, el resultado vacío (y la entrada, si se pide) y el foco en
// la entrada.
void RechazarLectura(Avisos& avisos, const CalculadoraCurva& c, const std::string& rechazo,
                     bool vaciarEntrada);

// Dibujo de la curva (pctDibujo, con Picture1 oculta encima) de 10080 twips de ancho, bajo
// el título, con la letra de los rótulos.
LienzoQt* DibujoCurva(Pantalla& p, int altoTw);

// Marco "Resultados " de la sección: dos filas de etiqueta (texto enriquecido, con su sitio
// en el marco), campo de sólo lectura y unidad (vacía: ninguna).
struct FilaResultado {
  const char* etiqueta;
  const char* nombreEtiqueta;
  int izquierda, arriba, ancho, alto;  // de la etiqueta, twips
  const char* campo;
  const char* unidad;
  const char* nombreUnidad;
};
struct ResultadosCurva {
  CampoNumerico* arriba = nullptr;
  CampoNumerico* abajo = nullptr;
};
ResultadosCurva MarcoResultados(Pantalla& p, const FilaResultado& arriba, const FilaResultado& abajo);

// Color del título de un marco (COLOR_TEXTO es el negro) sin cambiar el de sus controles,
// que llevan su propio color.
void ColorTituloMarco(QGroupBox* marco, Color color);
// Letra de los rótulos del dibujo de una curva: pequeña y estrecha, para que los de las
// décadas (hasta 100000000 en la S-N, 10 con su exponente en la E-N) no se toquen.
void LetraRotulosCurva(QWidget& dibujo);
// Valor redondeado a n decimales (mitad al par) en el formato de los campos.
QString Redondeado(double valor, int decimales);
// Bordes y márgenes de un campo de una línea, y la letra más pequeña de un resultado.
inline constexpr int ANCHO_BORDES_CAMPO = 8;
inline constexpr double LETRA_MINIMA_RESULTADO = 5;
// Escribe un resultado entero en su campo: si no cabe, con una letra más pequeña (nunca
// cortado), y con el cursor al principio. Un float, con su forma más corta.
void MostrarResultado(CampoNumerico* campo, const QString& texto);
void MostrarResultado(CampoNumerico* campo, float valor);

}  // namespace ejes
