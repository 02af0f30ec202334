// Vistas del recorrido a fatiga: perfil y coeficiente con la misma escala horizontal, escala
// vertical lineal o logarítmica, la línea n = 1, la curva cortada y el mínimo rotulado.
#include "draw/VistaRecorrido.h"

#include <cmath>

#include "DiagramasPrueba.h"
#include "soporte/RecorridoPrueba.h"

namespace ejes::prueba {
namespace {

std::vector<Primitiva> DeColor(const std::vector<Primitiva>& v, Color c) {
  std::vector<Primitiva> r;
  for (const Primitiva& p : Lineas(v))
    if (p.color == c) r.push_back(p);
  return r;
}

struct Debil {
  DatosEje d;
  ResultadosEstaticos r;
  Recorrido rec;
  Debil() {
    EjeDebil(d, r);
    rec = RecorrerEje(Sae1045(), d, r, TablasIncluidas());
  }
};

// Recorrido a mano de un eje de 100 mm: n en cada x (negativo: sin coeficiente).
Recorrido Manual(std::initializer_list<std::pair<float, float>> puntos) {
  Recorrido r;
  r.aceptado = true;
  for (auto [x, n] : puntos) {
    PuntoRecorrido p;
    p.x = x;
    p.hayCoefSeguridad = n >= 0;
    p.coefSeguridad = n;
    if (n >= 0 && (r.minimo < 0 || n < r.puntos[static_cast<size_t>(r.minimo)].coefSeguridad))
      r.minimo = static_cast<int>(r.puntos.size());
    r.puntos.push_back(p);
  }
  return r;
}

DatosEje Eje100() {
  DatosEje d;
  d.seccionesExt = {{40, 100}};
  d.seccionesInt = {{0, 100}};
  d.radiosExt = {0};
  d.radiosInt = {0};
  return d;
}

TEST(VistaRecorrido, PerfilYCoeficienteConLaMismaEscalaHorizontal) {
  const Debil e;
  ASSERT_TRUE(e.rec.aceptado);
  LienzoGrabado perfil(880, 200), coef(880, 220);
  DibujarPerfilRecorrido(perfil, e.d, 880, 200);
  DibujarCoefRecorrido(coef, e.d, e.rec);
  const Escala4 a = EscalaDe(perfil), b = EscalaDe(coef);
  EXPECT_DOUBLE_EQ(a.x1, b.x1);
  EXPECT_DOUBLE_EQ(a.x2, b.x2);
  EXPECT_LT(a.x1, 0);
  EXPECT_GT(a.x2, 400);
  // Sin deformar: la misma escala en los dos sentidos, y el Ø60 cabe.
  EXPECT_NEAR(perfil.EscalaX(), -perfil.EscalaY(), 1e-9);
  EXPECT_GT(a.y1, 30);
  const auto v = Final(perfil);
  // Las dos secciones exteriores, Ø60 y Ø50, en sus cajas.
  int cajas = 0;
  for (const Primitiva& p : v)
    if (p.tipo == TipoPrimitiva::Caja && p.color != COLOR_FONDO)
      cajas += (Cerca(std::fabs(p.y1), 30) && Cerca(std::fabs(p.y2), 30)) ||
               (Cerca(std::fabs(p.y1), 25) && Cerca(std::fabs(p.y2), 25));
  EXPECT_EQ(cajas, 2);
  // El chavetero de 180 a 220 y b = 18, visto desde arriba.
  EXPECT_TRUE(HayLinea(v, 189, 9, 211, 9));
  EXPECT_TRUE(HayLinea(v, 189, -9, 211, -9));
  EXPECT_TRUE(TodoFinito(perfil) && TodoFinito(coef));
}

TEST(VistaRecorrido, MinimoMarcadoYRotuladoEnElHombro) {
  const Debil e;
  LienzoGrabado l(880, 220);
  DibujarCoefRecorrido(l, e.d, e.rec);
  const auto v = Final(l);
  const VerticalRecorrido ev = EscalaVerticalRecorrido(e.rec);
  // Cerca de los extremos σ → 0: el recorrido abarca varias décadas.
  EXPECT_TRUE(ev.logaritmica);
  EXPECT_EQ(ev.abajo, -1);
  EXPECT_NEAR(ev.Y(0.73), std::log10(0.73), 1e-6);
  EXPECT_TRUE(HayLinea(v, 0, 0, 400, 0));  // n = 1 en log es 0
  EXPECT_EQ(DeColor(v, COLOR_ROJO).size(), 2u);
  EXPECT_TRUE(HayLinea(DeColor(v, COLOR_ROJO), 0, 0, 400, 0));
  // La marca del mínimo baja de la curva al eje en x = 250.
  const auto rojas = DeColor(v, COLOR_ROJO);
  EXPECT_TRUE(HayLinea(rojas, 250, ev.abajo, 250, ev.Y(e.rec.puntos[static_cast<size_t>(e.rec.minimo)].coefSeguridad)));
  EXPECT_EQ(RotuloMinimo(e.rec.puntos[static_cast<size_t>(e.rec.minimo)]),
            "Mínimo n = 0.73 en x = 250 mm (hombro)");
  bool rotulado = false;
  for (const std::string& t : Cadenas(v)) rotulado |= t == "Mínimo n = 0.73 en x = 250 mm (hombro)";
  EXPECT_TRUE(rotulado);
  // La curva azul: el punto más bajo está en el hombro; todo dentro de la vista.
  double yMin = 1e9, xMin = -1;
  for (const Primitiva& p : DeColor(v, COLOR_AZUL)) {
    for (auto [x, y] : {std::pair{p.x1, p.y1}, std::pair{p.x2, p.y2}}) {
      EXPECT_GE(y, ev.abajo);
      EXPECT_LE(y, ev.arriba);
      if (y < yMin) yMin = y, xMin = x;
    }
  }
  EXPECT_EQ(xMin, 250);
}

TEST(VistaRecorrido, EscalaLinealCurvaCortadaYSinPuntos) {
  const DatosEje d = Eje100();
  struct Caso {
    Recorrido r;
    bool logaritmica;
    double arriba;
    size_t azules;
  } casos[] = {
      // 0.8 a 3: lineal de 0 a 4 (paso 1); el punto sin coeficiente corta la curva.
      {Manual({{0, 3}, {25, 2}, {50, -1}, {75, 0.8}, {100, 1.5}}), false, 4, 2},
      // 2 a 500: logarítmica de 10^0 a 10^3.
      {Manual({{0, 500}, {50, 2}, {100, 40}}), true, 3, 2},
      // Ningún coeficiente: ni curva ni mínimo.
      {Manual({{0, -1}, {100, -1}}), false, 2, 0},
      {Recorrido{}, false, 2, 0},
  };
  for (const Caso& c : casos) {
    LienzoGrabado l(880, 220);
    DibujarCoefRecorrido(l, d, c.r);
    const VerticalRecorrido ev = EscalaVerticalRecorrido(c.r);
    EXPECT_EQ(ev.logaritmica, c.logaritmica) << c.r.puntos.size();
    EXPECT_DOUBLE_EQ(ev.arriba, c.arriba);
    const auto v = Final(l);
    EXPECT_EQ(DeColor(v, COLOR_AZUL).size(), c.azules);
    EXPECT_TRUE(HayLinea(DeColor(v, COLOR_ROJO), 0, ev.Y(1), 100, ev.Y(1)));
    EXPECT_TRUE(TodoFinito(l));
  }
}

TEST(VistaRecorrido, PuntoMasCercanoALaAbscisaPulsada) {
  const Recorrido r = Manual({{0, 3}, {25, 2}, {60, 1}, {100, 1.5}});
  const struct {
    double x;
    int punto;
  } casos[] = {{-20, 0}, {12, 0}, {13, 1}, {50, 2}, {99, 3}, {500, 3}};
  for (const auto& c : casos) EXPECT_EQ(PuntoMasCercano(r, c.x), c.punto) << c.x;
  EXPECT_EQ(PuntoMasCercano(Recorrido{}, 10), -1);
}

TEST(VistaRecorrido, ExtremosDelChaveteroCierranLaRanuraConEscalaDeformada) {
  // Una ventana baja: la escala vertical se estira para que quepa el Ø60 y deja de ser la
  // horizontal. Los extremos no son arcos (que tomarían el radio horizontal): tramos que
  // salen y llegan a las rectas de la ranura sin pasar de su ancho.
  const Debil e;
  LienzoGrabado perfil(880, 60);
  DibujarPerfilRecorrido(perfil, e.d, 880, 60);
  EXPECT_GT(-perfil.EscalaY(), 0);
  EXPECT_GT(perfil.EscalaX() / -perfil.EscalaY(), 1.5);
  const auto v = Final(perfil);
  for (const Primitiva& p : v)
    if (p.tipo == TipoPrimitiva::Arco) {
      EXPECT_FALSE(p.x1 > 180 && p.x1 < 220) << p.x1;
    }
  int extremos = 0;
  bool cierraArriba = false, cierraAbajo = false;
  for (const Primitiva& p : Lineas(v)) {
    const bool enLaRecta = p.x1 > 189 + 1e-6 && p.x1 < 211 - 1e-6;
    if (p.x1 < 180 - 1e-6 || p.x2 > 220 + 1e-6 || enLaRecta) continue;
    if (std::fabs(p.y1) > 9 + 1e-9 || std::fabs(p.y2) > 9 + 1e-9) continue;
    if (Cerca(p.x1, p.x2) && Cerca(p.y1, p.y2)) continue;
    ++extremos;
    cierraArriba = cierraArriba || (Cerca(p.x1, 189) && Cerca(p.y1, 9));
    cierraAbajo = cierraAbajo || (Cerca(p.x2, 189) && Cerca(p.y2, -9));
  }
  EXPECT_GE(extremos, 16);
  EXPECT_TRUE(cierraArriba && cierraAbajo);
}

}  // namespace
}  // namespace ejes::prueba
