#pragma once
// ejes-calc --lote: muchos ejes, uno por línea (JSON Lines), calculados en paralelo y
// escritos en el orden de entrada según van saliendo.
#include <string>
#include <vector>

namespace ejes::calc {

struct OpcionesLote {
  unsigned hilos = 0;                 // 0: los núcleos que puede usar el proceso
  std::vector<std::string> ficheros;  // vacío o "-": la entrada estándar
};

// Lee las opciones que siguen a --lote ("-j N" y los ficheros). false con el motivo si no
// valen.
bool LeerOpcionesLote(const std::vector<std::string>& argumentos, OpcionesLote& o,
                      std::string& error);

// Núcleos que puede usar este proceso.
unsigned NucleosDisponibles();

// Calcula cada línea como una ejecución de un solo eje y escribe por cada una su objeto de
// resultados en una línea, o {"linea": N, "rechazo": "..."} (con "fichero" si no es la
// entrada estándar). Las notas van a la salida de errores con su línea. Devuelve 0 si se
// aceptaron todas, 1 si se rechazó alguna y 2 si no se pudo escribir la salida.
int EjecutarLote(const OpcionesLote& o);

}  // namespace ejes::calc
