#pragma once
// El fichero de la base de datos visto desde fuera de BaseDatos: su contenido byte a byte y
// órdenes SQL directas sobre él.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ejes::prueba {

inline std::string Contenido(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Orden SQL directa sobre el fichero, fuera de BaseDatos.
inline void Sql(const std::string& ruta, const std::string& sql) {
  sqlite3* bd = nullptr;
  ASSERT_EQ(sqlite3_open(ruta.c_str(), &bd), SQLITE_OK);
  char* msj = nullptr;
  EXPECT_EQ(sqlite3_exec(bd, sql.c_str(), nullptr, nullptr, &msj), SQLITE_OK) << (msj ? msj : "");
  sqlite3_free(msj);
  sqlite3_close(bd);
}

}  // namespace ejes::prueba
