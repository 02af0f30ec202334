#pragma once
// Reglas del editor de apoyos: comprobaciones de "Enviar", altas, bajas y paso a la
// siguiente pantalla. Sin interfaz: las usan la pantalla de apoyos y la calculadora.
#include <optional>
#include <string>
#include <vector>

#include "model/DatosEje.h"
#include "model/Dialogo.h"

namespace ejes {

// Mensajes de la pantalla de apoyos.
// Distancia que marca una posición rechazada por repetida (no es una abscisa del eje).
inline constexpr float DISTANCIA_RECHAZADA = -1;

inline constexpr const char* AVISO_APOYO_SIN_DISTANCIA =
    "Debe indicar a qué distancia respecto al inicio del eje quiere situar este apoyo";
inline constexpr const char* AVISO_APOYO_FUERA_DEL_EJE =
    "El apoyo quedaría fuera del eje; por favor, indique una distancia inferior";
inline constexpr const char* AVISO_APOYO_ANTES_DEL_ANTERIOR =
    "Con esta distancia el apoyo quedaría situado antes que el anterior. Recuerde que para "
    "evitar confusiones deben añadirse por orden";
inline constexpr const char* AVISO_APOYO_DESPUES_DEL_SIGUIENTE =
    "Con esta distancia el apoyo quedaría situado después que el siguiente. Recuerde que para "
    "evitar confusiones deben añadirse por orden";
inline constexpr const char* AVISO_APOYO_REPETIDO =
    "En esa posición ya ha colocado un apoyo. Si desea cambiarlo, elimínelo primero";
inline constexpr const char* PREGUNTA_SEGUNDO_FIJO =
    "Normalmente los ejes tienen sólo un apoyo fijo; ya ha colocado uno, ¿está seguro de que "
    "quiere que éste también lo sea?";
inline constexpr const char* AVISO_APOYO_SIN_TIPO = "Debe indicar si el apoyo es móvil o fijo";
inline constexpr const char* PREGUNTA_OTRO_APOYO = "¿Desea colocar otro apoyo?";
inline constexpr const char* NOTA_APOYOS_SIGUIENTE = NOTA_PULSE_SIGUIENTE;
inline constexpr const char* AVISO_EJE_SIN_APOYOS =
    "El eje debe tener algún apoyo. Confirme la distancia correcta así como el tipo para "
    "colocar un apoyo";
inline constexpr const char* AVISO_CONFIRME_ULTIMO_APOYO =
    "Confirme los datos del último apoyo y pulse el botón 'Enviar'";


// Indicadores de la pantalla mientras se editan los apoyos.
struct EstadoApoyos {
  bool abierto = false;      // la pantalla se abrió: lo enviado en ella cuenta
  bool hayApoyo = false;     // se ha aceptado al menos un apoyo
  bool ordenValido = true;   // el apoyo que se está introduciendo está confirmado
  bool hayFijo = false;      // ya hay un apoyo fijo: los nuevos se proponen móviles
  int huecoSinEnviar = -1;   // apoyo añadido con "Sí" cuya posición aún no se ha enviado
};

enum class TipoElegido { Ninguno, Fijo, Movil };

struct ResultadoPosicionApoyo {
  bool aceptada = false;     // guardada en la distancia del apoyo
  bool vaciarCampo = false;  // el campo debe volver a escribirse
  std::vector<std::string> avisos;
};

struct ResultadoTipo {
  bool aceptado = false;
  bool pasaAMovil = false;  // se pidió fijo y se contestó No a la pregunta del segundo fijo
  std::vector<std::string> avisos;
};

// Si el apoyo j tiene una posición dada: no es el hueco sin enviar, ni una posición
// rechazada por repetida (-1), ni la entrada en 0 de cuando aún no hay apoyos aceptados.
bool ApoyoColocado(const DatosEje& datos, int j, const EstadoApoyos& estado);

// Posición del apoyo k, en orden: campo vacío, más allá de L, antes del apoyo colocado
// anterior, después del siguiente; si pasa se guarda. Tras guardarla, o tras rechazarla por
// el orden, se busca otro apoyo colocado en la misma posición: entonces la distancia del
// apoyo k queda en -1.
ResultadoPosicionApoyo ComprobarPosicionApoyo(DatosEje& datos, int k, bool campoVacio,
                                         double distancia, EstadoApoyos& estado);

// Tipo del apoyo k. La pregunta del segundo apoyo fijo va al diálogo (título "¡Cuidado!",
// icono de pregunta).
ResultadoTipo AplicarTipoApoyo(DatosEje& datos, int k, TipoElegido tipo, bool posicionAceptada,
                               EstadoApoyos& estado, Dialogo& dialogo);

// Lo que sigue a un apoyo aceptado: preguntar si se coloca otro (el último apoyo está
// colocado antes de L), avisar de que se pulse "Siguiente" (el último está en L) o nada
// (el último es un hueco aún sin enviar).
enum class TrasAceptarApoyo { PreguntarOtro, AvisarSiguiente, Nada };
TrasAceptarApoyo TrasAceptar(const DatosEje& datos, const EstadoApoyos& estado);
// Hueco para otro apoyo al final: posición 0, móvil, sin enviar. El orden queda sin
// confirmar.
void AnadirHuecoApoyo(DatosEje& datos, EstadoApoyos& estado);

// "Eliminar" del apoyo k; devuelve el apoyo que queda seleccionado.
int EliminarApoyo(DatosEje& datos, int k, EstadoApoyos& estado);

// Lista completa y coherente: ningún hueco sin enviar, y cada apoyo con tipo, dentro del eje
// y después del anterior.
bool ApoyosListos(const DatosEje& datos, const EstadoApoyos& estado);

// Comprobaciones de "Siguiente": el mensaje de rechazo, o nada si se puede continuar.
std::optional<std::string> ComprobarSiguienteApoyos(const DatosEje& datos,
                                                    const EstadoApoyos& estado);

// Copia del modelo con sólo los apoyos colocados y con tipo, para dibujar sus símbolos.
DatosEje ApoyosParaDibujar(const DatosEje& datos, const EstadoApoyos& estado);

// "Enviar" de un apoyo: su posición y su tipo.
struct ResultadoEnvioApoyo {
  ResultadoPosicionApoyo posicion;
  ResultadoTipo tipo;
  bool Aceptado() const { return posicion.aceptada && tipo.aceptado; }
};

// Editor de apoyos sobre el modelo de un documento. Sus avisos y la pregunta del segundo
// apoyo fijo van al diálogo, en el orden de la pantalla.
class EditorApoyos {
 public:
  EditorApoyos(DatosEje& datos, EstadoApoyos& estado, Dialogo& dialogo)
      : datos_(datos), estado_(estado), dialogo_(dialogo) {}
  const EstadoApoyos& Estado() const { return estado_; }
  // Posición (sin número: campo vacío) y tipo del apoyo k.
  ResultadoEnvioApoyo Enviar(int k, std::optional<double> distancia, TipoElegido tipo);
  TrasAceptarApoyo TrasEnviar() const { return TrasAceptar(datos_, estado_); }
  // "Sí" a "¿Desea colocar otro apoyo?".
  void AnadirOtro() { AnadirHuecoApoyo(datos_, estado_); }
  int Eliminar(int k) { return EliminarApoyo(datos_, k, estado_); }
  std::optional<std::string> Siguiente() const { return ComprobarSiguienteApoyos(datos_, estado_); }
  // "Atrás": un apoyo a cero y el estado inicial.
  void Reiniciar();
  // Al abrir la pantalla: la lista se queda en su primera entrada, con el estado inicial.
  void Abrir();

 private:
  DatosEje& datos_;
  EstadoApoyos& estado_;
  Dialogo& dialogo_;
};

}  // namespace ejes
