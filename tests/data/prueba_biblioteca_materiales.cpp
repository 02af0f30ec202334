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
  Registros r;
  ASSERT_TRUE(bd.Abrir());
  ASSERT_TRUE(r.AbrirTabla(bd, "Materiales"));
  const int filas = r.Filas();
  // Los valores de SAE 1045 ya están, con otro nombre.
  EXPECT_EQ(FilasConMismosValores(r, COMPLETO), 1);
  TextosMaterial nuevo = COMPLETO;
  nuevo[static_cast<size_t>(M::Rotura)] = "630";
  EXPECT_EQ(FilasConMismosValores(r, nuevo), 0);
  ASSERT_TRUE(AnadirMaterial(r, nuevo));
  EXPECT_EQ(NombresMateriales(r).back(), COMPLETO[0]);
  ASSERT_TRUE(BuscarMaterial(r, COMPLETO[0]));
  EXPECT_EQ(TextosFila(r), nuevo);
  EXPECT_DOUBLE_EQ(MaterialFila(r).E, 202);

  // Sólo el ratio y los ciclos: sin cambios que cuenten.
  TextosMaterial t = nuevo;
  t[static_cast<size_t>(M::Ratio)] = "0.4";
  t[static_cast<size_t>(M::Ciclos)] = "7";
  t[static_cast<size_t>(M::Nombre)] = "Otro nombre";
  EXPECT_TRUE(SinCambiosModificables(r, t));
  t[static_cast<size_t>(M::Kprima)] = "1300";
  EXPECT_FALSE(SinCambiosModificables(r, t));
  ASSERT_TRUE(ModificarMaterial(r, COMPLETO[0], t));
  EXPECT_FALSE(BuscarMaterial(r, COMPLETO[0]));
  ASSERT_TRUE(BuscarMaterial(r, "Otro nombre"));
  EXPECT_EQ(TextosFila(r), t);
  EXPECT_EQ(r.Filas(), filas + 1);
  ASSERT_TRUE(EliminarMaterial(r, "Otro nombre"));
  EXPECT_EQ(r.Filas(), filas);
  EXPECT_FALSE(EliminarMaterial(r, "Otro nombre"));
}

TEST(BibliotecaMateriales, LosIncluidosSonLosDeLaTabla) {
  prueba::CarpetaTemporal carpeta;
  std::vector<Material> incluidos;
  std::string error;
  ASSERT_TRUE(MaterialesIncluidos(incluidos, error)) << error;
  BaseDatos bd;
  Registros r;
  ASSERT_TRUE(bd.Abrir() && r.AbrirTabla(bd, "Materiales"));
  ASSERT_EQ(incluidos.size(), static_cast<size_t>(r.Filas()));
  size_t i = 0;
  for (r.MoveFirst(); !r.Eof(); r.MoveNext(), ++i) {
    const Material m = MaterialFila(r);
    EXPECT_EQ(m.nombre, incluidos[i].nombre);
    EXPECT_EQ(m.tensionRotura, incluidos[i].tensionRotura);
    EXPECT_EQ(m.epsilonPrimaF, incluidos[i].epsilonPrimaF);
  }
}
