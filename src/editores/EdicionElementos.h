#pragma once
// Editor de elementos de transmisión: comprobaciones de "Enviar", posición en el eje,
// bloqueo de potencia y velocidad y "¿Desea colocar otra carga?".
#include <optional>
#include <string>
#include <vector>

#include "analysis/Fuerzas.h"
#include "model/DatosEje.h"
#include "model/Dialogo.h"

namespace ejes {

// Mensajes propios del editor de elementos (los de sus comprobaciones los devuelven ellas).
inline constexpr const char* PREGUNTA_OTRA_CARGA = "¿Desea colocar otra carga?";
inline constexpr const char* TITULO_AVISO_POLEA = "Recuerde";
inline constexpr const char* AVISO_POLEA =
    "Cuando una transmisión se realiza por medio de poleas, la fuerza transmitida al eje es "
    "un múltiplo de la tensión de la cuerda. En la casilla inferior deberá indicar, por "
    "tanto, el coeficiente por el que se multiplicará a dicha tensión, que normalmente se "
    "encuentra entre 2 y 4.";

// Orden "Enviar" de un elemento: el número de cada casilla; una casilla vacía no tiene
// número.
struct OrdenElemento {
  OpcionesElemento opciones;
  std::optional<double> distancia, potencia, revoluciones, radio, dientes, alfa, theta, beta;
};

// Números de la orden (una casilla vacía vale 0).
ValoresElemento ValoresDe(const OrdenElemento& orden);

// Primera casilla vacía, en el orden de "Enviar": su mensaje, o "" si están todas.
std::string ComprobarCompletoElemento(const OrdenElemento& orden);

// Primer valor inaceptable, en el orden de "Enviar": su mensaje, o "" si todos valen.
std::string ComprobarValoresElemento(const ValoresElemento& valores);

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

// Estado del editor de elementos: lo que dejaron los envíos.
struct EstadoElementos {
  bool abierto = false;        // la pantalla se abrió: lo enviado en ella cuenta
  bool datosCompletos = true;  // el último envío pasó la comprobación de casillas vacías
  bool datosValidos = true;    // y la de valores, sin anular por su posición
  bool posicionValida = true;  // la posición del último elemento guardado vale
  bool poleaAvisada = false;   // ya se envió una polea (el aviso del coeficiente no se repite)
  bool hayElemento = false;    // se ha guardado algún elemento
  // Tras "Sí" a otra carga, potencia y velocidad quedan bloqueadas en las guardadas hasta
  // que se vuelve al primer elemento.
  bool potenciaBloqueada = false;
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

// Editor de elementos sobre el modelo de un documento.
class EditorElementos {
 public:
  EditorElementos(DatosEje& datos, EstadoElementos& estado, Dialogo& dialogo)
      : datos_(datos), estado_(estado), dialogo_(dialogo) {}
  const EstadoElementos& Estado() const { return estado_; }
  // "Enviar" del elemento i; con potencia y velocidad bloqueadas se toman las guardadas
  // tal como las muestra su campo.
  ResultadoEnvioElemento Enviar(int i, OrdenElemento orden);
  // Se ofrece otra carga tras aceptar el elemento i.
  bool OfrecerOtra(int i) const { return PreguntarOtraCarga(datos_, i); }
  // "Sí" a "¿Desea colocar otra carga?": una entrada más, con potencia y velocidad bloqueadas.
  void AnadirOtra();
  // El elemento i pasa a mostrarse: el primero desbloquea potencia y velocidad.
  void Seleccionar(int i);
  // "Eliminar" del elemento i (el único vuelve a cero); devuelve el que queda elegido.
  int Eliminar(int i);
  // "Siguiente": el mensaje de rechazo, o "" si se puede pasar a resultados.
  std::string Siguiente() const;
  // "Atrás": sin elementos, potencia ni velocidad, y el estado inicial.
  void Reiniciar();
  // Al abrir la pantalla: la lista se queda en su primera entrada, con el estado inicial.
  void Abrir();

 private:
  DatosEje& datos_;
  EstadoElementos& estado_;
  [[maybe_unused]] Dialogo& dialogo_;
};

}  // namespace ejes
