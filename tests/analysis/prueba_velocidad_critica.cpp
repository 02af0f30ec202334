// Primera velocidad crítica: eje uniforme sobre apoyos en sus extremos como viga de
// Euler–Bernoulli y de Timoshenko, convergencia de las mallas con cortante, masa puntual
// pesada sobre un eje ligero, ejes de muchos vanos casi iguales, y el aviso de la pantalla.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/MallaViga.h"
#include "analysis/ModeloExacto.h"
#include "numeros/Numeros.h"
#include "soporte/EjesPrueba.h"

namespace ejes::prueba {
namespace {

DatosEje EjeUniforme(float D, float d, float L, float a0, float a1) {
  DatosEje e;
  e.seccionesExt = {{D, L}};
  e.seccionesInt = {{d, L}};
  e.apoyos = {{a0, 1}, {a1, 0}};
  e.elementos[0].distancia = L / 2;
  return e;
}

double Rpm(double omega) { return omega * 60 / (2 * PI); }

// Primera frecuencia (rpm) de un vano uniforme apoyado de longitud L (mm) como viga de
// Timoshenko, acero: ecuación de frecuencias con k = π/L, del par w = W sen kx, θ = Θ cos kx:
// (κGA k² - ρA ω²)(EI k² + κGA - ρI ω²) - (κGA k)² = 0; la menor raíz en ω².
double TimoshenkoApoyado(double D, double d, double L, double nu) {
  const double E = 210e9, rho = 7850, G = E / (2 * (1 + nu));
  const double I = PI * (std::pow(D, 4) - std::pow(d, 4)) / 64 * 1e-12;
  const double A = PI * (D * D - d * d) / 4 * 1e-6;
  const double m2 = d * d / (D * D), q = (1 + m2) * (1 + m2);
  const double kGA = 6 * (1 + nu) * q / ((7 + 6 * nu) * q + (20 + 12 * nu) * m2) * G * A;
  const double k = PI / (L * 1e-3);
  // a ω⁴ - b ω² + c0 = 0
  const double a = rho * A * rho * I;
  const double b = rho * A * (E * I * k * k + kGA) + kGA * k * k * rho * I;
  const double c0 = kGA * k * k * E * I * k * k;
  return Rpm(std::sqrt((b - std::sqrt(b * b - 4 * a * c0)) / (2 * a)));
}

// Material de Euler–Bernoulli (sin cortante ni inercia de giro).
MaterialExacto Euler(double E, double densidad, std::vector<double> masas = {}) {
  MaterialExacto m{E, densidad, std::move(masas)};
  m.cortante = false;
  return m;
}

TEST(VelocidadCritica, EjeUniformeSobreSusExtremos) {
  struct Caso {
    float D, d, L;
    double E, densidad;
  };
  const Caso casos[] = {
      {40, 0, 1000, 210, 7850},
      {60, 30, 1500, 210, 7850},
      {25, 0, 400, 110, 8900},
  };
  for (const Caso& c : casos) {
    const DatosEje e = EjeUniforme(c.D, c.d, c.L, 0, c.L);
    const double I = PI * (std::pow(c.D, 4) - std::pow(c.d, 4)) / 64 * 1e-12;  // m⁴
    const double A = PI * (c.D * c.D - c.d * c.d) / 4 * 1e-6;                  // m²
    const double L = c.L * 1e-3;
    const double esperada = Rpm(std::pow(PI / L, 2) * std::sqrt(c.E * 1e9 * I / (c.densidad * A)));
    double rpm = 0;
    ASSERT_TRUE(VelocidadCritica(e, Euler(c.E, c.densidad), rpm));
    EXPECT_NEAR(rpm, esperada, 1e-4 * esperada) << c.D << " " << c.L;
  }
}

TEST(VelocidadCritica, TimoshenkoUniformeSobreSusExtremos) {
  struct Caso {
    float D, d, L;
    double nu;
  };
  const Caso casos[] = {{60, 0, 300, 0.3}, {80, 50, 250, 0.3}, {40, 0, 1000, 0.25}, {100, 0, 200, 0.5}};
  for (const Caso& c : casos) {
    const DatosEje e = EjeUniforme(c.D, c.d, c.L, 0, c.L);
    const double esperada = TimoshenkoApoyado(c.D, c.d, c.L, c.nu);
    MaterialExacto m{210, 7850, {}};
    m.cortante = true;
    m.poisson = c.nu;
    double rpm = 0;
    ASSERT_TRUE(VelocidadCritica(e, m, rpm));
    EXPECT_NEAR(rpm, esperada, 1e-4 * esperada) << c.D << " " << c.L;
    // Por debajo de la de Euler–Bernoulli, y más cuanto más corto y grueso.
    double euler = 0;
    ASSERT_TRUE(VelocidadCritica(e, Euler(210, 7850), euler));
    EXPECT_LT(rpm, euler);
  }
}

// Romberg de cuatro columnas sobre la sucesión de mallas: el valor al que convergen.
double Convergida(const std::vector<double>& omega) {
  std::vector<double> t = omega;
  double f = 1;
  for (size_t k = 1; k < 4; ++k) {
    f *= 4;
    for (size_t n = t.size() - 1; n >= k; --n) t[n] = (f * t[n] - t[n - 1]) / (f - 1);
  }
  return Rpm(t.back());
}

TEST(VelocidadCritica, ConCortanteEscribeElValorDeLaMallaMuyFina) {
  // Lo que se escribe (float) ya no cambia con mallas más finas: coincide con el valor
  // extrapolado desde mallas con 64 veces más trozos, y en los ejes uniformes sobre sus
  // extremos, con la ecuación de frecuencias de Timoshenko.
  struct Caso {
    const char* nombre;
    DatosEje eje;
    std::vector<double> masas;
    double exacta;  // rpm de la ecuación de frecuencias; 0 si no la hay
  };
  DatosEje tres;
  PrepararEjeTresApoyos(tres);
  DatosEje voladizo;
  voladizo.seccionesExt = {{30, 40}, {48, 160}, {40, 230}, {28, 260}};
  voladizo.seccionesInt = {{12, 100}, {0, 260}};
  voladizo.apoyos = {{20, 1}, {175, 0}};
  voladizo.elementos.assign(2, ElementoTransmision{});
  voladizo.elementos[0].distancia = 95;
  voladizo.elementos[1].distancia = 250;
  DatosEje vanos = EjeUniforme(45, 0, 600, 0, 600);
  vanos.seccionesExt = {{45, 130}, {52, 330}, {45, 600}};
  vanos.apoyos = {{0, 1}, {140, 0}, {310, 0}, {470, 0}, {600, 0}};
  const Caso casos[] = {
      {"tres apoyos con masas", tres, {1.5, 4, 2}, 0},
      {"voladizo hueco con masas", voladizo, {3, 0.8}, 0},
      {"cuatro vanos escalonados", vanos, {}, 0},
      {"corto y grueso", EjeUniforme(100, 0, 200, 0, 200), {}, TimoshenkoApoyado(100, 0, 200, 0.3)},
      {"hueco", EjeUniforme(80, 50, 250, 0, 250), {}, TimoshenkoApoyado(80, 50, 250, 0.3)},
  };
  for (const Caso& c : casos) {
    const MaterialExacto m{210, 7850, c.masas};
    double rpm = 0;
    ASSERT_TRUE(VelocidadCritica(c.eje, m, rpm)) << c.nombre;
    std::vector<double> omega;
    ASSERT_TRUE(FrecuenciasPorNivel(c.eje, m, 6, omega)) << c.nombre;
    const double fina = Convergida(omega);
    EXPECT_NEAR(rpm, fina, 1e-9 * fina) << c.nombre;
    EXPECT_EQ(static_cast<float>(rpm), static_cast<float>(fina)) << c.nombre;
    if (c.exacta > 0) {
      EXPECT_NEAR(rpm, c.exacta, 1e-9 * c.exacta) << c.nombre;
      EXPECT_EQ(static_cast<float>(rpm), static_cast<float>(c.exacta)) << c.nombre;
    }
  }
}

TEST(VelocidadCritica, MasaDeTimoshenkoConSusFuncionesDeForma) {
  // La masa consistente es ∫ ρA N_w N_wᵀ + ρI N_θ N_θᵀ con la deformada exacta del elemento
  // (Gauss de 4 puntos: exacto para la flecha cúbica y el giro cuadrático).
  const double g[] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563,
                      0.8611363115940526};
  const double p[] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461,
                      0.3478548451374538};
  for (double fi : {0.0, 0.37, 4.0}) {
    const double h = 0.12, rA = 3.1, rI = 0.02;
    const Matriz4 M = MasaTimoshenko(rA, rI, h, fi);
    for (size_t i = 0; i < 4; ++i)
      for (size_t j = 0; j < 4; ++j) {
        double v = 0;
        for (size_t q = 0; q < 4; ++q) {
          const double t = (g[q] + 1) / 2;
          double ui[4] = {0, 0, 0, 0}, uj[4] = {0, 0, 0, 0};
          ui[i] = 1;
          uj[j] = 1;
          const TramoViga a{ui[0], ui[1], ui[2], ui[3], h, fi}, b{uj[0], uj[1], uj[2], uj[3], h, fi};
          v += p[q] / 2 * h * (rA * a.Flecha(t) * b.Flecha(t) + rI * a.Giro(t) * b.Giro(t));
        }
        EXPECT_NEAR(M[i][j], v, 1e-14) << fi << " " << i << " " << j;
      }
    // Con fi = 0 y sin inercia de giro, la de Euler–Bernoulli.
    if (fi == 0) {
      const Matriz4 T = MasaTimoshenko(rA, 0, h, 0), E = MasaElemento(rA, h);
      for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j) EXPECT_NEAR(T[i][j], E[i][j], 1e-15);
    }
  }
}

TEST(VelocidadCritica, VanosCasiIgualesDanElPrimerModo) {
  // Eje uniforme sobre n + 1 apoyos equidistantes: el primer modo es el de un vano apoyado
  // (medias ondas alternas), aunque los n primeros valores propios estén muy juntos, con y
  // sin cortante; con un vano algo más largo, la cuenta de Sturm sigue eligiendo el menor.
  for (int n : {2, 6, 10}) {
    DatosEje e = EjeUniforme(40, 0, static_cast<float>(100 * n), 0, 100);
    e.apoyos.clear();
    for (int j = 0; j <= n; ++j) e.apoyos.push_back({100.0f * static_cast<float>(j), j == 0 ? uint8_t(1) : uint8_t(0)});
    const double I = PI * std::pow(40.0, 4) / 64 * 1e-12, A = PI * 40 * 40 / 4 * 1e-6;
    const double esperada = Rpm(std::pow(PI / 0.1, 2) * std::sqrt(210e9 * I / (7850 * A)));
    double rpm = 0;
    ASSERT_TRUE(VelocidadCritica(e, Euler(210, 7850), rpm));
    EXPECT_NEAR(rpm, esperada, 1e-4 * esperada) << n;
    // Con cortante e inercia de giro, la del vano apoyado de Timoshenko.
    double timoshenko = 0;
    ASSERT_TRUE(VelocidadCritica(e, MaterialExacto{210, 7850, {}}, timoshenko));
    const double vanoTimoshenko = TimoshenkoApoyado(40, 0, 100, POISSON_DEFECTO);
    EXPECT_NEAR(timoshenko, vanoTimoshenko, 1e-4 * vanoTimoshenko) << n;
    // Un vano 1 % más largo baja la crítica: manda el vano largo.
    DatosEje largo = e;
    for (size_t j = 1; j < largo.apoyos.size(); ++j) largo.apoyos[j].distancia += 1;
    largo.seccionesExt[0].fin += 1;
    largo.seccionesInt[0].fin += 1;
    double r2 = 0;
    ASSERT_TRUE(VelocidadCritica(largo, Euler(210, 7850), r2));
    const double vano = Rpm(std::pow(PI / 0.101, 2) * std::sqrt(210e9 * I / (7850 * A)));
    EXPECT_LT(r2, rpm);
    EXPECT_GT(r2, vano * (1 - 1e-4));
  }
}

TEST(VelocidadCritica, MasaPesadaEnElCentroDeUnEjeLigero) {
  // Sin masa propia, la masa puntual sobre el resorte 48EI/L³.
  for (double masa : {5.0, 80.0}) {
    const DatosEje e = EjeUniforme(40, 0, 800, 0, 800);
    const double EI = 210e9 * PI * std::pow(40.0, 4) / 64 * 1e-12;
    const double esperada = Rpm(std::sqrt(48 * EI / (masa * std::pow(0.8, 3))));
    double rpm = 0;
    ASSERT_TRUE(VelocidadCritica(e, Euler(210, 0, {masa}), rpm));
    EXPECT_NEAR(rpm, esperada, 1e-6 * esperada);
    // Con la masa propia del acero: entre la cota inferior de Dunkerley y la de Rayleigh
    // con la elástica estática (masa equivalente m + 17/35 de la del eje).
    double conEje = 0;
    ASSERT_TRUE(VelocidadCritica(e, Euler(210, 7850, {masa}), conEje));
    const double A = PI * 40 * 40 / 4 * 1e-6, masaEje = 7850 * A * 0.8;
    const double soloEje = Rpm(std::pow(PI / 0.8, 2) * std::sqrt(EI / (7850 * A)));
    const double dunkerley = 1 / std::sqrt(1 / (rpm * rpm) + 1 / (soloEje * soloEje));
    const double rayleigh =
        Rpm(std::sqrt(48 * EI / ((masa + 17.0 / 35 * masaEje) * std::pow(0.8, 3))));
    EXPECT_GT(conEje, dunkerley);
    EXPECT_LT(conEje, rayleigh);
  }
}

TEST(VelocidadCritica, EscalasDeUnEjeEscalonado) {
  // Eje escalonado hueco sobre tres apoyos: ω ∝ √E, ∝ 1/√(densidad y masas), y al doblar
  // todas las medidas (sin masas puntuales) se reduce a la mitad.
  DatosEje d;
  PrepararEjeTresApoyos(d);
  const MaterialExacto base = Euler(210, 7850, {1.5, 4, 2});
  double w0 = 0;
  ASSERT_TRUE(VelocidadCritica(d, base, w0));
  struct Caso {
    MaterialExacto m;
    double factor;
  };
  const Caso casos[] = {
      {Euler(840, 7850, {1.5, 4, 2}), 2},
      {Euler(210, 2 * 7850, {3, 8, 4}), std::sqrt(0.5)},
      {Euler(52.5, 7850, {1.5, 4, 2}), 0.5},
  };
  for (const Caso& c : casos) {
    double w = 0;
    ASSERT_TRUE(VelocidadCritica(d, c.m, w));
    EXPECT_NEAR(w, c.factor * w0, 1e-4 * w0 * c.factor);
  }
  // Las masas bajan la crítica.
  double sinMasas = 0;
  ASSERT_TRUE(VelocidadCritica(d, Euler(210, 7850), sinMasas));
  EXPECT_GT(sinMasas, w0);
  DatosEje doble = d;
  for (auto* lista : {&doble.seccionesExt, &doble.seccionesInt})
    for (Seccion& s : *lista) s = {2 * s.diametro, 2 * s.fin};
  for (Apoyo& a : doble.apoyos) a.distancia *= 2;
  for (ElementoTransmision& e : doble.elementos) e.distancia *= 2;
  double w2 = 0;
  ASSERT_TRUE(VelocidadCritica(doble, Euler(210, 7850), w2));
  EXPECT_NEAR(w2, sinMasas / 2, 1e-4 * sinMasas);
}

TEST(VelocidadCritica, SinDefinir) {
  double rpm = 1;
  DatosEje e = EjeUniforme(40, 0, 800, 0, 800);
  EXPECT_FALSE(VelocidadCritica(e, {210, 0, {}}, rpm));  // sin masa
  EXPECT_EQ(rpm, 0);
  EXPECT_FALSE(VelocidadCritica(e, {-5, 7850, {}}, rpm));
  e.apoyos.resize(1);
  EXPECT_FALSE(VelocidadCritica(e, {210, 7850, {}}, rpm));
}

TEST(VelocidadCritica, Aviso) {
  struct Caso {
    double revoluciones, critica;
    const char* aviso;
  };
  const Caso casos[] = {
      {1000, 2000, ""},
      {-1599, 2000, ""},
      {1600, 2000,
       "La velocidad de giro (1600 rpm) está a menos del 20 % de la velocidad crítica (2000 rpm)"},
      {-1950, 2000,
       "La velocidad de giro (1950 rpm) está a menos del 20 % de la velocidad crítica (2000 rpm)"},
      {2000, 2000, "La velocidad de giro (2000 rpm) supera la velocidad crítica (2000 rpm)"},
      {-3000, 2000, "La velocidad de giro (3000 rpm) supera la velocidad crítica (2000 rpm)"},
      {3000, 0, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(AvisoVelocidadCritica(c.revoluciones, c.critica), c.aviso);
}

}  // namespace
}  // namespace ejes::prueba
