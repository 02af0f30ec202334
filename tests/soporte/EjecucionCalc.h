#pragma once
// Ejecutar ejes-calc (u otra orden) como lo haría el usuario y recoger su estado de salida,
// su salida estándar y su salida de errores.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace ejes::prueba {

struct Ejecucion {
  int estado = -1;  // código de salida; -1 si terminó por una señal
  std::string salida, errores;
};

inline std::string Leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Fichero temporal propio de este proceso.
inline std::string Temporal(const std::string& nombre) {
  return ::testing::TempDir() + "calc_" + std::to_string(::getpid()) + "_" + nombre;
}

// Ejecuta la orden del intérprete con las dos salidas a ficheros temporales.
inline Ejecucion EjecutarOrden(const std::string& orden) {
  const std::string out = Temporal("salida"), err = Temporal("errores");
  const int s = std::system((orden + " >'" + out + "' 2>'" + err + "'").c_str());
  Ejecucion e;
  if (s != -1 && WIFEXITED(s)) e.estado = WEXITSTATUS(s);
  e.salida = Leer(out);
  e.errores = Leer(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return e;
}

#ifdef EJES_CALC
// ejes-calc con los argumentos dados (ya entrecomillados donde haga falta).
inline Ejecucion EjecutarCalc(const std::string& argumentos) {
  return EjecutarOrden(std::string("'") + EJES_CALC + "' " + argumentos);
}
#endif

}  // namespace ejes::prueba
