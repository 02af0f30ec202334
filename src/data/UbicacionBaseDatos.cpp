#include "data/UbicacionBaseDatos.h"

#include <sqlite3.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "data/BibliotecaRodamientos.h"
#include "data/Csv.h"
#include "data/DatosIncrustados.h"
#include "data/EsquemaReferencia.h"
#include "data/MotivoSqlite.h"

namespace fs = std::filesystem;

namespace ejes {

std::string CarpetaDatosUsuario() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "ejes").string();
  const char* casa = std::getenv("HOME");
  if (casa && *casa) return (fs::path(casa) / ".local" / "share" / "ejes").string();
  return {};
}

std::string RutaBaseDatos() {
  std::error_code ec;
  if (fs::is_regular_file(NOMBRE_BASE_DATOS, ec)) {
    fs::path p = fs::absolute(NOMBRE_BASE_DATOS, ec);
    return ec ? std::string(NOMBRE_BASE_DATOS) : p.string();
  }
  std::string carpeta = CarpetaDatosUsuario();
  if (carpeta.empty()) return {};
  return (fs::path(carpeta) / NOMBRE_BASE_DATOS).string();
}

namespace {

// Ejecuta una orden sin parámetros.
bool Ejecutar(sqlite3* bd, const std::string& sql, std::string& error) {
  const int r = sqlite3_exec(bd, sql.c_str(), nullptr, nullptr, nullptr);
  if (r == SQLITE_OK) return true;
  error = MotivoSqlite(r);
  return false;
}

bool LlenarTabla(sqlite3* bd, const TablaReferencia& t, const std::string& csv,
                 std::string& error) {
  TablaCsv datos;
  if (!LeerCsv(csv, datos, error)) {
    error = "datos de " + t.nombre + ": " + error;
    return false;
  }
  // Columna del CSV que corresponde a cada columna de la tabla.
  std::vector<size_t> origen;
  for (const ColumnaReferencia& c : t.columnas) {
    size_t j = 0;
    while (j < datos.cabecera.size() && !MismoNombre(datos.cabecera[j], c.nombre)) ++j;
    if (j == datos.cabecera.size()) {
      error = "datos de " + t.nombre + ": falta la columna «" + c.nombre + "»";
      return false;
    }
    origen.push_back(j);
  }
  std::string sql = "INSERT INTO " + Identificador(t.nombre) + " (";
  std::string marcas;
  for (size_t i = 0; i < t.columnas.size(); ++i) {
    sql += (i ? ", " : "") + Identificador(t.columnas[i].nombre);
    marcas += i ? ", ?" : "?";
  }
  sql += ") VALUES (" + marcas + ")";
  sqlite3_stmt* st = nullptr;
  if (const int r = sqlite3_prepare_v2(bd, sql.c_str(), -1, &st, nullptr); r != SQLITE_OK) {
    error = MotivoSqlite(r);
    return false;
  }
  bool bien = true;
  for (size_t f = 0; f < datos.filas.size() && bien; ++f) {
    sqlite3_reset(st);
    for (size_t i = 0; i < t.columnas.size() && bien; ++i) {
      const std::string& v = datos.filas[f][origen[i]];
      int n = static_cast<int>(i + 1);
      if (t.columnas[i].tipo == TipoColumna::Texto) {
        sqlite3_bind_text(st, n, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
      } else if (auto x = NumeroEstricto(v)) {
        sqlite3_bind_double(st, n, *x);
      } else {
        error = "datos de " + t.nombre + ", fila " + std::to_string(f + 1) + ": «" + v +
                "» no es un número";
        bien = false;
      }
    }
    if (const int r = bien ? sqlite3_step(st) : SQLITE_DONE; r != SQLITE_DONE) {
      error = MotivoSqlite(r);
      bien = false;
    }
  }
  sqlite3_finalize(st);
  return bien;
}

}  // namespace

bool LlenarBaseDatos(sqlite3* bd, const std::map<std::string, std::string>& csv,
                     std::string& error) {
  bool bien = Ejecutar(bd, "BEGIN", error);
  for (const TablaReferencia& t : TablasReferencia()) {
    if (!bien) break;
    std::string sql = "CREATE TABLE " + Identificador(t.nombre) + " (";
    for (size_t i = 0; i < t.columnas.size(); ++i)
      sql += (i ? ", " : "") + Identificador(t.columnas[i].nombre) +
             (t.columnas[i].tipo == TipoColumna::Texto ? " TEXT" : " REAL");
    sql += ")";
    bien = Ejecutar(bd, sql, error);
    if (!bien) break;
    auto it = csv.find(t.nombre);
    if (it == csv.end() || it->second.empty()) {
      error = "faltan los datos de la tabla " + t.nombre;
      bien = false;
      break;
    }
    bien = LlenarTabla(bd, t, it->second, error);
  }
  if (bien) bien = CrearTablaRodamientos(bd, error);
  if (bien) bien = Ejecutar(bd, "COMMIT", error);
  if (!bien) sqlite3_exec(bd, "ROLLBACK", nullptr, nullptr, nullptr);
  return bien;
}

std::map<std::string, std::string> CsvIncluidos() {
  std::map<std::string, std::string> csv;
  for (const TablaReferencia& t : TablasReferencia())
    csv[t.nombre] = std::string(CsvIncrustado(t.nombre));
  return csv;
}

namespace {

constexpr const char* SUFIJO_TEMPORAL = ".nueva-";

bool CrearEn(const std::string& ruta, const std::map<std::string, std::string>& csv,
             std::string& error) {
  sqlite3* bd = nullptr;
  if (const int r = sqlite3_open_v2(ruta.c_str(), &bd, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                    nullptr);
      r != SQLITE_OK) {
    error = MotivoSqlite(r);
    sqlite3_close(bd);
    return false;
  }
  bool bien = LlenarBaseDatos(bd, csv, error);
  if (sqlite3_close(bd) != SQLITE_OK && bien) {
    error = "no se pudo cerrar el fichero";
    bien = false;
  }
  return bien;
}

}  // namespace

bool CrearBaseDatos(const std::string& ruta, const std::map<std::string, std::string>& csv,
                    std::string& error) {
  std::error_code ec;
  fs::path destino(ruta);
  if (destino.has_parent_path()) fs::create_directories(destino.parent_path(), ec);
  fs::path temporal = destino;
  temporal += SUFIJO_TEMPORAL + std::to_string(static_cast<long>(getpid()));
  fs::remove(temporal, ec);
  std::string motivo;
  bool bien = CrearEn(temporal.string(), csv, motivo);
  if (bien) {
    fs::rename(temporal, destino, ec);
    if (ec) {
      motivo = ec.value() == ENOSPC ? MotivoSqlite(SQLITE_FULL) : "no se ha podido poner en su sitio";
      bien = false;
    }
  }
  if (!bien) {
    fs::remove(temporal, ec);
    error = "No se ha podido crear la base de datos de referencia «" + ruta + "»: " + motivo + ".";
  }
  return bien;
}

bool CrearBaseDatos(const std::string& ruta, std::string& error) {
  return CrearBaseDatos(ruta, CsvIncluidos(), error);
}

void QuitarRestosDeCreacion(const std::string& ruta) {
  std::error_code ec;
  fs::path destino(ruta);
  fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
  const std::string prefijo = destino.filename().string() + SUFIJO_TEMPORAL;
  std::vector<fs::path> restos;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nombre = it->path().filename().string();
    if (nombre.compare(0, prefijo.size(), prefijo) != 0) continue;
    // Detrás del prefijo va el proceso que lo creaba (y, en los diarios de SQLite, "-journal").
    const std::string resto = nombre.substr(prefijo.size());
    const size_t cifras = resto.find_first_not_of("0123456789");
    if (cifras == 0 || resto.empty() || (cifras == std::string::npos ? resto.size() : cifras) > 9)
      continue;
    const long pid = std::stol(resto.substr(0, cifras == std::string::npos ? resto.size() : cifras));
    // Un proceso vivo puede estar creándolo ahora mismo.
    const bool vivo = pid != static_cast<long>(getpid()) &&
                      (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
    if (!vivo) restos.push_back(it->path());
  }
  for (const fs::path& p : restos) fs::remove(p, ec);
}

std::string PrepararBaseDatos(std::string& error) {
  std::string ruta = RutaBaseDatos();
  if (ruta.empty()) {
    error = "No se encuentra la base de datos de referencia «" + std::string(NOMBRE_BASE_DATOS) +
            "» ni la carpeta de datos del usuario donde crearla.";
    return {};
  }
  QuitarRestosDeCreacion(ruta);
  // Un fichero vacío cuenta como si faltara: se crea de nuevo en su lugar.
  std::error_code ec;
  if (fs::exists(ruta, ec) && !(fs::is_regular_file(ruta, ec) && fs::file_size(ruta, ec) == 0))
    return ruta;
  if (!CrearBaseDatos(ruta, error)) return {};
  return ruta;
}

}  // namespace ejes
