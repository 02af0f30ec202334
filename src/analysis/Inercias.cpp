// Momento de inercia equivalente de cada tramo entre apoyos.
#include <cmath>

#include "analysis/ResultadosEstaticos.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

// Volumen (acumulado en float) de las secciones que caen dentro de [a, b].
float VolumenEnTramo(const std::vector<Seccion>& secciones, float a, float b) {
  float volumen = 0;
  float inicio = 0;
  for (const Seccion& s : secciones) {
    const float fin = s.fin;
    const float desde = inicio;
    inicio = fin;
    if (fin <= a) continue;
    const double d = s.diametro;
    const double comienzo = desde > a ? desde : a;
    const bool ultimo = fin >= b;
    const double hasta = ultimo ? b : fin;
    volumen = static_cast<float>(volumen + PI * d * d / 4 * (hasta - comienzo));
    if (ultimo) break;
  }
  return volumen;
}

double DiametroEquivalente(float volumen, double longitud) {
  const double cociente = volumen / (PI * longitud);
  return cociente > 0 ? 2 * std::sqrt(cociente) : 0;
}

}  // namespace

float InerciaTramo(const DatosEje& datos, float a, float b) {
  const double longitud = static_cast<double>(b) - a;
  if (!(longitud > 0)) return 0;
  const double de = DiametroEquivalente(VolumenEnTramo(datos.seccionesExt, a, b), longitud);
  const double di = DiametroEquivalente(VolumenEnTramo(datos.seccionesInt, a, b), longitud);
  const double ie = PI * std::pow(de, 4) / 64;
  return static_cast<float>(ie - PI * std::pow(di, 4) / 64);
}

void CalcularInercias(const DatosEje& datos, ResultadosEstaticos& r) {
  const size_t n = datos.apoyos.size();
  r.inerciaTramo.resize(n > 0 ? n - 1 : 0);
  for (size_t s = 0; s + 1 < n; ++s)
    r.inerciaTramo[s] =
        InerciaTramo(datos, datos.apoyos[s].distancia, datos.apoyos[s + 1].distancia);
}

}  // namespace ejes
