#pragma once
// Qué hace cada botón de la pantalla de resultados con la opción elegida: plano mostrado,
// título y botones activos. Las vistas de draw/ sólo dibujan lo que aquí se decide.
#include <string>

#include "draw/DiagramasSeleccion.h"
#include "draw/SeleccionExacta.h"

namespace ejes {

enum class OpcionResultados { Ninguna, Eje, Axiales, Cortantes, Flectores, Torsores, Reacciones };
enum class BotonResultados { Ver, PlanoXY, PlanoXZ, Total };

// Estado visible de la pantalla además del dibujo.
struct EstadoResultados {
  std::string titulo = "Eje Plano XY";  // lblPlano, UTF-8
  bool totalActivo = false;             // cmdTotal
  bool planosActivos = true;            // cmdXY y cmdXZ
};

class PresentadorResultados {
 public:
  // plano: el plano mostrado, que comparte la pantalla de elementos al volver a ella.
  explicit PresentadorResultados(Plano& plano) : plano_(plano) {}

  // Apertura y nuevo cálculo: el eje en el plano XY, "Total" desactivado.
  void Reiniciar();
  // Aplica el botón: cambia el plano y el estado y devuelve la vista que hay que dibujar
  // (Ninguna si no cambia el dibujo).
  VistaResultados Pulsar(BotonResultados boton, OpcionResultados opcion);
  // Lo mismo con "Deformada" y "Modelo exacto": da el plano de la vista (PLANO_XY, PLANO_XZ
  // o PLANO_TOTAL). "Ver" y "Total" muestran las resultantes.
  Plano PulsarExacto(BotonResultados boton, OpcionExacta opcion);

  const EstadoResultados& Estado() const { return estado_; }
  Plano PlanoMostrado() const { return plano_; }

 private:
  Plano& plano_;
  EstadoResultados estado_;
};

}  // namespace ejes
