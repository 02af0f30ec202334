#pragma once
// Entrada de la calculadora: el eje tal como se teclearía en las pantallas, leído de JSON.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ejes::calc {

// Un campo de pantalla: sin dar (campo vacío) o con su número.
struct Campo {
  bool dado = false;
  double valor = 0;
};

struct TramoEntrada {
  Campo diametro, longitud;
};

struct ChaveteroEntrada {
  Campo x, l, b, t, r1;
};

enum class TipoApoyoEntrada { Ninguno, Fijo, Movil };

struct ApoyoEntrada {
  Campo distancia;
  TipoApoyoEntrada tipo = TipoApoyoEntrada::Ninguno;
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
  // Bloque "fatiga" tal como viene (texto JSON); lo lee el paso de fatiga.
  bool conFatiga = false;
  std::string fatiga;
};

// Mayor número de entradas de cualquier lista y mayor tamaño del fichero.
inline constexpr size_t MAXIMO_ENTRADAS = 1000;
inline constexpr size_t MAXIMO_BYTES = 4 * 1024 * 1024;
// Mayor anidamiento de listas y objetos (un eje necesita tres niveles).
inline constexpr size_t MAXIMO_ANIDAMIENTO = 32;

// Lee el texto JSON. Devuelve "" si es válido, o el motivo (en castellano) si no lo es:
// JSON mal formado, tipos equivocados, claves que faltan o sobran, tamaños absurdos.
std::string LeerEntrada(std::string_view texto, EntradaEje& entrada);

}  // namespace ejes::calc
