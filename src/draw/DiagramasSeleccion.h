#pragma once
// Qué muestra la pantalla de resultados con cada opción y cada botón: vista, título,
// plano y botones activos.
#include <cstdint>
#include <string>

#include "analysis/ResultadosEstaticos.h"
#include "draw/Escala.h"

namespace ejes {

enum class OpcionResultados { Ninguna, Eje, Axiales, Cortantes, Flectores, Torsores, Reacciones };
enum class BotonResultados { Ver, PlanoXY, PlanoXZ, Total };

enum class VistaResultados {
  Ninguna,
  EjeXY,
  EjeXZ,
  Axiales,
  Torsores,
  FlectoresXY,
  FlectoresXZ,
  FlectoresTotal,
  CortantesXY,
  CortantesXZ,
  CortantesTotal,
  ReaccionesXY,
  ReaccionesXZ,
  ReaccionesTotal
};

// Estado visible de la pantalla además del dibujo.
struct EstadoResultados {
  std::string titulo = "Eje Plano XY";  // lblPlano, UTF-8
  bool totalActivo = false;             // cmdTotal
  bool planosActivos = true;            // cmdXY y cmdXZ
};

// Aplica el botón con la opción elegida: cambia planoActual y el estado, y devuelve la
// vista que hay que dibujar (Ninguna si no cambia el dibujo).
VistaResultados PulsarBotonResultados(BotonResultados boton, OpcionResultados opcion,
                                      Plano& planoActual, EstadoResultados& estado);

// Dibuja la vista.
void DibujarVistaResultados(VistaResultados vista, Lienzo& lienzo, const DatosEje& datos,
                            const ResultadosEstaticos& r);

}  // namespace ejes
