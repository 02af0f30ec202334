#include "draw/DiagramasSeleccion.h"

#include "draw/Diagramas.h"
#include "draw/EjeCargado.h"
#include "draw/LienzoRotulado.h"

namespace ejes {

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
