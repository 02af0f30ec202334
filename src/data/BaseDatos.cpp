#include "data/BaseDatos.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "data/BibliotecaRodamientos.h"
#include "data/ComprobacionBaseDatos.h"
#include "data/Csv.h"
#include "data/MotivoSqlite.h"
#include "data/EsquemaReferencia.h"
#include "data/UbicacionBaseDatos.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

// Atómico: el lote de la calculadora abre bases de datos desde varios hilos.
std::atomic<int> conexionesAbiertas{0};

// Motivo de un fallo de SQLite, en castellano.
std::string Motivo(sqlite3*, int codigo) { return MotivoSqlite(codigo); }

// Cierra la transacción abierta: COMMIT si el trabajo fue bien (r == SQLITE_OK) y, si no o si
// el COMMIT falla, ROLLBACK. Devuelve el motivo del fallo, o "" si quedó guardada.
std::string TerminarTransaccion(sqlite3* bd, int r) {
  if (r == SQLITE_OK) r = sqlite3_exec(bd, "COMMIT", nullptr, nullptr, nullptr);
  if (r == SQLITE_OK) return "";
  std::string motivo = Motivo(bd, r);
  sqlite3_exec(bd, "ROLLBACK", nullptr, nullptr, nullptr);
  return motivo;
}

// Sentencia preparada que se libera sola.
struct Sentencia {
  sqlite3_stmt* st = nullptr;
  int codigo = SQLITE_OK;
  Sentencia(sqlite3* bd, const std::string& sql) {
    codigo = sqlite3_prepare_v2(bd, sql.c_str(), -1, &st, nullptr);
  }
  ~Sentencia() { sqlite3_finalize(st); }
  bool Bien() const { return codigo == SQLITE_OK && st; }
};

}  // namespace

// ---------------------------------------------------------------- BaseDatos

BaseDatos::~BaseDatos() { Cerrar(); }

int BaseDatos::ConexionesAbiertas() { return conexionesAbiertas; }

bool BaseDatos::Abrir() {
  std::string error;
  std::string ruta = PrepararBaseDatos(error);
  if (ruta.empty()) {
    Cerrar();
    Fallo(error);
    return false;
  }
  if (Abrir(ruta)) return true;
  // El fichero está pero no sirve: no se toca y se sigue con los datos incluidos.
  return AbrirIncluidos(ruta, error_);
}

bool BaseDatos::AbrirConexion(sqlite3* bd) {
  bd_ = bd;
  ++aperturas_;
  ++conexionesAbiertas;
  error_.clear();
  return true;
}

bool BaseDatos::AbrirIncluidos(const std::string& rechazada, const std::string& motivo) {
  Cerrar();
  sqlite3* bd = nullptr;
  std::string error;
  bool bien = sqlite3_open_v2(":memory:", &bd, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK &&
              LlenarBaseDatos(bd, CsvIncluidos(), error);
  if (!bien) {
    sqlite3_close(bd);
    Fallo(motivo);
    return false;
  }
  ruta_ = rechazada;
  enMemoria_ = true;
  // Se avisa una vez por fichero y motivo, aunque lo abran varias pantallas.
  if (const std::string clave = rechazada + '\n' + motivo; rechazadaAvisada_ != clave) {
    rechazadaAvisada_ = clave;
    aviso_ = motivo +
             " El fichero no se usará ni se modificará: el programa sigue con los datos de "
             "referencia incluidos en él, y los cambios en los materiales no se guardarán.";
  }
  return AbrirConexion(bd);
}

std::string BaseDatos::TomarAviso() {
  std::string a = std::move(aviso_);
  aviso_.clear();
  return a;
}

bool BaseDatos::Abrir(const std::string& ruta) {
  Cerrar();
  ruta_ = ruta;
  sqlite3* bd = nullptr;
  // Sin SQLITE_OPEN_CREATE: un fichero que falta no se crea vacío. Si el sistema no deja
  // escribir en él, SQLite lo abre para sólo lectura.
  int r = sqlite3_open_v2(ruta.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr);
  if (r == SQLITE_OK) {
    sqlite3_busy_timeout(bd, 2000);
    // La primera lectura descubre un fichero que no es una base de datos.
    Sentencia s(bd, "SELECT count(*) FROM sqlite_master");
    r = s.codigo;
    if (s.Bien()) {
      int paso = sqlite3_step(s.st);
      r = paso == SQLITE_ROW ? SQLITE_OK : paso;
    }
  }
  std::string motivo;
  if (r != SQLITE_OK)
    motivo = (r & 0xFF) == SQLITE_CANTOPEN ? "el fichero no existe o no se puede abrir"
                                           : Motivo(bd, r);
  else
    motivo = ComprobarBaseDatos(bd);
  if (!motivo.empty()) {
    sqlite3_close(bd);
    Fallo("No se puede usar la base de datos de referencia «" + ruta + "»: " + motivo + ".");
    return false;
  }
  // Un fichero sin la biblioteca de rodamientos la recibe vacía; si no deja escribir, la
  // biblioteca dirá que falta al usarla.
  std::string sinTabla;
  CrearTablaRodamientos(bd, sinTabla);
  return AbrirConexion(bd);
}

void BaseDatos::Cerrar() {
  for (Registros* r : std::vector<Registros*>(registros_.begin(), registros_.end())) r->CerrarTabla();
  registros_.clear();
  if (bd_) {
    sqlite3_close(bd_);
    bd_ = nullptr;
    --conexionesAbiertas;
  }
  enMemoria_ = false;
}

// ---------------------------------------------------------------- Registros

Registros::~Registros() { CerrarTabla(); }

void Registros::Soltar() {
  tabla_.clear();
  idFila_.clear();
  columnas_.clear();
  numericas_.clear();
  filas_.clear();
  pendientes_.clear();
  nueva_ = false;
  pos_ = 0;
}

void Registros::CerrarTabla() {
  if (bd_) bd_->registros_.erase(this);
  bd_ = nullptr;
  Soltar();
}

const std::string& Registros::UltimoError() const { return error_; }

bool Registros::Fallo(const std::string& texto) const {
  error_ = texto;
  if (bd_) bd_->Fallo(texto);
  return false;
}

bool Registros::AbrirTabla(BaseDatos& bd, const std::string& tabla) {
  CerrarTabla();
  if (!bd.Abierta()) {
    error_ = "La base de datos de referencia no está abierta.";
    bd.Fallo(error_);
    return false;
  }
  std::string nombre;
  {
    Sentencia s(bd.bd_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    if (!s.Bien()) {
      error_ = "No se puede leer la base de datos de referencia: " + Motivo(bd.bd_, s.codigo) + ".";
      bd.Fallo(error_);
      return false;
    }
    sqlite3_bind_text(s.st, 1, tabla.c_str(), static_cast<int>(tabla.size()), SQLITE_TRANSIENT);
    int paso = sqlite3_step(s.st);
    if (paso == SQLITE_ROW) {
      nombre = reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0));
    } else {
      error_ = paso == SQLITE_DONE
                   ? "Falta la tabla «" + tabla + "» en la base de datos de referencia."
                   : "No se puede leer la base de datos de referencia: " + Motivo(bd.bd_, paso) + ".";
      bd.Fallo(error_);
      return false;
    }
  }
  std::vector<std::string> columnas;
  std::vector<bool> numericas;
  {
    Sentencia s(bd.bd_, "SELECT name, type FROM pragma_table_info(?1)");
    if (!s.Bien()) {
      error_ = "No se puede leer la tabla «" + tabla + "»: " + Motivo(bd.bd_, s.codigo) + ".";
      bd.Fallo(error_);
      return false;
    }
    sqlite3_bind_text(s.st, 1, nombre.c_str(), static_cast<int>(nombre.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(s.st) == SQLITE_ROW) {
      columnas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
      const unsigned char* tipo = sqlite3_column_text(s.st, 1);
      std::string t = tipo ? reinterpret_cast<const char*>(tipo) : "";
      std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::toupper(c); });
      numericas.push_back(t.find("CHAR") == std::string::npos && t.find("TEXT") == std::string::npos &&
                          t.find("CLOB") == std::string::npos && !t.empty());
    }
  }
  // Las filas se señalan por su identidad, con un nombre que ninguna columna tape.
  const std::string idFila = IdentidadFila(columnas);
  if (idFila.empty()) {
    error_ = "La tabla «" + tabla + "» no tiene identidad de fila.";
    bd.Fallo(error_);
    return false;
  }
  std::string sql = "SELECT " + idFila;
  for (const std::string& c : columnas) sql += ", " + Identificador(c);
  sql += " FROM " + Identificador(nombre) + " ORDER BY " + idFila;
  Sentencia s(bd.bd_, sql);
  if (!s.Bien()) {
    error_ = "No se puede leer la tabla «" + tabla + "»: " + Motivo(bd.bd_, s.codigo) + ".";
    bd.Fallo(error_);
    return false;
  }
  std::vector<Fila> filas;
  int paso;
  while ((paso = sqlite3_step(s.st)) == SQLITE_ROW) {
    Fila f;
    f.rowid = sqlite3_column_int64(s.st, 0);
    for (int i = 0; i < static_cast<int>(columnas.size()); ++i) {
      Valor v;
      switch (sqlite3_column_type(s.st, i + 1)) {
        case SQLITE_NULL: break;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
          v.tipo = Valor::Num;
          v.num = sqlite3_column_double(s.st, i + 1);
          break;
        default:
          v.tipo = Valor::Txt;
          v.txt = reinterpret_cast<const char*>(sqlite3_column_text(s.st, i + 1));
          break;
      }
      f.valores.push_back(std::move(v));
    }
    filas.push_back(std::move(f));
  }
  if (paso != SQLITE_DONE) {
    error_ = "No se puede leer la tabla «" + tabla + "»: " + Motivo(bd.bd_, paso) + ".";
    bd.Fallo(error_);
    return false;
  }
  bd_ = &bd;
  bd.registros_.insert(this);
  tabla_ = nombre;
  idFila_ = idFila;
  columnas_ = std::move(columnas);
  numericas_ = std::move(numericas);
  filas_ = std::move(filas);
  pos_ = 0;
  error_.clear();
  return true;
}

void Registros::MoveFirst() { pos_ = 0; }
void Registros::MoveLast() { pos_ = Filas() - 1; }
void Registros::MoveNext() {
  if (pos_ < Filas()) ++pos_;
}
void Registros::MovePrevious() {
  if (pos_ >= 0) --pos_;
}
bool Registros::Eof() const { return pos_ >= Filas(); }
bool Registros::Bof() const { return pos_ < 0 || filas_.empty(); }

int Registros::Columna(const std::string& nombre) const {
  for (size_t i = 0; i < columnas_.size(); ++i)
    if (MismoNombre(columnas_[i], nombre)) return static_cast<int>(i);
  return -1;
}

const Registros::Valor* Registros::Actual(const std::string& columna) const {
  int c = Columna(columna);
  if (c < 0) {
    Fallo("Falta la columna «" + columna + "» en la tabla «" + tabla_ + "».");
    return nullptr;
  }
  if (pos_ < 0 || pos_ >= Filas()) return nullptr;
  return &filas_[static_cast<size_t>(pos_)].valores[static_cast<size_t>(c)];
}

double Registros::Numero(const std::string& columna) const {
  const Valor* v = Actual(columna);
  if (!v) return 0;
  if (v->tipo == Valor::Num) return v->num;
  if (v->tipo == Valor::Txt) return NumeroEstricto(v->txt).value_or(LeerNumero(v->txt));
  return 0;
}

std::string Registros::Texto(const std::string& columna) const {
  const Valor* v = Actual(columna);
  if (!v) return {};
  if (v->tipo == Valor::Num) return Formato15(v->num);
  return v->txt;
}

bool Registros::Find(const std::string& columna, const std::string& texto) {
  int c = Columna(columna);
  if (c < 0) {
    pos_ = Filas();
    return Fallo("Falta la columna «" + columna + "» en la tabla «" + tabla_ + "».");
  }
  std::optional<double> numero = NumeroEstricto(texto);
  if (pos_ < 0) pos_ = 0;
  for (; pos_ < Filas(); ++pos_) {
    const Valor& v = filas_[static_cast<size_t>(pos_)].valores[static_cast<size_t>(c)];
    if (v.tipo == Valor::Txt && v.txt == texto) return true;
    if (v.tipo == Valor::Num && numero && v.num == *numero) return true;
  }
  return false;
}

void Registros::AddNew() {
  nueva_ = true;
  pendientes_.clear();
}

bool Registros::Poner(const std::string& columna, const std::string& texto) {
  int c = Columna(columna);
  if (c < 0) return Fallo("Falta la columna «" + columna + "» en la tabla «" + tabla_ + "».");
  pendientes_.push_back({c, true, texto, 0});
  return true;
}

bool Registros::Poner(const std::string& columna, double valor) {
  int c = Columna(columna);
  if (c < 0) return Fallo("Falta la columna «" + columna + "» en la tabla «" + tabla_ + "».");
  pendientes_.push_back({c, false, {}, valor});
  return true;
}

bool Registros::Convertir(const Pendiente& p, Valor& v) const {
  const std::string& col = columnas_[static_cast<size_t>(p.columna)];
  if (!numericas_[static_cast<size_t>(p.columna)]) {
    v.tipo = Valor::Txt;
    v.txt = p.esTexto ? p.texto : Formato15(p.numero);
    return true;
  }
  double x = p.numero;
  if (p.esTexto) {
    bool vacio = p.texto.find_first_not_of(" \t") == std::string::npos;
    if (vacio) {
      v.tipo = Valor::Nulo;
      return true;
    }
    std::optional<double> n = NumeroEstricto(p.texto);
    if (!n) return Fallo("«" + p.texto + "» no es un número válido para «" + col + "».");
    x = *n;
  }
  if (!std::isfinite(x)) return Fallo("El valor de «" + col + "» no es un número finito.");
  v.tipo = Valor::Num;
  v.num = x;
  return true;
}

bool Registros::LeerFila(long long rowid, Fila& fila) const {
  std::string sql = "SELECT " + idFila_;
  for (const std::string& c : columnas_) sql += ", " + Identificador(c);
  sql += " FROM " + Identificador(tabla_) + " WHERE " + idFila_ + " = ?1";
  Sentencia s(bd_->bd_, sql);
  if (!s.Bien()) return false;
  sqlite3_bind_int64(s.st, 1, rowid);
  if (sqlite3_step(s.st) != SQLITE_ROW) return false;
  fila.rowid = rowid;
  fila.valores.assign(columnas_.size(), Valor{});
  for (size_t i = 0; i < columnas_.size(); ++i) {
    int j = static_cast<int>(i + 1);
    Valor& v = fila.valores[i];
    switch (sqlite3_column_type(s.st, j)) {
      case SQLITE_NULL: break;
      case SQLITE_INTEGER:
      case SQLITE_FLOAT: v.tipo = Valor::Num; v.num = sqlite3_column_double(s.st, j); break;
      default: v.tipo = Valor::Txt; v.txt = reinterpret_cast<const char*>(sqlite3_column_text(s.st, j));
    }
  }
  return true;
}

bool Registros::Escribir(bool nueva, const std::vector<Pendiente>& cambios) {
  if (!bd_ || !bd_->Abierta()) return Fallo("La tabla no está abierta.");
  if (!nueva && (pos_ < 0 || pos_ >= Filas())) return Fallo("No hay fila actual que modificar.");
  // Se convierten todos los valores antes de tocar el fichero.
  std::vector<std::pair<int, Valor>> valores;
  for (const Pendiente& p : cambios) {
    Valor v;
    if (!Convertir(p, v)) return false;
    auto it = std::find_if(valores.begin(), valores.end(), [&](auto& x) { return x.first == p.columna; });
    if (it != valores.end()) it->second = v;
    else valores.emplace_back(p.columna, v);
  }
  std::string sql;
  if (nueva) {
    sql = "INSERT INTO " + Identificador(tabla_);
    if (valores.empty()) {
      sql += " DEFAULT VALUES";
    } else {
      std::string marcas;
      sql += " (";
      for (size_t i = 0; i < valores.size(); ++i) {
        sql += (i ? ", " : "") + Identificador(columnas_[static_cast<size_t>(valores[i].first)]);
        marcas += (i ? ", ?" : "?") + std::to_string(i + 1);
      }
      sql += ") VALUES (" + marcas + ")";
    }
  } else {
    if (valores.empty()) return true;
    sql = "UPDATE " + Identificador(tabla_) + " SET ";
    for (size_t i = 0; i < valores.size(); ++i)
      sql += (i ? ", " : "") + Identificador(columnas_[static_cast<size_t>(valores[i].first)]) +
             " = ?" + std::to_string(i + 1);
    sql += " WHERE " + idFila_ + " = ?" + std::to_string(valores.size() + 1);
  }
  sqlite3* bd = bd_->bd_;
  int r = sqlite3_exec(bd, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  std::string motivo = r == SQLITE_OK ? "" : Motivo(bd, r);
  long long rowid = nueva ? 0 : filas_[static_cast<size_t>(pos_)].rowid;
  if (r == SQLITE_OK) {
    Sentencia s(bd, sql);
    r = s.codigo;
    if (s.Bien()) {
      for (size_t i = 0; i < valores.size(); ++i) {
        int n = static_cast<int>(i + 1);
        const Valor& v = valores[i].second;
        if (v.tipo == Valor::Num) sqlite3_bind_double(s.st, n, v.num);
        else if (v.tipo == Valor::Txt)
          sqlite3_bind_text(s.st, n, v.txt.c_str(), static_cast<int>(v.txt.size()), SQLITE_TRANSIENT);
        else sqlite3_bind_null(s.st, n);
      }
      if (!nueva) sqlite3_bind_int64(s.st, static_cast<int>(valores.size() + 1), rowid);
      int paso = sqlite3_step(s.st);
      r = paso == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(bd);
      if (r == SQLITE_OK && nueva) rowid = sqlite3_last_insert_rowid(bd);
      // Otra conexión pudo borrar la fila: no cambiar nada no es guardar.
      if (r == SQLITE_OK && sqlite3_changes(bd) != 1) {
        TerminarTransaccion(bd, SQLITE_ABORT);
        return Fallo("No se ha podido guardar el cambio en la tabla «" + tabla_ +
                     "»: la fila ya no está en la base de datos.");
      }
    }
    motivo = TerminarTransaccion(bd, r);
  }
  if (!motivo.empty())
    return Fallo("No se ha podido guardar el cambio en la tabla «" + tabla_ + "»: " + motivo + ".");
  Fila fila;
  if (!LeerFila(rowid, fila)) {
    fila.rowid = rowid;
    fila.valores.assign(columnas_.size(), Valor{});
    for (auto& [c, v] : valores) fila.valores[static_cast<size_t>(c)] = v;
  }
  if (nueva) {
    auto it = std::upper_bound(filas_.begin(), filas_.end(), rowid,
                               [](long long id, const Fila& f) { return id < f.rowid; });
    pos_ = static_cast<int>(it - filas_.begin());
    filas_.insert(it, std::move(fila));
  } else {
    filas_[static_cast<size_t>(pos_)] = std::move(fila);
  }
  error_.clear();
  return true;
}

bool Registros::Update() {
  std::vector<Pendiente> cambios = std::move(pendientes_);
  pendientes_.clear();
  bool nueva = nueva_;
  nueva_ = false;
  return Escribir(nueva, cambios);
}

bool Registros::Update(const std::vector<std::string>& columnas, const std::vector<std::string>& valores) {
  pendientes_.clear();
  nueva_ = false;
  if (columnas.size() != valores.size())
    return Fallo("El número de columnas y de valores de la modificación no coincide.");
  std::vector<Pendiente> cambios;
  for (size_t i = 0; i < columnas.size(); ++i) {
    int c = Columna(columnas[i]);
    if (c < 0) return Fallo("Falta la columna «" + columnas[i] + "» en la tabla «" + tabla_ + "».");
    cambios.push_back({c, true, valores[i], 0});
  }
  return Escribir(false, cambios);
}

bool Registros::Delete() {
  if (!bd_ || !bd_->Abierta()) return Fallo("La tabla no está abierta.");
  if (pos_ < 0 || pos_ >= Filas()) return Fallo("No hay fila actual que borrar.");
  sqlite3* bd = bd_->bd_;
  long long rowid = filas_[static_cast<size_t>(pos_)].rowid;
  int r = sqlite3_exec(bd, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  std::string motivo = r == SQLITE_OK ? "" : Motivo(bd, r);
  if (r == SQLITE_OK) {
    Sentencia s(bd, "DELETE FROM " + Identificador(tabla_) + " WHERE " + idFila_ + " = ?1");
    r = s.codigo;
    if (s.Bien()) {
      sqlite3_bind_int64(s.st, 1, rowid);
      r = sqlite3_step(s.st) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(bd);
      if (r == SQLITE_OK && sqlite3_changes(bd) != 1) {
        TerminarTransaccion(bd, SQLITE_ABORT);
        return Fallo("No se ha podido borrar la fila de la tabla «" + tabla_ +
                     "»: la fila ya no está en la base de datos.");
      }
    }
    motivo = TerminarTransaccion(bd, r);
  }
  if (!motivo.empty())
    return Fallo("No se ha podido borrar la fila de la tabla «" + tabla_ + "»: " + motivo + ".");
  filas_.erase(filas_.begin() + pos_);
  error_.clear();
  return true;
}

}  // namespace ejes
