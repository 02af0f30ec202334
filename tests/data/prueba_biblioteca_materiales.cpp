// Biblioteca de materiales: orden de las comprobaciones de "Añadir" y "Modificar",
// comparación de valores y escrituras con nombres que llevan apóstrofos y comillas.
#include <gtest/gtest.h>

#include "CarpetaTemporal.h"
#include "data/BibliotecaMateriales.h"
#include "data/LecturaFatiga.h"

using namespace ejes;
using M = CampoMaterial;

namespace {

const TextosMaterial COMPLETO = {"Acero \"X\" d'Ejemplo", "621", "382", "0.2183", "0.08", "0.5", "6",
                                 "0.208", "1258", "-0.092", "948", "-0.445", "0.26", "202"};

// Campos en el orden en que cada acción los comprueba.
const M ORDEN_ANADIR[] = {M::Nombre, M::Rotura, M::Elastico, M::A, M::Desviacion, M::Ratio,
                          M::Ciclos, M::Exponenteb, M::Exponentec, M::Sigmaprimaf,
                          M::Epsilonprimaf, M::Young, M::Nprima, M::Kprima};
const M ORDEN_MODIFICAR[] = {M::Nombre, M::Rotura, M::Elastico, M::A, M::Desviacion, M::Ratio,
                             M::Ciclos, M::Young, M::Sigmaprimaf, M::Exponenteb, M::Exponentec,
                             M::Epsilonprimaf, M::Nprima, M::Kprima};

template <size_t N, class F>
void ComprobarOrden(const M (&orden)[N], F comprobar) {
  TextosMaterial t = COMPLETO;
  EXPECT_FALSE(comprobar(t).Hay());
  // Vaciando de atrás adelante, el fallo es siempre el último vaciado.
  for (size_t i = N; i-- > 0;) {
    t[static_cast<size_t>(orden[i])].clear();
    EXPECT_EQ(comprobar(t).campo, orden[i]) << i;
  }
}

}  // namespace

TEST(BibliotecaMateriales, OrdenYMensajesDeLasComprobaciones) {
  ComprobarOrden(ORDEN_ANADIR, ComprobarAnadir);
  ComprobarOrden(ORDEN_MODIFICAR, ComprobarModificar);
  TextosMaterial t = COMPLETO;
  t[static_cast<size_t>(M::Nombre)].clear();
  EXPECT_EQ(ComprobarAnadir(t).mensaje, "El material a añadir a la biblioteca debe tener un nombre");
  EXPECT_EQ(ComprobarModificar(t).mensaje, "El material ha de tener un nombre");
  t = COMPLETO;
  t[static_cast<size_t>(M::Desviacion)].clear();
  EXPECT_EQ(ComprobarModificar(t).mensaje, "El material ha de tener una desviación típica");
}

TEST(BibliotecaMateriales, EscriturasYComparacionesSobreLaTabla) {
  prueba::CarpetaTemporal carpeta;
  BaseDatos bd;
  ASSERT_TRUE(bd.Abrir());
  std::vector<Material> b;
  std::string error;
  ASSERT_TRUE(LeerMateriales(bd, b, error)) << error;
  const size_t filas = b.size();
  // Los valores de SAE 1045 ya están, con otro nombre.
  EXPECT_EQ(MaterialesConMismosValores(b, MaterialDeTextos(COMPLETO)), 1);
  TextosMaterial nuevo = COMPLETO;
  nuevo[static_cast<size_t>(M::Rotura)] = "630";
  const Material m = MaterialDeTextos(nuevo);
  EXPECT_EQ(MaterialesConMismosValores(b, m), 0);
  ASSERT_TRUE(AnadirMaterial(bd, m, error)) << error;
  ASSERT_TRUE(LeerMateriales(bd, b, error)) << error;
  EXPECT_EQ(b.back(), m);
  ASSERT_NE(BuscarMaterial(b, COMPLETO[0]), nullptr);
  EXPECT_EQ(TextosDeMaterial(*BuscarMaterial(b, COMPLETO[0])), nuevo);
  EXPECT_DOUBLE_EQ(b.back().E, 202);

  // Sólo el ratio y los ciclos: sin cambios que cuenten.
  TextosMaterial t = nuevo;
  t[static_cast<size_t>(M::Ratio)] = "0.4";
  t[static_cast<size_t>(M::Ciclos)] = "7";
  t[static_cast<size_t>(M::Nombre)] = "Otro nombre";
  EXPECT_TRUE(SinCambiosModificables(m, MaterialDeTextos(t)));
  t[static_cast<size_t>(M::Kprima)] = "1300";
  EXPECT_FALSE(SinCambiosModificables(m, MaterialDeTextos(t)));
  ASSERT_TRUE(ModificarMaterial(bd, COMPLETO[0], MaterialDeTextos(t), error)) << error;
  ASSERT_TRUE(LeerMateriales(bd, b, error)) << error;
  EXPECT_EQ(BuscarMaterial(b, COMPLETO[0]), nullptr);
  ASSERT_NE(BuscarMaterial(b, "Otro nombre"), nullptr);
  EXPECT_EQ(TextosDeMaterial(*BuscarMaterial(b, "Otro nombre")), t);
  EXPECT_EQ(b.size(), filas + 1);
  ASSERT_TRUE(EliminarMaterial(bd, "Otro nombre", error)) << error;
  ASSERT_TRUE(LeerMateriales(bd, b, error)) << error;
  EXPECT_EQ(b.size(), filas);
  EXPECT_FALSE(EliminarMaterial(bd, "Otro nombre", error));
  EXPECT_EQ(error, "No hay ningún material «Otro nombre» en la biblioteca de materiales.");
}

TEST(BibliotecaMateriales, LosIncluidosSonLosDeLaTabla) {
  prueba::CarpetaTemporal carpeta;
  std::vector<Material> incluidos, tabla;
  std::string error;
  ASSERT_TRUE(MaterialesIncluidos(incluidos, error)) << error;
  BaseDatos bd;
  ASSERT_TRUE(bd.Abrir());
  ASSERT_TRUE(LeerMateriales(bd, tabla, error)) << error;
  EXPECT_EQ(tabla, incluidos);
}
