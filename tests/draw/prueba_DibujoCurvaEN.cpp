// Curva E-N: ejes de L décadas de vida y M de deformación, la curva, el punto de trabajo y
// las lecturas.
#include "draw/DibujoCurvaEN.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DiagramasPrueba.h"
#include "numeros/Numeros.h"
#include "soporte/ResultadoFatigaPrueba.h"

namespace ejes::prueba {
namespace {

std::vector<Primitiva> DeColor(const std::vector<Primitiva>& v, Color c) {
  std::vector<Primitiva> r;
  for (const Primitiva& p : Lineas(v))
    if (p.color == c) r.push_back(p);
  return r;
}

// Con ciclosEN = 250000: L = 7, M = 4.
struct Dibujo {
  ResultadoFatiga r;
  CurvaEN c;
  LienzoGrabado l{672, 335};
  explicit Dibujo(const LecturasEN& lecturas = {}, float ciclos = 250000) {
    r = ResultadoAcero(300, 0, ciclos);
    if (std::isinf(ciclos)) r.vidaInfinitaEN = true;
    c = AbrirEN(r);
    DibujarCurvaEN(l, r, c, lecturas);
  }
  std::vector<Primitiva> v() const { return Final(l); }
  double X(double N) const { return 0.92 * 4 * std::log10(N) / 7; }
  double Y(double e) const { return (4 + std::log10(e)) / 2; }
};

TEST(DibujoCurvaEN, EjesYMarcasDeSieteDecadasPorCuatro) {
  const Dibujo d;
  ASSERT_EQ(d.c.decadasVida, 7);
  ASSERT_EQ(d.c.decadasDeformacion, 4);
  const auto v = d.v();
  const Escala4 e = EscalaDe(d.l);
  EXPECT_NEAR(e.x1, -0.6, 1e-9);
  EXPECT_NEAR(e.y1, 2.3, 1e-9);
  EXPECT_NEAR(e.x2, 4.6, 1e-9);
  EXPECT_NEAR(e.y2, -0.2, 1e-9);
  EXPECT_TRUE(HayLinea(v, 0, 0, 0, 2.2));
  EXPECT_TRUE(HayLinea(v, 0, 0, 4, 0));
  EXPECT_TRUE(HayTexto(v, "ε", -0.12, 2.24));
  EXPECT_TRUE(HayTexto(v, "N", 4.08, 0));
  // Deformaciones: 1 a media altura y 10^-k hasta el eje.
  EXPECT_TRUE(HayLinea(v, -0.02, 2, 0.02, 2));
  EXPECT_TRUE(HayTexto(v, " 1 ", -0.12, 2.04));
  const char* potencias[] = {" 0.1 ", " 0.01 ", " 0.001 ", " 0.0001 "};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(HayLinea(v, -0.02, (4 - k) / 2.0, 0.02, (4 - k) / 2.0)) << k;
    EXPECT_TRUE(HayTexto(v, potencias[k - 1], -0.18 - 0.03 * (k - 1), (4 - k) / 2.0 + 0.035));
  }
  // Vidas: "10" bajo cada marca, exponentes de 2 a 7; la última marca en 0.92 M.
  int diez = 0;
  for (const std::string& t : Cadenas(v)) diez += t == "10";
  EXPECT_EQ(diez, 7);
  for (int k = 1; k <= 7; ++k) {
    const double x = 0.92 * k * 4 / 7;
    EXPECT_TRUE(HayLinea(v, x, -0.02, x, 0.02)) << k;
    EXPECT_TRUE(HayTexto(v, "10", x - 4.0 / 72, -0.08));
    if (k > 1) {
      EXPECT_TRUE(HayTexto(v, " " + std::to_string(k) + " ", (8 * 0.346 / 3) * k * 4 / 7, -0.04));
    }
  }
  EXPECT_TRUE(HayLinea(v, 3.68, -0.02, 3.68, 0.02));
  EXPECT_TRUE(TodoFinito(d.l));
}

// Rótulos de las décadas de vida en orden: la década, donde empieza su "10" y hasta dónde
// llega con su exponente.
struct RotuloDecada {
  int k;
  double inicio, fin;
};
std::vector<RotuloDecada> RotulosDecadas(const Dibujo& d) {
  const double M = d.c.decadasDeformacion, L = d.c.decadasVida;
  std::vector<RotuloDecada> r;
  for (const Primitiva& p : Textos(d.v()))
    if (p.texto == "10" && std::fabs(p.y1 + 0.02 * M) < 1e-9) {
      const int k = static_cast<int>(std::lround((p.x1 + M / 72) * L / (0.92 * M)));
      r.push_back({k, p.x1, p.x1 + d.l.TextWidth("10")});
    }
  for (const Primitiva& p : Textos(d.v()))
    if (std::fabs(p.y1 + 0.01 * M) < 1e-9) {
      const int k = std::stoi(p.texto);
      bool hallado = false;
      for (RotuloDecada& x : r)
        if (x.k == k) {
          EXPECT_NEAR(p.x1, (8 * 0.346 / 3) * k * M / L, 1e-9) << k;
          x.fin = std::max(x.fin, p.x1 + d.l.TextWidth(p.texto));
          hallado = true;
        }
      EXPECT_TRUE(hallado) << "exponente sin su 10: " << p.texto;
    }
  std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.inicio < b.inicio; });
  return r;
}

TEST(DibujoCurvaEN, MuchasDecadasDeVidaConRotulosQueNoSeTocan) {
  // Ciclos de la sección: L décadas y la del punto de trabajo.
  const struct {
    float ciclos;
    int L, trabajo;
  } casos[] = {{5e17f, 19, 17}, {5e16f, 18, 16}, {3e15f, 17, 15}};
  for (const auto& k : casos) {
    const Dibujo d({}, k.ciclos);
    ASSERT_EQ(d.c.decadasVida, k.L);
    const double M = d.c.decadasDeformacion;
    // Todas las marcas siguen.
    for (int j = 1; j <= k.L; ++j) {
      const double x = 0.92 * j * M / k.L;
      EXPECT_TRUE(HayLinea(d.v(), x, -0.005 * M, x, 0.005 * M)) << k.L << " " << j;
    }
    const auto r = RotulosDecadas(d);
    ASSERT_GE(r.size(), 2u);
    EXPECT_LT(r.size(), static_cast<size_t>(k.L));  // no caben todos
    EXPECT_EQ(r.front().k, 1);
    bool trabajo = false;
    for (size_t i = 0; i < r.size(); ++i) {
      trabajo = trabajo || r[i].k == k.trabajo;
      EXPECT_NEAR(r[i].inicio, 0.92 * r[i].k * M / k.L - M / 72, 1e-9);
      if (i == 0) continue;
      EXPECT_LE(r[i - 1].fin, r[i].inicio) << k.L << ": " << r[i - 1].k << " y " << r[i].k;
      EXPECT_LE(r[i].k - r[i - 1].k, 4) << k.L;  // sin huecos grandes entre rótulos
    }
    EXPECT_TRUE(trabajo) << k.L;
    EXPECT_TRUE(TodoFinito(d.l));
  }
  // Con pocas décadas, todas llevan su rótulo.
  const auto pocas = RotulosDecadas(Dibujo());
  ASSERT_EQ(pocas.size(), 7u);
  for (int j = 0; j < 7; ++j) EXPECT_EQ(pocas[static_cast<size_t>(j)].k, j + 1);
}

TEST(DibujoCurvaEN, CurvaAzulDeMediaEnMediaDecada) {
  const Dibujo d;
  const auto azules = DeColor(d.v(), COLOR_AZUL);
  ASSERT_EQ(azules.size(), 13u);  // 14 puntos, de 10^0.5 a 10^7
  for (const Primitiva& p : azules) EXPECT_EQ(p.ancho, 3);
  EXPECT_NEAR(azules.front().x1, d.X(std::pow(10, 0.5)), 1e-9);
  EXPECT_NEAR(azules.front().y1, d.Y(0.005 * std::pow(6.3246, -0.1) + 0.5 * std::pow(6.3246, -0.6)),
              1e-6);  // constantes en float
  EXPECT_NEAR(azules.back().x2, 3.68, 1e-9);
  EXPECT_NEAR(azules.back().y2, d.Y(DeformacionDeVida(d.r, 1e7)), 1e-9);
  for (size_t i = 1; i < azules.size(); ++i) {
    EXPECT_NEAR(azules[i].x1, azules[i - 1].x2, 1e-12);  // polilínea continua
    EXPECT_LT(azules[i].y2, azules[i].y1);                // ε decrece
  }
}

TEST(DibujoCurvaEN, PuntoDeTrabajoConSuRotulo) {
  const Dibujo d;
  const auto v = d.v();
  const double x = d.X(250000), y = d.Y(d.r.deformacionAmplitud);
  const auto negras = DeColor(v, COLOR_TEXTO);
  EXPECT_TRUE(HayLinea(negras, 0, y, x, y));
  EXPECT_TRUE(HayLinea(negras, x, 0, x, y));
  EXPECT_TRUE(HayLinea(negras, x, 0, x + 4.0 / 90, 4.0 / 60));
  EXPECT_TRUE(HayLinea(negras, 0, y, 4.0 / 90, y - 4.0 / 90));
  const std::string rotulo =
      "( 250000 ,  " + FormatoCampo(static_cast<float>(RedondearPar(d.r.deformacionAmplitud, 5))) +
      " )";
  EXPECT_TRUE(HayTexto(v, rotulo, x, y + 4.0 / 30));
}

TEST(DibujoCurvaEN, VidaInfinitaSinPuntoDeTrabajo) {
  const Dibujo d({}, std::numeric_limits<float>::infinity());
  const auto v = d.v();
  EXPECT_EQ(d.c.decadasVida, DECADAS_VIDA_SIN_PUNTO);
  for (const Primitiva& p : Lineas(v)) EXPECT_NE(p.estilo, ESTILO_DISCONTINUO);
  for (const std::string& t : Cadenas(v)) EXPECT_EQ(t.find('('), std::string::npos) << t;
  EXPECT_TRUE(TodoFinito(d.l));
}

TEST(DibujoCurvaEN, LecturasVerdeYRojaSoloSiEstanALaVista) {
  LecturasEN lec;
  lec.deformacionCalculo = 0.004f;
  lec.ciclosCalculadosEN = 2000;
  lec.ciclosCalculoEN = 1e6f;
  lec.deformacionCalculada = 0.0015f;
  struct Caso {
    bool verde, rojo;
  } casos[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Caso& k : casos) {
    lec.mostrarDeformacionCiclos = k.verde;
    lec.mostrarCiclosDeformacion = k.rojo;
    const Dibujo d(lec);
    const auto v = d.v();
    const auto verdes = DeColor(v, COLOR_VERDE), rojas = DeColor(v, COLOR_ROJO);
    EXPECT_EQ(verdes.size(), k.verde ? 6u : 0u);
    EXPECT_EQ(rojas.size(), k.rojo ? 6u : 0u);
    if (k.verde) {
      EXPECT_TRUE(HayLinea(verdes, d.X(2000), 0, d.X(2000), d.Y(0.004)));
      EXPECT_TRUE(HayLinea(verdes, 0, d.Y(0.004), d.X(2000), d.Y(0.004)));
    }
    if (k.rojo) {
      EXPECT_TRUE(HayLinea(rojas, d.X(1e6), 0, d.X(1e6), d.Y(0.0015)));
      EXPECT_TRUE(HayLinea(rojas, d.X(1e6), 0, d.X(1e6) - 4.0 / 90, 4.0 / 60));
    }
    EXPECT_EQ(d.l.DrawStyle(), ESTILO_CONTINUO);
  }
}

}  // namespace
}  // namespace ejes::prueba
