#pragma once
// Ejes de prueba con las cargas del plano XY puestas directamente en los resultados.
#include <utility>
#include <vector>

#include "analysis/ResultadosEstaticos.h"

namespace ejes::prueba {

struct Carga {
  float x;
  float F;      // fuerza transversal en el plano XY
  float C = 0;  // par en el plano XY
};

// Eje macizo de 40 mm de diámetro, tan largo como haga falta, con los apoyos y las cargas
// dados; deja hecho lo mismo que la apertura salvo las componentes, que pone a mano.
inline DatosEje Eje(const std::vector<float>& apoyos, const std::vector<Carga>& cargas,
                    std::vector<Seccion> secciones = {}) {
  DatosEje d;
  float largo = 0;
  for (float a : apoyos) largo = a > largo ? a : largo;
  for (const Carga& c : cargas) largo = c.x > largo ? c.x : largo;
  d.seccionesExt = secciones.empty() ? std::vector<Seccion>{{40, largo + 10}} : secciones;
  d.apoyos.clear();
  for (float a : apoyos) d.apoyos.push_back({a, 0});
  d.elementos.clear();
  for (const Carga& c : cargas) {
    ElementoTransmision e;
    e.distancia = c.x;
    d.elementos.push_back(e);
  }
  return d;
}

inline ResultadosEstaticos Resolver(const DatosEje& d, const std::vector<Carga>& cargas) {
  ResultadosEstaticos r;
  DimensionarResultados(d, r);
  for (size_t i = 0; i < cargas.size(); ++i) {
    r.fpXY[i] = cargas[i].F;
    r.mAxialXY[i] = cargas[i].C;
  }
  CalcularReaccionesApertura(d, r);
  CalcularInercias(d, r);
  CalcularFlectores(d, r, PLANO_XY);
  CalcularFlectores(d, r, PLANO_XZ);
  CalcularCortantes(d, r, PLANO_XY);
  return r;
}

}  // namespace ejes::prueba
