#include "fatigue/Recorrido.h"

#include <algorithm>
#include <cmath>

#include "fatigue/CalculoFatiga.h"
#include "fatigue/CurvaSN.h"
#include "fatigue/Entallas.h"

namespace ejes {

namespace {

inline constexpr int TRAMOS_MALLA = 400;

// Índice del menor valor según "menor" entre los puntos que "cuenta" admite.
template <class Cuenta, class Valor>
int Menor(const std::vector<PuntoRecorrido>& p, Cuenta cuenta, Valor valor) {
  int m = -1;
  for (size_t i = 0; i < p.size(); ++i)
    if (cuenta(p[i]) && (m < 0 || valor(p[i]) < valor(p[static_cast<size_t>(m)])))
      m = static_cast<int>(i);
  return m;
}

// Menor coeficiente entre los puntos de [a, b] (o [a, b) si abierto); -1 si ninguno.
int MenorEn(const std::vector<PuntoRecorrido>& p, float a, float b, bool abierto) {
  int m = -1;
  for (size_t i = 0; i < p.size(); ++i) {
    const float x = p[i].x;
    if (x < a || x > b || (abierto && x == b) || !p[i].hayCoefSeguridad) continue;
    if (m < 0 || p[i].severidad > p[static_cast<size_t>(m)].severidad) m = static_cast<int>(i);
  }
  return m;
}

}  // namespace

const char* TextoCausa(CausaEntalla c) {
  switch (c) {
    case CausaEntalla::Hombro: return "hombro";
    case CausaEntalla::CambioInterior: return "cambio interior";
    case CausaEntalla::Chavetero: return "chavetero";
    default: return "sin entalla";
  }
}

std::vector<float> AbscisasRecorrido(const DatosEje& datos, const ResultadosEstaticos& r) {
  const float L = LongitudEje(datos);
  std::vector<float> x = {0, L};
  for (const Seccion& s : datos.seccionesExt) x.push_back(s.fin);
  for (const Seccion& s : datos.seccionesInt) x.push_back(s.fin);
  for (const Chavetero& c : datos.chaveteros) {
    if (c.l <= 0) continue;
    x.push_back(c.x);
    x.push_back(static_cast<float>(c.x + 0.5 * c.l));
    x.push_back(c.x + c.l);
  }
  x.insert(x.end(), r.xPuntos.begin(), r.xPuntos.end());
  for (int i = 1; i < TRAMOS_MALLA; ++i)
    x.push_back(static_cast<float>(static_cast<double>(L) * i / TRAMOS_MALLA));
  std::erase_if(x, [L](float v) { return !(v >= 0 && v <= L); });
  std::sort(x.begin(), x.end());
  x.erase(std::unique(x.begin(), x.end()), x.end());
  return x;
}

Recorrido RecorrerEje(const EntradaFatiga& entrada, const DatosEje& datos,
                      const ResultadosEstaticos& r, const TablasFatiga& tablas) {
  Recorrido rec;
  EntradaFatiga e = entrada;
  for (float x : AbscisasRecorrido(datos, r)) {
    e[CampoFatiga::Distancia] = x;
    const CalculoFatiga c = CalcularFatiga(e, datos, r, tablas);
    if (!c.aceptado) {
      if (rec.mensaje.empty()) rec.mensaje = c.mensaje;
      continue;
    }
    ResultadoFatiga f = c.resultado;
    CalcularSN(f);
    const EntallaSeccion ent = EntallaEnX(datos, x, e.Valor(CampoFatiga::A));
    PuntoRecorrido p;
    p.x = x;
    p.causa = ent.hayHombro ? CausaEntalla::Hombro
              : ent.hayRedondeo ? CausaEntalla::CambioInterior
              : ent.hayChavetero ? CausaEntalla::Chavetero
                                 : CausaEntalla::SinEntalla;
    p.factorKf = f.factorKf;
    p.tensionFlexion = f.tensionFlexion;
    p.tensionTorsion = f.tensionTorsion;
    p.hayCoefSeguridad = f.hayCoefSeguridad;
    p.coefSeguridad = f.coefSeguridad;
    if (f.hayCoefSeguridad) {
      const double a = f.tensionFlexion == 0 ? 0 : f.tensionFlexion / static_cast<double>(f.limiteFatiga);
      const double b = f.tensionTorsion / static_cast<double>(f.tensionRotura);
      p.severidad = a * a + 3 * b * b;
    }
    p.vidaInfinitaSN = f.vidaInfinitaSN;
    p.ciclosSN = f.ciclosSN;
    p.vidaInfinitaEN = f.vidaInfinitaEN;
    p.ciclosEN = f.ciclosEN;
    p.roturaSN = f.roturaSN;
    p.roturaEN = f.roturaEN;
    p.recomendadaEN = c.recomendadaEN;
    rec.puntos.push_back(p);
  }
  rec.aceptado = !rec.puntos.empty();
  if (!rec.aceptado) return rec;
  rec.mensaje.clear();

  const auto& p = rec.puntos;
  rec.minimo = Menor(p, [](const PuntoRecorrido& q) { return q.hayCoefSeguridad; },
                     [](const PuntoRecorrido& q) { return -q.severidad; });
  rec.vidaMinimaSN = Menor(p, [](const PuntoRecorrido& q) {
                             return !q.vidaInfinitaSN && (q.ciclosSN > 0 || q.roturaSN);
                           },
                           [](const PuntoRecorrido& q) { return q.ciclosSN; });
  rec.vidaMinimaEN = Menor(p, [](const PuntoRecorrido& q) { return !q.vidaInfinitaEN; },
                           [](const PuntoRecorrido& q) { return q.ciclosEN; });

  // El menor de cada entalla (cada cambio de sección es un punto; cada chavetero, su tramo) y
  // de cada tramo entre puntos del diagrama.
  std::vector<int> d;
  for (size_t i = 0; i < p.size(); ++i)
    if (p[i].causa == CausaEntalla::Hombro || p[i].causa == CausaEntalla::CambioInterior)
      if (p[i].hayCoefSeguridad) d.push_back(static_cast<int>(i));
  for (const Chavetero& c : datos.chaveteros)
    if (c.l > 0) d.push_back(MenorEn(p, c.x, c.x + c.l, false));
  for (size_t k = 1; k < r.xPuntos.size(); ++k)
    d.push_back(MenorEn(p, r.xPuntos[k - 1], r.xPuntos[k], k + 1 < r.xPuntos.size()));
  std::erase(d, -1);
  std::sort(d.begin(), d.end());
  d.erase(std::unique(d.begin(), d.end()), d.end());
  std::stable_sort(d.begin(), d.end(), [&](int a, int b) {
    return p[static_cast<size_t>(a)].severidad > p[static_cast<size_t>(b)].severidad;
  });
  rec.debiles = d;
  return rec;
}

}  // namespace ejes
