#pragma once
// Modelo del eje en memoria: una sola instancia por ejecución.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ejes {

struct Seccion {
  float diametro = 0;  // mm
  float fin = 0;       // abscisa del extremo derecho, acumulada desde x = 0
};

struct Chavetero {
  float x = 0;   // abscisa de comienzo
  float l = 0;   // longitud
  float b = 0;   // anchura
  float t = 0;   // profundidad
  float r1 = 0;  // radio R1 del fondo
};

struct Apoyo {
  float distancia = 0;  // abscisa; DISTANCIA_RECHAZADA (-1) si se rechazó por repetida
  uint8_t fijo = 0;     // 1 fijo, 0 móvil, 2 sin indicar
};

// Códigos de Apoyo::fijo.
inline constexpr uint8_t APOYO_MOVIL = 0;
inline constexpr uint8_t APOYO_FIJO = 1;
inline constexpr uint8_t APOYO_SIN_TIPO = 2;

struct ElementoTransmision {
  float distancia = 0;  // abscisa del centro
  float radio = 0;      // polea: radio; engranaje: radio primitivo
  float modulo = 0;
  float dientes = 0;
  float alfa = 0;   // rad
  float beta = 0;   // rad
  float theta = 0;  // rad, desde la vertical hacia arriba
  uint8_t papel = 0;   // 0 conductor, 1 conducido, 2 sin indicar
  uint8_t helice = 0;  // 0 derecha, 1 izquierda, 2 sin hélice
  float ft = 0;
  float fr = 0;
  float fa = 0;
  float fp = 0;
  float coefPolea = 0;
};

// Plano de las vistas y del cálculo (código propio del programa).
enum class Plano : uint8_t { XZ = 0, XY = 1, Total = 3 };
inline constexpr Plano PLANO_XZ = Plano::XZ;
inline constexpr Plano PLANO_XY = Plano::XY;
inline constexpr Plano PLANO_TOTAL = Plano::Total;

struct DatosEje {
  std::vector<Seccion> seccionesExt{1};
  std::vector<Seccion> seccionesInt{1};
  std::vector<float> radiosExt{0.0f};
  std::vector<float> radiosInt{0.0f};
  std::vector<Chavetero> chaveteros{1};
  std::vector<Apoyo> apoyos{1};
  std::vector<ElementoTransmision> elementos{1};
  float potencia = 0;       // C.V.
  float revoluciones = 0;   // rpm, con signo
  float momentoTorsor = 0;  // Kg·mm
};

// Operaciones de lista: toda lista conserva al menos la entrada 0.
template <class T>
void Reiniciar(std::vector<T>& lista) {
  lista.assign(1, T{});
}

template <class T>
void Redimensionar(std::vector<T>& lista, int n) {
  lista.resize(static_cast<size_t>(n < 1 ? 1 : n));
}

template <class T>
void Insertar(std::vector<T>& lista, int posicion, const T& valor) {
  if (posicion < 0) posicion = 0;
  if (posicion > static_cast<int>(lista.size())) posicion = static_cast<int>(lista.size());
  lista.insert(lista.begin() + posicion, valor);
}

template <class T>
void Quitar(std::vector<T>& lista, int posicion) {
  if (posicion < 0 || posicion >= static_cast<int>(lista.size())) return;
  lista.erase(lista.begin() + posicion);
  if (lista.empty()) lista.assign(1, T{});
}

template <class T>
int Cantidad(const std::vector<T>& lista) {
  return static_cast<int>(lista.size());
}

// Longitud L del eje: el último fin exterior.
inline float LongitudEje(const DatosEje& d) { return d.seccionesExt.back().fin; }

// Comienzo de la sección i (el fin de la anterior, 0 para la primera).
inline float InicioSeccion(const std::vector<Seccion>& s, int i) {
  return i <= 0 ? 0.0f : s[static_cast<size_t>(i - 1)].fin;
}

// Un chavetero se dibuja si tiene longitud y anchura y es más largo que ancho.
inline bool ChaveteroDibujable(const Chavetero& c) { return c.l != 0 && c.b != 0 && c.l > c.b; }

// Mayor diámetro exterior.
float DiametroMaximo(const DatosEje& d);

}  // namespace ejes
