// Curva S-N: ejes logarítmicos, la curva, el punto de trabajo y las lecturas.
#include "draw/DibujoCurvaSN.h"

#include <array>
#include <cmath>

#include "DiagramasPrueba.h"
#include "soporte/ResultadoFatigaPrueba.h"

namespace ejes::prueba {
namespace {

// Superficie de 10080 × 5040 twips.
LienzoGrabado Superficie() { return LienzoGrabado(672, 336); }

// Lines only, in recorded order; texts of the same colour don't enter the counts.
std::vector<Primitiva> DeColor(const std::vector<Primitiva>& v, Color c) {
  std::vector<Primitiva> r;
  for (const Primitiva& p : Lineas(v))
    if (p.color == c) r.push_back(p);
  return r;
}

// Two decades of stress per unit: 100 falls at 1 and 10000 at 2. S must be positive.
double Y(double S) { return std::log10(S) / 2; }
// 0.46 per decade of life, so 10^8 falls at 3.68, the last mark, and N = 1 on the stress axis.
double X(double N) { return 0.46 * std::log10(N); }

// Runs the whole chain for one stress. logCiclos is changed before CalcularSN because the curve is
// computed from the result as it stands at that moment.
struct Dibujo {
  ResultadoFatiga r;
  CurvaSN c;
  LienzoGrabado l = Superficie();
  explicit Dibujo(float sigma, const LecturasSN& lecturas = {}, uint8_t logCiclos = 6) {
    r = ResultadoAcero(sigma);
    r.logCiclos = logCiclos;
    c = CalcularSN(r);
    DibujarCurvaSN(l, r, c, lecturas);
  }
  std::vector<Primitiva> v() const { return Final(l); }
};

TEST(DibujoCurvaSN, EjesMarcasYRotulos) {
  const Dibujo d(300);
  const auto v = d.v();
  const Escala4 e = EscalaDe(d.l);
  EXPECT_NEAR(e.x1, -0.6, 1e-12);
  EXPECT_NEAR(e.y1, 2.3, 1e-12);
  EXPECT_NEAR(e.x2, 4.6, 1e-12);
  EXPECT_NEAR(e.y2, -0.2, 1e-12);
  EXPECT_TRUE(HayLinea(v, 0, 0, 0, 2.2));
  EXPECT_TRUE(HayLinea(v, 0, 0, 4, 0));
  EXPECT_TRUE(HayTexto(v, "S", -0.12, 2.24));
  EXPECT_TRUE(HayTexto(v, "N", 4.08, 0));
  const struct {
    double y, xr, yr;
    const char* t;
  } tensiones[] = {{0.5, -0.16, 0.535, " 10 "},
                   {1, -0.2, 1.035, " 100 "},
                   {1.5, -0.24, 1.535, " 1000 "},
                   {2, -0.26, 2.035, " 10000 "}};
  for (const auto& t : tensiones) {
    EXPECT_TRUE(HayLinea(v, -0.02, t.y, 0.02, t.y)) << t.y;
    EXPECT_TRUE(HayTexto(v, t.t, t.xr, t.yr));
  }
  const struct {
    const char* t;
    // xr is where the text starts and x is the mark, 0.46 per decade. The text starts to the left
    // of its mark, and by more as it gains digits: 0.047 for 10 and 0.208 for 100000000.
    double xr, x;
  } vidas[] = {{"10", 0.41333333, 0.46},      {"100", 0.84, 0.92},
               {"1000", 1.28, 1.38},          {"10000", 1.7066667, 1.84},
               {"100000", 2.1666667, 2.3},    {"1000000", 2.6, 2.76},
               {"10000000", 3.0333333, 3.22}, {"100000000", 3.472, 3.68}};
  for (const auto& n : vidas) {
    EXPECT_TRUE(HayTexto(v, n.t, n.xr, -0.06));
    EXPECT_TRUE(HayLinea(v, n.x, -0.02, n.x, 0.02)) << n.x;
  }
  EXPECT_TRUE(TodoFinito(d.l));
}

TEST(DibujoCurvaSN, CurvaAzulEnTresTramosConSusReferencias) {
  const Dibujo d(300);
  const auto v = d.v();
  const auto azules = DeColor(v, COLOR_AZUL);
  ASSERT_EQ(azules.size(), 3u);
  for (const Primitiva& p : azules) EXPECT_EQ(p.ancho, 3);
  // The knots are 700 at one cycle, 630 (0.9 * 700) at 1000 and 280 at 10^6, which give abscissas
  // 0, 3 * 0.46 = 1.38 and 6 * 0.46 = 2.76. The flat stretch runs on to 3.92, past the 10^8 mark.
  EXPECT_TRUE(HayLinea(azules, 0, Y(700), 1.38, Y(630)));
  EXPECT_TRUE(HayLinea(azules, 1.38, Y(630), 2.76, Y(280)));
  EXPECT_TRUE(HayLinea(azules, 2.76, Y(280), 3.92, Y(280)));
  for (const auto& [x1, y1, x2, y2] : {std::array<double, 4>{0, Y(630), 1.38, Y(630)},
                                        {0, Y(280), 2.76, Y(280)},
                                        {1.38, Y(630), 1.38, 0},
                                        {2.76, Y(280), 2.76, 0}})
    EXPECT_TRUE(HayLinea(DeColor(v, COLOR_TEXTO), x1, y1, x2, y2)) << x1 << " " << y1;
  EXPECT_TRUE(HayTexto(v, "(1,  700 )", 0.05, Y(700) + 0.133333));
  EXPECT_TRUE(HayTexto(v, "(1000,  630 )", 1.23, Y(630) + 0.15));
  EXPECT_TRUE(HayTexto(v, "( 1000000 ,  280 )", 2.81, Y(280) + 0.15));
}

// With a logarithm of 7 the knee moves to 7 * 0.46 = 3.22 at the same stress, and its label
// changes from plain digits to 1E+07. The label keeps its offset of 0.05 to the right.
TEST(DibujoCurvaSN, CodoConOtroLogaritmoDeCiclos) {
  const Dibujo d(300, {}, 7);
  const auto v = d.v();
  EXPECT_TRUE(HayLinea(DeColor(v, COLOR_AZUL), 3.22, Y(280), 3.92, Y(280)));
  EXPECT_TRUE(HayTexto(v, "( 1E+07 ,  280 )", 3.27, Y(280) + 0.15));
}

// Líneas discontinuas negras que salen del eje de vidas (marcas de vida).
int Verticales(const std::vector<Primitiva>& v, double x) {
  int n = 0;
  for (const Primitiva& p : DeColor(v, COLOR_TEXTO))
    if (p.estilo == ESTILO_DISCONTINUO && Cerca(p.x1, x) && Cerca(p.y1, 0) && Cerca(p.x2, x) &&
        p.y2 > 0.1)
      ++n;
  return n;
}

// 200 is below the limit of 280, so the stress line never meets the curve: it runs to 10^8 cycles
// (3.68) and has an arrowhead on the stress axis only.
TEST(DibujoCurvaSN, TensionBajoElLimiteHastaDiezALaOcho) {
  const Dibujo d(200);
  const auto v = d.v();
  const double y = Y(200);
  EXPECT_TRUE(HayLinea(v, 0, y, 3.68, y));
  EXPECT_TRUE(HayLinea(v, 0, y, 0.044444, y + 0.044444));
  EXPECT_TRUE(HayLinea(v, 0, y, 0.044444, y - 0.044444));
  // Sólo las referencias de 1000 ciclos y del codo bajan al eje de vidas.
  int bajadas = 0;
  for (const Primitiva& p : Lineas(v))
    if (p.estilo == ESTILO_DISCONTINUO && Cerca(p.y1, 0) && p.y2 > 0.1) ++bajadas;
  // Zero even though the references reach the axis, because those start at the curve and have
  // their y1 above it.
  EXPECT_EQ(bajadas, 0);
}

// 450 lies between 280 and 630, on the sloping stretch. The life is taken from the result, so this
// checks that the lines go to that life, not that the point lies on the curve.
TEST(DibujoCurvaSN, TensionSobreElLimiteBajaASuVida) {
  const Dibujo d(450);
  const auto v = d.v();
  const double x = X(d.r.ciclosSN), y = Y(450);
  // Confirms a finite life beyond the first knot before its logarithm is used as a position.
  ASSERT_GT(d.r.ciclosSN, 1000);
  EXPECT_TRUE(HayLinea(v, 0, y, x, y));
  EXPECT_TRUE(HayLinea(v, x, 0, x, y));
  EXPECT_TRUE(HayLinea(v, x, 0, x + 0.044444, 0.0666667));
  EXPECT_TRUE(HayLinea(v, x, 0, x - 0.044444, 0.0666667));
  // Exactly one descent: a second one at the same abscissa would pass HayLinea unnoticed.
  EXPECT_EQ(Verticales(v, x), 1);
}

TEST(DibujoCurvaSN, LecturasEnRojoYVerdeSoloSiEstanALaVista) {
  // The pairs needn't lie on the curve: at 50 cycles it is still between 700 and 630, yet the
  // reading says 500. The drawing has to use the values it is given.
  LecturasSN lec;
  lec.ciclosCalculo = 1e5f;
  lec.cargaCalculada = 350;
  lec.cargaCalculo = 500;
  lec.ciclosCalculados = 50;
  struct Caso {
    bool rojo, verde;
  } casos[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Caso& k : casos) {
    lec.mostrarCiclosCarga = k.rojo;
    lec.mostrarCargaCiclos = k.verde;
    const Dibujo d(300, lec);
    const auto v = d.v();
    const auto rojas = DeColor(v, COLOR_ROJO), verdes = DeColor(v, COLOR_VERDE);
    // Two guides and their arrowhead strokes make six lines, and each reading must appear without
    // the other.
    EXPECT_EQ(rojas.size(), k.rojo ? 6u : 0u);
    EXPECT_EQ(verdes.size(), k.verde ? 6u : 0u);
    if (k.rojo) {
      EXPECT_TRUE(HayLinea(rojas, X(1e5), 0, X(1e5), Y(350)));
      EXPECT_TRUE(HayLinea(rojas, 0, Y(350), X(1e5), Y(350)));
      EXPECT_TRUE(HayLinea(rojas, 0, Y(350), 0.044444, Y(350) + 0.044444));
      EXPECT_TRUE(HayLinea(rojas, X(1e5), 0, X(1e5) - 0.044444, 0.0666667));
    }
    if (k.verde) {
      EXPECT_TRUE(HayLinea(verdes, X(50), 0, X(50), Y(500)));
      EXPECT_TRUE(HayLinea(verdes, 0, Y(500), X(50), Y(500)));
    }
    for (const Primitiva& p : rojas) EXPECT_EQ(p.estilo, ESTILO_DISCONTINUO);
    // Dashes must not carry over to later drawing, whichever readings were shown.
    EXPECT_EQ(d.l.DrawStyle(), ESTILO_CONTINUO);
  }
}

// Zero stresses have no finite logarithm. One case has both strength and limit at zero; the other
// keeps a strength of 700, so only the limit is degenerate.
TEST(DibujoCurvaSN, DatosDegeneradosNoDejanCoordenadasNoFinitas) {
  for (float su : {0.0f, 700.0f}) {
    ResultadoFatiga r = ResultadoAcero(300);
    r.tensionRotura = su;
    r.limiteFatigaProbeta = 0;  // Se = 0
    const CurvaSN c = CalcularSN(r);
    LienzoGrabado l = Superficie();
    // Taken before drawing, to tell afterwards whether the scale was touched.
    const Escala4 antes = EscalaDe(l);
    DibujarCurvaSN(l, r, c, {});
    EXPECT_TRUE(TodoFinito(l)) << su;
    // With zero strength the canvas keeps its previous scale; with 700 the test only asks for
    // finite coordinates.
    if (su == 0) {
      EXPECT_DOUBLE_EQ(EscalaDe(l).x2, antes.x2);  // sin escala
    }
  }
}

}  // namespace
}  // namespace ejes::prueba
