#pragma once
// Diálogo de guion para las comprobaciones de chaveteros: contesta en orden y graba.
#include <deque>
#include <string>
#include <vector>

#include "data/NormaChaveteros.h"

namespace ejes::prueba {

class DialogoGuion : public DialogoChavetero {
 public:
  struct Mensaje {
    std::string texto, titulo;
    bool pregunta;
  };
  explicit DialogoGuion(std::deque<bool> respuestas = {}) : respuestas_(std::move(respuestas)) {}
  void Avisar(const std::string& texto, const std::string& titulo) override {
    mensajes.push_back({texto, titulo, false});
  }
  bool Preguntar(const std::string& texto, const std::string& titulo) override {
    mensajes.push_back({texto, titulo, true});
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
