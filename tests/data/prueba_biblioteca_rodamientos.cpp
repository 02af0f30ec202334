// Biblioteca de rodamientos: empieza vacía, se añade a una base de datos anterior sin perder
// los materiales del usuario, y sus altas, cambios y bajas siguen las reglas de la de
// materiales con parámetros enlazados.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "CarpetaTemporal.h"
#include "FicheroBase.h"
#include "data/BaseDatos.h"
#include "data/BibliotecaRodamientos.h"

using namespace ejes;
using ejes::prueba::Sql;
namespace fs = std::filesystem;

namespace {

class BibliotecaRodamientosPrueba : public ::testing::Test {
 protected:
  prueba::CarpetaTemporal carpeta;
  BaseDatos bd;
  Registros r;
  void SetUp() override {
    ASSERT_TRUE(bd.Abrir()) << bd.UltimoError();
    ASSERT_TRUE(r.AbrirTabla(bd, TABLA_RODAMIENTOS)) << r.UltimoError();
  }
};

Rodamiento Uno(const std::string& designacion, double C = 30.7) {
  Rodamiento b;
  b.designacion = designacion;
  b.C = C;
  b.C0 = 19.3;
  b.d = 40;
  b.D = 80;
  b.B = 18;
  return b;
}

}  // namespace

TEST_F(BibliotecaRodamientosPrueba, EmpiezaVaciaYGuardaLoQueSeAnade) {
  EXPECT_EQ(r.Filas(), 0);
  EXPECT_TRUE(DesignacionesRodamientos(r).empty());
  Rodamiento otro = Uno("x'); DROP TABLE Materiales; --", 12);
  otro.tipo = TipoRodamiento::Otro;
  otro.X = 0.56;
  otro.Y = 1.4;
  otro.p = 10.0 / 3;
  otro.giroAdmisible = 0.002;
  for (const Rodamiento& b : {Uno("Mío 'A'"), otro}) {
    ASSERT_EQ(ComprobarAnadirRodamiento(r, b), "");
    ASSERT_TRUE(AnadirRodamiento(r, b)) << r.UltimoError();
  }
  // Otra conexión lee lo mismo del fichero.
  bd.Cerrar();
  BaseDatos otra;
  ASSERT_TRUE(otra.Abrir());
  Registros s;
  ASSERT_TRUE(s.AbrirTabla(otra, TABLA_RODAMIENTOS));
  EXPECT_EQ(DesignacionesRodamientos(s),
            (std::vector<std::string>{"Mío 'A'", "x'); DROP TABLE Materiales; --"}));
  ASSERT_TRUE(BuscarRodamiento(s, "Mío 'A'"));
  EXPECT_EQ(RodamientoFila(s), Uno("Mío 'A'"));
  ASSERT_TRUE(BuscarRodamiento(s, otro.designacion));
  EXPECT_EQ(RodamientoFila(s), otro);
  Registros m;
  EXPECT_TRUE(m.AbrirTabla(otra, "Materiales"));
}

TEST_F(BibliotecaRodamientosPrueba, ReglasDeAnadirModificarYEliminar) {
  ASSERT_TRUE(AnadirRodamiento(r, Uno("6208")));
  ASSERT_TRUE(AnadirRodamiento(r, Uno("6308", 42)));
  EXPECT_EQ(ComprobarAnadirRodamiento(r, Uno("  ")), MSG_RODAMIENTO_SIN_DESIGNACION);
  EXPECT_EQ(ComprobarAnadirRodamiento(r, Uno("6208", 50)), MSG_RODAMIENTO_REPETIDO);
  EXPECT_EQ(ComprobarAnadirRodamiento(r, Uno("Otro nombre")), MSG_RODAMIENTO_MISMAS_CARACTERISTICAS);
  EXPECT_EQ(ComprobarAnadirRodamiento(r, Uno("Sin C", 0)),
            "La capacidad de carga dinámica C del rodamiento debe ser mayor que 0");
  // Modificar: sin elegir, sin cambios, con la designación de otro y bien.
  EXPECT_EQ(ComprobarModificarRodamiento(r, "no está", Uno("6208")), MSG_ESCOGER_RODAMIENTO_MODIFICAR);
  EXPECT_EQ(ComprobarModificarRodamiento(r, "6208", Uno("6208")), MSG_RODAMIENTO_SIN_CAMBIOS);
  EXPECT_EQ(ComprobarModificarRodamiento(r, "6208", Uno("6308", 31)), MSG_RODAMIENTO_REPETIDO);
  EXPECT_EQ(ComprobarModificarRodamiento(r, "6208", Uno("6208-2RS")), "");
  ASSERT_TRUE(ModificarRodamiento(r, "6208", Uno("6208-2RS", 29)));
  EXPECT_EQ(DesignacionesRodamientos(r), (std::vector<std::string>{"6208-2RS", "6308"}));
  ASSERT_TRUE(BuscarRodamiento(r, "6208-2RS"));
  EXPECT_EQ(RodamientoFila(r).C, 29);
  ASSERT_TRUE(EliminarRodamiento(r, "6208-2RS"));
  EXPECT_FALSE(EliminarRodamiento(r, "6208-2RS"));
  EXPECT_EQ(DesignacionesRodamientos(r), (std::vector<std::string>{"6308"}));
}

TEST(BaseDatosAnterior, RecibeLaBibliotecaDeRodamientosSinPerderLosMateriales) {
  prueba::CarpetaTemporal carpeta;
  {
    BaseDatos bd;
    ASSERT_TRUE(bd.Abrir());
  }
  const std::string ruta = carpeta.BaseUsuario();
  // Un fichero de antes: las seis tablas, un material propio y sin la de rodamientos.
  Sql(ruta, "DROP TABLE Rodamientos");
  Sql(ruta, "INSERT INTO Materiales (\"Nombre\", \"Tension de rotura\", \"Limite elastico\", "
            "\"Ratio de fatiga\", \"Log Ciclos\", a, sigma, nprima, kprima, b, c, sigmaprimaf, "
            "epsilonprimaf, E) VALUES ('Mi acero', 600, 400, 0.5, 6, 0.23, 0.08, 0.1, 900, "
            "-0.09, -0.6, 900, 0.5, 207)");
  BaseDatos bd;
  ASSERT_TRUE(bd.Abrir()) << bd.UltimoError();
  EXPECT_FALSE(bd.EnMemoria());
  EXPECT_EQ(bd.TomarAviso(), "");
  Registros m;
  ASSERT_TRUE(m.AbrirTabla(bd, "Materiales"));
  m.MoveLast();
  EXPECT_EQ(m.Texto("Nombre"), "Mi acero");
  Registros r;
  ASSERT_TRUE(r.AbrirTabla(bd, TABLA_RODAMIENTOS)) << r.UltimoError();
  EXPECT_EQ(r.Filas(), 0);
  ASSERT_TRUE(AnadirRodamiento(r, Uno("6208")));
  bd.Cerrar();
  // La tabla queda en el fichero.
  BaseDatos otra;
  ASSERT_TRUE(otra.Abrir(ruta)) << otra.UltimoError();
  Registros s;
  ASSERT_TRUE(s.AbrirTabla(otra, TABLA_RODAMIENTOS));
  EXPECT_EQ(s.Filas(), 1);
}

TEST(BaseDatosAnterior, UnaBibliotecaDeRodamientosAjenaNoSirve) {
  struct Caso {
    const char* sql;
    const char* motivo;
  } casos[] = {
      {"ALTER TABLE Rodamientos ADD COLUMN \"Precio\" REAL",
       "la tabla «Rodamientos» tiene una columna ajena, «Precio»"},
      {"INSERT INTO Rodamientos (\"Designacion\", \"Tipo\", C) VALUES ('x', 'bolas', 'mucho')",
       "la tabla «Rodamientos» tiene un valor que no es un número en la fila 1"},
      {"INSERT INTO Rodamientos (\"Designacion\", \"Tipo\", \"Diametro interior\", "
       "\"Diametro exterior\", \"Anchura\", C, C0, X, Y, \"Exponente\", \"Giro admisible\") "
       "VALUES ('x', 'conico', 1, 2, 1, 1, 1, 0, 0, 3, 0.001)",
       "la tabla «Rodamientos» tiene un tipo de rodamiento desconocido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    prueba::CarpetaTemporal carpeta;
    {
      BaseDatos bd;
      ASSERT_TRUE(bd.Abrir());
    }
    Sql(carpeta.BaseUsuario(), c.sql);
    BaseDatos bd;
    EXPECT_FALSE(bd.Abrir(carpeta.BaseUsuario()));
    EXPECT_NE(bd.UltimoError().find(c.motivo), std::string::npos) << bd.UltimoError();
  }
}
