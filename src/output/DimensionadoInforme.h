#pragma once
// Lo que el informe escribe del dimensionado de un eje (lo prepara proyecto/Dimensionado.h).
#include <optional>
#include <string>
#include <vector>

namespace ejes {

// Dimensionado del eje, con lo que el informe escribe de él.
struct DimensionadoInforme {
  std::string serie;  // "R'20", "R'40", "rodamientos" o la lista propia
  double coefSeguridad = 0;
  std::optional<double> flechaElementos, giroApoyos, margenVelocidadCritica, diametroMaximo;
  struct Seccion {
    float inicial = 0, propuesto = 0;
    bool fija = false;
    std::string limitante;  // nombre del criterio ("" en las fijas)
  };
  std::vector<Seccion> secciones;
  double masaInicial = 0, masaPropuesta = 0;
  bool cumple = false, exacto = false;
  long evaluaciones = 0;
  bool hayCoef = false;
  float coefSeguridadMinimo = 0, xCoef = 0;
  std::string causa;
  double flechaMaxima = 0, giroMaximo = 0;
  bool criticaDefinida = false;
  double velocidadCritica = 0, criticaPedida = 0;  // rpm
  std::string mensaje;  // si nada cumple
};

}  // namespace ejes
