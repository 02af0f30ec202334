#pragma once
// Proyecto abierto: el modelo y el estado de cada editor tal como los dejaron las órdenes
// del fichero; cada pantalla del asistente toma de aquí su parte.
#include <optional>

#include "analysis/ModeloExacto.h"
#include "cli/CalcPasos.h"
#include "model/DatosEje.h"

namespace ejes {

struct ProyectoCargado {
  DatosEje datos;
  calc::EstadosEditores estados;
  std::optional<MaterialExacto> exacto;  // bloque "exacto" del fichero, si lo trae
};

}  // namespace ejes
