#pragma once
// La calculadora sobre un documento: sus mensajes, su regla para las preguntas de los
// editores y los ficheros que escribe además de los resultados.
#include <string>
#include <vector>

#include "model/DatosEje.h"
#include "model/Dialogo.h"

namespace ejes::calc {

// Lo que va diciendo el cálculo: los mensajes de un rechazo (en el orden en que la pantalla
// los mostraría) y las notas que no detienen el cálculo (preguntas contestadas con "Sí",
// avisos de valores corregidos).
struct Informe {
  std::vector<std::string> rechazo;
  std::vector<std::string> notas;
  bool faltaModulo = false;  // se pidió una salida cuyo módulo no está
  bool Rechazado() const { return !rechazo.empty(); }
  void Rechazar(const std::string& m) { rechazo.push_back(m); }
  void Pregunta(const std::string& p) { notas.push_back("Pregunta contestada «Sí»: " + p); }
  void Aviso(const std::string& a) { notas.push_back("Aviso: " + a); }
};

// Las preguntas de un editor se contestan "Sí" y quedan anotadas, como los avisos que no
// detienen; los de un rechazo los devuelve Aplicar.
class DialogoCalculadora : public Dialogo {
 public:
  explicit DialogoCalculadora(Informe& informe) : informe_(informe) {}
  using Dialogo::Avisar;
  using Dialogo::Preguntar;
  void Avisar(const std::string& texto, const std::string&, IconoDialogo icono) override {
    if (icono == IconoDialogo::Informacion) informe_.Aviso(texto);
  }
  bool Preguntar(const std::string& texto, const std::string&, IconoDialogo) override {
    informe_.Pregunta(texto);
    return true;
  }

 private:
  Informe& informe_;
};

// Libro y sólido STEP del eje aceptado, si se pidieron.
void PasoSalidas(const DatosEje& datos, const std::string& libro, const std::string& step,
                 Informe& informe);

}  // namespace ejes::calc
