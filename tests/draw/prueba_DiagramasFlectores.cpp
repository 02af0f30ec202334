// Vistas de momentos flectores: escala, ejes, líneas y rótulos.
#include "DiagramasPrueba.h"
#include "draw/Diagramas.h"

namespace ejes::prueba {
namespace {

// Eje de 200 mm sobre apoyos en sus extremos con una carga de -100 Kg en 100 mm.
struct EjeCentrado : ::testing::Test {
  std::vector<CargaPrueba> cargas{{100, -100, 0, 0, 0}};
  DatosEje d = EjePrueba(200, {0, 200}, cargas);
  ResultadosEstaticos r = Resultados(d, cargas);
  LienzoGrabado l;
};

TEST_F(EjeCentrado, PlanoXYConSuPicoYSusAbscisas) {
  VistaFlectores(l, d, r, PLANO_XY);
  EXPECT_FLOAT_EQ(MaximoFlectores(r, PLANO_XY), 5000);
  const Escala4 e = EscalaDe(l);
  EXPECT_NEAR(e.x1, -15, 1e-9);
  EXPECT_NEAR(e.y1, 5 + 5 / 4.4, 1e-9);  // 6.136
  EXPECT_NEAR(e.x2, 215, 1e-9);
  EXPECT_NEAR(e.y2, -(5 + 5 / 4.4), 1e-9);

  const auto v = Final(l);
  // Ejes primero: horizontal con "mm" a su derecha, encima del eje (un renglón: 0.075 de
  // la altura), y vertical de ±(m + m/14).
  const auto lineas = Lineas(v);
  ASSERT_GE(lineas.size(), 2u);
  EXPECT_TRUE(HayLinea({lineas[0]}, -200.0 / 32, 0, 200 + 200.0 / 32 - 1, 0));
  EXPECT_TRUE(HayLinea({lineas[1]}, 0, 5 + 5.0 / 14, 0, -(5 + 5.0 / 14)));
  EXPECT_TRUE(HayTexto(v, "mm", 200 + 200.0 / 32 - 1, 0.075 * 2 * (5 + 5 / 4.4)));

  EXPECT_TRUE(HayLinea(v, 0, 0, 100, 5));
  EXPECT_TRUE(HayLinea(v, 100, 5, 200, 0));
  EXPECT_TRUE(HayTexto(v, " 5000 ", 100, 5));
  EXPECT_TRUE(HayTexto(v, " 0 ", 0, 0));
  EXPECT_TRUE(HayTexto(v, " 100 ", 100, 0));
  EXPECT_TRUE(HayTexto(v, " 200 ", 200, 0));
  // Sin rótulo de valor en el primer punto (0) ni en el último.
  EXPECT_EQ(Cadenas(v), (std::vector<std::string>{"mm", " 0 ", " 100 ", " 5000 ", " 200 "}));
  EXPECT_TRUE(TodoFinito(l));
}

TEST_F(EjeCentrado, PlanoSinCargasSoloEjesYCeros) {
  // Todo a cero: la escala vertical no puede ser nula (arriba = abajo).
  VistaFlectores(l, d, r, PLANO_XZ);
  EXPECT_FLOAT_EQ(MaximoFlectores(r, PLANO_XZ), 0);
  const Escala4 e = EscalaDe(l);
  EXPECT_NEAR(e.y1, 1 + 1 / 4.4, 1e-9);
  EXPECT_NEAR(e.y2, -(1 + 1 / 4.4), 1e-9);
  EXPECT_NEAR(e.x1, -15, 1e-9);
  EXPECT_TRUE(TodoFinito(l));
  const auto v = Final(l);
  EXPECT_EQ(Cadenas(v), (std::vector<std::string>{"mm", " 0 ", " 100 ", " 0 ", " 200 "}));
  // Rótulo de valor del punto de la carga: un cero sube un renglón sobre el eje para no
  // pisar el rótulo de la abscisa.
  EXPECT_TRUE(HayTexto(v, " 0 ", 100, 0.075 * 2 * (1 + 1 / 4.4)));
}

TEST_F(EjeCentrado, ElParDeUnEngranajeEsUnSaltoConDosRotulos) {
  cargas[0].cXY = 1000;
  r = Resultados(d, cargas);
  VistaFlectores(l, d, r, PLANO_XY);
  const auto v = Final(l);
  EXPECT_TRUE(HayLinea(v, 0, 0, 100, 4.5));
  EXPECT_TRUE(HayLinea(v, 100, 4.5, 100, 5.5));
  EXPECT_TRUE(HayLinea(v, 100, 5.5, 200, 0));
  EXPECT_TRUE(HayTexto(v, " 4500 ", 100, 4.5));
  EXPECT_TRUE(HayTexto(v, " 5500 ", 100, 5.5));
}

TEST(VistaFlectores, VoladizoDeDosApoyosRotulaElApoyoDesplazado) {
  // Polea en 0 a la izquierda del apoyo en 100; el flector del apoyo va en a0 - W/14.
  const std::vector<CargaPrueba> c{{0, -100, 0, 0, 0}};
  const DatosEje d = EjePrueba(300, {100, 300}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaFlectores(l, d, r, PLANO_XY);
  const auto v = Final(l);
  EXPECT_TRUE(HayLinea(v, 0, 0, 100, -10));
  EXPECT_TRUE(HayLinea(v, 100, -10, 300, 0));
  EXPECT_TRUE(HayTexto(v, "-10000 ", 100 - 300.0 / 14, -10));
  EXPECT_EQ(Cadenas(v),
            (std::vector<std::string>{"mm", " 0 ", " 100 ", "-10000 ", " 300 "}));
}

TEST(VistaFlectores, VigaContinuaDeTresApoyos) {
  const std::vector<CargaPrueba> c{{50, -100, 0, 0, 0}};
  const DatosEje d = EjePrueba(200, {0, 100, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaFlectores(l, d, r, PLANO_XY);
  const auto v = Final(l);
  EXPECT_TRUE(HayTexto(v, " 2031.25 ", 50, 2.03125));
  EXPECT_TRUE(HayTexto(v, "-937.5 ", 100, -0.9375));
  EXPECT_TRUE(HayLinea(v, 50, 2.03125, 100, -0.9375));
  EXPECT_TRUE(HayLinea(v, 100, -0.9375, 200, 0));
  EXPECT_NEAR(EscalaDe(l).y1, 2.03125 + 2.03125 / 4.4, 1e-6);
}

// Regla de la escala horizontal: W = L salvo que 4 m llegue a L.
struct CasoEscala {
  float carga;  // Kg en el centro de un eje de 200 entre apoyos en los extremos
  double m;
  double x1, x2;
};

void PrintTo(const CasoEscala& c, std::ostream* os) {
  *os << "carga " << c.carga << " Kg, flector " << c.m << ", de " << c.x1 << " a " << c.x2;
}

class EscalaFlectores : public ::testing::TestWithParam<CasoEscala> {};

TEST_P(EscalaFlectores, ExtensionHorizontal) {
  const CasoEscala k = GetParam();
  const std::vector<CargaPrueba> c{{100, k.carga, 0, 0, 0}};
  const DatosEje d = EjePrueba(200, {0, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaFlectores(l, d, r, PLANO_XY);
  const Escala4 e = EscalaDe(l);
  EXPECT_NEAR(e.x1, k.x1, 1e-6);
  EXPECT_NEAR(e.x2, k.x2, 1e-6);
  EXPECT_NEAR(e.y1, k.m + k.m / 4.4, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Casos, EscalaFlectores,
                         ::testing::Values(CasoEscala{-100, 5, -15, 215},
                                           CasoEscala{-980, 49, -15, 215},
                                           CasoEscala{-1000, 50, -10, 210},
                                           CasoEscala{-5000, 250, -10, 210}),
                         [](const auto& i) {
                           return "Carga" + std::to_string(static_cast<int>(-i.param.carga)) + "Kg";
                         });

TEST(VistaFlectores, UnSoloApoyoDejaLaSuperficieVacia) {
  const std::vector<CargaPrueba> c{{100, -100, 0, 0, 0}};
  const DatosEje d = EjePrueba(200, {0}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaFlectores(l, d, r, PLANO_XY);
  EXPECT_TRUE(Final(l).empty());
  ASSERT_FALSE(l.primitivas.empty());
  EXPECT_EQ(l.primitivas.back().tipo, TipoPrimitiva::Cls);
}

// Resultante: carga de 60 Kg en XY y 80 Kg en XZ, 100 Kg en total.
TEST(VistaFlectoresTotal, ResultanteConRotulosDesplazadosYEjesAlFinal) {
  const std::vector<CargaPrueba> c{{100, -60, 0, -80, 0}};
  const DatosEje d = EjePrueba(200, {0, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaFlectoresTotal(l, d, r);
  EXPECT_FLOAT_EQ(MaximoFlectores(r, PLANO_XY), 3000);
  EXPECT_FLOAT_EQ(MaximoFlectores(r, PLANO_XZ), 4000);
  const Escala4 e = EscalaDe(l);
  EXPECT_NEAR(e.y1, 5 + 5 / 4.4, 1e-9);
  EXPECT_NEAR(e.y2, -5 / 4.4, 1e-9);  // las resultantes no son negativas
  EXPECT_NEAR(e.x1, -15, 1e-9);

  const auto v = Final(l);
  EXPECT_TRUE(HayLinea(v, 0, 0, 100, 5));
  EXPECT_TRUE(HayLinea(v, 100, 5, 200, 0));
  // El valor, arriba a la izquierda del punto, llegando desde (x - 1, valor).
  EXPECT_TRUE(HayTexto(v, " 5000 ", 100 - 200.0 / 14, 6));
  bool desde = false;
  for (const Primitiva& p : v)
    if (p.tipo == TipoPrimitiva::Linea && p.color == COLOR_FONDO && Cerca(p.x1, 99) &&
        Cerca(p.y1, 5) && Cerca(p.x2, 100 - 200.0 / 14) && Cerca(p.y2, 6))
      desde = true;
  EXPECT_TRUE(desde);
  // Sin abscisa en x0 = 0; los ejes, al final.
  EXPECT_EQ(Cadenas(v), (std::vector<std::string>{" 5000 ", " 100 ", " 200 ", "mm"}));
  const auto lineas = Lineas(v);
  ASSERT_GE(lineas.size(), 2u);
  EXPECT_TRUE(HayLinea({lineas[lineas.size() - 2]}, -200.0 / 32, 0, 200 + 200.0 / 32 - 1, 0));
  EXPECT_TRUE(HayLinea({lineas.back()}, 0, 5 + 5.0 / 14, 0, -5.0 / 14));
}

TEST(VistaFlectores, RuidoDeRedondeoSeDibujaComoCero) {
  // Un engranaje a 90° deja en el plano XY fuerzas del orden de 1e-6 Kg: todos los rótulos
  // dirían 0, así que el diagrama no ocupa toda la altura.
  const std::vector<CargaPrueba> c{{100, -4.37e-6f, 0, -100, 0}};
  const DatosEje d = EjePrueba(200, {0, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaFlectores(l, d, r, PLANO_XY);
  EXPECT_GT(MaximoFlectores(r, PLANO_XY), 0);
  EXPECT_NEAR(EscalaDe(l).y1, 1 + 1 / 4.4, 1e-9);
  EXPECT_TRUE(HayTexto(Final(l), " 0 ", 100, 0.075 * 2 * (1 + 1 / 4.4)));  // sobre el eje
}

TEST(VistaFlectoresTotal, UnRotuloQueSeSaldriaPorArribaQuedaEnElBorde) {
  // m = 2: el rótulo del pico iría en 3, por encima del borde 2 + 2 / 4.4.
  const std::vector<CargaPrueba> c{{100, -24, 0, -32, 0}};
  const DatosEje d = EjePrueba(200, {0, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaFlectoresTotal(l, d, r);
  EXPECT_TRUE(HayTexto(Final(l), " 2000 ", 100 - 200.0 / 14, 2 + 2 / 4.4));
}

TEST(VistaFlectoresTotal, SinCargasNoDivideEntreCero) {
  const std::vector<CargaPrueba> c{{100, 0, 0, 0, 0}};
  const DatosEje d = EjePrueba(200, {0, 200}, c);
  ResultadosEstaticos r = Resultados(d, c);
  LienzoGrabado l;
  VistaFlectoresTotal(l, d, r);
  EXPECT_TRUE(TodoFinito(l));
  const Escala4 e = EscalaDe(l);
  EXPECT_GT(e.y1 - e.y2, 0);
  EXPECT_NEAR(e.y2, -1 / 4.4, 1e-9);
  EXPECT_EQ(Cadenas(Final(l)), (std::vector<std::string>{" 0 ", " 100 ", " 200 ", "mm"}));
}

// En un eje largo el eje horizontal pasa del borde derecho (W / 32 frente a 15 mm): "mm"
// se queda dentro de la franja, encima del eje.
TEST(VistaFlectores, RotuloMmDentroEnUnEjeLargo) {
  const std::vector<CargaPrueba> c{{500, -100, 0, -100, 0}};
  const DatosEje d = EjePrueba(1000, {0, 1000}, c);
  ResultadosEstaticos r = Resultados(d, c);
  for (Plano plano : {PLANO_XY, PLANO_XZ}) {
    LienzoGrabado l;
    VistaFlectores(l, d, r, plano);
    const Escala4 e = EscalaDe(l);
    bool hay = false;
    for (const Primitiva& t : Textos(Final(l))) {
      if (t.texto != "mm") continue;
      hay = true;
      EXPECT_LE(t.x1 + 0.03 * (e.x2 - e.x1), e.x2 + 1e-9);
      EXPECT_GT(t.y1, 0);
    }
    EXPECT_TRUE(hay);
  }
}


TEST(VistaFlectoresTotal, ResultanteEntrePuntosComoLaDeLosDosPlanos) {
  // Entre 150 y 260 los dos planos cambian de signo: la resultante no sube en línea recta de
  // 5582 a 5973, baja casi a cero hacia la mitad.
  const DatosEje d = EjePrueba(400, {0, 400}, {{150, 0, 0, 0, 0}, {260, 0, 0, 0, 0}});
  ResultadosEstaticos r;
  r.xPuntos = {0, 150, 260, 400};
  r.tipoPuntos = {PUNTO_APOYO, PUNTO_ELEMENTO, PUNTO_ELEMENTO, PUNTO_APOYO};
  r.indicePuntos = {0, 0, 1, 1};
  r.mfXYIzq = r.mfXYDer = {0, 4000, -4200, 0};
  r.mfXZIzq = r.mfXZDer = {0, 3893.3f, -4247, 0};
  LienzoGrabado l;
  VistaFlectoresTotal(l, d, r);
  const auto v = Final(l);
  const double m150 = std::hypot(4000.0, 3893.3f) / 1000, m260 = std::hypot(4200.0, 4247.0) / 1000;
  EXPECT_FALSE(HayLinea(v, 150, m150, 260, m260));
  // A mitad de camino, la resultante de los planos a mitad de camino.
  const double medio = std::hypot(-100.0, (3893.3f - 4247.0) / 2) / 1000;
  bool pasa = false;
  for (const Primitiva& p : Lineas(v)) pasa = pasa || (Cerca(p.x2, 205) && Cerca(p.y2, medio));
  EXPECT_TRUE(pasa);
  // Los tramos empiezan y acaban en los valores de los puntos, rotulados como siempre.
  bool desde150 = false, hasta260 = false;
  for (const Primitiva& p : Lineas(v)) {
    desde150 = desde150 || (Cerca(p.x1, 150) && Cerca(p.y1, m150) && p.x2 > 150);
    hasta260 = hasta260 || (Cerca(p.x2, 260) && Cerca(p.y2, m260) && p.x1 < 260);
  }
  EXPECT_TRUE(desde150 && hasta260);
  EXPECT_EQ(Cadenas(v), (std::vector<std::string>{" 5581.92 ", " 150 ", " 5973.02 ", " 260 ",
                                                  " 400 ", "mm"}));
  // Entre el apoyo y la primera carga los planos son proporcionales: una sola recta.
  EXPECT_TRUE(HayLinea(v, 0, 0, 150, m150));
}

}  // namespace
}  // namespace ejes::prueba
