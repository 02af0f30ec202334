#pragma once
// Norma UNE 17102 de chaveteros: propuesta de medidas y comprobación de un chavetero.
#include <optional>
#include <string>
#include <vector>

#include "model/DatosEje.h"
#include "model/Dialogo.h"

namespace ejes {

class BaseDatos;
class Registros;

struct FilaUNE17102 {
  double diametroMinimo = 0, diametroMaximo = 0;
  double anchura = 0, profundidad = 0;
  double radioMinimo = 0, radioMaximo = 0;
  double longitudMinima = 0, longitudMaxima = 0;
};

struct FilaLongitud {
  double recomendada = 0;  // "Longitudes Recomendadas"
  double siguiente = 0;    // la recomendada siguiente
  double normalizada = 0;  // "Longitudes Normalizadas"
};

struct TablasChaveteros {
  std::vector<FilaUNE17102> une;
  std::vector<FilaLongitud> longitudes;
};

// Lee las dos tablas abiertas (UNE17102 y LongitudesNormalizadas) de la primera fila a la
// última y las deja en su primera fila. Devuelve false con el motivo si falta una columna
// o alguna está vacía.
bool LeerTablasChaveteros(Registros& une, Registros& longitudes, TablasChaveteros& tablas,
                          std::string& error);

// Las dos tablas de la base de datos abierta, leídas de una vez (los conjuntos de filas se
// abren y se cierran dentro). false con el motivo si no se pueden leer.
bool LeerNormaChaveteros(BaseDatos& bd, TablasChaveteros& tablas, std::string& error);

// Las mismas tablas tomadas de los datos incluidos en el programa, sin base de datos (para
// la calculadora de órdenes).
bool TablasChaveterosIncluidas(TablasChaveteros& tablas, std::string& error);

// Los mensajes de la comprobación llevan todos el icono de advertencia.
inline constexpr const char* TITULO_CUIDADO_CHAVETERO = TITULO_AVISO_CUIDADO;

// Extremos de la tabla tal como los tratan las comprobaciones.
inline constexpr double DIAMETRO_NORMA_MINIMO = 6;
inline constexpr double DIAMETRO_NORMA_MAXIMO = 500;

// Regla por la que un diámetro corresponde a una fila de la tabla.
enum class ReglaFila {
  Ninguna,    // fuera de la tabla
  Dentro,     // mínimo < D < máximo
  Seis,       // D = 6: la primera fila
  Limite,     // D = máximo de la fila (ni 6 ni 500)
  Quinientos  // D = 500: la última fila
};

struct FilaDiametro {
  ReglaFila regla = ReglaFila::Ninguna;
  int fila = -1;  // la fila de la regla (en Limite, la fila cuyo máximo es D)
};

// Primera fila, desde el principio, a la que corresponde el diámetro.
FilaDiametro BuscarFila(const std::vector<FilaUNE17102>& une, float diametro);

// Sección de un chavetero: la primera exterior cuyo fin es mayor que x (-1 si ninguna).
int SeccionDelChavetero(const std::vector<Seccion>& secciones, float x);

struct PropuestaChavetero {
  float b = 0, t = 0, r1 = 0;
  bool conLongitud = false;  // si no, el campo L se deja como estaba
  float l = 0;
};

// Propuesta al salir del campo X: la fila del diámetro de la sección donde empieza el
// chavetero (si no la tiene, la de la siguiente sección, y así hasta la última).
std::optional<PropuestaChavetero> ProponerChavetero(const TablasChaveteros& tablas,
                                                    const std::vector<Seccion>& secciones,
                                                    float x);

struct VeredictoNorma {
  bool anchura = true, profundidad = true, longitud = true;
  bool Aceptado() const { return anchura && profundidad && longitud; }
};

// Comprobación al enviar: b y L leídos de los campos, t la profundidad guardada. Un "No"
// rechaza la medida (el campo correspondiente debe vaciarse).
VeredictoNorma ComprobarNorma(const TablasChaveteros& tablas,
                              const std::vector<Seccion>& secciones, float x, double b,
                              double L, float t, Dialogo& dialogo);

// Preguntas de la comprobación.
namespace preguntas_norma {
inline constexpr const char* Q1 =
    "El ancho de este chavetero no se corresponde con el indicado por la norma UNE 17102. "
    "Aún así, ¿desea continuar?";
inline constexpr const char* Q2 =
    "La profundidad de este chavetero no se corresponde con la indicada por la norma UNE "
    "17102. Aún así, ¿desea continuar?";
inline constexpr const char* Q3 =
    "La longitud de este chavetero está dentro de los márgenes indicados por la norma UNE "
    "17102, pero no es una de las longitudes recomendadas. Aún así, ¿desea continuar?";
inline constexpr const char* Q4 =
    "La longitud de este chavetero queda fuera de los márgenes indicados por la norma UNE "
    "17102. Aún así, ¿desea continuar?";
inline constexpr const char* Q5 =
    "La longitud de este chavetero no es una de las longitudes recomendadas por la norma UNE "
    "17102. Aún así, ¿desea continuar?";
inline constexpr const char* Q6 =
    "La longitud de este chavetero no se corresponde con los demás datos escogidos para el "
    "mismo según indica la norma UNE 17102. Aún así, ¿desea continuar?";
// Anchura de una fila y profundidad sólo de la otra, en un diámetro límite.
inline constexpr const char* Q7 =
    "La profundidad de este chavetero no se corresponde con el ancho escogido para el mismo "
    "según indica la norma UNE 17102. Aún así, ¿desea continuar?";
}  // namespace preguntas_norma

}  // namespace ejes
