// Puntos del diagrama, flectores y cortantes de un plano.
#include <algorithm>
#include <cmath>

#include "analysis/ResultadosEstaticos.h"
#include "analysis/Tramos.h"

namespace ejes {

CargasPlano CargasDelPlano(const DatosEje& datos, const ResultadosEstaticos& r, Plano plano) {
  const bool xy = plano == PLANO_XY;
  const auto& ft = xy ? r.ftXY : r.ftXZ;
  const auto& fr = xy ? r.frXY : r.frXZ;
  const auto& fp = xy ? r.fpXY : r.fpXZ;
  const auto& par = xy ? r.mAxialXY : r.mAxialXZ;
  const size_t e = datos.elementos.size();
  CargasPlano c;
  c.x.resize(e);
  c.F.resize(e);
  c.C.resize(e);
  auto valor = [](const std::vector<float>& v, size_t i) {
    return i < v.size() ? static_cast<double>(v[i]) : 0.0;
  };
  for (size_t i = 0; i < e; ++i) {
    c.x[i] = datos.elementos[i].distancia;
    c.F[i] = valor(ft, i) + valor(fr, i) + valor(fp, i);
    c.C[i] = valor(par, i);
  }
  c.orden.resize(e);
  for (size_t i = 0; i < e; ++i) c.orden[i] = i;
  std::stable_sort(c.orden.begin(), c.orden.end(),
                   [&](size_t p, size_t q) { return c.x[p] < c.x[q]; });
  return c;
}

void OrdenarPuntos(const DatosEje& datos, ResultadosEstaticos& r) {
  struct Punto {
    float x;
    TipoPunto tipo;
    int indice;
  };
  std::vector<Punto> puntos;
  puntos.reserve(datos.apoyos.size() + datos.elementos.size());
  for (size_t j = 0; j < datos.apoyos.size(); ++j)
    puntos.push_back({datos.apoyos[j].distancia, PUNTO_APOYO, static_cast<int>(j)});
  for (size_t i = 0; i < datos.elementos.size(); ++i)
    puntos.push_back({datos.elementos[i].distancia, PUNTO_ELEMENTO, static_cast<int>(i)});
  // En la misma abscisa el apoyo va antes que el elemento; cada lista conserva su orden.
  // Lo normal es que las dos listas ya estén en orden: basta mezclarlas, sin ordenar.
  const auto porX = [](const Punto& a, const Punto& b) { return a.x < b.x; };
  const auto mitad = puntos.begin() + static_cast<std::ptrdiff_t>(datos.apoyos.size());
  if (std::is_sorted(puntos.begin(), mitad, porX) && std::is_sorted(mitad, puntos.end(), porX))
    std::inplace_merge(puntos.begin(), mitad, puntos.end(), porX);
  else
    std::sort(puntos.begin(), puntos.end(), [](const Punto& a, const Punto& b) {
      if (a.x != b.x) return a.x < b.x;
      if (a.tipo != b.tipo) return a.tipo < b.tipo;
      return a.indice < b.indice;
    });
  r.xPuntos.resize(puntos.size());
  r.tipoPuntos.resize(puntos.size());
  r.indicePuntos.resize(puntos.size());
  for (size_t p = 0; p < puntos.size(); ++p) {
    r.xPuntos[p] = puntos[p].x;
    r.tipoPuntos[p] = puntos[p].tipo;
    r.indicePuntos[p] = puntos[p].indice;
  }
}

namespace {

// Resuelve la viga del plano y recorre sus puntos. Devuelve false (todo a cero) si no hay
// viga que resolver: un solo apoyo, apoyos repetidos o un tramo sin rigidez.
bool Flectores(const DatosEje& datos, ResultadosEstaticos& r, Plano plano) {
  const bool xy = plano == PLANO_XY;
  auto& izq = xy ? r.mfXYIzq : r.mfXZIzq;
  auto& der = xy ? r.mfXYDer : r.mfXZDer;
  const size_t n = datos.apoyos.size();
  const size_t total = n + datos.elementos.size();
  r.xPuntos.assign(total, 0.0f);
  izq.assign(total, 0.0f);
  der.assign(total, 0.0f);
  if (n < 2 || !ApoyosCrecientes(datos)) return false;
  OrdenarPuntos(datos, r);
  const CargasPlano c = CargasDelPlano(datos, r, plano);

  std::vector<double> reacciones(n, 0.0);
  if (n == 2) {
    const auto& guardadas = xy ? r.reaccionesXY : r.reaccionesXZ;
    for (size_t j = 0; j < n && j < guardadas.size(); ++j) reacciones[j] = guardadas[j];
  } else {
    if (!RigidecesValidas(datos, r)) return false;
    double m0 = 0, mn = 0;
    MomentosExtremos(datos, c, m0, mn);
    r.momentosApoyo.assign(n, 0.0);
    r.momentosApoyo[0] = m0;
    r.momentosApoyo[n - 1] = mn;
    PlantearTresMomentos(datos, c, r);
    ResolverTresMomentos(r);
    reacciones = ReaccionesDesdeMomentos(datos, c, r, plano);
  }

  // Recorrido de izquierda a derecha: V cortante y M flector justo a la izquierda.
  double v = 0, m = 0;
  double anterior = r.xPuntos.empty() ? 0 : r.xPuntos[0];
  for (size_t p = 0; p < total; ++p) {
    const double x = r.xPuntos[p];
    m += v * (x - anterior);
    anterior = x;
    const size_t k = static_cast<size_t>(r.indicePuntos[p]);
    if (r.tipoPuntos[p] == PUNTO_APOYO) {
      izq[p] = der[p] = static_cast<float>(m);
      v += reacciones[k];
    } else {
      izq[p] = static_cast<float>(m);
      v += c.F[k];
      m += c.C[k];
      der[p] = static_cast<float>(m);
    }
  }
  // Con dos apoyos, el último apoyo que cierra el diagrama queda exactamente a cero.
  if (n == 2 && r.tipoPuntos[total - 1] == PUNTO_APOYO) izq[total - 1] = der[total - 1] = 0;
  return true;
}

}  // namespace

void CalcularFlectores(const DatosEje& datos, ResultadosEstaticos& r, Plano plano) {
  Flectores(datos, r, plano);
}

void CalcularCortantes(const DatosEje& datos, ResultadosEstaticos& r, Plano plano) {
  const bool resuelta = Flectores(datos, r, plano);
  const bool xy = plano == PLANO_XY;
  auto& cortante = xy ? r.cortanteXY : r.cortanteXZ;
  const auto& reacciones = xy ? r.reaccionesXY : r.reaccionesXZ;
  const size_t total = datos.apoyos.size() + datos.elementos.size();
  cortante.assign(total, 0.0f);
  if (!resuelta) return;
  const CargasPlano c = CargasDelPlano(datos, r, plano);
  // Cada punto suma lo suyo una vez: la reacción del apoyo o la fuerza del elemento.
  double v = 0;
  for (size_t p = 0; p < total; ++p) {
    const size_t k = static_cast<size_t>(r.indicePuntos[p]);
    if (r.tipoPuntos[p] == PUNTO_APOYO)
      v += k < reacciones.size() ? reacciones[k] : 0.0f;
    else
      v += c.F[k];
    cortante[p] = static_cast<float>(v);
  }
  cortante[total - 1] = 0;  // a la derecha de todo no queda fuerza
}

}  // namespace ejes
