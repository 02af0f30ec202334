#pragma once
// Valores que resume el informe impreso: el mayor de cada diagrama y dónde está, el esfuerzo
// axil por tramos, y lo que la norma UNE 17102 observa de cada chavetero.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/ResultadosEstaticos.h"
#include "data/NormaChaveteros.h"
#include "model/DatosEje.h"

namespace ejes {

// Mayor valor absoluto de un diagrama y abscisa donde se da (la primera si se repite).
// Sin puntos (un solo apoyo, sin elementos) hay = false y valor 0.
struct MaximoDiagrama {
  bool hay = false;
  double valor = 0;  // con su signo (las resultantes son siempre positivas)
  double x = 0;      // mm
};

// plano: PLANO_XY, PLANO_XZ o PLANO_TOTAL (resultante de los dos).
MaximoDiagrama MaximoFlector(const ResultadosEstaticos& r, Plano plano);
MaximoDiagrama MaximoCortante(const ResultadosEstaticos& r, Plano plano);
// Reacción de mayor valor absoluto; x es la abscisa del apoyo.
MaximoDiagrama MaximoReaccion(const DatosEje& datos, const ResultadosEstaticos& r,
                              Plano plano);

// Esfuerzo axil N constante entre dos abscisas, tomado por un apoyo fijo.
struct TramoAxil {
  double desde = 0, hasta = 0;  // mm
  double N = 0;                 // Kg
};
// Tramos de N no nulos que lleva el apoyo fijo en a: N es la suma de las fa a la izquierda
// de x más, a la derecha de a, la reacción -Σfa del apoyo.
std::vector<TramoAxil> TramosAxiles(const DatosEje& datos, double a);
// El mayor |N| de todos los apoyos fijos (hay = false sin apoyo fijo o sin axiles).
MaximoDiagrama MaximoAxil(const DatosEje& datos);

// Lo que la comprobación de la norma pregunta o avisa del chavetero k, con las medidas
// guardadas; vacío si se ajusta a la norma.
std::vector<std::string> ObservacionesNorma(const TablasChaveteros& tablas,
                                            const DatosEje& datos, size_t k);

}  // namespace ejes
