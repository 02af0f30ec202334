#include "data/ComprobacionBaseDatos.h"

#include <sqlite3.h>

#include <cmath>
#include <optional>

#include "data/BibliotecaRodamientos.h"
#include "data/EsquemaReferencia.h"

namespace ejes {

namespace {

struct Consulta {
  sqlite3_stmt* st = nullptr;
  Consulta(sqlite3* bd, const std::string& sql) {
    if (sqlite3_prepare_v2(bd, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) st = nullptr;
  }
  ~Consulta() { sqlite3_finalize(st); }
};

std::string Texto(sqlite3_stmt* st, int i) {
  const unsigned char* t = sqlite3_column_text(st, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// Vacío si quick_check da "ok"; si no, su primera queja.
std::string Integridad(sqlite3* bd) {
  Consulta c(bd, "PRAGMA quick_check");
  if (!c.st) return sqlite3_errmsg(bd);
  int paso = sqlite3_step(c.st);
  if (paso != SQLITE_ROW) return sqlite3_errmsg(bd);
  std::string r = Texto(c.st, 0);
  return r == "ok" ? "" : r;
}

// Nombre real de la tabla (sin distinguir mayúsculas), o vacío si no existe.
std::string NombreTabla(sqlite3* bd, const std::string& tabla) {
  Consulta c(bd, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
  if (!c.st) return {};
  sqlite3_bind_text(c.st, 1, tabla.c_str(), static_cast<int>(tabla.size()), SQLITE_TRANSIENT);
  return sqlite3_step(c.st) == SQLITE_ROW ? Texto(c.st, 0) : std::string();
}

std::vector<std::string> Columnas(sqlite3* bd, const std::string& tabla) {
  std::vector<std::string> r;
  Consulta c(bd, "SELECT name FROM pragma_table_info(?1)");
  if (!c.st) return r;
  sqlite3_bind_text(c.st, 1, tabla.c_str(), static_cast<int>(tabla.size()), SQLITE_TRANSIENT);
  while (sqlite3_step(c.st) == SQLITE_ROW) r.push_back(Texto(c.st, 0));
  return r;
}

// Las columnas de la tabla son exactamente las esperadas, en cualquier orden.
std::string Esquema(sqlite3* bd, const TablaReferencia& t, std::string& nombre) {
  nombre = NombreTabla(bd, t.nombre);
  if (nombre.empty()) return "falta la tabla «" + t.nombre + "»";
  const std::vector<std::string> hay = Columnas(bd, nombre);
  for (const std::string& c : hay) {
    bool esperada = false;
    for (const ColumnaReferencia& e : t.columnas) esperada = esperada || MismoNombre(c, e.nombre);
    if (!esperada) return "la tabla «" + t.nombre + "» tiene una columna ajena, «" + c + "»";
  }
  for (const ColumnaReferencia& e : t.columnas) {
    int veces = 0;
    for (const std::string& c : hay) veces += MismoNombre(c, e.nombre) ? 1 : 0;
    if (veces != 1) return "a la tabla «" + t.nombre + "» le falta la columna «" + e.nombre + "»";
  }
  // Una tabla sin identidad de fila no se puede recorrer ni modificar por filas.
  Consulta c(bd, "SELECT rowid FROM " + Identificador(nombre) + " LIMIT 0");
  if (!c.st) return "la tabla «" + t.nombre + "» no tiene identidad de fila";
  return {};
}

// Filas de las columnas numéricas de una tabla fija, en orden de tabla; nullopt con el
// motivo si algún valor no es un número finito.
std::optional<std::vector<std::vector<double>>> Numeros(sqlite3* bd, const TablaReferencia& t,
                                                       const std::string& nombre,
                                                       std::string& motivo) {
  std::string sql = "SELECT ";
  int n = 0;
  for (const ColumnaReferencia& c : t.columnas) {
    if (c.tipo == TipoColumna::Texto) continue;
    sql += (n++ ? ", " : "") + Identificador(c.nombre);
  }
  sql += " FROM " + Identificador(nombre) + " ORDER BY rowid";
  Consulta c(bd, sql);
  if (!c.st) {
    motivo = "no se puede leer la tabla «" + t.nombre + "»";
    return std::nullopt;
  }
  std::vector<std::vector<double>> filas;
  int paso;
  while ((paso = sqlite3_step(c.st)) == SQLITE_ROW) {
    std::vector<double> f;
    for (int i = 0; i < n; ++i) {
      const int tipo = sqlite3_column_type(c.st, i);
      const double x = sqlite3_column_double(c.st, i);
      if ((tipo != SQLITE_INTEGER && tipo != SQLITE_FLOAT) || !std::isfinite(x)) {
        motivo = "la tabla «" + t.nombre + "» tiene un valor que no es un número en la fila " +
                 std::to_string(filas.size() + 1);
        return std::nullopt;
      }
      f.push_back(x);
    }
    filas.push_back(std::move(f));
  }
  if (paso != SQLITE_DONE) {
    motivo = "no se puede leer la tabla «" + t.nombre + "»";
    return std::nullopt;
  }
  return filas;
}

// Reglas de orden y tamaño de cada tabla fija.
std::string Contenido(const TablaReferencia& t, const std::vector<std::vector<double>>& f) {
  const std::string tabla = "la tabla «" + t.nombre + "» ";
  auto filas = [&](size_t n) {
    return f.size() == n ? std::string()
                         : tabla + "tiene " + std::to_string(f.size()) + " filas en vez de " +
                               std::to_string(n);
  };
  auto creciente = [&]() -> std::string {
    if (f.empty()) return tabla + "está vacía";
    for (size_t i = 1; i < f.size(); ++i)
      if (!(f[i][0] > f[i - 1][0])) return tabla + "no está en orden creciente";
    return {};
  };
  if (t.nombre == "UNE17102") {
    if (auto m = filas(26); !m.empty()) return m;
    if (f.front()[0] != 6 || f.back()[1] != 500) return tabla + "no cubre de 6 a 500 mm";
    for (size_t i = 0; i < f.size(); ++i) {
      if (!(f[i][1] > f[i][0])) return tabla + "tiene un intervalo de diámetros vacío";
      if (i + 1 < f.size() && f[i][1] != f[i + 1][0]) return tabla + "tiene intervalos sin encadenar";
    }
    return {};
  }
  if (t.nombre == "LongitudesNormalizadas") {
    if (auto m = filas(34); !m.empty()) return m;
    return creciente();
  }
  if (t.nombre == "Temperatura" || t.nombre == "confiabilidad") return creciente();
  // Las listas de la pantalla de fatiga empiezan por su primera fila.
  if (f.empty()) return tabla + "está vacía";
  return {};
}

}  // namespace

std::string IdentidadFila(const std::vector<std::string>& columnas) {
  for (const char* alias : {"rowid", "_rowid_", "oid"}) {
    bool tapado = false;
    for (const std::string& c : columnas) tapado = tapado || MismoNombre(c, alias);
    if (!tapado) return alias;
  }
  return {};
}

std::string ComprobarBaseDatos(sqlite3* bd) {
  if (!Integridad(bd).empty()) return "el fichero está dañado (no pasa la comprobación de integridad)";
  for (const TablaReferencia& t : TablasReferencia()) {
    std::string nombre;
    if (std::string m = Esquema(bd, t, nombre); !m.empty()) return m;
    std::string motivo;
    auto numeros = Numeros(bd, t, nombre, motivo);
    if (!numeros) return motivo;
    if (std::string m = Contenido(t, *numeros); !m.empty()) return m;
  }
  // La biblioteca de rodamientos falta en los ficheros anteriores a ella (se crea al
  // abrirlos); si está, con sus columnas, sólo números en las numéricas y tipos conocidos.
  const TablaReferencia& rod = TablaRodamientos();
  if (!NombreTabla(bd, rod.nombre).empty()) {
    std::string nombre, motivo;
    if (std::string m = Esquema(bd, rod, nombre); !m.empty()) return m;
    if (!Numeros(bd, rod, nombre, motivo)) return motivo;
    Consulta c(bd, "SELECT count(*) FROM " + Identificador(nombre) +
                       " WHERE \"Tipo\" IS NULL OR \"Tipo\" NOT IN ('bolas', 'rodillos', 'otro')");
    if (!c.st || sqlite3_step(c.st) != SQLITE_ROW) return "no se puede leer la tabla «" + rod.nombre + "»";
    if (sqlite3_column_int64(c.st, 0) != 0)
      return "la tabla «" + rod.nombre + "» tiene un tipo de rodamiento desconocido";
  }
  return {};
}

}  // namespace ejes
