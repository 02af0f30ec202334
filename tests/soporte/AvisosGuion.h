#pragma once
// Servicio de mensajes de las pruebas: contesta las preguntas con un guion y graba cada
// mensaje (texto, título, icono y respuesta).
#include <QString>
#include <QStringList>
#include <deque>
#include <initializer_list>
#include <vector>

#include "ui/Avisos.h"

namespace ejes {

// Respuestas de guion para las pruebas; graba cada mensaje.
class AvisosGuion : public Avisos {
 public:
  struct Mensaje {
    QString texto;
    QString titulo;
    Icono icono;
    bool esPregunta;
    bool respuesta;
    PorDefecto porDefecto = PorDefecto::Si;  // de las preguntas
    bool conGuardar = false;  // la pregunta de salida con "Guardar"
  };

  using Avisos::Pregunta;
  void Aviso(const QString& texto, const QString& titulo, Icono icono) override;
  bool Pregunta(const QString& texto, const QString& titulo, Icono icono,
                PorDefecto porDefecto) override;

  // La pregunta de salida con "Guardar": contesta con respuestasSalida (sin guion, "No").
  RespuestaSalida ConfirmarSalidaConGuardar() override;

  // Respuestas para las próximas preguntas, en orden.
  void Responder(std::initializer_list<bool> respuestas);
  // Textos de los mensajes grabados.
  QStringList Textos() const;
  void Vaciar();

  std::vector<Mensaje> mensajes;
  std::deque<bool> respuestas;
  std::deque<RespuestaSalida> respuestasSalida;
  int preguntasSinGuion = 0;  // preguntas que llegaron sin respuesta preparada (se contesta No)
};

}  // namespace ejes
