#pragma once
// Descripción de un eje: tal como se teclearía en las pantallas, leída del JSON de la
// calculadora o de un proyecto guardado (el mismo formato, con cabecera).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/ModeloExacto.h"
#include "analysis/Rodamientos.h"

namespace ejes {

// Un campo de pantalla: sin dar (campo vacío) o con su número.
struct Campo {
  bool dado = false;
  double valor = 0;
  bool operator==(const Campo&) const = default;
};

struct TramoEntrada {
  Campo diametro, longitud;
  bool operator==(const TramoEntrada&) const = default;
};

struct ChaveteroEntrada {
  Campo x, l, b, t, r1;
  bool operator==(const ChaveteroEntrada&) const = default;
};

enum class TipoApoyoEntrada { Ninguno, Fijo, Movil };

struct ApoyoEntrada {
  Campo distancia;
  TipoApoyoEntrada tipo = TipoApoyoEntrada::Ninguno;
  bool operator==(const ApoyoEntrada&) const = default;
};

struct ElementoEntrada {
  bool polea = false;
  Campo distancia;
  Campo radio;    // engranaje: módulo; polea: radio
  Campo dientes;  // sólo engranaje
  Campo alfa;     // sólo engranaje, grados
  Campo theta;    // grados
  Campo beta;     // engranaje: hélice en grados; polea: coeficiente
  bool conductor = true;  // engranaje: papel (la pantalla propone conductor)
  bool derecha = true;    // engranaje: sentido de la hélice (la pantalla propone derecha)
  bool operator==(const ElementoEntrada&) const = default;
};

struct EntradaEje {
  std::vector<TramoEntrada> seccionesExt;
  std::vector<TramoEntrada> seccionesInt;
  std::vector<Campo> radiosExt;
  std::vector<Campo> radiosInt;
  std::vector<ChaveteroEntrada> chaveteros;
  std::vector<ApoyoEntrada> apoyos;
  Campo potencia, revoluciones;
  std::vector<ElementoEntrada> elementos;
  // Bloque "exacto": material y masas del modelo exacto (sin bloque, los de por defecto).
  std::optional<MaterialExacto> exacto;
  std::string textoExacto;  // el bloque tal como viene (texto JSON)
  // Bloque "fatiga" tal como viene (texto JSON); lo lee el paso de fatiga.
  bool conFatiga = false;
  std::string fatiga;
  // Bloque "rodamientos" (sin bloque, ninguno y lo pedido por defecto).
  bool conRodamientos = false;
  DatosRodamientos rodamientos;
  bool operator==(const EntradaEje&) const = default;
};

// Mayor número de entradas de cualquier lista y mayor tamaño del fichero.
inline constexpr size_t MAXIMO_ENTRADAS = 1000;
inline constexpr size_t MAXIMO_BYTES = 4 * 1024 * 1024;
// Mayor anidamiento de listas y objetos (un eje necesita tres niveles).
inline constexpr size_t MAXIMO_ANIDAMIENTO = 32;

// Formato de los proyectos guardados ("formato" y "version" de la cabecera).
inline constexpr const char* FORMATO_PROYECTO = "ejes-proyecto";
inline constexpr int VERSION_PROYECTO = 1;

// Lee el texto JSON, con su bloque "exacto". Devuelve "" si es válido, o el motivo (en
// castellano) si no lo es: JSON mal formado, tipos equivocados, claves que faltan o sobran,
// tamaños absurdos, una cabecera de proyecto equivocada.
std::string LeerProyecto(std::string_view texto, EntradaEje& entrada);

}  // namespace ejes
