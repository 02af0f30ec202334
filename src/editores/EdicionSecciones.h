#pragma once
// Edición de las secciones exteriores y de los huecos interiores: comprobaciones de
// "Enviar" en su orden, reajuste de los fines acumulados, copia tras "Sí", eliminación,
// límite y regla de longitud interior y comprobaciones del diámetro interior.
// Lo usan la pantalla de medidas y la calculadora de línea de órdenes.
#include <optional>
#include <string>
#include <vector>

#include "model/DatosEje.h"
#include "model/Dialogo.h"

namespace ejes {

// Mensajes (UTF-8), tal como se muestran.
inline constexpr const char* MSG_INDIQUE_DIAMETRO_EXT = "Indique el diámetro exterior de la sección";
inline constexpr const char* MSG_INDIQUE_LONGITUD_EXT = "Indique la longitud exterior de la sección";
inline constexpr const char* MSG_DIAMETRO_EXT_CERO =
    "El diámetro exterior de una sección no puede ser cero";
inline constexpr const char* MSG_LONGITUD_EXT_CERO =
    "La longitud exterior de una sección no puede ser cero";
inline constexpr const char* MSG_INDIQUE_DIAMETRO_INT = "Indique el diámetro interior de la sección";
inline constexpr const char* MSG_INDIQUE_LONGITUD_INT = "Indique la longitud interior de la sección";
inline constexpr const char* MSG_LONGITUD_INT_CERO =
    "La longitud interior de una sección no puede ser cero";
inline constexpr const char* MSG_LONGITUD_INT_MAYOR =
    "La longitud interior no puede ser mayor que la exterior";
inline constexpr const char* MSG_DIAMETRO_INT_MAYOR =
    "El diámetro interior debe ser menor que el exterior";
// Sólo llega desde la calculadora (los campos no admiten signo ni exponente).
inline constexpr const char* MSG_VALOR_NO_VALIDO =
    "El valor indicado no es válido: debe ser un número positivo";
inline constexpr const char* MSG_OTRA_SECCION = "¿Desea añadir otra sección?";
inline constexpr const char* MSG_PULSE_SIGUIENTE = NOTA_PULSE_SIGUIENTE;
inline constexpr const char* MSG_FALTA_SECCION =
    "Antes de continuar debe dibujar al menos una sección";
inline constexpr const char* MSG_CONFIRME_INTERIOR =
    "Confirme los datos para la última sección interior pulsando el botón 'Enviar'";
inline constexpr const char* MSG_COPIA_SIN_ENVIAR =
    "La última sección añadida no se ha enviado. ¿Desea eliminarla antes de continuar?";

// Orden "Enviar" de una sección o de un hueco: los números de sus dos campos; un campo
// vacío no tiene número.
struct EnviarSeccion {
  std::optional<double> diametro, longitud;
};

// Estado del editor de secciones.
struct EstadoSecciones {
  bool abierto = false;             // la pantalla se abrió: lo enviado en ella cuenta
  bool hayExterior = false;         // se ha enviado alguna sección exterior
  bool interiorConfirmado = false;  // el último hueco pasó sus comprobaciones
  int exteriorSinEnviar = -1;       // copia exterior insertada tras "Sí" y aún sin enviar
};

// Longitud de la sección i: su fin menos el fin de la anterior (para i = 0, su fin).
float LongitudSeccion(const std::vector<Seccion>& secciones, int i);

// ---- Exterior ----

// "Enviar" exterior: comprueba en orden (campo vacío, valor cero) y guarda la sección k
// reajustando los fines. Devuelve el aviso o "" si se guardó.
std::string EnviarExterior(DatosEje& datos, int k, const EnviarSeccion& orden);
// Lo mismo con el estado del editor al día.
std::string EnviarExterior(DatosEje& datos, EstadoSecciones& estado, int k,
                           const EnviarSeccion& orden);

// Lo mismo con valores ya leídos (sin la comprobación de campo vacío). El modelo no cambia
// si hay aviso.
std::string AplicarSeccionExterior(DatosEje& datos, int k, double diametro, double longitud);

// "Sí" a añadir otra sección exterior: crece la lista e inserta en k + 1 una copia de la
// sección k; las siguientes se desplazan la longitud dada. Devuelve false si no cabe.
bool InsertarCopiaExterior(DatosEje& datos, int k, double longitud);
bool InsertarCopiaExterior(DatosEje& datos, EstadoSecciones& estado, int k, double longitud);

// "Eliminar" exterior: con una sola sección no quita nada. Devuelve la selección nueva.
int EliminarSeccionExterior(DatosEje& datos, int k);
int EliminarSeccionExterior(DatosEje& datos, EstadoSecciones& estado, int k);

// ---- Interior ----

struct ResultadoInterior {
  bool guardado = false;    // el hueco se guardó en el modelo
  bool confirmado = false;  // además pasó las comprobaciones de diámetro
  bool preguntarOtra = false;  // confirmado y los huecos no llegan aún a L
  std::vector<std::string> avisos;           // en el orden en que se muestran
  std::optional<std::string> textoLongitud;  // nuevo texto del campo de longitud
  int recortado = -1;  // último hueco que queda tras la regla de longitud (-1: sin cambio)
};

// "Enviar" interior, en el orden de la pantalla: campos vacíos, longitud cero, límite de
// longitud, reajuste, comprobaciones de diámetro y regla de longitud.
ResultadoInterior EnviarInterior(DatosEje& datos, int k, const EnviarSeccion& orden);
// Lo mismo con el estado del editor al día.
ResultadoInterior EnviarInterior(DatosEje& datos, EstadoSecciones& estado, int k,
                                 const EnviarSeccion& orden);

// Lo mismo con valores ya leídos.
ResultadoInterior AplicarSeccionInterior(DatosEje& datos, int k, double diametro,
                                         double longitud);

// Número (1 a 12) de la comprobación de diámetro que falla para el hueco k, o 0.
int ComprobacionDiametroInterior(const DatosEje& datos, int k);
// Su mensaje: "nEl diámetro interior debe ser menor que el exterior", o "" si pasa.
std::string MensajeDiametroInterior(int numero);

// Regla de longitud interior: el primer hueco que pase de L se recorta a L y se quitan los
// que le siguen (si empieza ya en L, también él). Devuelve el último hueco que queda, o -1
// si no hubo que recortar.
int AplicarReglaLongitudInterior(DatosEje& datos);

// "Sí" a añadir otro hueco: crece la lista e inserta en k + 1 una copia del hueco k; la
// longitud se limita para no pasar de L. Devuelve false si ya no cabe ninguno.
bool InsertarCopiaInterior(DatosEje& datos, int k, double longitud);
// Con el estado: el hueco nuevo queda sin confirmar.
bool InsertarCopiaInterior(DatosEje& datos, EstadoSecciones& estado, int k, double longitud);

// "Eliminar" interior: con un solo hueco pone su fin a 0. Devuelve la selección nueva.
int EliminarSeccionInterior(DatosEje& datos, int k);

// ---- "Siguiente" ----

enum class PasoSiguiente { SinExterior, SinConfirmar, Nada, Redondeos, Chaveteros };
PasoSiguiente DecidirSiguiente(const DatosEje& datos, bool hayExterior, bool interiorConfirmado);
PasoSiguiente DecidirSiguiente(const DatosEje& datos, const EstadoSecciones& estado);

// ---- Editor ----

// Editor de secciones y huecos sobre el modelo de un documento: las órdenes de la
// pantalla de medidas (y de Aplicar) con su estado al día.
class EditorSecciones {
 public:
  EditorSecciones(DatosEje& datos, EstadoSecciones& estado, Dialogo& dialogo)
      : datos_(datos), estado_(estado), dialogo_(dialogo) {}
  const EstadoSecciones& Estado() const { return estado_; }

  // "Enviar" exterior: el aviso, o "" si se guardó.
  std::string EnviarExterior(int k, const EnviarSeccion& orden);
  // "Sí" a "¿Desea añadir otra sección?": copia de k en k + 1, sin enviar.
  bool AnadirOtraExterior(int k, double longitud);
  int EliminarExterior(int k);
  ResultadoInterior EnviarInterior(int k, const EnviarSeccion& orden);
  // "Sí" a otro hueco: copia de k en k + 1, sin confirmar.
  bool AnadirOtroInterior(int k, double longitud);
  int EliminarInterior(int k);
  // "Siguiente": la copia exterior sin enviar se pregunta (y, con "Sí", se quita: devuelve
  // la selección nueva, o -1 si no se quitó nada); después, a dónde se pasa.
  int DescartarCopiaSinEnviar(bool quitar);
  PasoSiguiente Siguiente() const { return DecidirSiguiente(datos_, estado_); }
  // "Atrás": una sección vacía en cada lista y el estado inicial.
  void Reiniciar();
  // Al abrir la pantalla: lo mismo, y lo que se envíe cuenta.
  void Abrir();

 private:
  DatosEje& datos_;
  EstadoSecciones& estado_;
  [[maybe_unused]] Dialogo& dialogo_;
};

}  // namespace ejes
