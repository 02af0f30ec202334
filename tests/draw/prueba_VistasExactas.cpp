// Vistas del modelo exacto: deformada por plano y total, tabla frente a los tres
// momentos, modelo no definido y qué hace cada botón con las dos opciones.
#include <cmath>

#include "DiagramasPrueba.h"
#include "analysis/ModeloExacto.h"
#include "draw/SeleccionExacta.h"
#include "draw/VistasExactas.h"
#include "numeros/Numeros.h"
#include "soporte/EjesPrueba.h"

namespace ejes::prueba {
namespace {

const double EI = ModuloKgMm2(210) * PI * std::pow(40.0, 4) / 64;
// Rigidez a cortante del eje macizo (Timoshenko por defecto, ν = 0.3): κ = 7.8 / 8.8.
const double KGA = 7.8 / 8.8 * ModuloKgMm2(210) / 2.6 * PI * 40 * 40 / 4;

std::vector<Primitiva> Rojas(const std::vector<Primitiva>& v) {
  std::vector<Primitiva> r;
  for (const Primitiva& p : Lineas(v))
    if (p.color == COLOR_ROJO) r.push_back(p);
  return r;
}

// Eje de 200 mm sobre sus extremos con -100 Kg en XY y 50 Kg en XZ en el centro.
struct Centrado : ::testing::Test {
  std::vector<CargaPrueba> cargas{{100, -100, 0, 50, 0}};
  DatosEje d = EjePrueba(200, {0, 200}, cargas);
  ResultadosEstaticos r = Resultados(d, cargas);
  ResultadoExacto x;
  LienzoGrabado l;
  void SetUp() override {
    CalcularFlectores(d, r, PLANO_XY);
    CalcularFlectores(d, r, PLANO_XZ);
    x = CalcularModeloExacto(d, r, MaterialExacto{});
    ASSERT_TRUE(x.definido);
  }
};

TEST_F(Centrado, DeformadaDeUnPlano) {
  VistaDeformada(l, d, x, PLANO_XY);
  const Escala4 e = EscalaDe(l);
  EXPECT_NEAR(e.x1, -10, 1e-9);
  EXPECT_NEAR(e.x2, 210, 1e-9);
  EXPECT_NEAR(e.y1, 2, 1e-9);
  EXPECT_NEAR(e.y2, -2, 1e-9);
  const auto v = Final(l);
  // Ejes de las dos franjas; la flecha llega al pie de la suya bajo la carga.
  EXPECT_TRUE(HayLinea(v, 0, 1.0, 200, 1.0));
  EXPECT_TRUE(HayLinea(v, 0, -1.05, 200, -1.05));
  bool llega = false;
  for (const Primitiva& p : Lineas(v)) llega = llega || (Cerca(p.x2, 100) && Cerca(p.y2, 0.35));
  EXPECT_TRUE(llega);
  // Mayor flecha: marca roja y rótulo con el valor de PL³/48EI + PL/4κGA.
  const double f = -100 * std::pow(200.0, 3) / (48 * EI) - 100 * 200 / (4 * KGA);
  const auto rojas = Rojas(v);
  ASSERT_EQ(rojas.size(), 1u);
  EXPECT_TRUE(HayLinea(rojas, 100, 1.0, 100, 0.35));
  const std::string rotulo = "máx. " + TextoCifras(f) + " mm en x = 100 mm";
  EXPECT_TRUE(HayTexto(v, rotulo, 102, 0.35 + 0.3));
  // Giros de los apoyos (PL²/16EI, en mrad) al final de su marca en la franja del giro.
  const double g = 100 * 200.0 * 200 / (16 * EI) * 1000;
  EXPECT_TRUE(HayTexto(v, " " + TextoCifras(-g) + " ", 0, -1.7));
  EXPECT_TRUE(HayTexto(v, " " + TextoCifras(g) + " ", 200, -0.4 + 0.3));
  EXPECT_TRUE(HayLinea(v, 0, -1.05, 0, -1.7));
  for (const char* t : {"Flecha (mm)", "Giro (mrad)", "mm", " 0 ", " 200 "})
    EXPECT_NE(std::find(Cadenas(v).begin(), Cadenas(v).end(), t), Cadenas(v).end()) << t;
  EXPECT_TRUE(TodoFinito(l));
}

TEST_F(Centrado, DeformadaTotalSinValoresNegativos) {
  VistaDeformada(l, d, x, PLANO_TOTAL);
  const auto v = Final(l);
  const double f = std::hypot(100.0, 50.0) * (std::pow(200.0, 3) / (48 * EI) + 200 / (4 * KGA));
  EXPECT_NEAR(x.flechaMaxima.valor, f, 1e-12);
  EXPECT_TRUE(HayTexto(v, "máx. " + TextoCifras(f) + " mm en x = 100 mm", 102, 1.5));  // cima de la franja
  // Cada curva queda por encima del eje de su franja.
  for (const Primitiva& p : Lineas(v)) {
    const double base = p.y1 > -0.2 ? 0.35 : -1.7;
    EXPECT_GE(std::min(p.y1, p.y2), base - 1e-9);
  }
}

TEST_F(Centrado, ModeloExactoEnTabla) {
  VistaModeloExacto(l, r, x, PLANO_XY);
  const auto t = Cadenas(Final(l));
  const std::vector<std::string> cabecera{"Punto",  "x (mm)",    "R 3 mom.",  "R exacta",
                                          "Dif. %", "Mf 3 mom.", "Mf exacto", "Dif. %"};
  ASSERT_GE(t.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 8), cabecera);
  // Apoyo 1: reacción 50 en los dos modelos, diferencia 0; elemento: flector 5000.
  const std::vector<std::string> filas{"Apoyo 1", "0",    "50",   "50",   "0", "0", "0", "0",
                                       "Elem. 1", "100",  "5000", "5000", "0",
                                       "Apoyo 2", "200",  "50",   "50",   "0", "0", "0", "0"};
  EXPECT_EQ(std::vector<std::string>(t.begin() + 8, t.begin() + 8 + filas.size()), filas);
  EXPECT_EQ(t.back().rfind("Dif. %: (exacto - tres momentos)", 0), 0u);
}

TEST(VistaModeloExacto, EscalonadoConParYFilasQueNoCaben) {
  // Tres apoyos en un eje escalonado: las reacciones difieren; un par abre fila propia.
  std::vector<CargaPrueba> c{{150, -200, 3000, 0, 0}, {380, 90, 0, 0, 0}};
  DatosEje d = EjePrueba(500, {25, 260, 475}, c);
  d.seccionesExt = Tramos({{35, 50}, {45, 200}, {55, 20}, {45, 180}, {35, 50}});
  ResultadosEstaticos r = Resultados(d, c);
  CalcularFlectores(d, r, PLANO_XY);
  const ResultadoExacto x = CalcularModeloExacto(d, r, MaterialExacto{});
  ASSERT_TRUE(x.definido);
  LienzoGrabado l;
  VistaModeloExacto(l, r, x, PLANO_XY);
  const auto t = Cadenas(Final(l));
  double mayor = 0;
  for (size_t j = 0; j < 3; ++j)
    mayor = std::max({mayor, std::fabs(double(r.reaccionesXY[j])), std::fabs(x.xy.reacciones[j])});
  const std::string dif =
      FormatoCampo(static_cast<float>(RedondearPar((x.xy.reacciones[1] - r.reaccionesXY[1]) / mayor * 100, 2)));
  EXPECT_NE(dif, "0");
  const auto apoyo2 = std::find(t.begin(), t.end(), "Apoyo 2");
  ASSERT_NE(apoyo2, t.end());
  EXPECT_EQ(*(apoyo2 + 4), dif);
  EXPECT_NE(std::find(t.begin(), t.end(), "  (dcha.)"), t.end());

  // Doce apoyos: las filas que no caben se cuentan.
  std::vector<float> apoyos;
  for (int j = 0; j < 12; ++j) apoyos.push_back(50.0f * static_cast<float>(j));
  d = EjePrueba(560, apoyos, {{25, -100, 0, 0, 0}});
  r = Resultados(d, {{25, -100, 0, 0, 0}});
  CalcularFlectores(d, r, PLANO_XY);
  l.Vaciar();
  VistaModeloExacto(l, r, CalcularModeloExacto(d, r, MaterialExacto{}), PLANO_XY);
  const auto t2 = Cadenas(Final(l));
  bool cuenta = false;
  for (const std::string& s : t2) cuenta = cuenta || s.rfind("... y ", 0) == 0;
  EXPECT_TRUE(cuenta);
  for (const Primitiva& p : Textos(Final(l))) EXPECT_LE(p.y1, 250);
}

TEST(VistasExactas, UnApoyoNoDefinido) {
  const DatosEje d = EjePrueba(200, {50}, {{100, -100, 0, 0, 0}});
  ResultadosEstaticos r = Resultados(d, {{100, -100, 0, 0, 0}});
  const ResultadoExacto x = CalcularModeloExacto(d, r, MaterialExacto{});
  ASSERT_FALSE(x.definido);
  LienzoGrabado l;
  for (int vista = 0; vista < 2; ++vista) {
    l.Vaciar();
    if (vista == 0)
      VistaDeformada(l, d, x, PLANO_TOTAL);
    else
      VistaModeloExacto(l, r, x, PLANO_XY);
    const auto v = Final(l);
    EXPECT_TRUE(Lineas(v).empty());
    EXPECT_EQ(Cadenas(v),
              std::vector<std::string>{"Con un solo apoyo el modelo exacto no está definido"});
  }
}

TEST(VistasExactas, TextoCifras) {
  struct Caso {
    double v;
    int cifras;
    const char* texto;
  };
  const Caso casos[] = {{0.0390287, 4, "0.03903"}, {1234.567, 4, "1235"}, {-0.00012346, 4, "-0.0001235"},
                        {0, 4, "0"}, {112042.2, 6, "112042"}, {-9.375, 3, "-9.38"}, {NAN, 4, "0"}};
  for (const Caso& c : casos) EXPECT_EQ(TextoCifras(c.v, c.cifras), c.texto) << c.v;
}

}  // namespace
}  // namespace ejes::prueba
