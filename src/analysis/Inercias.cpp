// Momento de inercia equivalente de cada tramo entre apoyos.
#include <algorithm>
#include <cmath>

#include "analysis/ResultadosEstaticos.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

// Volumen (acumulado en float) de las secciones que caen dentro de [a, b], mirando desde la
// sección 'primera' (las anteriores deben acabar en a o antes).
float VolumenEnTramo(const std::vector<Seccion>& secciones, float a, float b, size_t primera = 0) {
  float volumen = 0;
  float inicio = primera > 0 && primera <= secciones.size() ? secciones[primera - 1].fin : 0;
  for (size_t k = primera; k < secciones.size(); ++k) {
    const Seccion& s = secciones[k];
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

// Primera sección que acaba después de a, por bisección (la lista va en orden de fin).
size_t PrimeraTras(const std::vector<Seccion>& s, float a) {
  return static_cast<size_t>(
      std::upper_bound(s.begin(), s.end(), a,
                       [](float v, const Seccion& x) { return v < x.fin; }) -
      s.begin());
}

bool EnOrden(const std::vector<Seccion>& s) {
  return std::is_sorted(s.begin(), s.end(),
                        [](const Seccion& p, const Seccion& q) { return p.fin < q.fin; });
}

double DiametroEquivalente(float volumen, double longitud) {
  const double cociente = volumen / (PI * longitud);
  return cociente > 0 ? 2 * std::sqrt(cociente) : 0;
}

}  // namespace

namespace {

float Inercia(const DatosEje& datos, float a, float b, size_t primeraExt, size_t primeraInt) {
  const double longitud = static_cast<double>(b) - a;
  if (!(longitud > 0)) return 0;
  const double de =
      DiametroEquivalente(VolumenEnTramo(datos.seccionesExt, a, b, primeraExt), longitud);
  const double di =
      DiametroEquivalente(VolumenEnTramo(datos.seccionesInt, a, b, primeraInt), longitud);
  const double ie = PI * std::pow(de, 4) / 64;
  return static_cast<float>(ie - PI * std::pow(di, 4) / 64);
}

}  // namespace

float InerciaTramo(const DatosEje& datos, float a, float b) { return Inercia(datos, a, b, 0, 0); }

void CalcularInercias(const DatosEje& datos, ResultadosEstaticos& r) {
  const size_t n = datos.apoyos.size();
  r.inerciaTramo.resize(n > 0 ? n - 1 : 0);
  // Con las listas en orden, cada tramo empieza a mirar en la sección que lo alcanza.
  const bool enOrden = EnOrden(datos.seccionesExt) && EnOrden(datos.seccionesInt);
  for (size_t s = 0; s + 1 < n; ++s) {
    const float a = datos.apoyos[s].distancia, b = datos.apoyos[s + 1].distancia;
    const size_t e = enOrden ? PrimeraTras(datos.seccionesExt, a) : 0;
    const size_t i = enOrden ? PrimeraTras(datos.seccionesInt, a) : 0;
    r.inerciaTramo[s] = Inercia(datos, a, b, e, i);
  }
}

}  // namespace ejes
