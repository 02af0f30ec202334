#pragma once
// Avisos y preguntas del núcleo al usuario, sin Qt. Los contesta el servicio de mensajes
// en el programa, la calculadora (con "Sí", anotándolo) y un guion en las pruebas.
#include <string>

namespace ejes {

enum class IconoDialogo { Advertencia, Pregunta, Informacion };

// Título de los avisos de datos incorrectos, común a todos los editores.
inline constexpr const char* TITULO_AVISO_CUIDADO = "¡Cuidado!";
// Nota de los editores cuando no se añade otra entrada.
inline constexpr const char* NOTA_PULSE_SIGUIENTE =
    "Si los datos son correctos, pulse 'Siguiente' para continuar";

class Dialogo {
 public:
  virtual ~Dialogo() = default;
  virtual void Avisar(const std::string& texto, const std::string& titulo, IconoDialogo icono) = 0;
  // Pregunta Sí/No; true con "Sí".
  virtual bool Preguntar(const std::string& texto, const std::string& titulo,
                         IconoDialogo icono) = 0;

  // Con el icono de advertencia, el de las comprobaciones de datos.
  void Avisar(const std::string& texto, const std::string& titulo) {
    Avisar(texto, titulo, IconoDialogo::Advertencia);
  }
  bool Preguntar(const std::string& texto, const std::string& titulo) {
    return Preguntar(texto, titulo, IconoDialogo::Advertencia);
  }
};

}  // namespace ejes
