#pragma once
// "Enviar" de la pantalla de chaveteros: comprobaciones de posición y tamaño dentro de la
// sección, y después la de la norma UNE 17102. Las usa también la calculadora de órdenes.
#include <string>
#include <vector>

#include "data/NormaChaveteros.h"
#include "model/DatosEje.h"

namespace ejes {

// Orden "Enviar" de un chavetero: los cinco números (la pantalla lee un campo vacío como 0).
struct OrdenChavetero {
  double x = 0, l = 0, b = 0, t = 0, r1 = 0;
};

inline constexpr const char* PREGUNTA_OTRO_CHAVETERO = "¿Desea añadir otro chavetero?";

// Mensaje de "Siguiente" con un chavetero por corregir.
inline constexpr const char* MSG_CORRIJA_CHAVETA =
    "Corrija los datos de la última chaveta antes de continuar";

struct ResultadoEnvio {
  bool inicioValido = true;
  bool geometriaValida = true;
  VeredictoNorma norma;
  // Campos que hay que vaciar.
  bool vaciarX = false, vaciarL = false, vaciarB = false, vaciarT = false;
  bool Aceptado() const { return inicioValido && geometriaValida && norma.Aceptado(); }
};

// Guarda en el chavetero k los valores de los campos y lo comprueba, con los avisos y
// preguntas en su orden. tablas puede ser nulo: sin base de datos no hay comprobación de
// la norma. Los valores guardados quedan en el modelo aunque el chavetero se rechace.
ResultadoEnvio EnviarChavetero(DatosEje& datos, int k, const OrdenChavetero& orden,
                               const TablasChaveteros* tablas, Dialogo& dialogo);

// Estado del editor de chaveteros.
struct EstadoChaveteros {
  bool abierto = false;         // la pantalla se abrió: lo enviado en ella cuenta
  bool geometriaValida = true;  // del último envío
  bool inicioValido = true;     // del último envío
  // Por chavetero: su último envío se rechazó (sus datos quedan guardados, pero no se puede
  // seguir hasta corregirlo o eliminarlo).
  std::vector<bool> rechazados{false};
};

// "Enviar" del chavetero k con el estado al día.
ResultadoEnvio EnviarChavetero(DatosEje& datos, EstadoChaveteros& estado, int k,
                               const OrdenChavetero& orden, const TablasChaveteros* tablas,
                               Dialogo& dialogo);
// "Sí" a añadir otro chavetero: una entrada a cero al final.
void AnadirChavetero(DatosEje& datos, EstadoChaveteros& estado);
// "Eliminar" del chavetero k con el estado al día; devuelve la entrada seleccionada.
int EliminarChavetero(DatosEje& datos, EstadoChaveteros& estado, int k);
// "Siguiente": el mensaje de rechazo, o "" si se puede continuar.
std::string ComprobarSiguienteChaveteros(const EstadoChaveteros& estado);

// Quita el chavetero k (o deja uno a cero si era el único). Devuelve la entrada que queda
// seleccionada.
int EliminarChavetero(DatosEje& datos, int k);


namespace textos_chavetero {
inline constexpr const char* ANTES_DEL_ANTERIOR =
    "Con esta distancia el chavetero quedaría situado antes o sobre el chavetero anterior. "
    "Recuerde que debe añadirlos por orden";
inline constexpr const char* JUSTO_AL_FINAL_DEL_ANTERIOR =
    "¿Está seguro de que el chavetero comienza justo al final del anterior?";
inline constexpr const char* AL_INICIO_DEL_EJE =
    "¿Está seguro de que el chavetero comienza al inicio del eje?";
inline constexpr const char* AL_INICIO_DE_LA_SECCION =
    "¿Está seguro de que el chavetero comienza al inicio de la sección?";
inline constexpr const char* SIN_LONGITUD = "El chavetero debe tener una longitud";
inline constexpr const char* SIN_ANCHURA = "El chavetero debe tener una anchura";
inline constexpr const char* SIN_PROFUNDIDAD = "El chavetero debe tener una profundidad";
inline constexpr const char* TITULO_SIN_PROFUNDIDAD = "¡Cuidado";
inline constexpr const char* SIN_RADIO =
    "Debe indicarse este radio (R1) para poder evaluar posteriormente la concentración de "
    "tensiones en ese punto";
inline constexpr const char* PROFUNDIDAD_EXCESIVA =
    "La profundidad del chavetero debe ser menor que el diámetro de la sección";
inline constexpr const char* ANCHURA_EXCESIVA =
    "La anchura del chavetero debe ser menor que el diámetro de la sección";
inline constexpr const char* ACABA_AL_FINAL_DEL_EJE_UNICA =
    "¿Está seguro de que el chavetero acaba justo al final de la sección y, por lo tanto, del "
    "eje?";
inline constexpr const char* ACABA_AL_FINAL_DE_LA_SECCION =
    "¿Está seguro de que el chavetero acaba justo al final de la sección?";
inline constexpr const char* ACABA_AL_FINAL_DEL_EJE =
    "¿Está seguro de que el chavetero acaba justo al final del eje?";
inline constexpr const char* MAS_ALLA_DEL_EJE =
    "El chavetero termina más allá del eje. Por favor, corrija los datos";
inline constexpr const char* HASTA_LA_SIGUIENTE =
    "El chavetero llega hasta la siguiente sección. Por favor, corrija los datos";
inline constexpr const char* ANCHURA_MAYOR_QUE_LONGITUD =
    "La anchura del chavetero no puede ser mayor que su longitud";
}  // namespace textos_chavetero

// Editor de chaveteros sobre el modelo de un documento. Sin tablas de la norma, los
// chaveteros se comprueban sólo con su sección.
class EditorChaveteros {
 public:
  EditorChaveteros(DatosEje& datos, EstadoChaveteros& estado, Dialogo& dialogo)
      : datos_(datos), estado_(estado), dialogo_(dialogo) {}
  const EstadoChaveteros& Estado() const { return estado_; }
  ResultadoEnvio Enviar(int k, const OrdenChavetero& orden, const TablasChaveteros* tablas) {
    return EnviarChavetero(datos_, estado_, k, orden, tablas, dialogo_);
  }
  // "Sí" a "¿Desea añadir otro chavetero?".
  void AnadirOtro() { AnadirChavetero(datos_, estado_); }
  int Eliminar(int k) { return EliminarChavetero(datos_, estado_, k); }
  std::string Siguiente() const { return ComprobarSiguienteChaveteros(estado_); }
  // "Atrás": un chavetero a cero y el estado inicial; al abrir la pantalla, además cuenta.
  void Reiniciar();
  void Abrir();

 private:
  DatosEje& datos_;
  EstadoChaveteros& estado_;
  Dialogo& dialogo_;
};

}  // namespace ejes
