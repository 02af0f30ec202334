#pragma once
// Elementos de transmisión: comprobaciones de "Enviar", cálculo de fuerzas, posición
// en el eje y signo de la fuerza axial de los engranajes helicoidales.
#include <optional>
#include <string>
#include <vector>

#include "model/DatosEje.h"
#include "model/Dialogo.h"
#include "numeros/Numeros.h"

namespace ejes {

// Mensajes propios del editor de elementos (los de sus comprobaciones los devuelven ellas).
inline constexpr const char* PREGUNTA_OTRA_CARGA = "¿Desea colocar otra carga?";
inline constexpr const char* TITULO_AVISO_POLEA = "Recuerde";
inline constexpr const char* AVISO_POLEA =
    "Cuando una transmisión se realiza por medio de poleas, la fuerza transmitida al eje es "
    "un múltiplo de la tensión de la cuerda. En la casilla inferior deberá indicar, por "
    "tanto, el coeficiente por el que se multiplicará a dicha tensión, que normalmente se "
    "encuentra entre 2 y 4.";

// Textos de las ocho casillas tal como están escritos.
struct CasillasElemento {
  std::string distancia;     // txtDist
  std::string potencia;      // txtPot
  std::string revoluciones;  // txtRev
  std::string radio;         // txtRad: módulo (engranaje) o radio (polea)
  std::string dientes;       // txtZet
  std::string alfa;          // txtAlf, grados
  std::string theta;         // txtTit, grados
  std::string beta;          // txtBet: hélice en grados (engranaje) o coeficiente (polea)
};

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

// Orden "Enviar" de un elemento: el número de cada casilla tal como lo lee el campo
// (LeerNumero); una casilla vacía no tiene número.
struct OrdenElemento {
  OpcionesElemento opciones;
  std::optional<double> distancia, potencia, revoluciones, radio, dientes, alfa, theta, beta;
};

// Lectura de las casillas de la pantalla: vacía, sin número; si no, su número inicial.
OrdenElemento LeerCasillasElemento(const CasillasElemento& casillas,
                                   const OpcionesElemento& opciones);

// Números de la orden (una casilla vacía vale 0).
ValoresElemento ValoresDe(const OrdenElemento& orden);
ValoresElemento LeerValoresElemento(const CasillasElemento& casillas,
                                    const OpcionesElemento& opciones);

// Primera casilla vacía, en el orden de "Enviar": su mensaje, o "" si están todas.
std::string ComprobarCompletoElemento(const OrdenElemento& orden);
std::string ComprobarCompletoElemento(bool polea, const CasillasElemento& casillas);

// Primer valor inaceptable, en el orden de "Enviar": su mensaje, o "" si todos valen.
std::string ComprobarValoresElemento(const ValoresElemento& valores);

// Pasos de guardado y de fuerzas de "Enviar": potencia, revoluciones, los campos del
// elemento i (salvo distancia), momentoTorsor y las fuerzas; fa queda sin signo.
// Aritmética doble, guardado en float. La distancia la pone ColocarElemento, que no
// depende de las fuerzas ni las cambia. Si el par cambia, las fuerzas de los demás
// elementos enviados se recalculan con él (y su fa se firma).
void CalcularFuerzas(DatosEje& datos, int i, const ValoresElemento& valores);

// Todos los campos de los elementos y los escalares del eje son finitos.
bool FuerzasFinitas(const DatosEje& datos);

// Qué queda en txtDist tras las reglas de posición.
enum class CasillaDistancia { Igual, Vaciar, Mostrar };

// Resultado de las reglas de posición de "Enviar".
struct ResultadoPosicion {
  bool posicionValida = true;
  bool anulaDatos = false;            // datosCompletos y datosValidos pasan a 0
  std::vector<std::string> mensajes;  // avisos, en orden (vacío si se acepta)
  CasillaDistancia casilla = CasillaDistancia::Igual;
  float distanciaMostrada = 0;  // lo que muestra txtDist con CasillaDistancia::Mostrar
};

// Reglas de posición del elemento i con la abscisa tecleada d: orden respecto al
// anterior, voladizo (sólo el primero antes del primer apoyo), fuera del eje (se lleva a L).
ResultadoPosicion ColocarElemento(DatosEje& datos, int i, double d);

// "Enviar" completo sin pantalla: comprobaciones, guardado, posición y fuerzas; si se
// acepta, las fa de los elementos quedan firmadas.
struct ResultadoEnvioElemento {
  std::string rechazo;     // mensaje de la comprobación de casillas o valores ("" si pasan)
  bool completo = false;   // pasaron las comprobaciones de casillas vacías
  bool guardado = false;   // se guardó el elemento (aunque su posición se rechazara)
  ResultadoPosicion posicion;
  bool Aceptado() const { return guardado && posicion.posicionValida && !posicion.anulaDatos; }
};
ResultadoEnvioElemento EnviarElemento(DatosEje& datos, int i, const OrdenElemento& orden);
// Lo mismo leyendo antes las casillas (LeerCasillasElemento).
ResultadoEnvioElemento EnviarElemento(DatosEje& datos, int i, const CasillasElemento& casillas,
                                      const OpcionesElemento& opciones);

// Estado del editor de elementos: lo que dejaron los envíos.
struct EstadoElementos {
  bool datosCompletos = true;  // el último envío pasó la comprobación de casillas vacías
  bool datosValidos = true;    // y la de valores, sin anular por su posición
  bool posicionValida = true;  // la posición del último elemento guardado vale
  bool poleaAvisada = false;   // ya se envió una polea (el aviso del coeficiente no se repite)
  bool hayElemento = false;    // se ha guardado algún elemento
  // El último envío se aceptó del todo: se redibuja y se ofrece otra carga.
  bool Listo() const { return datosCompletos && datosValidos && posicionValida; }
};

// "Enviar" del elemento i con el estado del editor al día.
ResultadoEnvioElemento EnviarElemento(DatosEje& datos, EstadoElementos& estado, int i,
                                      const OrdenElemento& orden);

// Mensaje de "Siguiente": "" si se puede continuar.
std::string ComprobarSiguienteCargas(bool hayElemento, bool posicionValida);

// ¿Se pregunta "¿Desea colocar otra carga?" tras aceptar el elemento i?
bool PreguntarOtraCarga(const DatosEje& datos, int i);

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
