#pragma once
// Servicio de mensajes modales.
#include <QString>

#include "model/Dialogo.h"

namespace ejes {

enum class Icono { Advertencia, Pregunta, Informacion };
// Botón que toma Intro en una pregunta.
enum class PorDefecto { Si, No };

inline const QString TITULO_CUIDADO = QString::fromUtf8(TITULO_AVISO_CUIDADO);
inline const QString TITULO_ATENCION = QStringLiteral("¡Atención!");
inline const QString TEXTO_RETROCEDER = QStringLiteral(
    "¿Está seguro de querer retroceder? Si lo hace borrará lo que haya añadido en esta ventana.");
inline const QString TEXTO_SALIR = QStringLiteral(
    "¿Desea salir del programa? Se perderán los datos del eje que no haya guardado");

// Respuesta a la pregunta de salida con cambios sin guardar.
enum class RespuestaSalida { Guardar, Salir, Cancelar };

class Avisos {
 public:
  virtual ~Avisos() = default;
  virtual void Aviso(const QString& texto, const QString& titulo, Icono icono) = 0;
  // Pregunta Sí/No; devuelve true con "Sí". Intro elige el botón por defecto.
  virtual bool Pregunta(const QString& texto, const QString& titulo, Icono icono,
                        PorDefecto porDefecto) = 0;
  bool Pregunta(const QString& texto, const QString& titulo, Icono icono) {
    return Pregunta(texto, titulo, icono, PorDefecto::Si);
  }

  // Formas habituales.
  void Cuidado(const QString& texto) { Aviso(texto, TITULO_CUIDADO, Icono::Advertencia); }
  void Nota(const QString& texto) { Aviso(texto, TITULO_ATENCION, Icono::Informacion); }
  bool Preguntar(const QString& texto) { return Pregunta(texto, TITULO_ATENCION, Icono::Pregunta); }
  // Preguntas cuyo "Sí" tira datos: Intro contesta "No".
  bool PreguntarDescarte(const QString& texto, const QString& titulo = TITULO_ATENCION) {
    return Pregunta(texto, titulo, Icono::Pregunta, PorDefecto::No);
  }
  bool ConfirmarRetroceso() { return PreguntarDescarte(TEXTO_RETROCEDER, TITULO_CUIDADO); }
  bool ConfirmarSalida() { return PreguntarDescarte(TEXTO_SALIR); }
  // La misma pregunta con un tercer botón, "Guardar" (Intro: "No", que cancela). Sin
  // caja de tres botones se pregunta como ConfirmarSalida.
  virtual RespuestaSalida ConfirmarSalidaConGuardar() {
    return ConfirmarSalida() ? RespuestaSalida::Salir : RespuestaSalida::Cancelar;
  }
};

// Los avisos y preguntas del núcleo, mostrados por un servicio de mensajes.
class DialogoAvisos : public Dialogo {
 public:
  explicit DialogoAvisos(Avisos& avisos) : avisos_(avisos) {}
  using Dialogo::Avisar;
  using Dialogo::Preguntar;
  void Avisar(const std::string& texto, const std::string& titulo, IconoDialogo icono) override;
  bool Preguntar(const std::string& texto, const std::string& titulo,
                 IconoDialogo icono) override;

 private:
  Avisos& avisos_;
};

// Cajas de mensaje de Qt con los botones "Sí" y "No".
class AvisosQt : public Avisos {
 public:
  using Avisos::Pregunta;
  void Aviso(const QString& texto, const QString& titulo, Icono icono) override;
  bool Pregunta(const QString& texto, const QString& titulo, Icono icono,
                PorDefecto porDefecto) override;
  RespuestaSalida ConfirmarSalidaConGuardar() override;
};

}  // namespace ejes
