#pragma once
// Tablas y columnas de la base de datos de referencia.
#include <string>
#include <vector>

namespace ejes {

enum class TipoColumna { Numero, Texto };

struct ColumnaReferencia {
  std::string nombre;
  TipoColumna tipo;
};

struct TablaReferencia {
  std::string nombre;
  std::vector<ColumnaReferencia> columnas;
};

// Las seis tablas, con sus columnas en el orden en que se crean.
const std::vector<TablaReferencia>& TablasReferencia();

// Identificador SQL entre comillas dobles (las comillas internas se duplican).
std::string Identificador(const std::string& nombre);

// Comparación de nombres de columna sin distinguir mayúsculas (ASCII).
bool MismoNombre(const std::string& a, const std::string& b);

}  // namespace ejes
