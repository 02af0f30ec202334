// Viga continua: pares dentro de un tramo, elementos sobre un apoyo y compatibilidad de
// las flechas en los apoyos.
#include <gtest/gtest.h>

#include <cmath>

#include "Cargas.h"
#include "analysis/Calculo.h"
#include "draw/Diagramas.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

struct Esperado {
  std::vector<double> momentosApoyo;  // vacío con dos apoyos
  std::vector<double> reacciones;
  std::vector<double> izq, der, cortante;  // por punto
};

struct Caso {
  const char* nombre;
  std::vector<float> apoyos;
  std::vector<Carga> cargas;
  Esperado e;
};

// Flechas de la viga (curvatura M / I) en cada apoyo, con flecha 0 en los dos primeros;
// M lineal entre puntos, como lo dibuja el diagrama.
std::vector<double> FlechasEnApoyos(const DatosEje& d, const ResultadosEstaticos& r) {
  const size_t n = d.apoyos.size();
  auto inercia = [&](double x) {
    size_t k = 0;
    while (k + 2 < n && x >= d.apoyos[k + 1].distancia) ++k;
    return static_cast<double>(r.inerciaTramo[k]);
  };
  // y = yp + giro0 (x - a0): se integra con giro0 = 0 y se corrige después.
  std::vector<double> yp(n, 0.0);
  double giro = 0, y = 0;
  size_t p = 0;
  while (r.tipoPuntos[p] != PUNTO_APOYO || r.indicePuntos[p] != 0) ++p;
  for (; p + 1 < r.xPuntos.size(); ++p) {
    const double x0 = r.xPuntos[p], x1 = r.xPuntos[p + 1], h = x1 - x0;
    if (h > 0) {
      const double i = inercia((x0 + x1) / 2);
      const double k0 = r.mfXYDer[p] / i, k1 = r.mfXYIzq[p + 1] / i;
      y += giro * h + h * h * (2 * k0 + k1) / 6;
      giro += h * (k0 + k1) / 2;
    }
    if (r.tipoPuntos[p + 1] == PUNTO_APOYO) yp[size_t(r.indicePuntos[p + 1])] = y;
  }
  const double a0 = d.apoyos[0].distancia;
  const double giro0 = -yp[1] / (d.apoyos[1].distancia - a0);
  std::vector<double> flechas(n);
  for (size_t j = 0; j < n; ++j) flechas[j] = yp[j] + giro0 * (d.apoyos[j].distancia - a0);
  return flechas;
}

}  // namespace

TEST(VigaContinua, CasosConSolucionCerrada) {
  const Caso casos[] = {
      // Par C = 1600 en el centro del primero de dos vanos iguales: M1 = -C / 16.
      {"par dentro de un tramo", {0, 100, 200}, {{50, 0, 1600}},
       {{0, -100, 0}, {-17, 18, -1}, {0, -850, -100, 0}, {0, 750, -100, 0},
        {-17, -17, 1, 0}}},
      // Elemento sobre el apoyo interior: su fuerza va a ese apoyo y su par se reparte
      // por mitades, M1 = -C / 2 a la izquierda y +C / 2 a la derecha.
      {"elemento sobre un apoyo interior", {0, 100, 200}, {{100, -100, 400}},
       {{0, -200, 0}, {-2, 100, 2}, {0, -200, -200, 0}, {0, -200, 200, 0},
        {-2, 98, -2, 0}}},
      // Elemento sobre el primer apoyo: carga el primer tramo; M1 = -C / 4.
      {"elemento sobre el primer apoyo", {0, 100, 200}, {{0, -100, 400}},
       {{0, -100, 0}, {95, 6, -1}, {0, 0, -100, 0}, {0, 400, -100, 0}, {95, -5, 1, 0}}},
      // Elemento sobre el último apoyo: cuenta como voladizo, momento extremo -C.
      {"elemento sobre el último apoyo", {0, 100, 200}, {{200, -100, 400}},
       {{0, 100, -400}, {1, -6, 105}, {0, 100, -400, -400}, {0, 100, -400, 0},
        {1, -5, 100, 0}}},
      // Dos apoyos con el elemento sobre el segundo: la reacción y la fuerza cuentan.
      {"dos apoyos, elemento sobre el último", {0, 200}, {{200, -100, 400}},
       {{}, {-2, 102}, {0, -400, -400}, {0, -400, 0}, {-2, 100, 0}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const DatosEje d = Eje(c.apoyos, c.cargas);
    const ResultadosEstaticos r = Resolver(d, c.cargas);
    for (size_t j = 0; j < c.e.momentosApoyo.size(); ++j)
      EXPECT_NEAR(r.momentosApoyo[j], c.e.momentosApoyo[j], 1e-9) << "apoyo " << j;
    for (size_t j = 0; j < c.e.reacciones.size(); ++j)
      EXPECT_NEAR(r.reaccionesXY[j], c.e.reacciones[j], 1e-5) << "reacción " << j;
    ASSERT_EQ(r.xPuntos.size(), c.e.izq.size());
    for (size_t p = 0; p < c.e.izq.size(); ++p) {
      EXPECT_NEAR(r.mfXYIzq[p], c.e.izq[p], 1e-3) << "punto " << p;
      EXPECT_NEAR(r.mfXYDer[p], c.e.der[p], 1e-3) << "punto " << p;
      EXPECT_NEAR(r.cortanteXY[p], c.e.cortante[p], 1e-4) << "punto " << p;
    }
  }
}

TEST(VigaContinua, FlechaNulaEnTodosLosApoyosYEquilibrio) {
  // Tramos de rigidez distinta, voladizos, pares que cambian el signo del momento libre y
  // elementos sobre apoyos.
  const std::vector<Seccion> escalones = {{30, 60}, {45, 170}, {38, 330}, {52, 480}, {35, 560}};
  const Caso casos[] = {
      {"cuatro apoyos", {40, 160, 300, 450}, {{10, -80, 500}, {100, 60, -9000}, {160, -30, 2500},
                                              {220, -120, 0}, {260, 0, 7000}, {520, 45, -1200}}, {}},
      {"cinco apoyos", {0, 90, 200, 330, 450}, {{0, -50, 3000}, {40, 70, -6000}, {200, 20, 800},
                                                 {250, -90, 4000}, {330, 15, 0}, {450, -25, 900}}, {}},
      {"sin cargas en tramos interiores", {30, 150, 260, 400}, {{0, -60, 200}, {500, 40, 1500}}, {}},
      {"varios elementos en cada voladizo", {60, 200, 400}, {{0, -20, 100}, {30, 35, -400},
                                                             {400, -15, 700}, {470, 25, 0}}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const DatosEje d = Eje(c.apoyos, c.cargas, escalones);
    const ResultadosEstaticos r = Resolver(d, c.cargas);
    const std::vector<double> flechas = FlechasEnApoyos(d, r);
    // Referencia de escala: flecha que daría el mayor momento en todo el eje.
    double escala = 0;
    for (float m : r.mfXYIzq) escala = std::max(escala, std::fabs(double(m)));
    escala *= 560.0 * 560.0 / r.inerciaTramo[0];
    for (size_t j = 0; j < flechas.size(); ++j)
      EXPECT_NEAR(flechas[j] / escala, 0, 2e-6) << "apoyo " << j;
    double fuerzas = 0, giro = 0;
    for (size_t j = 0; j < c.apoyos.size(); ++j) {
      fuerzas += r.reaccionesXY[j];
      giro += r.reaccionesXY[j] * (600 - c.apoyos[j]);
    }
    for (const Carga& q : c.cargas) {
      fuerzas += q.F;
      giro += q.F * (600 - q.x) + q.C;
    }
    EXPECT_NEAR(fuerzas, 0, 1e-3);
    EXPECT_NEAR(giro, 0, 0.5);
    // El diagrama se cierra: nada de momento ni cortante a la derecha del último punto.
    EXPECT_NEAR(r.mfXYDer.back(), 0, 0.05);
    EXPECT_EQ(r.cortanteXY.back(), 0.0f);
    // En cada apoyo, el momento del recorrido es el de la ecuación de los tres momentos.
    for (size_t p = 0; p < r.xPuntos.size(); ++p) {
      if (r.tipoPuntos[p] == PUNTO_APOYO) {
        const double m = r.momentosApoyo[size_t(r.indicePuntos[p])];
        EXPECT_NEAR(r.mfXYIzq[p], m, 1e-4 * (1 + std::fabs(m))) << "punto " << p;
      }
    }
  }
}

TEST(VigaContinua, IntegralesExactasDelMomentoLibre) {
  // Tramo [0, 100] con un par de 1600 en 50: m = -16x y luego 1600 - 16x.
  const std::vector<Carga> c = {{50, 0, 1600}};
  const DatosEje d = Eje({0, 100, 200}, c);
  const ResultadosEstaticos r = Resolver(d, c);
  const IntegralesTramo t = IntegrarMomentoLibre(d, CargasDelPlano(d, r, PLANO_XY), 1);
  EXPECT_NEAR(t.area, 0, 1e-9);
  EXPECT_NEAR(t.momentoIzq, 1600 * 1250.0 / 3, 1e-6);   // ∫ m x dx
  EXPECT_NEAR(t.momentoDer, -1600 * 1250.0 / 3, 1e-6);  // ∫ m (100 - x) dx
  const IntegralesTramo vacio = IntegrarMomentoLibre(d, CargasDelPlano(d, r, PLANO_XY), 2);
  EXPECT_EQ(vacio.area, 0);
  EXPECT_EQ(vacio.momentoIzq, 0);
}

TEST(VigaContinua, ResolverTresMomentosPorEliminacion) {
  ResultadosEstaticos r;
  // 4 1 0 | 6;  1 4 1 | 12;  0 1 4 | 14.
  r.sistemaTresMomentos = {{0, 1, 1}, {4, 4, 4}, {1, 1, 0}, {6, 12, 14}};
  r.momentosApoyo.assign(5, 0.0);
  r.momentosApoyo[0] = 7;
  r.momentosApoyo[4] = -7;
  ResolverTresMomentos(r);
  EXPECT_NEAR(r.momentosApoyo[1], 1, 1e-12);
  EXPECT_NEAR(r.momentosApoyo[2], 2, 1e-12);
  EXPECT_NEAR(r.momentosApoyo[3], 3, 1e-12);
  EXPECT_EQ(r.momentosApoyo[0], 7);  // los extremos no se tocan
  EXPECT_EQ(r.momentosApoyo[4], -7);
  ASSERT_EQ(r.solucionTresMomentos.size(), 3u);
  EXPECT_NEAR(r.solucionTresMomentos[2], 3, 1e-12);
}

TEST(VigaContinua, GeometriaImposibleNoDaNaN) {
  // Apoyos repetidos o un tramo fuera del eje (sin material): todo queda a cero.
  const std::vector<Carga> c = {{50, -100}};
  for (const std::vector<float>& apoyos :
       {std::vector<float>{0, 100, 100}, std::vector<float>{0, 100, 300, 900}}) {
    DatosEje d = Eje(apoyos, c, {{40, 200}});
    ResultadosEstaticos r = Resolver(d, c);
    for (size_t p = 0; p < r.xPuntos.size(); ++p) {
      EXPECT_EQ(r.mfXYIzq[p], 0);
      EXPECT_EQ(r.cortanteXY[p], 0);
    }
    for (float v : r.reaccionesXY) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST(Resultados, DatosIncompletosNoFallanNiDanNaN) {
  // Listas vacías, apoyos desordenados, eje sin secciones: nada se sale de sus tablas y
  // todo valor queda finito.
  std::vector<DatosEje> casos;
  DatosEje vacio;
  vacio.apoyos.clear();
  vacio.elementos.clear();
  casos.push_back(vacio);
  DatosEje sinElementos = Eje({0, 100, 200}, {});
  casos.push_back(sinElementos);
  DatosEje desordenado = Eje({200, 0, 100}, {{50, -10, 5}});
  casos.push_back(desordenado);
  DatosEje sinSecciones = Eje({0, 100, 200}, {{50, -10, 5}});
  sinSecciones.seccionesExt = {Seccion{}};
  casos.push_back(sinSecciones);
  for (DatosEje& d : casos) {
    d.momentoTorsor = 1000;
    for (auto& e : d.elementos) {
      e.papel = 2;
      e.fp = 10;
      e.coefPolea = 2;
    }
    ResultadosEstaticos r;
    CalcularEstatico(d, r);
    for (const auto* v : {&r.mfXYIzq, &r.mfXYDer, &r.mfXZIzq, &r.cortanteXY, &r.reaccionesXY,
                          &r.reaccionesXZ, &r.inerciaTramo})
      for (float x : *v) EXPECT_TRUE(std::isfinite(x));
    for (const auto* v : {&r.momentosApoyo, &r.momentosApoyoXY, &r.momentosApoyoXZ})
      for (double m : *v) EXPECT_TRUE(std::isfinite(m));
    EXPECT_TRUE(std::isfinite(MaximoFlectores(r, PLANO_XY)));
    EXPECT_TRUE(std::isfinite(MaximoCortantes(r, PLANO_XZ)));
  }
}

TEST(VigaContinua, MilApoyosDanValoresFinitosYEquilibrio) {
  // Mil apoyos cada 10 mm con una carga de -10 Kg en medio de cada tramo: la eliminación
  // sin normalizar se desbordaría hacia los quinientos apoyos.
  std::vector<float> apoyos;
  std::vector<Carga> c;
  for (int j = 0; j < 1000; ++j) apoyos.push_back(10.0f * static_cast<float>(j));
  for (int j = 0; j + 1 < 1000; ++j) c.push_back({10.0f * static_cast<float>(j) + 5, -10});
  const DatosEje d = Eje(apoyos, c);
  const auto r = Resolver(d, c);
  double suma = 0;
  for (float v : r.reaccionesXY) {
    ASSERT_TRUE(std::isfinite(v));
    suma += v;
  }
  EXPECT_NEAR(suma, 9990, 1e-2);
  for (double m : r.momentosApoyo) ASSERT_TRUE(std::isfinite(m));
  // Lejos de los extremos, cada apoyo interior toma la carga de medio tramo a cada lado.
  EXPECT_NEAR(r.reaccionesXY[500], 10, 1e-3);
  // Como en un empotramiento perfecto con la carga en el centro: -P L / 8.
  EXPECT_NEAR(r.momentosApoyo[500], -10.0 * 10 / 8, 1e-6);
}
