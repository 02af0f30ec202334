#pragma once
// Pasos de Aplicar, uno por pantalla del asistente (uso interno de proyecto/).
#include <optional>
#include <string>
#include <vector>

#include "model/Dialogo.h"
#include "proyecto/Descripcion.h"
#include "proyecto/DocumentoEje.h"

namespace ejes::aplicar {

// Reenvía al diálogo de quien aplica y guarda los avisos de advertencia de la orden en
// curso, que son su rechazo si no se acepta.
class Recogida : public Dialogo {
 public:
  explicit Recogida(Dialogo& destino) : destino_(destino) {}
  using Dialogo::Avisar;
  using Dialogo::Preguntar;
  std::vector<std::string> avisos;
  void Avisar(const std::string& texto, const std::string& titulo, IconoDialogo icono) override {
    if (icono == IconoDialogo::Advertencia) avisos.push_back(texto);
    destino_.Avisar(texto, titulo, icono);
  }
  bool Preguntar(const std::string& texto, const std::string& titulo,
                 IconoDialogo icono) override {
    return destino_.Preguntar(texto, titulo, icono);
  }

 private:
  Dialogo& destino_;
};

// Lo que va diciendo cada paso: el rechazo y, por el diálogo, los avisos que no detienen.
struct Informe {
  explicit Informe(Recogida& d) : dialogo(d) {}
  Recogida& dialogo;
  std::vector<std::string> rechazo;
  // Lista y entrada de la orden en curso.
  std::string lista;
  int indice = -1;
  void Orden(const char* l, size_t k) {
    lista = l;
    indice = static_cast<int>(k);
  }
  bool Rechazado() const { return !rechazo.empty(); }
  void Rechazar(const std::string& m) { rechazo.push_back(m); }
  void Aviso(const std::string& a) { dialogo.Avisar(a, TITULO_AVISO_CUIDADO, IconoDialogo::Informacion); }
  // Los avisos de la última orden, como rechazo.
  void RechazarAvisos() {
    for (const std::string& a : dialogo.avisos) Rechazar(a);
  }
};

// Número del campo, o ninguno si se dejó vacío.
inline std::optional<double> Numero(const Campo& c) {
  return c.dado ? std::optional<double>(c.valor) : std::nullopt;
}

// Secciones exteriores e interiores ("Enviar" de cada una y "Siguiente"). Devuelve true
// si el asistente pasa por la pantalla de redondeos.
bool PasoSecciones(const EntradaEje& e, DocumentoEje& doc, Informe& informe);
// Radios de redondeo (con conRedondeos false, la pantalla se salta).
void PasoRedondeos(const EntradaEje& e, bool conRedondeos, DocumentoEje& doc, Informe& informe);
// Chaveteros con la comprobación de la norma UNE 17102.
void PasoChaveteros(const EntradaEje& e, DocumentoEje& doc, Informe& informe);
void PasoApoyos(const EntradaEje& e, DocumentoEje& doc, Informe& informe);
// Elementos de transmisión: fuerzas y signo de las axiales.
void PasoElementos(const EntradaEje& e, DocumentoEje& doc, Informe& informe);

}  // namespace ejes::aplicar
