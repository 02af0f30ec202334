// Botones de la pantalla de resultados: vista, plano, título y botones activos.
#include "ui/PresentadorResultados.h"

#include <gtest/gtest.h>

namespace ejes::prueba {
namespace {

using B = BotonResultados;
using O = OpcionResultados;
using V = VistaResultados;

struct CasoBoton {
  O opcion;
  B boton;
  V vista;
  Plano plano;        // plano tras el botón (el de partida es PLANO_XZ)
  const char* titulo;  // nullptr: el título no cambia
  bool total, planos;  // botones activos tras el botón (de partida, los dos desactivados)
};

void PrintTo(const CasoBoton& c, std::ostream* os) {
  *os << "opción " << static_cast<int>(c.opcion) << ", botón " << static_cast<int>(c.boton);
}

class BotonesResultados : public ::testing::TestWithParam<CasoBoton> {};

TEST_P(BotonesResultados, VistaPlanoTituloYBotones) {
  const CasoBoton& c = GetParam();
  Plano plano = PLANO_TOTAL;
  PresentadorResultados p(plano);
  // De partida, los axiales a la vista (sin "Total" ni planos) y el plano XZ.
  p.Pulsar(B::Ver, O::Axiales);
  plano = PLANO_XZ;
  EXPECT_EQ(p.Pulsar(c.boton, c.opcion), c.vista);
  EXPECT_EQ(plano, c.plano);
  EXPECT_EQ(p.PlanoMostrado(), c.plano);
  EXPECT_EQ(p.Estado().titulo, c.titulo ? c.titulo : "Esfuerzos Axiales (Kg)");
  EXPECT_EQ(p.Estado().totalActivo, c.total);
  EXPECT_EQ(p.Estado().planosActivos, c.planos);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, BotonesResultados,
    ::testing::Values(
        // "Ver": la resultante, salvo el eje, que va al plano XY sin "Total".
        CasoBoton{O::Eje, B::Ver, V::EjeXY, PLANO_XY, "Eje Plano XY", false, true},
        CasoBoton{O::Axiales, B::Ver, V::Axiales, PLANO_TOTAL, "Esfuerzos Axiales (Kg)", false,
                  false},
        CasoBoton{O::Cortantes, B::Ver, V::CortantesTotal, PLANO_TOTAL,
                  "Esfuerzos Cortantes (Kg)", true, true},
        CasoBoton{O::Flectores, B::Ver, V::FlectoresTotal, PLANO_TOTAL,
                  "Momentos Flectores (Kg·mm)", true, true},
        CasoBoton{O::Torsores, B::Ver, V::Torsores, PLANO_TOTAL, "Momentos Torsores (Kg·mm)",
                  false, false},
        CasoBoton{O::Reacciones, B::Ver, V::ReaccionesTotal, PLANO_TOTAL,
                  "Reacciones de los Apoyos (Kg)", true, true},
        // Sin opción, "Ver" no hace nada.
        CasoBoton{O::Ninguna, B::Ver, V::Ninguna, PLANO_XZ, nullptr, false, false},
        // Planos: cambian el plano y el título; los botones quedan como estaban.
        CasoBoton{O::Eje, B::PlanoXZ, V::EjeXZ, PLANO_XZ, "Eje Plano XZ", false, false},
        CasoBoton{O::Cortantes, B::PlanoXY, V::CortantesXY, PLANO_XY,
                  "Esfuerzos Cortantes Plano XY (Kg)", false, false},
        CasoBoton{O::Flectores, B::PlanoXZ, V::FlectoresXZ, PLANO_XZ,
                  "Momentos Flectores Plano XZ (Kg·mm)", false, false},
        CasoBoton{O::Reacciones, B::PlanoXY, V::ReaccionesXY, PLANO_XY,
                  "Reacciones de los Apoyos Plano XY (Kg)", false, false},
        // Sin vista en ese plano: el plano cambia, el dibujo y el título no.
        CasoBoton{O::Axiales, B::PlanoXY, V::Ninguna, PLANO_XY, nullptr, false, false},
        // "Total": cortantes y flectores sin espacio antes del paréntesis.
        CasoBoton{O::Cortantes, B::Total, V::CortantesTotal, PLANO_TOTAL,
                  "Esfuerzos Cortantes(Kg)", false, false},
        CasoBoton{O::Flectores, B::Total, V::FlectoresTotal, PLANO_TOTAL,
                  "Momentos Flectores(Kg·mm)", false, false},
        CasoBoton{O::Reacciones, B::Total, V::ReaccionesTotal, PLANO_TOTAL,
                  "Reacciones de los Apoyos (Kg)", false, false},
        CasoBoton{O::Eje, B::Total, V::Ninguna, PLANO_TOTAL, nullptr, false, false}));

TEST(PresentadorResultados, ReiniciarVuelveAlEjeEnElPlanoXY) {
  Plano plano = PLANO_TOTAL;
  PresentadorResultados p(plano);
  p.Pulsar(B::Ver, O::Flectores);
  p.Reiniciar();
  EXPECT_EQ(plano, PLANO_XY);
  EXPECT_EQ(p.Estado().titulo, "Eje Plano XY");
  EXPECT_FALSE(p.Estado().totalActivo);
  EXPECT_TRUE(p.Estado().planosActivos);
}

TEST(PresentadorResultados, BotonesDeDeformadaYModeloExacto) {
  struct Caso {
    B boton;
    OpcionExacta opcion;
    Plano plano;
    const char* titulo;
    bool activos;  // "Total" y planos tras el botón (partiendo de desactivados)
  };
  const Caso casos[] = {
      {B::Ver, OpcionExacta::Deformada, PLANO_TOTAL, "Deformada (mm, mrad)", true},
      {B::PlanoXY, OpcionExacta::Deformada, PLANO_XY, "Deformada Plano XY (mm, mrad)", false},
      {B::PlanoXZ, OpcionExacta::Modelo, PLANO_XZ, "Modelo Exacto Plano XZ (Kg, Kg·mm)", false},
      {B::Total, OpcionExacta::Modelo, PLANO_TOTAL, "Modelo Exacto (Kg, Kg·mm)", false},
      {B::Ver, OpcionExacta::Modelo, PLANO_TOTAL, "Modelo Exacto (Kg, Kg·mm)", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    Plano actual = static_cast<Plano>(7);
    PresentadorResultados p(actual);
    p.Pulsar(B::Ver, O::Axiales);  // sin "Total" ni planos
    actual = static_cast<Plano>(7);
    EXPECT_EQ(p.PulsarExacto(c.boton, c.opcion), c.plano);
    EXPECT_EQ(actual, c.plano);
    EXPECT_EQ(p.Estado().titulo, c.titulo);
    EXPECT_EQ(p.Estado().totalActivo, c.activos);
    EXPECT_EQ(p.Estado().planosActivos, c.activos);
  }
}

}  // namespace
}  // namespace ejes::prueba
