// Vistas de fuerzas: el eje cargado en los planos XY y XZ, como en la pantalla de resultados.
#include "draw/EjeCargado.h"
#include "draw/LienzoRotulado.h"
#include "output/informe/Secciones.h"

namespace ejes::informe {

void EscribirFuerzas(DocumentoPdf& doc, const ContenidoInforme& c) {
  doc.Parrafo(QStringLiteral(
      "Eje con sus apoyos y las fuerzas de cada elemento: Fr radial, Ft tangencial y Fa axial "
      "de los engranajes; Fp de las poleas. Los valores de cada fuerza están en los datos."));
  struct Vista {
    Plano plano;
    void (*dibujar)(Lienzo&, const DatosEje&);
    const char* pie;
  } vistas[] = {{PLANO_XY, DibujarEjeCargadoXY, "Eje Plano XY"},
                {PLANO_XZ, DibujarEjeCargadoXZ, "Eje Plano XZ"}};
  for (const Vista& v : vistas) {
    LienzoPdf l = doc.NuevoLienzo(ALTO_FRANJA_MM);
    {
      LienzoRotulado rotulado(l);  // rótulos sin pisar el eje ni entre sí, como en pantalla
      v.dibujar(rotulado, c.datos);
    }
    doc.Figura(l, ALTO_FRANJA_MM, QString::fromUtf8(v.pie));
  }
}

}  // namespace ejes::informe
