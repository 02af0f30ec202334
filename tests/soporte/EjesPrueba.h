#pragma once
// Ejes de prueba escritos como pares (diámetro, longitud).
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/DatosEje.h"

namespace ejes::prueba {

// Secciones a partir de pares (diámetro, longitud): los fines se acumulan.
inline std::vector<Seccion> Tramos(std::initializer_list<std::pair<float, float>> t) {
  std::vector<Seccion> s;
  float fin = 0;
  for (auto [d, l] : t) {
    fin += l;
    s.push_back({d, fin});
  }
  return s;
}

// Eje macizo de 400 mm y Ø40 con un apoyo fijo en 50 y uno móvil en 350.
inline DatosEje EjeDosApoyos() {
  DatosEje d;
  d.seccionesExt = {{40, 400}};
  d.apoyos = {{50, 1}, {350, 0}};
  return d;
}

}  // namespace ejes::prueba
