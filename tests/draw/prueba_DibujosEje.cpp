// Dibujos del perfil con redondeos, de los huecos, de los chaveteros y de los apoyos,
// comprobados primitiva a primitiva sobre el lienzo que graba.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "draw/DibujosEje.h"
#include "draw/LienzoGrabado.h"
#include "draw/Perfil.h"
#include "soporte/EjesPrueba.h"

namespace ejes {
namespace {

using T = TipoPrimitiva;
using prueba::Tramos;

constexpr double A90 = 1.57f, A180 = 3.14f, A270 = 4.72f;

// Primitiva esperada: tipo, coordenadas, radio y ángulos, color y estilo.
struct Esp {
  T tipo;
  double x1, y1, x2 = 0, y2 = 0, r = 0, inicio = 0, fin = 0;
  Color color = COLOR_TEXTO;
  int estilo = ESTILO_CONTINUO;
};

std::string Describir(const Primitiva& p) {
  std::ostringstream o;
  o << static_cast<int>(p.tipo) << " (" << p.x1 << ", " << p.y1 << ") (" << p.x2 << ", " << p.y2
    << ") r=" << p.r << " " << p.inicio << "->" << p.fin << " color=" << p.color
    << " estilo=" << p.estilo;
  return o.str();
}
std::string Describir(const Esp& p) {
  Primitiva q;
  q.tipo = p.tipo;
  q.x1 = p.x1, q.y1 = p.y1, q.x2 = p.x2, q.y2 = p.y2, q.r = p.r, q.inicio = p.inicio;
  q.fin = p.fin, q.color = p.color, q.estilo = p.estilo;
  return Describir(q);
}

bool Igual(const Primitiva& p, const Esp& e) {
  auto cerca = [](double a, double b) { return std::abs(a - b) < 1e-4; };
  if (p.tipo != e.tipo || p.color != e.color || p.estilo != e.estilo) return false;
  if (!cerca(p.x1, e.x1) || !cerca(p.y1, e.y1)) return false;
  if (e.tipo == T::Linea || e.tipo == T::Caja) return cerca(p.x2, e.x2) && cerca(p.y2, e.y2);
  if (e.tipo == T::Arco) return cerca(p.r, e.r) && cerca(p.inicio, e.inicio) && cerca(p.fin, e.fin);
  if (e.tipo == T::Circulo) return cerca(p.r, e.r);
  return true;
}

void Comparar(const std::vector<Primitiva>& dibujadas, const std::vector<Esp>& esperadas) {
  std::ostringstream o;
  const size_t n = std::max(dibujadas.size(), esperadas.size());
  bool bien = dibujadas.size() == esperadas.size();
  for (size_t i = 0; i < n; ++i) {
    const bool hayD = i < dibujadas.size(), hayE = i < esperadas.size();
    const bool ok = hayD && hayE && Igual(dibujadas[i], esperadas[i]);
    bien = bien && ok;
    o << (ok ? "   " : "-> ") << i << ": " << (hayD ? Describir(dibujadas[i]) : "(nada)")
      << "   esperada " << (hayE ? Describir(esperadas[i]) : "(nada)") << "\n";
  }
  EXPECT_TRUE(bien) << o.str();
}

// Piezas de las tablas de los dibujos.
Esp Linea(double x1, double y1, double x2, double y2, int estilo = ESTILO_CONTINUO) {
  return {T::Linea, x1, y1, x2, y2, 0, 0, 0, COLOR_TEXTO, estilo};
}
Esp Borrado(double x1, double y1, double x2, double y2) {
  return {T::Linea, x1, y1, x2, y2, 0, 0, 0, COLOR_FONDO, ESTILO_CONTINUO};
}
Esp Caja(double fp, double d, double f, int estilo = ESTILO_CONTINUO) {
  return {T::Caja, fp, d / 2, f, -d / 2, 0, 0, 0, COLOR_TEXTO, estilo};
}
Esp Arco(double x, double y, double r, double inicio, double fin, int estilo = ESTILO_CONTINUO) {
  return {T::Arco, x, y, 0, 0, r, inicio, fin, COLOR_TEXTO, estilo};
}
void Lados(std::vector<Esp>& v, double a, double b, double h, int estilo = ESTILO_CONTINUO) {
  v.push_back(Linea(a, h, b, h, estilo));
  v.push_back(Linea(a, -h, b, -h, estilo));
}
Esp EjeDe(double L) { return Linea(-0.1 * L, 0, 1.1 * L, 0, ESTILO_PUNTO_RAYA); }

// --- Contorno exterior -----------------------------------------------------------------

struct CasoExterior {
  const char* nombre;
  std::vector<Seccion> secciones;
  std::vector<float> radios;
  std::vector<Esp> contorno;  // pasada 1
  std::vector<Esp> arcos;     // pasada 2
};

// Los casos se leen por su nombre en los mensajes de la prueba.
void PrintTo(const CasoExterior& c, std::ostream* os) { *os << c.nombre; }

std::vector<CasoExterior> CasosExterior() {
  std::vector<CasoExterior> c;
  {  // Primera sección que sube, radio pequeño: línea izquierda y lados hasta f - r.
    CasoExterior k{"sube_primera_r3", Tramos({{30, 20}, {40, 50}}), {3, 0}, {}, {}};
    k.contorno.push_back(Linea(0, -15, 0, 15));
    Lados(k.contorno, 0, 17, 15);
    k.contorno.push_back(Caja(20, 40, 70));
    k.arcos = {Arco(17, 18.5, 3, A270, 0), Arco(17, -18.5, 3, 0, A90), Borrado(17, 15, 20, 15),
               Borrado(18, -15, 20, -15)};
    c.push_back(k);
  }
  {  // Primera que sube con radio mayor que 5: el borrado empieza en f - r + 5.
    CasoExterior k{"sube_primera_r8", Tramos({{20, 20}, {40, 40}}), {8, 0}, {}, {}};
    k.contorno.push_back(Linea(0, -10, 0, 10));
    Lados(k.contorno, 0, 12, 10);
    k.contorno.push_back(Caja(20, 40, 60));
    k.arcos = {Arco(12, 18.5, 8, A270, 0), Arco(12, -18.5, 8, 0, A90), Borrado(17, 10, 20, 10),
               Borrado(17, -10, 20, -10)};
    c.push_back(k);
  }
  {  // Primera que baja: cajas; arcos en la sección siguiente.
    CasoExterior k{"baja_primera", Tramos({{40, 50}, {30, 30}}), {4, 0}, {}, {}};
    k.contorno = {Caja(0, 40, 50), Caja(50, 30, 80)};
    k.arcos = {Arco(54, 19.5, 4, A180, A270), Arco(54, -19.5, 4, A90, A180),
               Borrado(50.5, 15, 53, 15), Borrado(50.5, -15, 53, -15)};
    c.push_back(k);
  }
  {  // Radio 0: cajas que se juntan en el escalón, sin arcos.
    CasoExterior k{"sin_radio", Tramos({{30, 20}, {40, 50}}), {0, 0}, {}, {}};
    k.contorno = {Caja(0, 30, 20), Caja(20, 40, 70)};
    c.push_back(k);
  }
  {  // Escalonado creciente: la segunda sube desde una menor (d' <= d); radio > 5 en un
     // cambio posterior: borrado desde f - r + 0.5.
    CasoExterior k{"sube_sube", Tramos({{20, 20}, {30, 30}, {40, 40}}), {2, 8, 0}, {}, {}};
    k.contorno.push_back(Linea(0, -10, 0, 10));
    Lados(k.contorno, 0, 18, 10);
    k.contorno.push_back(Linea(20, -15, 20, 15));
    Lados(k.contorno, 20, 42, 15);
    k.contorno.push_back(Caja(50, 40, 90));
    k.arcos = {Arco(18, 12.5, 2, A270, 0),  Arco(18, -12.5, 2, 0, A90),
               Borrado(18, 10, 20, 10),     Borrado(19, -10, 20, -10),
               Arco(42, 23.5, 8, A270, 0),  Arco(42, -23.5, 8, 0, A90),
               Borrado(42.5, 15, 50, 15),   Borrado(42.5, -15, 50, -15)};
    c.push_back(k);
  }
  {  // Valle: la segunda viene de una mayor (d' > d) y sube: lados de f' + r' a f - r.
    CasoExterior k{"valle", Tramos({{50, 30}, {30, 30}, {40, 40}}), {6, 3, 0}, {}, {}};
    k.contorno.push_back(Caja(0, 50, 30));
    Lados(k.contorno, 36, 57, 15);
    k.contorno.push_back(Caja(60, 40, 100));
    k.arcos = {Arco(36, 21.5, 6, A180, A270), Arco(36, -21.5, 6, A90, A180),
               Borrado(30.5, 15, 35, 15),     Borrado(30.5, -15, 35, -15),
               Arco(57, 18.5, 3, A270, 0),    Arco(57, -18.5, 3, 0, A90),
               Borrado(57, 15, 60, 15),       Borrado(58, -15, 60, -15)};
    c.push_back(k);
  }
  {  // Primeras iguales y después sube: la segunda con d' = d lleva su línea izquierda.
    CasoExterior k{"iguales_y_sube", Tramos({{30, 20}, {30, 20}, {40, 30}}), {2, 3, 0}, {}, {}};
    k.contorno.push_back(Caja(0, 30, 20));
    k.contorno.push_back(Linea(20, -15, 20, 15));
    Lados(k.contorno, 20, 37, 15);
    k.contorno.push_back(Caja(40, 40, 70));
    k.arcos = {Arco(37, 18.5, 3, A270, 0), Arco(37, -18.5, 3, 0, A90), Borrado(37, 15, 40, 15),
               Borrado(38, -15, 40, -15)};
    c.push_back(k);
  }
  {  // Pico: la segunda viene de una menor y baja: caja y la siguiente desde f + r.
    CasoExterior k{"pico", Tramos({{30, 20}, {50, 40}, {40, 40}}), {4, 5, 0}, {}, {}};
    k.contorno.push_back(Linea(0, -15, 0, 15));
    Lados(k.contorno, 0, 16, 15);
    k.contorno.push_back(Caja(20, 50, 60));
    Lados(k.contorno, 65, 100, 20);
    k.contorno.push_back(Linea(100, 20, 100, -20));
    k.contorno.push_back(Caja(60, 40, 100));
    k.arcos = {Arco(16, 19.5, 4, A270, 0),   Arco(16, -19.5, 4, 0, A90),
               Borrado(16, 15, 20, 15),      Borrado(17, -15, 20, -15),
               Arco(65, 25.5, 5, A180, A270), Arco(65, -25.5, 5, A90, A180),
               Borrado(60.5, 20, 64, 20),    Borrado(60.5, -20, 64, -20)};
    c.push_back(k);
  }
  {  // Escalonado decreciente: la segunda viene de una mayor y baja.
    CasoExterior k{"baja_baja", Tramos({{60, 30}, {50, 30}, {40, 30}}), {4, 3, 0}, {}, {}};
    k.contorno.push_back(Caja(0, 60, 30));
    Lados(k.contorno, 34, 60, 25);
    k.contorno.push_back(Linea(60, 25, 60, -25));
    k.contorno.push_back(Caja(60, 40, 90));
    k.arcos = {Arco(34, 29.5, 4, A180, A270), Arco(34, -29.5, 4, A90, A180),
               Borrado(30.5, 25, 33, 25),     Borrado(30.5, -25, 33, -25),
               Arco(63, 23.5, 3, A180, A270), Arco(63, -23.5, 3, A90, A180),
               Borrado(60.5, 20, 62, 20),     Borrado(60.5, -20, 62, -20)};
    c.push_back(k);
  }
  {  // Iguales y después baja: la segunda (d' = d, d > d'') es una caja.
    CasoExterior k{"iguales_y_baja", Tramos({{50, 30}, {50, 30}, {40, 30}}), {2, 3, 0}, {}, {}};
    k.contorno = {Caja(0, 50, 30), Caja(30, 50, 60), Caja(60, 40, 90)};
    k.arcos = {Arco(63, 23.5, 3, A180, A270), Arco(63, -23.5, 3, A90, A180),
               Borrado(60.5, 20, 62, 20), Borrado(60.5, -20, 62, -20)};
    c.push_back(k);
  }
  {  // Radio guardado entre dos secciones iguales (se avisa, pero queda): la sección se
     // dibuja como caja para no perder su contorno, y no hay arcos en ese cambio.
    CasoExterior k{"iguales_con_radio", Tramos({{30, 20}, {40, 30}, {40, 30}}), {2, 3, 0}, {}, {}};
    k.contorno.push_back(Linea(0, -15, 0, 15));
    Lados(k.contorno, 0, 18, 15);
    k.contorno.push_back(Caja(20, 40, 50));
    k.contorno.push_back(Caja(50, 40, 80));
    k.arcos = {Arco(18, 17.5, 2, A270, 0), Arco(18, -17.5, 2, 0, A90), Borrado(18, 15, 20, 15),
               Borrado(19, -15, 20, -15)};
    c.push_back(k);
  }
  return c;
}

class PerfilRedondeado : public ::testing::TestWithParam<CasoExterior> {};

TEST_P(PerfilRedondeado, DibujaContornoArcosYEje) {
  const CasoExterior& k = GetParam();
  DatosEje d;
  d.seccionesExt = k.secciones;
  d.radiosExt = k.radios;
  LienzoGrabado lz;
  lz.SetDrawStyle(ESTILO_DISCONTINUO);  // el dibujo pone su propio estilo
  DibujarPerfilRedondeado(lz, d);
  std::vector<Esp> esperadas = k.contorno;
  esperadas.insert(esperadas.end(), k.arcos.begin(), k.arcos.end());
  esperadas.push_back(EjeDe(k.secciones.back().fin));
  Comparar(lz.primitivas, esperadas);
}

INSTANTIATE_TEST_SUITE_P(Tablas, PerfilRedondeado, ::testing::ValuesIn(CasosExterior()),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Los arcos exteriores empiezan y acaban en las líneas que continúan (a 0.5 mm del lado,
// como el dibujo los separa para no borrarlos con el color de fondo).
TEST(PerfilRedondeado, LosArcosLleganALasLineas) {
  DatosEje d;
  d.seccionesExt = Tramos({{30, 20}, {50, 40}, {40, 40}});
  d.radiosExt = {4, 5, 0};
  LienzoGrabado lz;
  DibujarPerfilRedondeado(lz, d);
  auto arcos = lz.DeTipo(T::Arco);
  ASSERT_EQ(arcos.size(), 4u);
  auto extremo = [](const Primitiva& a, double ang) {
    return std::pair{a.x1 + a.r * std::cos(ang), a.y1 + a.r * std::sin(ang)};
  };
  // Subida en x = 20: de (16, 15.5) a (20, 19.5), sobre la cara del escalón.
  auto [x1, y1] = extremo(arcos[0], arcos[0].inicio);
  auto [x2, y2] = extremo(arcos[0], arcos[0].fin);
  EXPECT_NEAR(x1, 16, 0.05);  // 4.72 pasa un poco de 3π/2
  EXPECT_NEAR(y1, 15.5, 0.01);
  EXPECT_NEAR(x2, 20, 0.01);
  EXPECT_NEAR(y2, 19.5, 0.01);
  // Bajada en x = 60: de la cara (60, 25.5) al lado de la menor (65, 20.5).
  auto [x3, y3] = extremo(arcos[2], arcos[2].inicio);
  auto [x4, y4] = extremo(arcos[2], arcos[2].fin);
  EXPECT_NEAR(x3, 60, 0.01);
  EXPECT_NEAR(y3, 25.5, 0.01);
  EXPECT_NEAR(x4, 65, 0.05);
  EXPECT_NEAR(y4, 20.5, 0.01);
}

// --- Huecos ------------------------------------------------------------------------------

constexpr int D = ESTILO_DISCONTINUO;

// Borrado de esquinas y arcos de un hueco que se ensancha o se estrecha en f.
void Ensancha(std::vector<Esp>& v, double f, double dn, double r) {
  const double hn = dn / 2;
  v.push_back(Borrado(f + r, hn, f, hn));
  v.push_back(Borrado(f + r, -hn, f, -hn));
  v.push_back(Borrado(f, -hn, f, -hn + r));
  v.push_back(Borrado(f, hn, f, hn - r));
  v.push_back(Arco(f + r, hn - r, r, A90, A180, D));
  v.push_back(Arco(f + r, -hn + r, r, A180, A270, D));
}
void Estrecha(std::vector<Esp>& v, double f, double d, double r) {
  const double h = d / 2;
  v.push_back(Borrado(f, h, f - r, h));
  v.push_back(Borrado(f, -h, f - r, -h));
  v.push_back(Borrado(f, h, f, h - r));
  v.push_back(Borrado(f, -h, f, -h + r));
  v.push_back(Arco(f - r, h - r, r, 0, A90, D));
  v.push_back(Arco(f - r, -h + r, r, A270, 0, D));
}

struct CasoInterior {
  const char* nombre;
  std::vector<Seccion> huecos;
  std::vector<float> radios;
  std::vector<Esp> esperadas;
};

// Los casos se leen por su nombre en los mensajes de la prueba.
void PrintTo(const CasoInterior& c, std::ostream* os) { *os << c.nombre; }

std::vector<CasoInterior> CasosInterior() {
  std::vector<CasoInterior> c;
  {  // Primer hueco que se estrecha: línea en x = 0 y lados hasta f - r.
    CasoInterior k{"estrecha_primero", Tramos({{20, 30}, {10, 30}}), {4, 0}, {}};
    k.esperadas.push_back(Linea(0, -10, 0, 10, D));
    Lados(k.esperadas, 0, 26, 10 + 2, D);
    k.esperadas.push_back(Caja(30, 10, 60, D));
    Estrecha(k.esperadas, 30, 20, 4);
    c.push_back(k);
  }
  {  // Primer hueco que se ensancha: cajas; los arcos van en el hueco siguiente.
    CasoInterior k{"ensancha_primero", Tramos({{10, 30}, {20, 30}}), {5, 0}, {}};
    k.esperadas = {Caja(0, 10, 30, D), Caja(30, 20, 60, D)};
    Ensancha(k.esperadas, 30, 20, 5);
    c.push_back(k);
  }
  {  // Se ensancha dos veces: el segundo (d' < d) acorta su línea izquierda con r'.
    CasoInterior k{"ensancha_ensancha", Tramos({{10, 20}, {20, 20}, {30, 20}}), {3, 4, 0}, {}};
    k.esperadas.push_back(Caja(0, 10, 20, D));
    k.esperadas.push_back(Linea(20, -10 + 3, 20, 10 - 3, D));
    Lados(k.esperadas, 23, 40, 10 + 2, D);
    k.esperadas.push_back(Caja(40, 30, 60, D));
    Ensancha(k.esperadas, 20, 20, 3);
    Ensancha(k.esperadas, 40, 30, 4);
    c.push_back(k);
  }
  {  // Estrecha y después ensancha: el segundo (d' > d) sólo lleva sus lados.
    CasoInterior k{"estrecha_ensancha", Tramos({{30, 20}, {10, 20}, {20, 20}}), {5, 2, 0}, {}};
    k.esperadas.push_back(Linea(0, -15, 0, 15, D));
    Lados(k.esperadas, 0, 15, 15 + 2, D);
    Lados(k.esperadas, 20, 40, 5 + 2, D);
    k.esperadas.push_back(Caja(40, 20, 60, D));
    Estrecha(k.esperadas, 20, 30, 5);
    Ensancha(k.esperadas, 40, 20, 2);
    c.push_back(k);
  }
  {  // Iguales y después ensancha: el segundo (d' = d) lleva su línea izquierda entera.
    CasoInterior k{"iguales_ensancha", Tramos({{10, 20}, {10, 20}, {20, 20}}), {0, 4, 0}, {}};
    k.esperadas.push_back(Caja(0, 10, 20, D));
    k.esperadas.push_back(Linea(20, -5, 20, 5, D));
    Lados(k.esperadas, 20, 40, 5 + 2, D);
    k.esperadas.push_back(Caja(40, 20, 60, D));
    Ensancha(k.esperadas, 40, 20, 4);
    c.push_back(k);
  }
  {  // Ensancha y después estrecha: dos líneas verticales acortadas y lados entre ellas.
    CasoInterior k{"ensancha_estrecha", Tramos({{10, 20}, {30, 20}, {20, 20}}), {3, 4, 0}, {}};
    k.esperadas.push_back(Caja(0, 10, 20, D));
    k.esperadas.push_back(Linea(20, 15 - 3, 20, -15 + 3, D));
    k.esperadas.push_back(Linea(40, 15 - 4, 40, -15 + 4, D));
    Lados(k.esperadas, 23, 36, 15 + 2, D);
    k.esperadas.push_back(Caja(40, 20, 60, D));
    Ensancha(k.esperadas, 20, 30, 3);
    Estrecha(k.esperadas, 40, 30, 4);
    c.push_back(k);
  }
  {  // Estrecha dos veces: el segundo (d' > d) lleva lados hasta f - r y su línea derecha.
    CasoInterior k{"estrecha_estrecha", Tramos({{30, 20}, {20, 20}, {10, 20}}), {5, 3, 0}, {}};
    k.esperadas.push_back(Linea(0, -15, 0, 15, D));
    Lados(k.esperadas, 0, 15, 15 + 2, D);
    Lados(k.esperadas, 20, 37, 10 + 2, D);
    k.esperadas.push_back(Linea(40, 10 - 3, 40, -10 + 3, D));
    k.esperadas.push_back(Caja(40, 10, 60, D));
    Estrecha(k.esperadas, 20, 30, 5);
    Estrecha(k.esperadas, 40, 20, 3);
    c.push_back(k);
  }
  {  // Iguales y después estrecha: el segundo (d' = d, d > d'') es una caja.
    CasoInterior k{"iguales_estrecha", Tramos({{20, 20}, {20, 20}, {10, 20}}), {0, 3, 0}, {}};
    k.esperadas = {Caja(0, 20, 20, D), Caja(20, 20, 40, D), Caja(40, 10, 60, D)};
    Estrecha(k.esperadas, 40, 20, 3);
    c.push_back(k);
  }
  {  // Tramo macizo (diámetro 0) tras un hueco: se estrecha hasta cero.
    CasoInterior k{"hueco_y_macizo", Tramos({{20, 30}, {0, 30}}), {0, 0}, {}};
    k.esperadas = {Caja(0, 20, 30, D), Caja(30, 0, 60, D)};
    c.push_back(k);
  }
  return c;
}

class InteriorRedondeado : public ::testing::TestWithParam<CasoInterior> {};

TEST_P(InteriorRedondeado, DibujaHuecosYSusRedondeos) {
  const CasoInterior& k = GetParam();
  DatosEje d;
  d.seccionesExt = Tramos({{60, 60}});
  d.seccionesInt = k.huecos;
  d.radiosInt = k.radios;
  LienzoGrabado lz;
  DibujarInteriorRedondeado(lz, d);
  Comparar(lz.primitivas, k.esperadas);
  EXPECT_EQ(lz.DrawStyle(), ESTILO_DISCONTINUO);
}

INSTANTIATE_TEST_SUITE_P(Tablas, InteriorRedondeado, ::testing::ValuesIn(CasosInterior()),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Los arcos de los huecos arrancan en la pared del hueco y en el extremo de la línea
// vertical acortada.
TEST(InteriorRedondeado, LosArcosLleganALasParedes) {
  DatosEje d;
  d.seccionesInt = Tramos({{10, 20}, {30, 20}, {20, 20}});
  d.radiosInt = {3, 4, 0};
  LienzoGrabado lz;
  DibujarInteriorRedondeado(lz, d);
  auto arcos = lz.DeTipo(T::Arco);
  ASSERT_EQ(arcos.size(), 4u);
  // Arco superior del ensanche en x = 20: de (23, 15) (pared del hueco Ø30) a (20, 12)
  // (extremo de la línea vertical acortada).
  const Primitiva& a = arcos[0];
  EXPECT_NEAR(a.x1 + a.r * std::cos(a.inicio), 23, 0.01);
  EXPECT_NEAR(a.y1 + a.r * std::sin(a.inicio), 15, 0.01);
  EXPECT_NEAR(a.x1 + a.r * std::cos(a.fin), 20, 0.01);
  EXPECT_NEAR(a.y1 + a.r * std::sin(a.fin), 12, 0.01);
}

// --- Pantalla de redondeos: huecos, exterior y eje ----------------------------------------

TEST(RedibujoRedondeos, HuecosAntesQueElExteriorYElEjeAlFinal) {
  DatosEje d;
  d.seccionesExt = Tramos({{30, 20}, {40, 50}});
  d.radiosExt = {3, 0};
  d.seccionesInt = Tramos({{10, 30}, {20, 40}});
  d.radiosInt = {5, 0};
  LienzoGrabado lz;
  DibujarInteriorRedondeado(lz, d);
  DibujarPerfilRedondeado(lz, d);
  ASSERT_FALSE(lz.primitivas.empty());
  EXPECT_EQ(lz.primitivas.front().estilo, ESTILO_DISCONTINUO);
  const Primitiva& eje = lz.primitivas.back();
  EXPECT_TRUE(Igual(eje, EjeDe(70))) << Describir(eje);
  // Sin radios, el perfil son las cajas de las secciones y el eje.
  DatosEje sin;
  sin.seccionesExt = d.seccionesExt;
  sin.radiosExt = {0, 0};
  LienzoGrabado a, b;
  DibujarPerfilRedondeado(a, sin);
  DibujarCajas(b, sin.seccionesExt);
  DibujarEjeSimetria(b, sin);
  ASSERT_EQ(a.primitivas.size(), b.primitivas.size());
  for (size_t i = 0; i < a.primitivas.size(); ++i)
    EXPECT_TRUE(Igual(a.primitivas[i], {b.primitivas[i].tipo, b.primitivas[i].x1,
                                        b.primitivas[i].y1, b.primitivas[i].x2,
                                        b.primitivas[i].y2, 0, 0, 0, b.primitivas[i].color,
                                        b.primitivas[i].estilo}));
}

// Un modelo raro (listas vacías, radios de menos o de más) no lee fuera de las listas.
TEST(RedibujoRedondeos, ModelosRarosNoSalenDeLasListas) {
  LienzoGrabado lz;
  DatosEje vacio;
  vacio.seccionesExt.clear();
  vacio.seccionesInt.clear();
  vacio.radiosExt.clear();
  vacio.radiosInt.clear();
  vacio.chaveteros.clear();
  vacio.apoyos.clear();
  DibujarPerfilRedondeado(lz, vacio);
  DibujarInteriorRedondeado(lz, vacio);
  DibujarEjeApoyos(lz, vacio);
  DibujarApoyos(lz, vacio);
  EXPECT_EQ(SeccionBajoApoyo(vacio, 10), -1);

  DatosEje raro;
  raro.seccionesExt = Tramos({{30, 20}, {40, 20}, {20, 20}});
  raro.radiosExt = {2};  // faltan radios
  raro.seccionesInt = Tramos({{10, 20}, {20, 20}});
  raro.radiosInt = {3, 4, 5, 6};  // sobran radios, y el último tramo tiene uno
  raro.apoyos = {{100, 1}, {-1, 0}, {10, 7}};
  lz.Vaciar();
  DibujarInteriorRedondeado(lz, raro);
  DibujarPerfilRedondeado(lz, raro);
  DibujarEjeApoyos(lz, raro);
  DibujarApoyos(lz, raro);
  // El último hueco, con radio pero sin cambio detrás, se dibuja como caja.
  LienzoGrabado huecos;
  DibujarInteriorRedondeado(huecos, raro);
  auto cajas = huecos.DeTipo(T::Caja);
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_TRUE(Igual(cajas[1], Caja(20, 20, 40, D)));
}

// --- Chaveteros --------------------------------------------------------------------------

TEST(Chaveteros, RanuraDe40Por10) {
  for (bool borrar : {false, true}) {
    LienzoGrabado lz;
    lz.SetForeColor(COLOR_TEXTO);
    DibujarChaveteros(lz, 100, 40, 10, borrar);
    const Color c = borrar ? COLOR_FONDO : COLOR_TEXTO;
    std::vector<Esp> esperadas = {Linea(105, 5, 135, 5), Linea(105, -5, 135, -5),
                                  Arco(105, 0, 5, A90, A270), Arco(135, 0, 5, A270, A90)};
    for (Esp& e : esperadas) e.color = c;
    Comparar(lz.primitivas, esperadas);
    auto lineas = lz.DeTipo(T::Linea);
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_DOUBLE_EQ(lineas[0].x2 - lineas[0].x1, 30);
  }
}

TEST(Chaveteros, DibujoDeLaPantallaDeApoyos) {
  DatosEje d;
  d.seccionesExt = Tramos({{30, 20}, {40, 50}});
  d.radiosExt = {3, 0};
  d.chaveteros = {{25, 20, 8, 4, 0.4f}, {50, 15, 6, 3, 0.4f}};
  LienzoGrabado lz;
  DibujarEjeApoyos(lz, d);
  // Base = mayor diámetro + 25 = 65 >= L/4, luego W = 260.
  EXPECT_FLOAT_EQ(AnchoApoyos(d), 260);
  EXPECT_DOUBLE_EQ(lz.ScaleLeft(), -13);
  EXPECT_DOUBLE_EQ(lz.ScaleTop(), 1.1 * 260 / 8);
  ASSERT_FALSE(lz.primitivas.empty());
  EXPECT_EQ(lz.primitivas.front().tipo, T::Cls);
  // Perfil igual que el dibujo suelto, y después las dos ranuras en trazo continuo.
  LienzoGrabado perfil;
  DibujarPerfilRedondeado(perfil, d);
  ASSERT_EQ(lz.primitivas.size(), 1 + perfil.primitivas.size() + 8);
  std::vector<Primitiva> ranuras(lz.primitivas.end() - 8, lz.primitivas.end());
  EXPECT_TRUE(Igual(ranuras[0], Linea(29, 4, 41, 4)));
  EXPECT_TRUE(Igual(ranuras[4], Linea(53, 3, 62, 3)));
  for (const Primitiva& p : ranuras) EXPECT_EQ(p.estilo, ESTILO_CONTINUO);

  // Sin chaveteros (b = 0 en el primero) no se dibuja ninguna ranura.
  d.chaveteros = {Chavetero{}};
  LienzoGrabado sin;
  DibujarEjeApoyos(sin, d);
  EXPECT_EQ(sin.primitivas.size(), 1 + perfil.primitivas.size());
}

// --- Apoyos ------------------------------------------------------------------------------

std::vector<Esp> Fijo(double p, double y0) {
  return {Linea(p, y0, p - 5, y0 - 8.5),         Linea(p, y0, p + 5, y0 - 8.5),
          Linea(p - 8, y0 - 8.5, p + 8, y0 - 8.5), Linea(p, y0 - 8.5, p - 3, y0 - 11.5),
          Linea(p - 4, y0 - 8.5, p - 7, y0 - 11.5), Linea(p + 4, y0 - 8.5, p + 1, y0 - 11.5)};
}
std::vector<Esp> Movil(double p, double y0, double base) {
  auto rodillo = [](double x, double y) {
    return Esp{T::Circulo, x, y, 0, 0, 2, 0, 0, COLOR_TEXTO, ESTILO_CONTINUO};
  };
  return {Linea(p, y0, p - 5, y0 - 8.5),
          Linea(p, y0, p + 5, y0 - 8.5),
          Linea(p - base, y0 - 8.5, p + base, y0 - 8.5),
          Linea(p - 8, y0 - 12.5, p + 8, y0 - 12.5),
          Linea(p, y0 - 12.5, p - 3, y0 - 15.5),
          Linea(p - 4, y0 - 12.5, p - 7, y0 - 15.5),
          Linea(p + 4, y0 - 12.5, p + 1, y0 - 15.5),
          rodillo(p - 5, y0 - 10.5),
          rodillo(p, y0 - 10.5),
          rodillo(p + 5, y0 - 10.5)};
}

struct CasoApoyo {
  const char* nombre;
  Apoyo apoyo;
  std::vector<Esp> esperadas;
};

// Los casos se leen por su nombre en los mensajes de la prueba.
void PrintTo(const CasoApoyo& c, std::ostream* os) { *os << c.nombre; }

// Eje Ø30 (0-20), Ø40 (20-70), Ø40 (70-100), Ø20 (100-130).
std::vector<CasoApoyo> CasosApoyo() {
  return {
      {"fijo_en_la_primera", {10, 1}, Fijo(10, -15)},
      {"fijo_en_el_extremo_izquierdo", {0, 1}, Fijo(0, -15)},
      {"movil_en_la_primera_base_ancha", {5, 0}, Movil(5, -15, 8)},
      {"movil_en_otra_base_estrecha", {50, 0}, Movil(50, -20, 5)},
      {"en_una_subida_bajo_la_mayor", {20, 1}, Fijo(20, -20)},
      {"en_una_bajada_bajo_la_mayor", {100, 0}, Movil(100, -20, 5)},
      {"entre_iguales_la_de_la_derecha", {70, 1}, Fijo(70, -20)},
      {"en_el_extremo_derecho", {130, 0}, Movil(130, -10, 5)},
      {"sin_tipo_no_se_dibuja", {40, 2}, {}},
      {"posicion_rechazada_no_se_dibuja", {-1, 1}, {}},
  };
}

class Apoyos : public ::testing::TestWithParam<CasoApoyo> {};

TEST_P(Apoyos, SimboloBajoLaSeccion) {
  DatosEje d;
  d.seccionesExt = Tramos({{30, 20}, {40, 50}, {40, 30}, {20, 30}});
  d.apoyos = {GetParam().apoyo};
  LienzoGrabado lz;
  lz.SetDrawStyle(ESTILO_PUNTO_RAYA);
  DibujarApoyos(lz, d);
  Comparar(lz.primitivas, GetParam().esperadas);
}

INSTANTIATE_TEST_SUITE_P(Simbolos, Apoyos, ::testing::ValuesIn(CasosApoyo()),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(Apoyos, SeccionBajoElApoyo) {
  DatosEje d;
  d.seccionesExt = Tramos({{30, 20}, {40, 50}, {40, 30}, {20, 30}});
  EXPECT_EQ(SeccionBajoApoyo(d, 0), 0);
  EXPECT_EQ(SeccionBajoApoyo(d, 19.9f), 0);
  EXPECT_EQ(SeccionBajoApoyo(d, 20), 1);   // sube: la mayor, a la derecha
  EXPECT_EQ(SeccionBajoApoyo(d, 70), 2);   // iguales: la de la derecha
  EXPECT_EQ(SeccionBajoApoyo(d, 100), 2);  // baja: la mayor, a la izquierda
  EXPECT_EQ(SeccionBajoApoyo(d, 130), 3);  // extremo derecho: la última
  EXPECT_EQ(SeccionBajoApoyo(d, 131), -1);
  // Varios apoyos se dibujan todos, en orden.
  d.apoyos = {{0, 1}, {130, 0}};
  LienzoGrabado lz;
  DibujarApoyos(lz, d);
  std::vector<Esp> esperadas = Fijo(0, -15);
  for (const Esp& e : Movil(130, -10, 5)) esperadas.push_back(e);
  Comparar(lz.primitivas, esperadas);
}

}  // namespace
}  // namespace ejes
