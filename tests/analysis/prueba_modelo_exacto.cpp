// Modelo exacto del eje: fórmulas cerradas con y sin cortante, ejes escalonados huecos
// frente a una integración independiente de M/EI (y de V/κGA) y ejes uniformes frente a
// los tres momentos.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "analysis/Calculo.h"
#include "Cargas.h"
#include "analysis/ModeloExacto.h"
#include "numeros/Numeros.h"
#include "soporte/EjesPrueba.h"

namespace ejes::prueba {
namespace {

const double E_KG = ModuloKgMm2(210);
const double EI40 = E_KG * PI * std::pow(40.0, 4) / 64;

MaterialExacto SinCortante() {
  MaterialExacto m;
  m.cortante = false;
  return m;
}

// Punto del diagrama de un elemento o un apoyo.
size_t Punto(const ResultadoExacto& x, TipoPunto tipo, int indice) {
  for (size_t p = 0; p < x.xPuntos.size(); ++p)
    if (x.tipoPuntos[p] == tipo && x.indicePuntos[p] == indice) return p;
  ADD_FAILURE() << "no hay punto";
  return 0;
}

void Cercano(double valor, double esperado, double tolerancia, const std::string& que) {
  EXPECT_NEAR(valor, esperado, tolerancia * std::max(1.0, std::fabs(esperado))) << que;
}

TEST(ModeloExacto, FormulasCerradas) {
  struct Caso {
    const char* nombre;
    std::vector<float> apoyos;
    std::vector<Carga> cargas;
    int elemento;              // punto en que se mira la flecha y el giro
    double flecha, giro;       // en ese punto (NAN: sin comprobar)
    double giro0;              // en el apoyo 0
    std::vector<double> reacciones;
  };
  const double P = 100, C = 1000;
  const Caso casos[] = {
      {"central", {0, 400}, {{200, -100}}, 0, -P * std::pow(400.0, 3) / (48 * EI40), 0,
       -P * 400 * 400 / (16 * EI40), {50, 50}},
      {"voladizo", {0, 300}, {{400, -100}}, 0, -P * 100 * 100 * 400 / (3 * EI40),
       -P * 100 * (2 * 300 + 3 * 100) / (6 * EI40), P * 300 * 100 / (6 * EI40),
       {-100.0 / 3, 400.0 / 3}},
      {"par central", {0, 400}, {{200, 0, 1000}}, 0, 0, -C * 400 / (12 * EI40),
       C * 400 / (24 * EI40), {-C / 400, C / 400}},
      {"dos vanos", {0, 200, 400}, {{100, -100}, {300, -100}}, 0,
       -7 * P * std::pow(200.0, 3) / (768 * EI40), NAN,
       -P * 200 * 200 / (32 * EI40), {5 * P / 16, 11 * P / 8, 5 * P / 16}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const DatosEje d = Eje(c.apoyos, c.cargas);
    const ResultadosEstaticos r = Resolver(d, c.cargas);
    const ResultadoExacto x = CalcularModeloExacto(d, r, SinCortante());
    ASSERT_TRUE(x.definido) << x.motivo;
    const size_t p = Punto(x, PUNTO_ELEMENTO, c.elemento);
    Cercano(x.xy.flecha[p], c.flecha, 1e-9, "flecha");
    if (!std::isnan(c.giro)) Cercano(x.xy.giro[p], c.giro, 1e-9, "giro");
    Cercano(x.xy.giro[Punto(x, PUNTO_APOYO, 0)], c.giro0, 1e-9, "giro del apoyo 0");
    Cercano(x.giroApoyos[0], std::fabs(c.giro0), 1e-9, "giro resultante del apoyo 0");
    ASSERT_EQ(x.xy.reacciones.size(), c.reacciones.size());
    for (size_t j = 0; j < c.reacciones.size(); ++j)
      Cercano(x.xy.reacciones[j], c.reacciones[j], 1e-9, "reacción " + std::to_string(j));
    // Sin cargas en XZ: plano en reposo.
    for (double v : x.xz.flecha) EXPECT_EQ(v, 0);
  }
}

// Rigidez a cortante κ G A de un tramo con el κ de Cowper, a mano.
double KGA(double D, double d, double nu) {
  const double m2 = d * d / (D * D), q = (1 + m2) * (1 + m2);
  const double kappa = 6 * (1 + nu) * q / ((7 + 6 * nu) * q + (20 + 12 * nu) * m2);
  return kappa * E_KG / (2 * (1 + nu)) * PI * (D * D - d * d) / 4;
}

TEST(ModeloExacto, TimoshenkoFormulasCerradas) {
  // Cowper: macizo 6(1 + ν)/(7 + 6ν); hueco con m = 1/2 y ν = 0.3, 12.1875 / 19.65.
  EXPECT_NEAR(CoeficienteCortante(0.3, 0), 7.8 / 8.8, 1e-15);
  EXPECT_NEAR(CoeficienteCortante(0.3, 0.5), 12.1875 / 19.65, 1e-15);
  EXPECT_NEAR(CoeficienteCortante(0, 0.8), 6 * 2.6896 / (7 * 2.6896 + 20 * 0.64), 1e-15);
  struct Caso {
    const char* nombre;
    float D, d, L;
    double nu;
    std::vector<float> apoyos;
    float carga;  // abscisa de la carga de 100 Kg hacia abajo
    double flecha, giro0;  // bajo la carga; giro de la sección en el primer apoyo
  };
  const double P = 100;
  auto EI = [](double D, double d) { return E_KG * PI * (std::pow(D, 4) - std::pow(d, 4)) / 64; };
  // Apoyado en sus extremos con la carga en el centro: P L³/48EI + P L/4κGA; el giro de la
  // sección en el apoyo, P L²/16EI, no cambia con el cortante. En el voladizo, la
  // distorsión del vano (cortante P c/a) gira las secciones del vano en P c/(a κGA).
  auto central = [&](double D, double d, double L, double nu) {
    return -(P * L * L * L / (48 * EI(D, d)) + P * L / (4 * KGA(D, d, nu)));
  };
  // Voladizo c más allá del segundo de dos apoyos a a: P c²(a + c)/3EI + P c(a + c)/(a κGA).
  auto voladizo = [&](double D, double d, double a, double c, double nu) {
    return -(P * c * c * (a + c) / (3 * EI(D, d)) + P * c * (a + c) / (a * KGA(D, d, nu)));
  };
  const Caso casos[] = {
      {"central, macizo corto", 60, 0, 200, 0.3, {0, 200}, 100, central(60, 0, 200, 0.3),
       -P * 200 * 200 / (16 * EI(60, 0))},
      {"central, hueco", 60, 30, 300, 0.25, {0, 300}, 150, central(60, 30, 300, 0.25),
       -P * 300 * 300 / (16 * EI(60, 30))},
      {"voladizo, macizo", 50, 0, 250, 0.3, {0, 180}, 250, voladizo(50, 0, 180, 70, 0.3),
       P * 180 * 70 / (6 * EI(50, 0)) - P * 70 / (180 * KGA(50, 0, 0.3))},
      {"voladizo, hueco, ν = 0.5", 50, 35, 250, 0.5, {0, 150}, 250,
       voladizo(50, 35, 150, 100, 0.5),
       P * 150 * 100 / (6 * EI(50, 35)) - P * 100 / (150 * KGA(50, 35, 0.5))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::vector<Carga> cargas{{c.carga, -100}};
    DatosEje d = Eje(c.apoyos, cargas, {{c.D, c.L}});
    d.seccionesInt = {{c.d, c.L}};
    MaterialExacto m;
    m.cortante = true;
    m.poisson = c.nu;
    const ResultadoExacto x = CalcularModeloExacto(d, Resolver(d, cargas), m);
    ASSERT_TRUE(x.definido) << x.motivo;
    const size_t p = Punto(x, PUNTO_ELEMENTO, 0);
    EXPECT_NEAR(x.xy.flecha[p], c.flecha, 1e-9 * std::fabs(c.flecha));
    const size_t a0 = Punto(x, PUNTO_APOYO, 0);
    EXPECT_NEAR(x.xy.giro[a0], c.giro0, 1e-9 * std::fabs(c.giro0));
    // El efecto del cortante: la mayor flecha frente a la de Euler–Bernoulli.
    const ResultadoExacto e = CalcularModeloExacto(d, Resolver(d, cargas), SinCortante());
    EXPECT_NEAR(x.efectoCortante, x.flechaMaxima.valor / e.flechaMaxima.valor - 1, 1e-12);
    EXPECT_GT(x.efectoCortante, 0);
    EXPECT_EQ(e.efectoCortante, 0);
  }
}

TEST(ModeloExacto, TimoshenkoFlechaMaximaEntreNodos) {
  // Carga a a del apoyo izquierdo de un vano L: flecha de Euler–Bernoulli más la de cortante,
  // P b x / (L κGA) a la izquierda de la carga; la mayor, en el lado largo, entre nodos.
  const float a = 60, L = 300, D = 60;
  const std::vector<Carga> cargas{{a, -100}};
  const DatosEje d = Eje({0, L}, cargas, {{D, L}});
  MaterialExacto m;
  m.cortante = true;
  const ResultadoExacto x = CalcularModeloExacto(d, Resolver(d, cargas), m);
  ASSERT_TRUE(x.definido);
  const double ei = E_KG * PI * std::pow(D, 4) / 64, kga = KGA(D, 0, 0.3), P = 100, b = L - a;
  auto flecha = [&](double s) {  // s desde el apoyo derecho, lado sin carga
    return -(P * a * s * (L * L - a * a - s * s) / (6 * L * ei) + P * a * s / (L * kga));
  };
  // d/ds = 0: L² - a² - 3 s² + 6 ei / kga = 0.
  const double s = std::sqrt((L * L - a * a + 6 * ei / kga) / 3);
  EXPECT_NEAR(x.flechaMaxima.x, L - s, 1e-6);
  EXPECT_NEAR(x.flechaMaxima.valor, -flecha(s), 1e-9 * -flecha(s));
  for (int k = 0; k <= 50; ++k) {
    const double sk = b * k / 50;
    EXPECT_NEAR(DeformadaEn(x, PLANO_XY, L - sk).flecha, flecha(sk), 1e-9 * -flecha(s)) << k;
  }
}

TEST(ModeloExacto, FlechaMaximaFueraDeLosPuntos) {
  // Carga de 100 Kg a a = 100 mm en un vano de 400: la mayor flecha está en el lado largo,
  // a √((L² - a²) / 3) del apoyo derecho, entre los puntos del diagrama.
  const std::vector<Carga> cargas{{100, -100}};
  const DatosEje d = Eje({0, 400}, cargas);
  const ResultadoExacto x = CalcularModeloExacto(d, Resolver(d, cargas), SinCortante());
  ASSERT_TRUE(x.definido);
  const double a = 100, L = 400;
  const double xm = L - std::sqrt((L * L - a * a) / 3);
  const double fm = 100 * a * std::pow(L * L - a * a, 1.5) / (9 * std::sqrt(3.0) * L * EI40);
  EXPECT_NEAR(x.flechaMaxima.x, xm, 1e-6);
  EXPECT_NEAR(x.flechaMaxima.valor, fm, 1e-9 * fm);
  EXPECT_NEAR(MayorFlecha(x, PLANO_XY).valor, -fm, 1e-9 * fm);
  EXPECT_NEAR(DeformadaEn(x, PLANO_XY, xm).giro, 0, 1e-12);
}

// --- Solución independiente: integración de M/EI con las condiciones de los apoyos ---

struct Fuerza {
  double x, F, C;
};

// Flecha y giro de una viga libre de rigidez EI(x) con flecha y giro nulos en x = 0,
// bajo fuerzas y pares: integración exacta trozo a trozo de la curvatura M/EI, lineal
// entre puntos de quiebro, y, con cortante, de la distorsión V/κGA, constante en cada trozo:
// la flecha sube con el giro de la sección más la distorsión.
struct Integral {
  std::vector<double> x, w, t, ka, kb;  // por quiebro; curvatura al principio y al final
  std::vector<double> g;                // distorsión de cada trozo
  size_t Trozo(double xq) const {
    const size_t k = static_cast<size_t>(std::upper_bound(x.begin(), x.end(), xq) - x.begin());
    return std::min(k == 0 ? 0 : k - 1, x.size() - 2);
  }
  double Flecha(double xq) const {
    const size_t k = Trozo(xq);
    const double s = xq - x[k], h = x[k + 1] - x[k];
    return w[k] + (t[k] + g[k]) * s + ka[k] * s * s / 2 + (kb[k] - ka[k]) * s * s * s / (6 * h);
  }
  double Giro(double xq) const {
    const size_t k = Trozo(xq);
    const double s = xq - x[k], h = x[k + 1] - x[k];
    return t[k] + ka[k] * s + (kb[k] - ka[k]) * s * s / (2 * h);
  }
};

Integral Integrar(const std::vector<double>& quiebros, const std::vector<Fuerza>& f,
                  const std::function<double(double)>& EI,
                  const std::function<double(double)>& kGA) {
  Integral r;
  r.x = quiebros;
  r.g.assign(r.x.size(), 0);
  r.w.assign(r.x.size(), 0);
  r.t.assign(r.x.size(), 0);
  r.ka.assign(r.x.size(), 0);
  r.kb.assign(r.x.size(), 0);
  auto momento = [&](double x, bool incluir) {
    double m = 0;
    for (const Fuerza& q : f)
      if (q.x < x || (incluir && q.x == x)) m += q.F * (x - q.x) + q.C;
    return m;
  };
  for (size_t k = 0; k + 1 < r.x.size(); ++k) {
    const double a = r.x[k], b = r.x[k + 1], h = b - a;
    const double ei = EI((a + b) / 2);
    const double ka = momento(a, true) / ei, kb = momento(b, false) / ei;
    r.ka[k] = ka;
    r.kb[k] = kb;
    // Con M' = V, la distorsión w' - θ es -V / κGA.
    double V = 0;
    for (const Fuerza& q : f)
      if (q.x <= a) V += q.F;
    r.g[k] = kGA ? -V / kGA((a + b) / 2) : 0;
    r.t[k + 1] = r.t[k] + h * (ka + kb) / 2;
    r.w[k + 1] = r.w[k] + (r.t[k] + r.g[k]) * h + h * h * (2 * ka + kb) / 6;
  }
  return r;
}

// Sistema lineal pequeño por eliminación con pivote parcial.
std::vector<double> ResolverDenso(std::vector<std::vector<double>> A, std::vector<double> b) {
  const size_t n = b.size();
  for (size_t c = 0; c < n; ++c) {
    size_t piv = c;
    for (size_t f = c + 1; f < n; ++f)
      if (std::fabs(A[f][c]) > std::fabs(A[piv][c])) piv = f;
    std::swap(A[c], A[piv]);
    std::swap(b[c], b[piv]);
    for (size_t f = c + 1; f < n; ++f) {
      const double k = A[f][c] / A[c][c];
      for (size_t j = c; j < n; ++j) A[f][j] -= k * A[c][j];
      b[f] -= k * b[c];
    }
  }
  std::vector<double> x(n);
  for (size_t f = n; f-- > 0;) {
    double s = b[f];
    for (size_t j = f + 1; j < n; ++j) s -= A[f][j] * x[j];
    x[f] = s / A[f][f];
  }
  return x;
}

struct Independiente {
  std::vector<double> reacciones;
  std::function<double(double)> flecha, giro;
};

// Incógnitas: flecha y giro en x = 0 y las N reacciones; ecuaciones: flecha nula en cada
// apoyo y equilibrio de fuerzas y momentos. Con cortante, ν = 0.3 y el κ de Cowper.
Independiente ResolverIndependiente(const DatosEje& d, const std::vector<Carga>& cargas,
                                    bool cortante) {
  const double L = LongitudEje(d);
  auto diametro = [](const std::vector<Seccion>& s, double x) {
    for (const Seccion& t : s)
      if (x < t.fin) return static_cast<double>(t.diametro);
    return 0.0;
  };
  auto EI = [&](double x) {
    const double D = diametro(d.seccionesExt, x), di = diametro(d.seccionesInt, x);
    return E_KG * PI * (std::pow(D, 4) - std::pow(di, 4)) / 64;
  };
  std::function<double(double)> kGA;
  if (cortante)
    kGA = [&](double x) {
      const double D = diametro(d.seccionesExt, x), di = diametro(d.seccionesInt, x);
      const double m2 = di * di / (D * D), nu = 0.3, q = (1 + m2) * (1 + m2);
      const double kappa = 6 * (1 + nu) * q / ((7 + 6 * nu) * q + (20 + 12 * nu) * m2);
      return kappa * E_KG / (2 * (1 + nu)) * PI * (D * D - di * di) / 4;
    };
  std::vector<double> q{0, L};
  for (const Seccion& s : d.seccionesExt) q.push_back(s.fin);
  for (const Seccion& s : d.seccionesInt) q.push_back(std::min<double>(s.fin, L));
  for (const Apoyo& a : d.apoyos) q.push_back(a.distancia);
  for (const Carga& c : cargas) q.push_back(c.x);
  for (int k = 1; k < 200; ++k) q.push_back(L * k / 200);
  std::sort(q.begin(), q.end());
  q.erase(std::unique(q.begin(), q.end()), q.end());

  std::vector<Fuerza> fuerzas;
  for (const Carga& c : cargas) fuerzas.push_back({c.x, c.F, c.C});
  const Integral base = Integrar(q, fuerzas, EI, kGA);
  const size_t n = d.apoyos.size();
  std::vector<Integral> unidad;
  for (const Apoyo& a : d.apoyos) unidad.push_back(Integrar(q, {{a.distancia, 1, 0}}, EI, kGA));

  const size_t m = n + 2;
  std::vector<std::vector<double>> A(m, std::vector<double>(m, 0));
  std::vector<double> b(m, 0);
  for (size_t j = 0; j < n; ++j) {
    const double a = d.apoyos[j].distancia;
    A[j][0] = 1;
    A[j][1] = a;
    for (size_t k = 0; k < n; ++k) A[j][2 + k] = unidad[k].Flecha(a);
    b[j] = -base.Flecha(a);
  }
  for (size_t k = 0; k < n; ++k) {
    A[n][2 + k] = 1;
    A[n + 1][2 + k] = d.apoyos[k].distancia;
  }
  for (const Carga& c : cargas) {
    b[n] -= c.F;
    b[n + 1] -= c.F * c.x - c.C;
  }
  const std::vector<double> z = ResolverDenso(A, b);
  Independiente r;
  r.reacciones.assign(z.begin() + 2, z.end());
  r.flecha = [=](double x) {
    double v = z[0] + z[1] * x + base.Flecha(x);
    for (size_t k = 0; k < n; ++k) v += z[2 + k] * unidad[k].Flecha(x);
    return v;
  };
  r.giro = [=](double x) {
    double v = z[1] + base.Giro(x);
    for (size_t k = 0; k < n; ++k) v += z[2 + k] * unidad[k].Giro(x);
    return v;
  };
  return r;
}

double Mayor(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

TEST(ModeloExacto, EjesEscalonadosHuecosFrenteAIntegracionIndependiente) {
  struct Caso {
    const char* nombre;
    std::vector<Seccion> ext, in;
    std::vector<float> apoyos;
    std::vector<Carga> cargas;
  };
  const Caso casos[] = {
      {"dos apoyos con voladizos",
       Tramos({{30, 40}, {45, 120}, {60, 30}, {45, 150}, {30, 60}}),
       Tramos({{12, 200}, {0, 100}, {20, 100}}),
       {30, 330},
       {{10, -80}, {150, 120, 2500}, {250, -60, -1800}, {395, 40}}},
      {"tres apoyos",
       Tramos({{35, 50}, {45, 200}, {55, 20}, {45, 180}, {35, 50}}),
       Tramos({{15, 500}}),
       {25, 260, 475},
       {{10, 75}, {150, -210, 1200}, {380, 90, -700}}},
      {"cuatro apoyos y hueco parcial",
       Tramos({{40, 100}, {70, 200}, {50, 250}, {35, 150}}),
       Tramos({{25, 180}, {10, 220}}),
       {0, 190, 420, 640},
       {{120, -300}, {300, 150, 4000}, {520, -90}, {700, 60, 500}}},
  };
  for (const Caso& c : casos)
   for (bool cortante : {false, true}) {
    SCOPED_TRACE(std::string(c.nombre) + (cortante ? ", Timoshenko" : ", Euler-Bernoulli"));
    DatosEje d = Eje(c.apoyos, c.cargas, c.ext);
    d.seccionesInt = c.in;
    const ResultadosEstaticos r = prueba::Resolver(d, c.cargas);
    MaterialExacto material;
    material.cortante = cortante;
    const ResultadoExacto x = CalcularModeloExacto(d, r, material);
    ASSERT_TRUE(x.definido) << x.motivo;
    const Independiente ind = ResolverIndependiente(d, c.cargas, cortante);

    const double escalaR = Mayor(ind.reacciones);
    for (size_t j = 0; j < ind.reacciones.size(); ++j)
      EXPECT_NEAR(x.xy.reacciones[j], ind.reacciones[j], 1e-6 * escalaR) << "apoyo " << j;
    double escalaW = 0, escalaT = 0;
    for (double v : x.xPuntos) {
      escalaW = std::max(escalaW, std::fabs(ind.flecha(v)));
      escalaT = std::max(escalaT, std::fabs(ind.giro(v)));
    }
    for (size_t p = 0; p < x.xPuntos.size(); ++p) {
      EXPECT_NEAR(x.xy.flecha[p], ind.flecha(x.xPuntos[p]), 1e-6 * escalaW) << "punto " << p;
      EXPECT_NEAR(x.xy.giro[p], ind.giro(x.xPuntos[p]), 1e-6 * escalaT) << "punto " << p;
    }
    // La mayor flecha: la de la solución independiente en su abscisa, y ninguna mayor.
    const FlechaMaxima fm = MayorFlecha(x, PLANO_XY);
    EXPECT_NEAR(fm.valor, ind.flecha(fm.x), 1e-6 * escalaW);
    const double L = LongitudEje(d);
    for (int k = 0; k <= 2000; ++k)
      EXPECT_LE(std::fabs(ind.flecha(L * k / 2000)), std::fabs(fm.valor) * (1 + 1e-6));
    // Entre los nodos, la deformada exacta: flecha y giro de la sección.
    for (int k = 0; k <= 400; ++k) {
      const PuntoDeformada p = DeformadaEn(x, PLANO_XY, L * k / 400);
      EXPECT_NEAR(p.flecha, ind.flecha(L * k / 400), 1e-6 * escalaW) << k;
      EXPECT_NEAR(p.giro, ind.giro(L * k / 400), 1e-6 * escalaT) << k;
    }
    // Flector de equilibrio con las reacciones exactas: cierra a cero en el último punto.
    EXPECT_NEAR(x.xy.mfDer.back(), 0, 1e-9 * Mayor(x.xy.mfIzq));
  }
}

TEST(ModeloExacto, UniformeCoincideConLosTresMomentos) {
  struct Caso {
    std::vector<float> apoyos;
    std::vector<Carga> cargas;
  };
  const Caso casos[] = {
      {{0, 100, 200}, {{50, -100}}},
      {{40, 200, 330, 500}, {{10, -60, 300}, {120, 200, -900}, {250, -75}, {420, 50, 1500}}},
      {{0, 150, 300, 450, 600, 750}, {{75, -100}, {220, 80}, {380, -120, 600}, {700, 30}}},
      {{100, 300}, {{20, -50}, {200, 90, 700}, {350, -40}}},
  };
  for (const Caso& c : casos) {
    const DatosEje d = Eje(c.apoyos, c.cargas);
    const ResultadosEstaticos r = prueba::Resolver(d, c.cargas);
    const ResultadoExacto x = CalcularModeloExacto(d, r, SinCortante());
    ASSERT_TRUE(x.definido);
    const double escalaR = Mayor(x.xy.reacciones);
    for (size_t j = 0; j < c.apoyos.size(); ++j)
      EXPECT_NEAR(x.xy.reacciones[j], r.reaccionesXY[j], 1e-6 * escalaR) << j;
    const double escalaM = std::max(Mayor(x.xy.mfIzq), Mayor(x.xy.mfDer));
    for (size_t p = 0; p < x.xPuntos.size(); ++p) {
      EXPECT_NEAR(x.xy.mfIzq[p], r.mfXYIzq[p], 1e-6 * escalaM) << p;
      EXPECT_NEAR(x.xy.mfDer[p], r.mfXYDer[p], 1e-6 * escalaM) << p;
      EXPECT_NEAR(x.xy.cortante[p], r.cortanteXY[p], 1e-6 * escalaR) << p;
    }
  }
}

TEST(ModeloExacto, DosPlanosYResultantes) {
  // El eje calculado de muestra: cada plano por su lado, la resultante de ambos.
  DatosEje d;
  PrepararEjeCalculado(d);
  ResultadosEstaticos r;
  CalcularEstatico(d, r);
  const ResultadoExacto x = CalcularModeloExacto(d, r, MaterialExacto{});
  ASSERT_TRUE(x.definido);
  for (size_t j = 0; j < d.apoyos.size(); ++j) {
    // Dos apoyos: las reacciones no dependen de la rigidez.
    EXPECT_NEAR(x.xy.reacciones[j], r.reaccionesXY[j], 1e-4);
    EXPECT_NEAR(x.xz.reacciones[j], r.reaccionesXZ[j], 1e-4);
    const size_t p = Punto(x, PUNTO_APOYO, static_cast<int>(j));
    EXPECT_DOUBLE_EQ(x.giroApoyos[j], std::hypot(x.xy.giro[p], x.xz.giro[p]));
  }
  const double L = LongitudEje(d);
  for (int k = 0; k <= 1000; ++k) {
    const double xk = L * k / 1000;
    EXPECT_LE(std::hypot(DeformadaEn(x, PLANO_XY, xk).flecha, DeformadaEn(x, PLANO_XZ, xk).flecha),
              x.flechaMaxima.valor * (1 + 1e-12));
  }
  EXPECT_NEAR(std::hypot(DeformadaEn(x, PLANO_XY, x.flechaMaxima.x).flecha,
                         DeformadaEn(x, PLANO_XZ, x.flechaMaxima.x).flecha),
              x.flechaMaxima.valor, 1e-12);
}

TEST(ModeloExacto, NoDefinidoYDatosInaceptables) {
  const std::vector<Carga> cargas{{100, -100}};
  // Un solo apoyo.
  DatosEje d = Eje({50}, cargas);
  ResultadoExacto x = CalcularModeloExacto(d, Resolver(d, cargas), MaterialExacto{});
  EXPECT_FALSE(x.definido);
  EXPECT_EQ(x.motivo, "Con un solo apoyo el modelo exacto no está definido");
  EXPECT_EQ(DeformadaEn(x, PLANO_XY, 10).flecha, 0);

  d = Eje({0, 200}, cargas);
  const ResultadosEstaticos r = Resolver(d, cargas);
  struct Caso {
    MaterialExacto m;
    const char* mensaje;
  };
  const Caso casos[] = {
      {{0, 7850, {}}, "El módulo de elasticidad E debe ser mayor que 0"},
      {{NAN, 7850, {}}, "El módulo de elasticidad E debe ser mayor que 0"},
      {{210, -1, {}}, "La densidad no puede ser negativa"},
      {{210, 7850, {2, -1}}, "La masa del elemento 2 no puede ser negativa"},
      {{210, 7850, {}, true, -0.01}, "El coeficiente de Poisson debe estar entre 0 y 0.5"},
      {{210, 7850, {}, false, 0.51}, "El coeficiente de Poisson debe estar entre 0 y 0.5"},
      {{210, 7850, {}, true, NAN}, "El coeficiente de Poisson debe estar entre 0 y 0.5"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ComprobarMaterialExacto(c.m), c.mensaje);
    x = CalcularModeloExacto(d, r, c.m);
    EXPECT_FALSE(x.definido);
    EXPECT_EQ(x.motivo, c.mensaje);
  }
  // Un hueco tan ancho como el eje deja un tramo sin rigidez.
  d.seccionesInt = {{40, 100}};
  x = CalcularModeloExacto(d, r, MaterialExacto{});
  EXPECT_FALSE(x.definido);
  // Sin puntos del diagrama no se calcula.
  d = Eje({0, 200}, cargas);
  x = CalcularModeloExacto(d, ResultadosEstaticos{}, MaterialExacto{});
  EXPECT_FALSE(x.definido);
}

}  // namespace
}  // namespace ejes::prueba
