// Primera velocidad crítica: eje uniforme sobre apoyos en sus extremos, masa puntual
// pesada sobre un eje ligero, y el aviso de la pantalla.
#include <gtest/gtest.h>

#include <cmath>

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
    ASSERT_TRUE(VelocidadCritica(e, {c.E, c.densidad, {}}, rpm));
    EXPECT_NEAR(rpm, esperada, 1e-4 * esperada) << c.D << " " << c.L;
  }
}

TEST(VelocidadCritica, MasaPesadaEnElCentroDeUnEjeLigero) {
  // Sin masa propia, la masa puntual sobre el resorte 48EI/L³.
  for (double masa : {5.0, 80.0}) {
    const DatosEje e = EjeUniforme(40, 0, 800, 0, 800);
    const double EI = 210e9 * PI * std::pow(40.0, 4) / 64 * 1e-12;
    const double esperada = Rpm(std::sqrt(48 * EI / (masa * std::pow(0.8, 3))));
    double rpm = 0;
    ASSERT_TRUE(VelocidadCritica(e, {210, 0, {masa}}, rpm));
    EXPECT_NEAR(rpm, esperada, 1e-6 * esperada);
    // Con la masa propia del acero: entre la cota inferior de Dunkerley y la de Rayleigh
    // con la elástica estática (masa equivalente m + 17/35 de la del eje).
    double conEje = 0;
    ASSERT_TRUE(VelocidadCritica(e, {210, 7850, {masa}}, conEje));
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
  const MaterialExacto base{210, 7850, {1.5, 4, 2}};
  double w0 = 0;
  ASSERT_TRUE(VelocidadCritica(d, base, w0));
  struct Caso {
    MaterialExacto m;
    double factor;
  };
  const Caso casos[] = {
      {{840, 7850, {1.5, 4, 2}}, 2},
      {{210, 2 * 7850, {3, 8, 4}}, std::sqrt(0.5)},
      {{52.5, 7850, {1.5, 4, 2}}, 0.5},
  };
  for (const Caso& c : casos) {
    double w = 0;
    ASSERT_TRUE(VelocidadCritica(d, c.m, w));
    EXPECT_NEAR(w, c.factor * w0, 1e-4 * w0 * c.factor);
  }
  // Las masas bajan la crítica.
  double sinMasas = 0;
  ASSERT_TRUE(VelocidadCritica(d, {210, 7850, {}}, sinMasas));
  EXPECT_GT(sinMasas, w0);
  DatosEje doble = d;
  for (auto* lista : {&doble.seccionesExt, &doble.seccionesInt})
    for (Seccion& s : *lista) s = {2 * s.diametro, 2 * s.fin};
  for (Apoyo& a : doble.apoyos) a.distancia *= 2;
  for (ElementoTransmision& e : doble.elementos) e.distancia *= 2;
  double w2 = 0;
  ASSERT_TRUE(VelocidadCritica(doble, {210, 7850, {}}, w2));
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
