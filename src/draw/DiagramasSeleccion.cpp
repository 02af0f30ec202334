#include "draw/DiagramasSeleccion.h"

#include "draw/Diagramas.h"
#include "draw/EjeCargado.h"
#include "draw/LienzoRotulado.h"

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

VistaResultados PulsarBotonResultados(BotonResultados boton, OpcionResultados opcion,
                                      Plano& planoActual, EstadoResultados& estado) {
  Fila f{VistaResultados::Ninguna, ""};
  switch (boton) {
    case BotonResultados::Ver: return Ver(opcion, planoActual, estado);
    case BotonResultados::PlanoXY:
      planoActual = PLANO_XY;
      f = FilaPlano(opcion, true);
      break;
    case BotonResultados::PlanoXZ:
      planoActual = PLANO_XZ;
      f = FilaPlano(opcion, false);
      break;
    case BotonResultados::Total:
      planoActual = PLANO_TOTAL;
      f = Total(opcion);
      break;
  }
  if (f.vista != VistaResultados::Ninguna) estado.titulo = f.titulo;
  return f.vista;
}

void DibujarVistaResultados(VistaResultados vista, Lienzo& destino, const DatosEje& datos,
                            const ResultadosEstaticos& r) {
  // Los rótulos se colocan al final, sin pisarse ni pisar el dibujo.
  LienzoRotulado lienzo(destino);
  switch (vista) {
    case VistaResultados::Ninguna: break;
    case VistaResultados::EjeXY: DibujarEjeCargadoXY(lienzo, datos); break;
    case VistaResultados::EjeXZ: DibujarEjeCargadoXZ(lienzo, datos); break;
    case VistaResultados::Axiales: VistaAxiales(lienzo, datos); break;
    case VistaResultados::Torsores: VistaTorsores(lienzo, datos); break;
    case VistaResultados::FlectoresXY: VistaFlectores(lienzo, datos, r, PLANO_XY); break;
    case VistaResultados::FlectoresXZ: VistaFlectores(lienzo, datos, r, PLANO_XZ); break;
    case VistaResultados::FlectoresTotal: VistaFlectoresTotal(lienzo, datos, r); break;
    case VistaResultados::CortantesXY: VistaCortantes(lienzo, datos, r, PLANO_XY); break;
    case VistaResultados::CortantesXZ: VistaCortantes(lienzo, datos, r, PLANO_XZ); break;
    case VistaResultados::CortantesTotal: VistaCortantesTotal(lienzo, datos, r); break;
    case VistaResultados::ReaccionesXY: VistaReacciones(lienzo, datos, r, PLANO_XY); break;
    case VistaResultados::ReaccionesXZ: VistaReacciones(lienzo, datos, r, PLANO_XZ); break;
    case VistaResultados::ReaccionesTotal: VistaReaccionesTotal(lienzo, datos, r); break;
  }
}

}  // namespace ejes
