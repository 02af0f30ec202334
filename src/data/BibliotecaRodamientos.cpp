#include "data/BibliotecaRodamientos.h"

#include <sqlite3.h>

namespace ejes {

namespace {

const char* const DESIGNACION = "Designacion";
const char* const TIPO = "Tipo";
const char* const DIAM_INT = "Diametro interior";
const char* const DIAM_EXT = "Diametro exterior";
const char* const ANCHURA = "Anchura";
const char* const C_DIN = "C";
const char* const C_EST = "C0";
const char* const FACTOR_X = "X";
const char* const FACTOR_Y = "Y";
const char* const EXPONENTE = "Exponente";
const char* const GIRO = "Giro admisible";

std::string SinEspacios(const std::string& t) {
  const size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  return t.substr(a, t.find_last_not_of(" \t") - a + 1);
}

bool Igual(double a, double b) { return static_cast<float>(a) == static_cast<float>(b); }

// Las características (todo menos la designación) coinciden.
bool MismasCaracteristicas(const Rodamiento& a, const Rodamiento& b) {
  if (a.tipo != b.tipo) return false;
  if (!Igual(a.d, b.d) || !Igual(a.D, b.D) || !Igual(a.B, b.B) || !Igual(a.C, b.C) ||
      !Igual(a.C0, b.C0) || !Igual(a.giroAdmisible, b.giroAdmisible))
    return false;
  if (a.tipo != TipoRodamiento::Otro) return true;
  return Igual(a.X, b.X) && Igual(a.Y, b.Y) && Igual(a.p, b.p);
}

std::string Valores(const Rodamiento& b) {
  if (SinEspacios(b.designacion).empty()) return MSG_RODAMIENTO_SIN_DESIGNACION;
  return ComprobarValores(b, " del rodamiento").mensaje;
}

void PonerCampos(Registros& r, const Rodamiento& b) {
  const bool otro = b.tipo == TipoRodamiento::Otro;
  r.Poner(DESIGNACION, SinEspacios(b.designacion));
  r.Poner(TIPO, std::string(ClaveTipoRodamiento(b.tipo)));
  r.Poner(DIAM_INT, b.d);
  r.Poner(DIAM_EXT, b.D);
  r.Poner(ANCHURA, b.B);
  r.Poner(C_DIN, b.C);
  r.Poner(C_EST, b.C0);
  r.Poner(FACTOR_X, otro ? b.X : 0.0);
  r.Poner(FACTOR_Y, otro ? b.Y : 0.0);
  r.Poner(EXPONENTE, otro ? b.p : (b.tipo == TipoRodamiento::Rodillos ? EXPONENTE_RODILLOS
                                                                       : EXPONENTE_BOLAS));
  r.Poner(GIRO, b.giroAdmisible);
}

}  // namespace

const TablaReferencia& TablaRodamientos() {
  using T = TipoColumna;
  static const TablaReferencia t = {
      TABLA_RODAMIENTOS,
      {{DESIGNACION, T::Texto}, {TIPO, T::Texto}, {DIAM_INT, T::Numero}, {DIAM_EXT, T::Numero},
       {ANCHURA, T::Numero}, {C_DIN, T::Numero}, {C_EST, T::Numero}, {FACTOR_X, T::Numero},
       {FACTOR_Y, T::Numero}, {EXPONENTE, T::Numero}, {GIRO, T::Numero}}};
  return t;
}

bool CrearTablaRodamientos(sqlite3* bd, std::string& error) {
  const TablaReferencia& t = TablaRodamientos();
  std::string sql = "CREATE TABLE IF NOT EXISTS " + Identificador(t.nombre) + " (";
  for (size_t i = 0; i < t.columnas.size(); ++i)
    sql += (i ? ", " : "") + Identificador(t.columnas[i].nombre) +
           (t.columnas[i].tipo == TipoColumna::Texto ? " TEXT" : " REAL");
  sql += ")";
  char* msj = nullptr;
  if (sqlite3_exec(bd, sql.c_str(), nullptr, nullptr, &msj) == SQLITE_OK) return true;
  error = msj ? msj : "error de SQLite";
  sqlite3_free(msj);
  return false;
}

std::vector<std::string> DesignacionesRodamientos(Registros& r) {
  std::vector<std::string> v;
  for (r.MoveFirst(); !r.Eof(); r.MoveNext()) v.push_back(r.Texto(DESIGNACION));
  return v;
}

bool BuscarRodamiento(Registros& r, const std::string& designacion) {
  r.MoveFirst();
  return r.Find(DESIGNACION, designacion);
}

Rodamiento RodamientoFila(const Registros& r) {
  Rodamiento b;
  b.designacion = r.Texto(DESIGNACION);
  if (!TipoDeClave(r.Texto(TIPO), b.tipo)) b.tipo = TipoRodamiento::Bolas;
  b.d = r.Numero(DIAM_INT);
  b.D = r.Numero(DIAM_EXT);
  b.B = r.Numero(ANCHURA);
  b.C = r.Numero(C_DIN);
  b.C0 = r.Numero(C_EST);
  b.giroAdmisible = r.Numero(GIRO);
  if (b.tipo == TipoRodamiento::Otro) {
    b.X = r.Numero(FACTOR_X);
    b.Y = r.Numero(FACTOR_Y);
    b.p = r.Numero(EXPONENTE);
  } else {
    b.p = b.tipo == TipoRodamiento::Rodillos ? EXPONENTE_RODILLOS : EXPONENTE_BOLAS;
  }
  return b;
}

std::string ComprobarAnadirRodamiento(Registros& r, const Rodamiento& b) {
  if (std::string m = Valores(b); !m.empty()) return m;
  if (BuscarRodamiento(r, SinEspacios(b.designacion))) return MSG_RODAMIENTO_REPETIDO;
  for (r.MoveFirst(); !r.Eof(); r.MoveNext())
    if (MismasCaracteristicas(RodamientoFila(r), b)) return MSG_RODAMIENTO_MISMAS_CARACTERISTICAS;
  return "";
}

std::string ComprobarModificarRodamiento(Registros& r, const std::string& elegida,
                                         const Rodamiento& b) {
  if (!BuscarRodamiento(r, elegida)) return MSG_ESCOGER_RODAMIENTO_MODIFICAR;
  if (std::string m = Valores(b); !m.empty()) return m;
  const std::string nueva = SinEspacios(b.designacion);
  if (nueva == elegida && MismasCaracteristicas(RodamientoFila(r), b))
    return MSG_RODAMIENTO_SIN_CAMBIOS;
  if (nueva != elegida && BuscarRodamiento(r, nueva)) return MSG_RODAMIENTO_REPETIDO;
  return "";
}

bool AnadirRodamiento(Registros& r, const Rodamiento& b) {
  r.AddNew();
  PonerCampos(r, b);
  return r.Update();
}

bool ModificarRodamiento(Registros& r, const std::string& designacion, const Rodamiento& b) {
  if (!BuscarRodamiento(r, designacion)) return false;
  PonerCampos(r, b);
  return r.Update();
}

bool EliminarRodamiento(Registros& r, const std::string& designacion) {
  if (!BuscarRodamiento(r, designacion)) return false;
  return r.Delete();
}

}  // namespace ejes
