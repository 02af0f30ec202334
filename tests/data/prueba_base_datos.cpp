// Base de datos de referencia: creación, orden de tabla, búsquedas, escrituras y fallos.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CarpetaTemporal.h"
#include "FicheroBase.h"
#include "data/BaseDatos.h"
#include "data/DatosIncrustados.h"
#include "data/EsquemaReferencia.h"
#include "data/UbicacionBaseDatos.h"

using namespace ejes;
using ejes::prueba::Contenido;
using ejes::prueba::Sql;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> COLUMNAS_MATERIAL = {
    "Nombre", "Tension de rotura", "Limite elastico", "Ratio de fatiga", "Log Ciclos",
    "a",      "sigma",             "E",               "sigmaprimaf",     "b",
    "epsilonprimaf", "c",          "kprima",          "nprima"};

class BaseDatosPrueba : public ::testing::Test {
 protected:
  prueba::CarpetaTemporal carpeta;
  BaseDatos bd;
  void SetUp() override { ASSERT_TRUE(bd.Abrir()) << bd.UltimoError(); }
  std::string Ruta() const { return carpeta.BaseUsuario(); }
};

}  // namespace

TEST_F(BaseDatosPrueba, SeCreaEnLaCarpetaDelUsuarioConLasSeisTablasEnOrden) {
  EXPECT_EQ(bd.Ruta(), Ruta());
  EXPECT_TRUE(fs::exists(Ruta()));
  EXPECT_FALSE(fs::exists(carpeta.Trabajo() + "/Proyecto.sqlite"));

  struct Caso {
    const char* tabla;
    int filas;
    const char* columna;
    double primero, ultimo;
  };
  const Caso casos[] = {
      {"UNE17102", 26, "Diametro minimo", 6, 440},
      {"LongitudesNormalizadas", 34, "Longitudes recomendadas", 6, 400},
      {"Materiales", 10, "Tension de rotura", 0, 758},
      {"Acabado", 5, "Factor a", 1, 272},
      {"Temperatura", 13, "Temperatura", 20, 600},
      {"confiabilidad", 8, "Probabilidad de vida", 50, 99.9999},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    Registros r;
    ASSERT_TRUE(r.AbrirTabla(bd, c.tabla)) << r.UltimoError();
    EXPECT_EQ(r.Filas(), c.filas);
    EXPECT_FALSE(r.Bof());
    EXPECT_DOUBLE_EQ(r.Numero(c.columna), c.primero);
    r.MoveLast();
    EXPECT_DOUBLE_EQ(r.Numero(c.columna), c.ultimo);
    // Recorrido completo en orden de tabla.
    int n = 0;
    double anterior = -1e300;
    bool ascendente = true;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext(), ++n) {
      double v = r.Numero(c.columna);
      if (std::string(c.tabla) != "Materiales" && std::string(c.tabla) != "Acabado")
        ascendente = ascendente && v > anterior;
      anterior = v;
    }
    EXPECT_EQ(n, c.filas);
    EXPECT_TRUE(ascendente);
    r.MovePrevious();
    EXPECT_FALSE(r.Eof());
    r.MoveFirst();
    r.MovePrevious();
    EXPECT_TRUE(r.Bof());
  }
  // Los reales que la tabla de confiabilidad necesita no se truncan.
  Registros conf;
  ASSERT_TRUE(conf.AbrirTabla(bd, "confiabilidad"));
  std::vector<double> probabilidades;
  for (; !conf.Eof(); conf.MoveNext()) probabilidades.push_back(conf.Numero("Probabilidad de vida"));
  EXPECT_EQ(probabilidades[4], 99.9);
  EXPECT_EQ(probabilidades[5], 99.99);
  // Primera fila de materiales: la de marcador, con su nombre como texto.
  Registros mat;
  ASSERT_TRUE(mat.AbrirTabla(bd, "Materiales"));
  EXPECT_EQ(mat.Texto("Nombre"), "(Material definido por el usuario)");
  mat.MoveNext();
  EXPECT_EQ(mat.Texto("a"), "0.451");
  EXPECT_EQ(mat.Texto("Tension de rotura"), "415");
}

TEST_F(BaseDatosPrueba, LaDeLaCarpetaActualTienePreferencia) {
  bd.Cerrar();
  fs::copy_file(Ruta(), carpeta.Trabajo() + "/Proyecto.sqlite");
  Sql(carpeta.Trabajo() + "/Proyecto.sqlite", "DELETE FROM Acabado WHERE rowid > 1");
  ASSERT_TRUE(bd.Abrir());
  EXPECT_EQ(fs::path(bd.Ruta()), fs::absolute(carpeta.Trabajo() + "/Proyecto.sqlite"));
  Registros r;
  ASSERT_TRUE(r.AbrirTabla(bd, "Acabado"));
  EXPECT_EQ(r.Filas(), 1);
}

TEST_F(BaseDatosPrueba, NombresConComillasYSqlSeTratanComoTextoLiteral) {
  const std::string nombres[] = {"Acero 'especial' de O'Brien", "Acero \"X\" 40",
                                 "x'); DROP TABLE Materiales; --", "Nombre\" OR \"1\"=\"1"};
  Registros m;
  ASSERT_TRUE(m.AbrirTabla(bd, "Materiales"));
  for (const std::string& n : nombres) {
    m.AddNew();
    m.Poner("Nombre", n);
    m.Poner("Tension de rotura", "500");
    ASSERT_TRUE(m.Update()) << m.UltimoError();
  }
  Registros r;
  ASSERT_TRUE(r.AbrirTabla(bd, "Materiales"));
  EXPECT_EQ(r.Filas(), 14);
  for (const std::string& n : nombres) {
    SCOPED_TRACE(n);
    r.MoveFirst();
    ASSERT_TRUE(r.Find("Nombre", n));
    EXPECT_EQ(r.Texto("Nombre"), n);
  }
  // Sólo coincide el texto entero.
  r.MoveFirst();
  EXPECT_FALSE(r.Find("Nombre", "Acero 'especial'"));
  EXPECT_TRUE(r.Eof());
  // La búsqueda empieza en la fila actual.
  r.MoveLast();
  EXPECT_FALSE(r.Find("Nombre", nombres[0]));
  r.MoveFirst();
  EXPECT_TRUE(r.Find("Nombre", "SAE 1045 (laminado en caliente y normalizado)"));
  EXPECT_DOUBLE_EQ(r.Numero("Tension de rotura"), 621);
  // Búsqueda sobre una columna numérica.
  Registros t;
  ASSERT_TRUE(t.AbrirTabla(bd, "Temperatura"));
  ASSERT_TRUE(t.Find("Temperatura", "350"));
  EXPECT_DOUBLE_EQ(t.Numero("Kd"), 0.943);
}

TEST_F(BaseDatosPrueba, AltaModificacionYBajaDeUnMaterialConservanLosNumeros) {
  const std::string nombre = "Acero de O'Neil";
  const std::vector<std::string> alta = {nombre, "600", "420.5", "0.5", "6", "0.2323",
                                         "0.08", "207", "1020", "-0.138", "0.439", "-0.513",
                                         "1349", "0.282"};
  {
    Registros m;
    ASSERT_TRUE(m.AbrirTabla(bd, "Materiales"));
    m.AddNew();
    for (size_t i = 0; i < alta.size(); ++i) m.Poner(COLUMNAS_MATERIAL[i], alta[i]);
    ASSERT_TRUE(m.Update()) << m.UltimoError();
    EXPECT_EQ(m.Texto("Nombre"), nombre);  // la fila nueva queda como actual
    EXPECT_EQ(m.Filas(), 11);
  }
  bd.Cerrar();
  ASSERT_TRUE(bd.Abrir());
  Registros m;
  ASSERT_TRUE(m.AbrirTabla(bd, "Materiales"));
  m.MoveLast();
  EXPECT_EQ(m.Texto("Nombre"), nombre);  // al final del orden de tabla
  m.MoveFirst();
  ASSERT_TRUE(m.Find("Nombre", nombre));
  for (size_t i = 1; i < alta.size(); ++i) {
    SCOPED_TRACE(COLUMNAS_MATERIAL[i]);
    EXPECT_EQ(m.Texto(COLUMNAS_MATERIAL[i]), alta[i]);
  }
  EXPECT_DOUBLE_EQ(m.Numero("a"), 0.2323);

  // Modificación de una lista de columnas; la coma decimal también vale.
  std::vector<std::string> nuevos = alta;
  nuevos[0] = "Acero \"modificado\"";
  nuevos[2] = "430,25";
  nuevos[6] = "0.1";
  ASSERT_TRUE(m.Update(COLUMNAS_MATERIAL, nuevos)) << m.UltimoError();
  EXPECT_EQ(m.Texto("Nombre"), "Acero \"modificado\"");
  EXPECT_DOUBLE_EQ(m.Numero("Limite elastico"), 430.25);
  bd.Cerrar();
  ASSERT_TRUE(bd.Abrir());
  ASSERT_TRUE(m.AbrirTabla(bd, "Materiales"));
  ASSERT_TRUE(m.Find("Nombre", "Acero \"modificado\""));
  EXPECT_DOUBLE_EQ(m.Numero("Limite elastico"), 430.25);
  EXPECT_DOUBLE_EQ(m.Numero("sigma"), 0.1);
  EXPECT_DOUBLE_EQ(m.Numero("Tension de rotura"), 600);

  // Baja: sólo esa fila; la siguiente pasa a ser la actual.
  m.MoveFirst();
  ASSERT_TRUE(m.Find("Nombre", "RQC-100 (acero HSLA, templado y revenido)"));
  ASSERT_TRUE(m.Delete());
  EXPECT_EQ(m.Texto("Nombre"), "Acero \"modificado\"");
  ASSERT_TRUE(m.Delete());
  EXPECT_TRUE(m.Eof());
  bd.Cerrar();
  ASSERT_TRUE(bd.Abrir());
  ASSERT_TRUE(m.AbrirTabla(bd, "Materiales"));
  EXPECT_EQ(m.Filas(), 9);
  EXPECT_FALSE(m.Find("Nombre", "Acero \"modificado\""));
  m.MoveLast();
  EXPECT_EQ(m.Texto("Nombre"), "Man-Ten (acero HSLA, laminado en caliente)");
}

TEST_F(BaseDatosPrueba, UnaEscrituraQueFallaNoCambiaElFichero) {
  Registros m;
  ASSERT_TRUE(m.AbrirTabla(bd, "Materiales"));
  ASSERT_TRUE(m.Find("Nombre", "SAE 1015 (normalizado)"));
  const std::string antes = Contenido(Ruta());

  // Un valor que no es un número en medio de la lista: no se escribe ninguna columna.
  std::vector<std::string> valores(COLUMNAS_MATERIAL.size(), "1");
  valores[0] = "Otro nombre";
  valores[7] = "doscientos";
  EXPECT_FALSE(m.Update(COLUMNAS_MATERIAL, valores));
  EXPECT_NE(m.UltimoError().find("doscientos"), std::string::npos);
  EXPECT_EQ(m.Texto("Nombre"), "SAE 1015 (normalizado)");
  // Una columna que no existe tampoco.
  EXPECT_FALSE(m.Update({"Nombre", "No existe"}, {"Otro", "1"}));
  EXPECT_EQ(Contenido(Ruta()), antes);

  // El motor rechaza la escritura a mitad de la sentencia: se deshace entera.
  bd.Cerrar();
  Sql(Ruta(),
      "CREATE TRIGGER rechazo AFTER UPDATE OF \"E\" ON Materiales WHEN NEW.\"E\" < 0 "
      "BEGIN SELECT RAISE(ABORT, 'rechazado'); END;"
      "CREATE TRIGGER rechazo_alta AFTER INSERT ON Materiales WHEN NEW.\"E\" < 0 "
      "BEGIN SELECT RAISE(ABORT, 'rechazado'); END;");
  const std::string conDisparador = Contenido(Ruta());
  ASSERT_TRUE(bd.Abrir());
  ASSERT_TRUE(m.AbrirTabla(bd, "Materiales"));
  ASSERT_TRUE(m.Find("Nombre", "SAE 1015 (normalizado)"));
  valores = std::vector<std::string>(COLUMNAS_MATERIAL.size(), "2");
  valores[0] = "Cambiado";
  valores[7] = "-1";
  EXPECT_FALSE(m.Update(COLUMNAS_MATERIAL, valores));
  EXPECT_NE(m.UltimoError().find("No se ha podido guardar"), std::string::npos);
  m.AddNew();
  m.Poner("Nombre", "Nuevo");
  m.Poner("E", -5.0);
  EXPECT_FALSE(m.Update());
  bd.Cerrar();
  EXPECT_EQ(Contenido(Ruta()), conDisparador);
  ASSERT_TRUE(bd.Abrir());
  ASSERT_TRUE(m.AbrirTabla(bd, "Materiales"));
  EXPECT_EQ(m.Filas(), 10);
  ASSERT_TRUE(m.Find("Nombre", "SAE 1015 (normalizado)"));
  EXPECT_DOUBLE_EQ(m.Numero("E"), 207);
}

TEST(CreacionBaseDatos, UnFalloAMediasNoDejaFichero) {
  prueba::CarpetaTemporal carpeta;
  std::map<std::string, std::string> csv;
  for (const TablaReferencia& t : TablasReferencia()) csv[t.nombre] = std::string(CsvIncrustado(t.nombre));
  const std::string ruta = carpeta.Raiz() + "/nueva/Proyecto.sqlite";
  struct Caso {
    const char* tabla;
    std::string texto;
    const char* motivo;
  };
  const Caso casos[] = {
      {"Temperatura", "\"Temperatura\",\"Kd\"\n20,1.0\n50,mucho\n", "no es un número"},
      {"confiabilidad", "\"Probabilidad de vida\"\n50\n", "falta la columna"},
      {"Acabado", "\"Acabado\",\"Factor a\",\"Exponente b\"\n\"Pulido,1,0\n", "comillas"},
      {"Materiales", "", "faltan los datos"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    auto malos = csv;
    malos[c.tabla] = c.texto;
    std::string error;
    EXPECT_FALSE(CrearBaseDatos(ruta, malos, error));
    EXPECT_NE(error.find(c.motivo), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(ruta));
    EXPECT_TRUE(fs::is_empty(fs::path(ruta).parent_path()));
  }
  std::string error;
  EXPECT_TRUE(CrearBaseDatos(ruta, csv, error)) << error;
  EXPECT_TRUE(fs::exists(ruta));
}

TEST(FallosBaseDatos, FicheroDanadoOInexistenteSeInformaSinRomper) {
  prueba::CarpetaTemporal carpeta;
  {
    std::ofstream f(carpeta.Trabajo() + "/Proyecto.sqlite", std::ios::binary);
    f << std::string(4096, 'x');
  }
  BaseDatos bd;
  // El fichero dañado se rechaza y el programa sigue con los datos incluidos.
  EXPECT_FALSE(bd.Abrir(carpeta.Trabajo() + "/Proyecto.sqlite"));
  EXPECT_NE(bd.UltimoError().find("dañado"), std::string::npos) << bd.UltimoError();
  EXPECT_FALSE(bd.Abierta());
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 0);
  ASSERT_TRUE(bd.Abrir());
  EXPECT_TRUE(bd.EnMemoria());
  EXPECT_NE(bd.TomarAviso().find("dañado"), std::string::npos);
  bd.Cerrar();
  // El fichero dañado no se sustituye ni se toca.
  EXPECT_EQ(Contenido(carpeta.Trabajo() + "/Proyecto.sqlite"), std::string(4096, 'x'));
  Registros r;
  EXPECT_FALSE(r.AbrirTabla(bd, "UNE17102"));
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(r.Numero("Anchura"), 0);
  EXPECT_EQ(r.Texto("Anchura"), "");
  EXPECT_FALSE(r.Update());
  EXPECT_FALSE(r.Delete());

  EXPECT_FALSE(bd.Abrir(carpeta.Raiz() + "/no/existe.sqlite"));
  EXPECT_NE(bd.UltimoError().find("no existe"), std::string::npos);
  EXPECT_FALSE(fs::exists(carpeta.Raiz() + "/no/existe.sqlite"));

  // Tabla o columna que faltan: el fichero concreto se rechaza.
  fs::remove(carpeta.Trabajo() + "/Proyecto.sqlite");
  ASSERT_TRUE(bd.Abrir());
  bd.Cerrar();
  Sql(carpeta.BaseUsuario(), "DROP TABLE Acabado; ALTER TABLE Temperatura DROP COLUMN \"Kd\"");
  EXPECT_FALSE(bd.Abrir(carpeta.BaseUsuario()));
  EXPECT_NE(bd.UltimoError().find("falta la tabla «Acabado»"), std::string::npos)
      << bd.UltimoError();
  // Una columna que no existe en una tabla sana se lee como 0.
  ASSERT_TRUE(bd.Abrir());
  ASSERT_TRUE(r.AbrirTabla(bd, "Temperatura"));
  EXPECT_FALSE(r.TieneColumna("Kd2"));
  EXPECT_EQ(r.Numero("Kd2"), 0);
  EXPECT_NE(r.UltimoError().find("Falta la columna «Kd2»"), std::string::npos);
  // Cerrar la conexión cierra sus tablas.
  bd.Cerrar();
  EXPECT_FALSE(r.Abierto());
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 0);
}

TEST(FallosBaseDatos, FicheroDeSoloLecturaSeLeePeroNoSeEscribe) {
  if (geteuid() == 0) GTEST_SKIP() << "el administrador escribe en ficheros de sólo lectura";
  prueba::CarpetaTemporal carpeta;
  BaseDatos bd;
  ASSERT_TRUE(bd.Abrir());
  bd.Cerrar();
  fs::permissions(carpeta.BaseUsuario(), fs::perms::owner_read | fs::perms::group_read);
  const std::string antes = Contenido(carpeta.BaseUsuario());
  ASSERT_TRUE(bd.Abrir());
  Registros m;
  ASSERT_TRUE(m.AbrirTabla(bd, "Materiales"));
  EXPECT_EQ(m.Filas(), 10);
  EXPECT_FALSE(m.Delete());
  EXPECT_NE(m.UltimoError().find("sólo lectura"), std::string::npos) << m.UltimoError();
  EXPECT_EQ(m.Filas(), 10);
  bd.Cerrar();
  EXPECT_EQ(Contenido(carpeta.BaseUsuario()), antes);
}

TEST(FallosBaseDatos, SinCarpetaDeDatosNiBaseEnLaCarpetaActual) {
  prueba::CarpetaTemporal carpeta;
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  BaseDatos bd;
  EXPECT_FALSE(bd.Abrir());
  EXPECT_NE(bd.UltimoError().find("No se encuentra la base de datos"), std::string::npos);
  // Un XDG_DATA_HOME relativo no vale: se usa HOME.
  setenv("XDG_DATA_HOME", "relativa", 1);
  setenv("HOME", (carpeta.Raiz() + "/casa").c_str(), 1);
  EXPECT_EQ(CarpetaDatosUsuario(), carpeta.Raiz() + "/casa/.local/share/ejes");
}
