#include "ui/PresentadorResultados.h"

namespace ejes {

namespace {

struct Fila {
  VistaResultados vista;
  const char* titulo;
};

// "Ver": la resultante de los dos planos, salvo el eje (plano XY).
VistaResultados Ver(OpcionResultados opcion, Plano& plano, EstadoResultados& estado) {
  Fila f{VistaResultados::Ninguna, ""};
  bool total = true, planos = true;
  switch (opcion) {
    case OpcionResultados::Ninguna: return VistaResultados::Ninguna;
    case OpcionResultados::Eje:
      f = {VistaResultados::EjeXY, "Eje Plano XY"};
      total = false;
      break;
    case OpcionResultados::Axiales:
      f = {VistaResultados::Axiales, "Esfuerzos Axiales (Kg)"};
      total = planos = false;
      break;
    case OpcionResultados::Cortantes:
      f = {VistaResultados::CortantesTotal, "Esfuerzos Cortantes (Kg)"};
      break;
    case OpcionResultados::Flectores:
      f = {VistaResultados::FlectoresTotal, "Momentos Flectores (Kg·mm)"};
      break;
    case OpcionResultados::Torsores:
      f = {VistaResultados::Torsores, "Momentos Torsores (Kg·mm)"};
      total = planos = false;
      break;
    case OpcionResultados::Reacciones:
      f = {VistaResultados::ReaccionesTotal, "Reacciones de los Apoyos (Kg)"};
      break;
  }
  plano = opcion == OpcionResultados::Eje ? PLANO_XY : PLANO_TOTAL;
  estado.titulo = f.titulo;
  estado.totalActivo = total;
  estado.planosActivos = planos;
  return f.vista;
}

Fila FilaPlano(OpcionResultados opcion, bool xy) {
  switch (opcion) {
    case OpcionResultados::Eje:
      return xy ? Fila{VistaResultados::EjeXY, "Eje Plano XY"}
                : Fila{VistaResultados::EjeXZ, "Eje Plano XZ"};
    case OpcionResultados::Cortantes:
      return xy ? Fila{VistaResultados::CortantesXY, "Esfuerzos Cortantes Plano XY (Kg)"}
                : Fila{VistaResultados::CortantesXZ, "Esfuerzos Cortantes Plano XZ (Kg)"};
    case OpcionResultados::Flectores:
      return xy ? Fila{VistaResultados::FlectoresXY, "Momentos Flectores Plano XY (Kg·mm)"}
                : Fila{VistaResultados::FlectoresXZ, "Momentos Flectores Plano XZ (Kg·mm)"};
    case OpcionResultados::Reacciones:
      return xy ? Fila{VistaResultados::ReaccionesXY, "Reacciones de los Apoyos Plano XY (Kg)"}
                : Fila{VistaResultados::ReaccionesXZ, "Reacciones de los Apoyos Plano XZ (Kg)"};
    default:
      return {VistaResultados::Ninguna, ""};
  }
}

// "Total": los títulos de cortantes y flectores van sin espacio antes del paréntesis.
Fila Total(OpcionResultados opcion) {
  switch (opcion) {
    case OpcionResultados::Cortantes:
      return {VistaResultados::CortantesTotal, "Esfuerzos Cortantes(Kg)"};
    case OpcionResultados::Flectores:
      return {VistaResultados::FlectoresTotal, "Momentos Flectores(Kg·mm)"};
    case OpcionResultados::Reacciones:
      return {VistaResultados::ReaccionesTotal, "Reacciones de los Apoyos (Kg)"};
    default:
      return {VistaResultados::Ninguna, ""};
  }
}

}  // namespace

void PresentadorResultados::Reiniciar() {
  plano_ = PLANO_XY;
  estado_ = EstadoResultados{};
}

VistaResultados PresentadorResultados::Pulsar(BotonResultados boton, OpcionResultados opcion) {
  Fila f{VistaResultados::Ninguna, ""};
  switch (boton) {
    case BotonResultados::Ver: return Ver(opcion, plano_, estado_);
    case BotonResultados::PlanoXY:
      plano_ = PLANO_XY;
      f = FilaPlano(opcion, true);
      break;
    case BotonResultados::PlanoXZ:
      plano_ = PLANO_XZ;
      f = FilaPlano(opcion, false);
      break;
    case BotonResultados::Total:
      plano_ = PLANO_TOTAL;
      f = Total(opcion);
      break;
  }
  if (f.vista != VistaResultados::Ninguna) estado_.titulo = f.titulo;
  return f.vista;
}

Plano PresentadorResultados::PulsarExacto(BotonResultados boton, OpcionExacta opcion) {
  Plano plano = PLANO_TOTAL;
  if (boton == BotonResultados::PlanoXY) plano = PLANO_XY;
  if (boton == BotonResultados::PlanoXZ) plano = PLANO_XZ;
  plano_ = plano;
  const std::string nombre = opcion == OpcionExacta::Deformada ? "Deformada" : "Modelo Exacto";
  const std::string unidades = opcion == OpcionExacta::Deformada ? "(mm, mrad)" : "(Kg, Kg·mm)";
  const char* sufijo = plano == PLANO_XY ? " Plano XY " : plano == PLANO_XZ ? " Plano XZ " : " ";
  estado_.titulo = nombre + sufijo + unidades;
  if (boton == BotonResultados::Ver) estado_.totalActivo = estado_.planosActivos = true;
  return plano;
}

}  // namespace ejes
