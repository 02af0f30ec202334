/*
 * Takes the place of the message boxes: every call is recorded in mensajes, and questions take
 * their answer from the front of a queue filled beforehand. Yes/no questions and the exit question
 * have separate queues but share preguntasSinGuion, which counts those that found theirs empty.
 */
#include "soporte/AvisosGuion.h"

namespace ejes {

void AvisosGuion::Aviso(const QString& texto, const QString& titulo, Icono icono) {
  mensajes.push_back({texto, titulo, icono, false, false});
}

bool AvisosGuion::Pregunta(const QString& texto, const QString& titulo, Icono icono,
                           PorDefecto porDefecto) {
  bool r = false;
  if (respuestas.empty()) {
    ++preguntasSinGuion;
  } else {
    r = respuestas.front();
    respuestas.pop_front();
  }
  mensajes.push_back({texto, titulo, icono, true, r, porDefecto});
  return r;
}

RespuestaSalida AvisosGuion::ConfirmarSalidaConGuardar() {
  RespuestaSalida r = RespuestaSalida::Cancelar;
  if (respuestasSalida.empty()) {
    ++preguntasSinGuion;
  } else {
    r = respuestasSalida.front();
    respuestasSalida.pop_front();
  }
  // respuesta is true for any answer other than Cancelar; the record does not say which one it
  // was.
  mensajes.push_back({TEXTO_SALIR, TITULO_ATENCION, Icono::Pregunta, true,
                      r != RespuestaSalida::Cancelar, PorDefecto::No, true});
  return r;
}

void AvisosGuion::Responder(std::initializer_list<bool> r) {
  for (bool b : r) respuestas.push_back(b);
}

QStringList AvisosGuion::Textos() const {
  QStringList l;
  for (const Mensaje& m : mensajes) l << m.texto;
  return l;
}

void AvisosGuion::Vaciar() {
  mensajes.clear();
  respuestas.clear();
  respuestasSalida.clear();
  preguntasSinGuion = 0;
}

}  // namespace ejes
