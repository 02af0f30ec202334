#pragma once
// Radios de redondeo en los cambios de sección: preparación, comprobaciones y reducciones.
#include <string>
#include <vector>

#include "model/DatosEje.h"
#include "model/Dialogo.h"

namespace ejes {

inline const std::string AVISO_RADIO_CERO = "El radio de redondeo debe ser mayor que cero";
inline const std::string AVISO_RADIO_ESCALON =
    "El radio de rendondeo no puede ser mayor que la diferencia de los radios de ambas secciones";
inline const std::string AVISO_RADIO_LONGITUD =
    "El radio de rendondeo no puede ser mayor que la longitud de la sección";
inline const std::string AVISO_RADIOS_INCOMPLETOS =
    "Debe indicar los radios de redondeo de todas las secciones";

// Al abrir la pantalla: una entrada a cero por sección exterior y por hueco.
void PrepararRadios(DatosEje& datos);
// "Atrás": una sola entrada a cero en cada lista.
void ReiniciarRadios(DatosEje& datos);

// Número de cambios que se pueden elegir en una lista de n tramos (al menos 1).
int CantidadCambios(int tramos);

// Altura del escalón y longitud del tramo siguiente en el cambio i (0 si no existe).
float AlturaEscalon(const std::vector<Seccion>& s, int i);
float LongitudSiguiente(const std::vector<Seccion>& s, int i);

struct ResultadoRadioExterior {
  bool aceptado = false;             // sin ningún aviso
  std::vector<std::string> avisos;   // en el orden en que se muestran
};

// "Enviar" exterior en el cambio k: rechaza un valor no positivo sin guardarlo; si no, lo
// guarda y revisa todos los cambios (cada comparación que falla da su aviso, y el valor
// queda guardado aunque haya avisos).
ResultadoRadioExterior EnviarRadioExterior(DatosEje& datos, int k, double valor);

struct ResultadoRadioInterior {
  float valor = 0;        // radio que queda en el cambio k
  bool reducido = false;  // se ha rebajado al escalón o a la longitud del hueco siguiente
};

// "Enviar" interior en el cambio k: guarda el valor y rebaja en silencio cada radio que
// pase del escalón o de la longitud del hueco siguiente.
ResultadoRadioInterior EnviarRadioInterior(DatosEje& datos, int k, double valor);

// "Siguiente": texto del aviso, o vacío si todos los cambios exteriores tienen radio.
std::string ComprobarRadiosCompletos(const DatosEje& datos);

// Estado del editor de radios: la pantalla se abrió (sus radios cuentan) o no.
struct EstadoRedondeos {
  bool abierto = false;
};

// Editor de radios sobre el modelo de un documento.
class EditorRedondeos {
 public:
  EditorRedondeos(DatosEje& datos, EstadoRedondeos& estado, Dialogo& dialogo)
      : datos_(datos), estado_(estado), dialogo_(dialogo) {}
  const EstadoRedondeos& Estado() const { return estado_; }
  // Al abrir la pantalla por primera vez: un radio a cero por cambio.
  void Abrir();
  ResultadoRadioExterior EnviarExterior(int k, double valor) {
    return EnviarRadioExterior(datos_, k, valor);
  }
  ResultadoRadioInterior EnviarInterior(int k, double valor) {
    return EnviarRadioInterior(datos_, k, valor);
  }
  // "Siguiente": el aviso, o "" si se puede continuar.
  std::string Siguiente() const { return ComprobarRadiosCompletos(datos_); }
  // "Atrás", o se salta la pantalla: una entrada a cero en cada lista, sin abrir.
  void Reiniciar();

 private:
  DatosEje& datos_;
  EstadoRedondeos& estado_;
  [[maybe_unused]] Dialogo& dialogo_;
};

}  // namespace ejes
