#include "data/LecturaFatiga.h"

#include "data/BibliotecaMateriales.h"
#include "data/Csv.h"
#include "data/DatosIncrustados.h"
#include "data/EsquemaReferencia.h"

namespace ejes {

namespace {

bool AbrirEn(BaseDatos& bd, Registros& r, const char* tabla, std::string& error) {
  if (r.AbrirTabla(bd, tabla)) return true;
  error = r.UltimoError().empty() ? bd.UltimoError() : r.UltimoError();
  return false;
}

// Filas clave -> valor de una tabla de interpolación.
std::vector<FilaFactor> Factores(Registros& r, const char* clave, const char* valor) {
  std::vector<FilaFactor> filas;
  for (r.MoveFirst(); !r.Eof(); r.MoveNext()) filas.push_back({r.Numero(clave), r.Numero(valor)});
  return filas;
}

// Tabla CSV incluida con sus columnas buscadas por nombre.
struct CsvColumnas {
  TablaCsv tabla;
  std::vector<size_t> indices;
  std::string Texto(size_t fila, size_t columna) const {
    return tabla.filas[fila][indices[columna]];
  }
  double Numero(size_t fila, size_t columna) const {
    return NumeroEstricto(Texto(fila, columna)).value_or(0);
  }
};

bool LeerIncluida(const char* nombre, const std::vector<const char*>& columnas, CsvColumnas& c,
                  std::string& error) {
  if (!LeerCsv(CsvIncrustado(nombre), c.tabla, error)) {
    error = std::string("Datos de la tabla ") + nombre + " incluidos en el programa: " + error;
    return false;
  }
  for (const char* n : columnas) {
    size_t j = 0;
    while (j < c.tabla.cabecera.size() && !MismoNombre(c.tabla.cabecera[j], n)) ++j;
    if (j == c.tabla.cabecera.size()) {
      error = "Falta la columna «" + std::string(n) + "» en los datos de la tabla " + nombre + ".";
      return false;
    }
    c.indices.push_back(j);
  }
  return true;
}

}  // namespace

bool LeerTablasFatiga(BaseDatos& bd, Registros& aux, TablasFatiga& tablas, std::string& error) {
  tablas = {};
  if (!AbrirEn(bd, aux, "Acabado", error)) return false;
  for (aux.MoveFirst(); !aux.Eof(); aux.MoveNext())
    tablas.acabados.push_back({aux.Texto("Acabado"), aux.Numero("Factor a"), aux.Numero("Exponente b")});
  aux.CerrarTabla();
  if (!AbrirEn(bd, aux, "Temperatura", error)) return false;
  tablas.temperatura = Factores(aux, "Temperatura", "Kd");
  aux.CerrarTabla();
  if (!AbrirEn(bd, aux, "confiabilidad", error)) return false;
  tablas.confiabilidad =
      Factores(aux, "Probabilidad de vida", "Factor de multiplicacion de la desviacion");
  aux.CerrarTabla();
  return true;
}

bool TablasFatigaIncluidas(TablasFatiga& tablas, std::string& error) {
  tablas = {};
  CsvColumnas ac, te, co;
  if (!LeerIncluida("Acabado", {"Acabado", "Factor a", "Exponente b"}, ac, error) ||
      !LeerIncluida("Temperatura", {"Temperatura", "Kd"}, te, error) ||
      !LeerIncluida("confiabilidad",
                    {"Probabilidad de vida", "Factor de multiplicacion de la desviacion"}, co, error))
    return false;
  for (size_t i = 0; i < ac.tabla.filas.size(); ++i)
    tablas.acabados.push_back({ac.Texto(i, 0), ac.Numero(i, 1), ac.Numero(i, 2)});
  for (size_t i = 0; i < te.tabla.filas.size(); ++i)
    tablas.temperatura.push_back({te.Numero(i, 0), te.Numero(i, 1)});
  for (size_t i = 0; i < co.tabla.filas.size(); ++i)
    tablas.confiabilidad.push_back({co.Numero(i, 0), co.Numero(i, 1)});
  return true;
}

bool MaterialesIncluidos(std::vector<Material>& materiales, std::string& error) {
  materiales.clear();
  std::vector<const char*> columnas;
  for (int i = 0; i < CAMPOS_MATERIAL; ++i) columnas.push_back(ColumnaMaterial(static_cast<CampoMaterial>(i)));
  CsvColumnas m;
  if (!LeerIncluida("Materiales", columnas, m, error)) return false;
  for (size_t i = 0; i < m.tabla.filas.size(); ++i) {
    TextosMaterial t;
    for (size_t k = 0; k < t.size(); ++k) t[k] = m.Texto(i, k);
    materiales.push_back(MaterialDeTextos(t));
  }
  return true;
}

bool LeerMateriales(BaseDatos& bd, std::vector<Material>& materiales, std::string& error) {
  materiales.clear();
  Registros r;
  if (!AbrirEn(bd, r, "Materiales", error)) return false;
  for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
    Material m;
    m.nombre = r.Texto(ColumnaMaterial(CampoMaterial::Nombre));
    for (const PropiedadMaterial& p : PropiedadesMaterial()) m.*p.valor = r.Numero(p.columna);
    materiales.push_back(std::move(m));
  }
  return true;
}

bool CargarFuentesFatiga(BaseDatos& bd, FuentesFatiga& f, std::string& error) {
  f = {};
  error.clear();
  std::string motivo = bd.UltimoError();
  if (bd.Abierta()) {
    Registros r;
    if (LeerTablasFatiga(bd, r, f.tablas, motivo) && LeerMateriales(bd, f.materiales, motivo))
      return true;
    if (motivo.empty()) motivo = "No se puede leer la base de datos de referencia.";
  }
  f = {};
  f.incluidas = true;
  f.motivo = motivo;
  if (!motivo.empty())
    f.aviso = motivo + " Se usan las tablas de fatiga y los materiales incluidos en el programa.";
  return TablasFatigaIncluidas(f.tablas, error) && MaterialesIncluidos(f.materiales, error);
}

}  // namespace ejes
