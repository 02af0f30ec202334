#pragma once
// Pasos de la calculadora: cada pantalla del asistente, con las mismas funciones del núcleo
// que usa la pantalla, en el mismo orden.
#include <optional>
#include <string>
#include <vector>

#include "analysis/Fuerzas.h"
#include "cli/EntradaCalc.h"
#include "data/EnvioChavetero.h"
#include "model/EdicionApoyos.h"
#include "model/EdicionSecciones.h"
#include "model/DatosEje.h"
#include "model/Dialogo.h"

namespace ejes::calc {

// Lo que va diciendo cada paso: los mensajes de un rechazo (en el orden en que la pantalla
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
bool PasoSecciones(const EntradaEje& e, DatosEje& datos, EstadoSecciones& estado,
                   Informe& informe);
// Radios de redondeo (con conRedondeos false, la pantalla se salta).
void PasoRedondeos(const EntradaEje& e, bool conRedondeos, DatosEje& datos, Informe& informe);
// Chaveteros con la comprobación de la norma UNE 17102.
void PasoChaveteros(const EntradaEje& e, DatosEje& datos, EstadoChaveteros& estado,
                    Informe& informe);
// Apoyos.
void PasoApoyos(const EntradaEje& e, DatosEje& datos, EstadoApoyos& estado, Informe& informe);
// Elementos de transmisión: fuerzas y signo de las axiales.
void PasoElementos(const EntradaEje& e, DatosEje& datos, EstadoElementos& estado,
                   Informe& informe);
// Pantalla del asistente en que se detiene el recorrido (Resultados: el eje está completo).
enum class PasoAsistente { Secciones, Redondeos, Chaveteros, Apoyos, Elementos, Resultados };

// Estado de cada editor tal como lo dejan sus órdenes.
struct EstadosEditores {
  EstadoSecciones secciones;
  bool conRedondeos = false;  // el asistente pasa por la pantalla de redondeos
  EstadoChaveteros chaveteros;
  EstadoApoyos apoyos;
  EstadoElementos elementos;
};

// Los pasos del asistente, en su orden, hasta el primer rechazo (con la rigidez de los
// tramos al pasar a resultados). Lo usan la calculadora y la apertura de un proyecto.
PasoAsistente RecorrerAsistente(const EntradaEje& entrada, DatosEje& datos,
                                EstadosEditores& estados, Informe& informe);

// Libro y sólido STEP del eje aceptado, si se pidieron.
void PasoSalidas(const DatosEje& datos, const std::string& libro, const std::string& step,
                 Informe& informe);

}  // namespace ejes::calc
