// Solución exacta del eje escalonado en cada plano por el método de rigidez directa.
#include "analysis/ModeloExacto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/MallaViga.h"

namespace ejes {

namespace {

TramoViga TramoDeformada(const ResultadoExacto& r, const PlanoExacto& p, size_t k) {
  return {p.flechaNodos[k], p.giroNodos[k], p.flechaNodos[k + 1], p.giroNodos[k + 1],
          r.nodos[k + 1] - r.nodos[k], k < r.fiTramos.size() ? r.fiTramos[k] : 0};
}

// Valores de redondeo frente al mayor de la lista pasan a 0 exacto.
void QuitarRuido(std::vector<double>& v, double escala) {
  for (double& x : v)
    if (std::fabs(x) <= 1e-12 * escala) x = 0;
}

double MayorAbsoluto(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

bool Finitos(const std::vector<double>& v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

// Flechas y giros nodales, reacciones y recorrido de los puntos de un plano.
void ResolverPlano(const DatosEje& datos, const ResultadosEstaticos& r, const MallaViga& m,
                   const std::vector<int>& libre, const BandaSimetrica& K, double E,
                   Plano plano, const ResultadoExacto& res, PlanoExacto& p) {
  const std::vector<double>& fi = res.fiTramos;
  const CargasPlano c = CargasDelPlano(datos, r, plano);
  const size_t nodos = m.x.size();
  // Fuerza en la flecha del nodo; el par C que hace saltar el flector en +C es un momento
  // nodal -C respecto del giro.
  std::vector<double> f(2 * nodos, 0.0);
  for (size_t i = 0; i < c.F.size() && i < m.nodoElemento.size(); ++i) {
    const size_t n = static_cast<size_t>(m.nodoElemento[i]);
    f[2 * n] += c.F[i];
    f[2 * n + 1] -= c.C[i];
  }
  std::vector<double> b(K.Tamano(), 0.0);
  for (size_t g = 0; g < f.size(); ++g)
    if (libre[g] >= 0) b[static_cast<size_t>(libre[g])] = f[g];
  K.Resolver(b);
  std::vector<double> u(2 * nodos, 0.0);
  for (size_t g = 0; g < u.size(); ++g)
    if (libre[g] >= 0) u[g] = b[static_cast<size_t>(libre[g])];

  // Reacción: lo que el elemento pide al nodo de apoyo menos la carga que ya hay en él.
  std::vector<double> interna(2 * nodos, 0.0);
  for (size_t k = 0; k + 1 < nodos; ++k) {
    const Matriz4 ke = RigidezElemento(E * m.inercia[k], m.x[k + 1] - m.x[k], fi[k]);
    for (size_t a = 0; a < 4; ++a)
      for (size_t q = 0; q < 4; ++q) interna[2 * k + a] += ke[a][q] * u[2 * k + q];
  }
  p.reacciones.resize(m.nodoApoyo.size());
  for (size_t j = 0; j < m.nodoApoyo.size(); ++j) {
    const size_t g = 2 * static_cast<size_t>(m.nodoApoyo[j]);
    p.reacciones[j] = interna[g] - f[g];
  }
  p.flechaNodos.resize(nodos);
  p.giroNodos.resize(nodos);
  for (size_t n = 0; n < nodos; ++n) {
    p.flechaNodos[n] = u[2 * n];
    p.giroNodos[n] = u[2 * n + 1];
  }

  // Flectores y cortantes por equilibrio, de izquierda a derecha, con las reacciones exactas.
  const size_t total = res.xPuntos.size();
  p.mfIzq.assign(total, 0.0);
  p.mfDer.assign(total, 0.0);
  p.cortante.assign(total, 0.0);
  p.flecha.assign(total, 0.0);
  p.giro.assign(total, 0.0);
  double v = 0, mf = 0, anterior = total ? res.xPuntos[0] : 0;
  for (size_t q = 0; q < total; ++q) {
    const double x = res.xPuntos[q];
    mf += v * (x - anterior);
    anterior = x;
    const size_t k = static_cast<size_t>(res.indicePuntos[q]);
    p.mfIzq[q] = mf;
    if (res.tipoPuntos[q] == PUNTO_APOYO) {
      v += p.reacciones[k];
    } else {
      v += c.F[k];
      mf += c.C[k];
    }
    p.mfDer[q] = mf;
    p.cortante[q] = v;
    const size_t n = static_cast<size_t>(NodoMasCercano(m, x));
    p.flecha[q] = p.flechaNodos[n];
    p.giro[q] = p.giroNodos[n];
  }
  if (total) p.cortante[total - 1] = 0;  // a la derecha de todo no queda fuerza
  const double escalaM = std::max(MayorAbsoluto(p.mfIzq), MayorAbsoluto(p.mfDer));
  QuitarRuido(p.mfIzq, escalaM);
  QuitarRuido(p.mfDer, escalaM);
  QuitarRuido(p.cortante, MayorAbsoluto(p.cortante));
  QuitarRuido(p.reacciones, MayorAbsoluto(p.reacciones));
  const double escalaW = MayorAbsoluto(p.flechaNodos), escalaT = MayorAbsoluto(p.giroNodos);
  QuitarRuido(p.flechaNodos, escalaW);
  QuitarRuido(p.flecha, escalaW);
  QuitarRuido(p.giroNodos, escalaT);
  QuitarRuido(p.giro, escalaT);
}

bool PlanoFinito(const PlanoExacto& p) {
  for (const auto* v : {&p.reacciones, &p.mfIzq, &p.mfDer, &p.cortante, &p.flecha, &p.giro,
                        &p.flechaNodos, &p.giroNodos})
    if (!Finitos(*v)) return false;
  return true;
}

}  // namespace

std::string ComprobarMaterialExacto(const MaterialExacto& m) {
  if (!(m.E > 0)) return "El módulo de elasticidad E debe ser mayor que 0";
  if (!(m.E >= E_MINIMO_GPA && m.E <= E_MAXIMO_GPA))
    return "El módulo de elasticidad E debe estar entre 1 y 1000 GPa";
  if (!(m.densidad >= 0)) return "La densidad no puede ser negativa";
  if (!(m.densidad <= DENSIDAD_MAXIMA))
    return "La densidad debe estar entre 0 y 25000 kg/m³";
  for (size_t i = 0; i < m.masas.size(); ++i) {
    const std::string elemento = "La masa del elemento " + std::to_string(i + 1);
    if (!(m.masas[i] >= 0)) return elemento + " no puede ser negativa";
    if (!(m.masas[i] <= MASA_MAXIMA)) return elemento + " debe estar entre 0 y 100000 kg";
  }
  if (!(m.poisson >= 0 && m.poisson <= 0.5))
    return "El coeficiente de Poisson debe estar entre 0 y 0.5";
  return "";
}

ResultadoExacto CalcularModeloExacto(const DatosEje& datos, const ResultadosEstaticos& r,
                                     const MaterialExacto& material) {
  ResultadoExacto res = ResolverPlanosExactos(datos, r, material);
  if (res.definido)
    res.criticaDefinida = VelocidadCritica(datos, material, res.velocidadCritica);
  return res;
}

ResultadoExacto ResolverPlanosExactos(const DatosEje& datos, const ResultadosEstaticos& r,
                                      const MaterialExacto& material) {
  ResultadoExacto res;
  res.material = material;
  res.motivo = ComprobarMaterialExacto(material);
  if (!res.motivo.empty()) return res;
  MallaViga m;
  res.motivo = MallarEje(datos, m);
  if (!res.motivo.empty()) return res;
  const size_t total = datos.apoyos.size() + datos.elementos.size();
  if (r.xPuntos.size() != total || r.tipoPuntos.size() != total ||
      r.indicePuntos.size() != total) {
    res.motivo = "Faltan los puntos del diagrama del cálculo estático";
    return res;
  }
  res.xPuntos.assign(r.xPuntos.begin(), r.xPuntos.end());
  res.tipoPuntos = r.tipoPuntos;
  res.indicePuntos = r.indicePuntos;
  res.nodos = m.x;
  res.fiTramos.assign(m.inercia.size(), 0.0);
  if (material.cortante)
    for (size_t k = 0; k < m.inercia.size(); ++k)
      res.fiTramos[k] = FiElemento(m, k, m.x[k + 1] - m.x[k], material.poisson);

  const double E = ModuloKgMm2(material.E);
  size_t libres = 0;
  const std::vector<int> libre = GradosLibres(m, libres);
  BandaSimetrica K(libres);
  for (size_t k = 0; k + 1 < m.x.size(); ++k)
    Ensamblar(K, libre, k,
              RigidezElemento(E * m.inercia[k], m.x[k + 1] - m.x[k], res.fiTramos[k]));
  if (K.Factorizar() != 0) {
    res.motivo = "El eje no tiene rigidez suficiente para el modelo exacto";
    return res;
  }
  ResolverPlano(datos, r, m, libre, K, E, PLANO_XY, res, res.xy);
  ResolverPlano(datos, r, m, libre, K, E, PLANO_XZ, res, res.xz);
  if (!PlanoFinito(res.xy) || !PlanoFinito(res.xz)) {
    res = ResultadoExacto{};
    res.material = material;
    res.motivo = "Con estos datos el modelo exacto no da valores finitos";
    return res;
  }
  res.definido = true;
  res.flechaMaxima = MayorFlecha(res, PLANO_TOTAL);
  for (int n : m.nodoApoyo) {
    const size_t k = static_cast<size_t>(n);
    res.giroApoyos.push_back(std::hypot(res.xy.giroNodos[k], res.xz.giroNodos[k]));
  }
  if (material.cortante) {
    MaterialExacto sin = material;
    sin.cortante = false;
    const double euler = ResolverPlanosExactos(datos, r, sin).flechaMaxima.valor;
    if (euler > 0) res.efectoCortante = res.flechaMaxima.valor / euler - 1;
  }
  return res;
}

PuntoDeformada DeformadaEn(const ResultadoExacto& r, Plano plano, double x) {
  PuntoDeformada d;
  const PlanoExacto& p = plano == PLANO_XZ ? r.xz : r.xy;
  if (!r.definido || r.nodos.size() < 2 || p.flechaNodos.size() != r.nodos.size()) return d;
  const auto it = std::upper_bound(r.nodos.begin(), r.nodos.end(), x);
  size_t k = it == r.nodos.begin() ? 0 : static_cast<size_t>(it - r.nodos.begin()) - 1;
  k = std::min(k, r.nodos.size() - 2);
  const TramoViga h = TramoDeformada(r, p, k);
  const double t = std::clamp((x - r.nodos[k]) / h.h, 0.0, 1.0);
  d.flecha = h.Flecha(t);
  d.giro = h.Giro(t);
  return d;
}

FlechaMaxima MayorFlecha(const ResultadoExacto& r, Plano plano) {
  FlechaMaxima mejor;
  if (!r.definido || r.nodos.size() < 2) return mejor;
  const bool total = plano == PLANO_TOTAL;
  const bool xz = plano == PLANO_XZ;
  const PlanoExacto& pa = xz ? r.xz : r.xy;
  double mayor = -1;
  auto nodal = [&](size_t k) {
    return total ? std::hypot(pa.flechaNodos[k], r.xz.flechaNodos[k]) : pa.flechaNodos[k];
  };
  // Primero los nodos; después sólo los elementos que podrían superarlos.
  for (size_t k = 0; k < r.nodos.size(); ++k)
    if (std::fabs(nodal(k)) > mayor) {
      mayor = std::fabs(nodal(k));
      mejor = {nodal(k), r.nodos[k]};
    }
  for (size_t k = 0; k + 1 < r.nodos.size(); ++k) {
    const TramoViga a = TramoDeformada(r, pa, k);
    const TramoViga b = TramoDeformada(r, r.xz, k);
    if ((total ? std::hypot(a.Cota(), b.Cota()) : a.Cota()) <= mayor) continue;
    auto valor = [&](double t) {
      const double wa = a.Flecha(t);
      return total ? std::hypot(wa, b.Flecha(t)) : wa;
    };
    // Extremos de la flecha (o de su cuadrado en el total): ceros de la derivada.
    auto pendiente = [&](double t) {
      const double d = a.Flecha(t) * a.Pendiente(t);
      return total ? d + b.Flecha(t) * b.Pendiente(t) : d;
    };
    auto probar = [&](double t) {
      const double v = valor(t);
      if (std::fabs(v) > mayor) {
        mayor = std::fabs(v);
        mejor = {v, r.nodos[k] + t * a.h};
      }
    };
    constexpr int TROZOS = 16;  // la derivada es de grado 5 como mucho
    double t0 = 0, g0 = pendiente(0);
    for (int s = 1; s <= TROZOS; ++s) {
      const double t1 = static_cast<double>(s) / TROZOS;
      const double g1 = pendiente(t1);
      if ((g0 < 0) != (g1 < 0)) {
        double lo = t0, hi = t1, glo = g0;
        while (hi - lo > 1e-13) {
          const double mid = (lo + hi) / 2;
          const double gm = pendiente(mid);
          if ((gm < 0) == (glo < 0)) {
            lo = mid;
            glo = gm;
          } else {
            hi = mid;
          }
        }
        probar((lo + hi) / 2);
      }
      t0 = t1;
      g0 = g1;
    }
  }
  return mejor;
}

std::string AvisoVelocidadCritica(double revoluciones, double critica) {
  if (!(critica > 0) || !std::isfinite(critica) || !std::isfinite(revoluciones)) return "";
  const double n = std::fabs(revoluciones);
  char texto[200];
  if (n >= critica)
    std::snprintf(texto, sizeof texto,
                  "La velocidad de giro (%.0f rpm) supera la velocidad crítica (%.0f rpm)", n,
                  critica);
  else if (n >= 0.8 * critica)
    std::snprintf(texto, sizeof texto,
                  "La velocidad de giro (%.0f rpm) está a menos del 20 %% de la velocidad "
                  "crítica (%.0f rpm)",
                  n, critica);
  else
    return "";
  return texto;
}

}  // namespace ejes
