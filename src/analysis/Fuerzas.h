#pragma once
// Elementos de transmisión: cálculo de fuerzas y signo de la fuerza axial de los
// engranajes helicoidales.
#include "model/DatosEje.h"
#include "numeros/Numeros.h"

namespace ejes {

// Tipo de elemento y estado de las cuatro opciones de papel y hélice.
struct OpcionesElemento {
  bool polea = false;
  bool conductor = false;  // optConductor
  bool conducido = false;  // optConducido
  bool derecha = false;    // optDerecha
  bool izquierda = false;  // optIzquierda
};

// Números tecleados, entrada de CalcularFuerzas.
struct ValoresElemento {
  OpcionesElemento opciones;
  double distancia = 0;
  double potencia = 0;      // C.V.
  double revoluciones = 0;  // rpm, con signo
  double radio = 0;         // módulo m (engranaje) o radio (polea), mm
  double dientes = 0;       // z
  double alfa = 0;          // grados
  double theta = 0;         // grados
  double beta = 0;          // grados (engranaje) o coeficiente de la polea
};

// Pasos de guardado y de fuerzas de "Enviar": potencia, revoluciones, los campos del
// elemento i (salvo distancia), momentoTorsor y las fuerzas; fa queda sin signo.
// Aritmética doble, guardado en float. La distancia la pone el editor, que no
// depende de las fuerzas ni las cambia. Si el par cambia, las fuerzas de los demás
// elementos enviados se recalculan con él (y su fa se firma).
void CalcularFuerzas(DatosEje& datos, int i, const ValoresElemento& valores);

// Todos los campos de los elementos y los escalares del eje son finitos.
bool FuerzasFinitas(const DatosEje& datos);

// Sentido tangencial s (+1/-1) y sentido axial sigma (+1/-1) de un engranaje.
int SentidoTangencial(const DatosEje& datos, const ElementoTransmision& e);
int SentidoAxial(const DatosEje& datos, const ElementoTransmision& e);

// Ángulos guardados que las vistas comparan por igualdad exacta (lo que dan 0, 90, 180,
// 270 y 360 grados tecleados).
inline constexpr float THETA_0 = 0.0f;
inline constexpr float THETA_90 = static_cast<float>(90 * PI / 180);
inline constexpr float THETA_180 = static_cast<float>(180 * PI / 180);
inline constexpr float THETA_270 = static_cast<float>(270 * PI / 180);
inline constexpr float THETA_360 = static_cast<float>(360 * PI / 180);

// theta dentro de [0, 360 grados): sólo entonces se dibuja y se firma el elemento.
inline bool ThetaEnVista(float theta) { return theta >= THETA_0 && theta < THETA_360; }

// Un elemento está enviado cuando su radio no es 0; una entrada sin enviar (todo ceros)
// no tiene flechas.
inline bool Enviado(const ElementoTransmision& e) { return e.radio != 0; }

// Papel de conductor o conducido: el elemento recibe las flechas de engranaje.
inline bool TienePapel(const ElementoTransmision& e) { return e.papel == 0 || e.papel == 1; }

// fa con su signo sigma (fa = sigma × |fa|) si el elemento es un engranaje helicoidal
// enviado (papel 0 o 1, hélice 0 o 1, theta en vista); si no, fa tal cual.
float FaFirmada(const DatosEje& datos, const ElementoTransmision& e);

// Da a fa de cada elemento del modelo su signo (FaFirmada). Firmar dos veces no cambia nada.
void FirmarFuerzasAxiales(DatosEje& datos);

}  // namespace ejes
