// Base de datos de referencia que no sirve: dañada, ajena o vacía; restos de una creación
// interrumpida; filas que otra conexión borró.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "CarpetaTemporal.h"
#include "FicheroBase.h"
#include "data/BaseDatos.h"
#include "data/ComprobacionBaseDatos.h"
#include "data/UbicacionBaseDatos.h"

using namespace ejes;
using ejes::prueba::Contenido;
using ejes::prueba::Sql;
namespace fs = std::filesystem;

namespace {

// Número de una consulta de un solo valor, leído fuera de BaseDatos.
long long Valor(const std::string& ruta, const std::string& sql) {
  sqlite3* bd = nullptr;
  sqlite3_open(ruta.c_str(), &bd);
  sqlite3_stmt* st = nullptr;
  long long v = -1;
  if (sqlite3_prepare_v2(bd, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    v = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(bd);
  return v;
}

// Sobrescribe bytes del fichero sin pasar por SQLite.
void Escribir(const std::string& ruta, long long posicion, const std::string& bytes) {
  std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(posicion);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Filas de confiabilidad como las de un fichero dañado que aún se lee.
const char* FILAS_EXTRANAS =
    "INSERT INTO confiabilidad VALUES (-429492434632.704, NULL);"
    "INSERT INTO confiabilidad VALUES (NULL, 3);";

struct Estropicio {
  const char* nombre;
  std::function<void(const std::string&)> aplicar;
  const char* motivo;  // parte del aviso
};

const Estropicio ESTROPICIOS[] = {
    {"Basura", [](const std::string& r) { std::ofstream(r, std::ios::binary) << std::string(8192, 'x'); },
     "dañado"},
    {"PaginaDeConfiabilidadPisada",
     [](const std::string& r) {
       const long long pagina = Valor(r, "PRAGMA page_size");
       const long long raiz = Valor(r, "SELECT rootpage FROM sqlite_master WHERE name = 'confiabilidad'");
       // El final de la página, donde están las filas.
       Escribir(r, raiz * pagina - 48, std::string(48, '\xff'));
     },
     "dañado"},
    {"ValorDeConfiabilidadCambiadoEnElFichero",
     [](const std::string& r) {
       // La página sigue siendo válida; sólo cambia el número guardado de 99.9 %.
       const std::string pagina = Contenido(r);
       const auto bytes = [](double x) {
         std::string b(8, '\0');
         uint64_t u;
         std::memcpy(&u, &x, 8);
         for (int i = 0; i < 8; ++i) b[static_cast<size_t>(i)] = static_cast<char>(u >> (56 - 8 * i));
         return b;
       };
       const size_t donde = pagina.find(bytes(99.9));
       ASSERT_NE(donde, std::string::npos);
       Escribir(r, static_cast<long long>(donde), bytes(-429492434632.704));
     },
     "«confiabilidad» no está en orden creciente"},
    {"FilasDeMasEnConfiabilidad", [](const std::string& r) { Sql(r, FILAS_EXTRANAS); },
     "confiabilidad"},
    {"ColumnaLlamadaRowid",
     [](const std::string& r) { Sql(r, "ALTER TABLE Materiales ADD COLUMN rowid INTEGER DEFAULT 1"); },
     "columna ajena, «rowid»"},
    {"FaltaUnaTabla", [](const std::string& r) { Sql(r, "DROP TABLE Temperatura"); },
     "falta la tabla «Temperatura»"},
    {"FaltaUnaColumna",
     [](const std::string& r) { Sql(r, "ALTER TABLE Acabado DROP COLUMN \"Exponente b\""); },
     "le falta la columna «Exponente b»"},
    {"NormaIncompleta", [](const std::string& r) { Sql(r, "DELETE FROM UNE17102 WHERE rowid = 26"); },
     "25 filas en vez de 26"},
    {"AcabadosVacia", [](const std::string& r) { Sql(r, "DELETE FROM Acabado"); },
     "«Acabado» está vacía"},
    {"MaterialesVacia", [](const std::string& r) { Sql(r, "DELETE FROM Materiales"); },
     "«Materiales» está vacía"},
    {"TextoEnUnNumeroDeMateriales",
     [](const std::string& r) {
       Sql(r, "UPDATE Materiales SET \"Tension de rotura\" = 'mucha' WHERE rowid = 3");
     },
     "«Materiales» tiene un valor que no es un número en la fila 3"},
    {"TemperaturasDesordenadas",
     [](const std::string& r) { Sql(r, "UPDATE Temperatura SET Temperatura = 1000 WHERE rowid = 2"); },
     "orden creciente"},
    {"OtraBaseDeDatos",
     [](const std::string& r) {
       fs::remove(r);
       Sql(r, "CREATE TABLE clientes (nombre TEXT); INSERT INTO clientes VALUES ('x')");
     },
     "falta la tabla «UNE17102»"},
};

void PrintTo(const Estropicio& e, std::ostream* os) { *os << e.nombre; }

class FicheroQueNoSirve : public ::testing::TestWithParam<Estropicio> {};

TEST_P(FicheroQueNoSirve, SeAvisaNoSeTocaYSeSigueConLosDatosIncluidos) {
  prueba::CarpetaTemporal carpeta;
  const std::string ruta = carpeta.Trabajo() + "/Proyecto.sqlite";
  std::string error;
  ASSERT_TRUE(CrearBaseDatos(ruta, error)) << error;
  GetParam().aplicar(ruta);
  const std::string antes = Contenido(ruta);

  BaseDatos bd;
  EXPECT_FALSE(bd.Abrir(ruta));
  EXPECT_NE(bd.UltimoError().find(GetParam().motivo), std::string::npos) << bd.UltimoError();

  ASSERT_TRUE(bd.Abrir()) << bd.UltimoError();
  EXPECT_TRUE(bd.EnMemoria());
  const std::string aviso = bd.TomarAviso();
  EXPECT_NE(aviso.find(GetParam().motivo), std::string::npos) << aviso;
  EXPECT_NE(aviso.find(ruta), std::string::npos) << aviso;
  EXPECT_NE(aviso.find("datos de referencia incluidos"), std::string::npos) << aviso;
  EXPECT_EQ(bd.TomarAviso(), "");

  // Los datos incluidos se leen y se editan como siempre, sin tocar el fichero.
  Registros conf, mat;
  ASSERT_TRUE(conf.AbrirTabla(bd, "confiabilidad"));
  EXPECT_EQ(conf.Filas(), 8);
  ASSERT_TRUE(mat.AbrirTabla(bd, "Materiales"));
  EXPECT_EQ(mat.Filas(), 10);
  mat.MoveNext();
  mat.MoveNext();
  const std::string tercero = mat.Texto("Nombre");
  mat.MovePrevious();
  ASSERT_TRUE(mat.Update({"Nombre"}, {"Cambiado"}));
  ASSERT_TRUE(mat.Delete());
  EXPECT_EQ(mat.Filas(), 9);
  mat.MoveFirst();
  EXPECT_EQ(mat.Texto("Nombre"), "(Material definido por el usuario)");
  mat.MoveNext();
  EXPECT_EQ(mat.Texto("Nombre"), tercero);
  bd.Cerrar();
  EXPECT_EQ(Contenido(ruta), antes);

  // Abrirlo otra vez no repite el aviso y vuelve a empezar con los datos incluidos.
  ASSERT_TRUE(bd.Abrir());
  EXPECT_TRUE(bd.EnMemoria());
  EXPECT_EQ(bd.TomarAviso(), "");
  ASSERT_TRUE(mat.AbrirTabla(bd, "Materiales"));
  EXPECT_EQ(mat.Filas(), 10);
  bd.Cerrar();
  EXPECT_EQ(Contenido(ruta), antes);
}

INSTANTIATE_TEST_SUITE_P(Casos, FicheroQueNoSirve, ::testing::ValuesIn(ESTROPICIOS),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST(FicheroVacio, CuentaComoQueFaltaYSeCreaDeNuevo) {
  prueba::CarpetaTemporal carpeta;
  for (const std::string& ruta : {carpeta.Trabajo() + "/Proyecto.sqlite", carpeta.BaseUsuario()}) {
    SCOPED_TRACE(ruta);
    fs::create_directories(fs::path(ruta).parent_path());
    std::ofstream(ruta, std::ios::binary).close();
    ASSERT_EQ(fs::file_size(ruta), 0u);
    BaseDatos bd;
    ASSERT_TRUE(bd.Abrir()) << bd.UltimoError();
    EXPECT_FALSE(bd.EnMemoria());
    EXPECT_EQ(bd.TomarAviso(), "");
    EXPECT_EQ(fs::path(bd.Ruta()), fs::absolute(ruta));
    EXPECT_GT(fs::file_size(ruta), 0u);
    Registros r;
    ASSERT_TRUE(r.AbrirTabla(bd, "UNE17102"));
    EXPECT_EQ(r.Filas(), 26);
    bd.Cerrar();
    fs::remove(ruta);
  }
}

TEST(RestosDeCreacion, SeBorranLosDeProcesosQueYaNoExisten) {
  prueba::CarpetaTemporal carpeta;
  // Un proceso que ya terminó.
  const pid_t muerto = fork();
  if (muerto == 0) _exit(0);
  ASSERT_GT(muerto, 0);
  waitpid(muerto, nullptr, 0);
  const fs::path dir = fs::path(carpeta.BaseUsuario()).parent_path();
  fs::create_directories(dir);
  const std::string m = std::to_string(muerto), vivo = std::to_string(getppid());
  const std::vector<std::pair<std::string, bool>> ficheros = {
      {"Proyecto.sqlite.nueva-" + m, false},
      {"Proyecto.sqlite.nueva-" + m + "-journal", false},
      {"Proyecto.sqlite.nueva-" + vivo, true},   // otro programa lo está creando
      {"Proyecto.sqlite.nueva-abc", true},       // no es nuestro
      {"Otro.sqlite.nueva-" + m, true},
  };
  for (const auto& [f, queda] : ficheros) std::ofstream(dir / f) << "a medias";
  BaseDatos bd;
  ASSERT_TRUE(bd.Abrir()) << bd.UltimoError();
  EXPECT_FALSE(bd.EnMemoria());
  for (const auto& [f, queda] : ficheros) EXPECT_EQ(fs::exists(dir / f), queda) << f;
}

TEST(FilaBorradaPorOtraConexion, ModificarlaOBorrarlaFalla) {
  prueba::CarpetaTemporal carpeta;
  BaseDatos una, otra;
  ASSERT_TRUE(una.Abrir()) << una.UltimoError();
  ASSERT_TRUE(otra.Abrir()) << otra.UltimoError();
  Registros a, b;
  ASSERT_TRUE(a.AbrirTabla(una, "Materiales"));
  ASSERT_TRUE(b.AbrirTabla(otra, "Materiales"));
  ASSERT_TRUE(b.Find("Nombre", "SAE 1015 (normalizado)"));
  ASSERT_TRUE(b.Delete());
  ASSERT_TRUE(a.Find("Nombre", "SAE 1015 (normalizado)"));
  EXPECT_FALSE(a.Update({"Nombre"}, {"Cambiado"}));
  EXPECT_NE(a.UltimoError().find("ya no está"), std::string::npos) << a.UltimoError();
  a.Poner("E", 1.0);
  EXPECT_FALSE(a.Update());
  EXPECT_FALSE(a.Delete());
  EXPECT_NE(a.UltimoError().find("ya no está"), std::string::npos) << a.UltimoError();
  // Nada se guardó con otro nombre y las demás filas siguen.
  EXPECT_EQ(Valor(carpeta.BaseUsuario(), "SELECT count(*) FROM Materiales"), 9);
  EXPECT_EQ(Valor(carpeta.BaseUsuario(), "SELECT count(*) FROM Materiales WHERE Nombre = 'Cambiado'"), 0);
  // Una fila que sigue ahí se modifica bien.
  a.MoveFirst();
  a.MoveNext();
  a.MoveNext();
  EXPECT_TRUE(a.Update({"Nombre"}, {"Cambiado"})) << a.UltimoError();
  EXPECT_EQ(Valor(carpeta.BaseUsuario(), "SELECT count(*) FROM Materiales WHERE Nombre = 'Cambiado'"), 1);
}

TEST(IdentidadDeFila, NingunaColumnaLaTapa) {
  struct Caso {
    std::vector<std::string> columnas;
    const char* esperado;
  };
  const Caso casos[] = {
      {{"Nombre", "E"}, "rowid"},
      {{"Nombre", "ROWID"}, "_rowid_"},
      {{"rowid", "_Rowid_"}, "oid"},
      {{"oid", "rowid", "_rowid_"}, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(IdentidadFila(c.columnas), c.esperado);
}

}  // namespace
