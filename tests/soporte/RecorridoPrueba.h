#pragma once
// Eje de prueba del recorrido a fatiga, comprobado a mano, y la entrada de acero SAE 1045.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/ResultadosEstaticos.h"
#include "data/LecturaFatiga.h"
#include "fatigue/DatosFatiga.h"
#include "fatigue/TablasFatiga.h"
#include "model/DatosEje.h"

namespace ejes::prueba {

inline TablasFatiga TablasIncluidas() {
  TablasFatiga t;
  std::string error;
  EXPECT_TRUE(TablasFatigaIncluidas(t, error)) << error;
  return t;
}

// SAE 1045 pulido a 20 ºC, 90 % y sin efectos diversos; sin distancia.
inline EntradaFatiga Sae1045() {
  std::vector<Material> m;
  std::string error;
  EXPECT_TRUE(MaterialesIncluidos(m, error)) << error;
  EntradaFatiga e;
  e[CampoFatiga::Temperatura] = 20;
  e[CampoFatiga::Probabilidad] = 90;
  e[CampoFatiga::EfectosDiversos] = 1;
  e.acabado = "Pulido";
  PonerMaterial(e, m.at(2));  // SAE 1045
  return e;
}

// Ø60 hasta 250 y Ø50 después, con un hombro vivo (r = 0.5) en 250, un chavetero de 180 a 220
// con R1 = 0.4 y un engranaje en 200 que da 200000 Kg·mm en el plano XY; sin torsor.
// A mano (sin torsor n = Se / σ): en 250 n = 0.73 (hombro), en 200 n = 0.93 (chavetero).
inline void EjeDebil(DatosEje& d, ResultadosEstaticos& r) {
  d.seccionesExt = {{60, 250}, {50, 400}};
  d.seccionesInt = {{0, 400}};
  d.radiosExt = {0.5f, 0};
  d.radiosInt = {0};
  d.chaveteros = {{180, 40, 18, 7, 0.4f}};
  d.momentoTorsor = 0;
  r.xPuntos = {0, 200, 400};
  r.mfXYIzq = r.mfXYDer = {0, 200000, 0};
  r.mfXZIzq = r.mfXZDer = {0, 0, 0};
}

}  // namespace ejes::prueba
