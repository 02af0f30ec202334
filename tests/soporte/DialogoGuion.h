/*
 * Lets code that talks to the user through Dialogo run with nobody at the screen. The answers are
 * handed over once, in the constructor, and used up from the front. Notices and questions share
 * one record in call order, and sinGuion above zero shows that more was asked than scripted.
 */
#pragma once
// Diálogo de guion del núcleo: contesta las preguntas en orden (sin guion, "No") y graba
// cada mensaje.
#include <deque>
#include <string>
#include <vector>

#include "model/Dialogo.h"

namespace ejes::prueba {

class DialogoGuion : public Dialogo {
 public:
  struct Mensaje {
    std::string texto, titulo;
    bool pregunta;
    IconoDialogo icono;
  };
  explicit DialogoGuion(std::deque<bool> respuestas = {}) : respuestas_(std::move(respuestas)) {}
  using Dialogo::Avisar;
  using Dialogo::Preguntar;
  void Avisar(const std::string& texto, const std::string& titulo, IconoDialogo icono) override {
    mensajes.push_back({texto, titulo, false, icono});
  }
  bool Preguntar(const std::string& texto, const std::string& titulo,
                 IconoDialogo icono) override {
    // Recorded before the answer is looked up, so unscripted questions appear too.
    mensajes.push_back({texto, titulo, true, icono});
    if (respuestas_.empty()) {
      ++sinGuion;
      return false;
    }
    bool r = respuestas_.front();
    respuestas_.pop_front();
    return r;
  }
  std::vector<std::string> Textos() const {
    std::vector<std::string> t;
    for (const Mensaje& m : mensajes) t.push_back(m.texto);
    return t;
  }
  std::vector<Mensaje> mensajes;
  int sinGuion = 0;

 private:
  std::deque<bool> respuestas_;
};

}  // namespace ejes::prueba
