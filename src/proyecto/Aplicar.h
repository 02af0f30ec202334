#pragma once
// Aplicar una descripción a un documento: las órdenes de cada editor en el orden del
// asistente, con todas las comprobaciones de sus pantallas, hasta el primer rechazo.
#include <string>
#include <vector>

#include "model/Dialogo.h"
#include "proyecto/Descripcion.h"
#include "proyecto/DocumentoEje.h"

namespace ejes {

struct ResultadoAplicar {
  // Pantalla en que se detiene: la del rechazo, o Resultados si el eje está completo.
  PasoAsistente paso = PasoAsistente::Secciones;
  // Mensajes del rechazo, en el orden en que la pantalla los mostraría (vacío si no hay).
  std::vector<std::string> rechazo;
  // Lista de la descripción ("seccionesExt", "apoyos"…) y entrada en que se rechazó (-1:
  // en las comprobaciones de "Siguiente" de la pantalla).
  std::string lista;
  int indice = -1;
  bool Rechazado() const { return !rechazo.empty(); }
};

// Construye el eje de la descripción en el documento (cuyas partes vuelve a empezar). Las
// preguntas de los editores van al diálogo (la descripción las da por contestadas con su
// propio dato: quien aplica contesta "Sí"); los avisos que no detienen, con el icono de
// información; los de un rechazo, además, en el resultado.
ResultadoAplicar Aplicar(const EntradaEje& descripcion, DocumentoEje& documento,
                         Dialogo& dialogo);

// Diálogo que contesta "Sí" a todo sin mostrar nada (abrir un proyecto o aplicar datos ya
// comprobados por el usuario).
class DialogoConforme : public Dialogo {
 public:
  using Dialogo::Avisar;
  using Dialogo::Preguntar;
  void Avisar(const std::string&, const std::string&, IconoDialogo) override {}
  bool Preguntar(const std::string&, const std::string&, IconoDialogo) override { return true; }
};

}  // namespace ejes
