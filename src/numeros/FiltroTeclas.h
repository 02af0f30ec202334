#pragma once
// Filtro de teclas de los campos numéricos.
#include <string>

namespace ejes {

enum class ClaseCampo {
  Decimal,          // cifras, retroceso y un separador
  DecimalConMenos,  // además "-" en cualquier posición
  Velocidad,        // además un "-" sólo como primer carácter
  SoloLectura,      // ninguna tecla
  Libre             // sin filtro
};

inline constexpr char TECLA_RETROCESO = 8;
inline constexpr int LONGITUD_MAXIMA_CAMPO = 21;

// Tecla que llega al texto (la coma pasa a punto) o 0 si se descarta. 'cursor' es la
// posición del cursor antes de la tecla.
char FiltrarTecla(ClaseCampo clase, const std::string& texto, int cursor, char tecla);

// Si un texto que llega de otra forma (pegado, arrastrado) puede estar en el campo; cambia
// las comas por puntos.
bool TextoAdmisible(ClaseCampo clase, std::string& texto);

}  // namespace ejes
