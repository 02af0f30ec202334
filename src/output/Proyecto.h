#pragma once
// Fichero de proyecto: el eje en el mismo JSON que lee la calculadora, con una cabecera.
#include <string>

#include "analysis/Fuerzas.h"
#include "data/EnvioChavetero.h"
#include "model/DatosEje.h"
#include "model/EdicionApoyos.h"
#include "model/EdicionSecciones.h"

namespace ejes {

inline constexpr const char* FORMATO_PROYECTO = "ejes-proyecto";
inline constexpr int VERSION_PROYECTO = 1;

// Editores que ya tienen datos, con su estado (nullptr o false: el editor aún no se ha
// abierto y su parte del modelo no se escribe). Sólo se escribe lo enviado.
struct EditoresProyecto {
  const EstadoSecciones* secciones = nullptr;
  bool redondeos = false;
  const EstadoChaveteros* chaveteros = nullptr;
  const EstadoApoyos* apoyos = nullptr;
  const EstadoElementos* elementos = nullptr;
};

// Bloques opcionales tal como se leyeron o se escribieron (texto JSON; vacío: no hay).
struct BloquesProyecto {
  std::string exacto;
  std::string fatiga;
  std::string rodamientos;
};

// Texto del proyecto: UTF-8, sangrado, cada número con la forma más corta que vuelve a
// dar el mismo float guardado (los ángulos en grados, las longitudes de cada sección).
std::string TextoProyecto(const DatosEje& datos, const EditoresProyecto& editores,
                          const BloquesProyecto& bloques = {});

// Escribe el texto en un fichero temporal de la misma carpeta y lo renombra a la ruta: el
// fichero anterior queda entero si algo falla. Devuelve "" o el motivo.
std::string EscribirProyecto(const std::string& ruta, const std::string& texto);

}  // namespace ejes
