#pragma once
// Libro de cálculo que gobierna la pieza paramétrica del eje: qué número va en cada celda.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/DatosEje.h"

namespace ejes {

// Columnas desde 1 (la C es la 3); la columna 3 + i es el tramo o chavetero i.
inline constexpr int COLUMNA_PRIMERA = 3;
inline constexpr int MAX_TRAMOS_EXT = 25;
inline constexpr int MAX_TRAMOS_INT = 10;
inline constexpr int MAX_CHAVETEROS = 5;

inline const std::string AVISO_LIMITES_LIBRO =
    "Para utilizar esta opción del programa el eje debe tener como máximo 25 secciones "
    "exteriores, 10 secciones interiores o 5 chaveteros";

// Hoja en memoria: números por (fila, columna). Leer una celda vacía no da nada.
class HojaCad {
 public:
  void Poner(int fila, int columna, float valor) { celdas_[{fila, columna}] = valor; }
  std::optional<float> Leer(int fila, int columna) const;
  const std::map<std::pair<int, int>, float>& Celdas() const { return celdas_; }

 private:
  std::map<std::pair<int, int>, float> celdas_;
};

struct LibroCad {
  bool dentroDeLimites = false;  // false: la hoja queda sin geometría
  HojaCad hoja;
};

// Celdas del eje: tramos exteriores (filas 5, 7, 8), interiores (13, 15, 16, 17) y
// chaveteros (22 a 26), con el último tramo repartido y los huecos y chaveteros de relleno.
LibroCad DisponerLibroCad(const DatosEje& datos);

// Rótulos legibles de la columna A (fila, texto).
const std::vector<std::pair<int, std::string>>& RotulosLibroCad();

// Escribe el libro .xlsx con los rótulos y las celdas. false con el motivo en error; sin el
// módulo del libro, también faltaModulo (si se da). Lo escribe el módulo (EscribirLibroXlsx).
bool EscribirLibroCad(const LibroCad& libro, const std::string& ruta, std::string& error,
                      bool* faltaModulo = nullptr);
bool EscribirLibroXlsx(const LibroCad& libro, const std::string& ruta, std::string& error);

// Función que exporta el módulo del libro (SIMBOLO_LIBRO); bien dice si se escribió.
using FuncionLibro = void(const LibroCad& libro, const std::string& ruta, std::string& error,
                          bool& bien);
inline constexpr const char* SIMBOLO_LIBRO = "ejes_libro_escribir";

}  // namespace ejes
