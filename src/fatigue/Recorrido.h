#pragma once
// Recorrido del eje: el cálculo a fatiga de una sección repetido en todas las abscisas donde
// el resultado puede cambiar o tener un extremo, con las secciones más débiles.
#include <iosfwd>
#include <string>
#include <vector>

#include "analysis/ResultadosEstaticos.h"
#include "fatigue/DatosFatiga.h"
#include "fatigue/TablasFatiga.h"
#include "model/DatosEje.h"

namespace ejes {

enum class CausaEntalla { Hombro, CambioInterior, Chavetero, SinEntalla };
// "hombro", "cambio interior", "chavetero", "sin entalla".
const char* TextoCausa(CausaEntalla c);

struct PuntoRecorrido {
  float x = 0;
  CausaEntalla causa = CausaEntalla::SinEntalla;
  float factorKf = 1;
  float tensionFlexion = 0;   // MPa
  float tensionTorsion = 0;   // MPa
  bool hayCoefSeguridad = false;
  float coefSeguridad = 0;    // S-N, dos decimales
  // (σ/Se)² + 3(τ/Su)² = 1/n², sin redondear: ordena los puntos sin empates por el redondeo.
  double severidad = 0;
  bool vidaInfinitaSN = false;
  float ciclosSN = 0;
  bool vidaInfinitaEN = false;
  float ciclosEN = 0;
  bool roturaSN = false;  // vidas de menos de un ciclo
  bool roturaEN = false;
  bool recomendadaEN = false;

  bool operator==(const PuntoRecorrido&) const = default;
};
std::ostream& operator<<(std::ostream& os, const PuntoRecorrido& r);

struct Recorrido {
  bool aceptado = false;
  std::string mensaje;  // rechazo de los datos comunes (el de la primera abscisa)
  std::vector<PuntoRecorrido> puntos;  // en orden de x
  int minimo = -1;        // menor coeficiente de seguridad (-1 si no hay ninguno)
  int vidaMinimaSN = -1;  // vida S-N más corta (-1 si todas son infinitas)
  int vidaMinimaEN = -1;  // vida E-N más corta
  // Secciones más débiles: el menor coeficiente de cada entalla y de cada tramo entre puntos
  // del diagrama, de la más débil a la menos.
  std::vector<int> debiles;

  bool operator==(const Recorrido&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Recorrido& r);

// Abscisas del recorrido, ordenadas y sin repetir: extremos y cambios de sección exteriores
// e interiores, comienzo, mitad y final de cada chavetero, puntos del diagrama y una malla
// uniforme de 400 tramos.
std::vector<float> AbscisasRecorrido(const DatosEje& datos, const ResultadosEstaticos& r);

// Recorre el eje con la entrada dada (su distancia no cuenta).
Recorrido RecorrerEje(const EntradaFatiga& entrada, const DatosEje& datos,
                      const ResultadosEstaticos& r, const TablasFatiga& tablas);

}  // namespace ejes
