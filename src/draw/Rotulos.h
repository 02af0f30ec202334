#pragma once
// Colocación de rótulos: junto a su punto, sin pisarse entre sí ni pisar el dibujo.
#include <string>
#include <vector>

namespace ejes {

class Lienzo;

// Rectángulo en píxeles de la superficie (y hacia abajo).
struct CajaPx {
  double x1, y1, x2, y2;  // izquierda, arriba, derecha, abajo
};

struct TramoPx {
  double x1, y1, x2, y2;
};

struct PeticionRotulo {
  double anclaX, anclaY;  // punto al que se refiere el rótulo
  CajaPx preferida;       // caja visible en la posición que pide el dibujo
};

// ¿Pasa el tramo por el interior de la caja? Rozar su borde no cuenta.
bool CortaInterior(const CajaPx& c, const TramoPx& t);
// ¿Se solapan las dos cajas (sin contar el roce de los bordes)?
bool SeSolapan(const CajaPx& a, const CajaPx& b);

// Caja de cada rótulo, en orden: la preferida si está libre y junto a su punto (éstas se
// colocan primero, en su orden, y no se mueven por las demás); si no, la más cercana a su punto que quepa en el marco (a 4 píxeles de su borde) sin pisar el
// dibujo (con 2 píxeles libres a los lados) ni los rótulos ya colocados (a 4 píxeles). Si ninguna cabe, la que menos
// pisa. alto es el de un renglón de texto, que da el paso de la búsqueda.
std::vector<CajaPx> ColocarRotulos(const std::vector<PeticionRotulo>& rotulos,
                                   const std::vector<TramoPx>& dibujo, const CajaPx& marco,
                                   double alto);

// Caja visible, en píxeles, de un texto que Print escribiría con su esquina en (x, y) de
// usuario: sin los blancos de los extremos. Vacía (ancho 0) si el texto es todo blancos.
CajaPx CajaTexto(const Lienzo& lienzo, double x, double y, const std::string& texto);
// Un punto de usuario en píxeles de la superficie.
void APixeles(const Lienzo& lienzo, double x, double y, double& px, double& py);

}  // namespace ejes
