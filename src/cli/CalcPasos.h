#pragma once
// Pasos de la calculadora: cada pantalla del asistente, con las mismas funciones del núcleo
// que usa la pantalla, en el mismo orden.
#include <optional>
#include <string>
#include <vector>

#include "cli/EntradaCalc.h"
#include "model/DatosEje.h"
#include "model/Dialogo.h"

namespace ejes::calc {

// Lo que va diciendo cada paso: los mensajes de un rechazo (en el orden en que la pantalla
// los mostraría) y las notas que no detienen el cálculo (preguntas contestadas con "Sí",
// avisos de valores corregidos).
struct Informe {
  std::vector<std::string> rechazo;
  std::vector<std::string> notas;
  bool Rechazado() const { return !rechazo.empty(); }
  void Rechazar(const std::string& m) { rechazo.push_back(m); }
  void Pregunta(const std::string& p) { notas.push_back("Pregunta contestada «Sí»: " + p); }
  void Aviso(const std::string& a) { notas.push_back("Aviso: " + a); }
};

// Las preguntas de un editor se contestan "Sí" y quedan anotadas; sus avisos son el rechazo.
class DialogoCalculadora : public Dialogo {
 public:
  explicit DialogoCalculadora(Informe& informe) : informe_(informe) {}
  using Dialogo::Avisar;
  using Dialogo::Preguntar;
  std::vector<std::string> avisos;
  void Avisar(const std::string& texto, const std::string&, IconoDialogo) override {
    avisos.push_back(texto);
  }
  bool Preguntar(const std::string& texto, const std::string&, IconoDialogo) override {
    informe_.Pregunta(texto);
    return true;
  }

 private:
  Informe& informe_;
};

// Número del campo, o ninguno si se dejó vacío.
inline std::optional<double> Numero(const Campo& c) {
  return c.dado ? std::optional<double>(c.valor) : std::nullopt;
}

// Secciones exteriores e interiores ("Enviar" de cada una y "Siguiente"). Devuelve true
// si el asistente pasa por la pantalla de redondeos.
bool PasoSecciones(const EntradaEje& e, DatosEje& datos, Informe& informe);
// Radios de redondeo (con conRedondeos false, la pantalla se salta).
void PasoRedondeos(const EntradaEje& e, bool conRedondeos, DatosEje& datos, Informe& informe);
// Chaveteros con la comprobación de la norma UNE 17102.
void PasoChaveteros(const EntradaEje& e, DatosEje& datos, Informe& informe);
// Apoyos.
void PasoApoyos(const EntradaEje& e, DatosEje& datos, Informe& informe);
// Elementos de transmisión: fuerzas y signo de las axiales.
void PasoElementos(const EntradaEje& e, DatosEje& datos, Informe& informe);
// Libro y sólido STEP del eje aceptado, si se pidieron.
void PasoSalidas(const DatosEje& datos, const std::string& libro, const std::string& step,
                 Informe& informe);

}  // namespace ejes::calc
