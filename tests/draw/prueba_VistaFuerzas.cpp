#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/Fuerzas.h"
#include "draw/EjeCargado.h"
#include "draw/LienzoGrabado.h"
#include "draw/VistaFuerzas.h"
#include "soporte/EjesPrueba.h"

using namespace ejes;

namespace {

constexpr double EPS = 1e-4;

// Eje de 400 mm y diámetro 40 con apoyos en 50 (fijo) y 350 (móvil).
DatosEje Eje() {
  DatosEje d = prueba::EjeDosApoyos();
  d.momentoTorsor = 7162;
  return d;
}

ElementoTransmision Engranaje(float x, float R, float gradosTheta, uint8_t papel = 0,
                              uint8_t helice = 2, float fa = 0) {
  ElementoTransmision e;
  e.distancia = x;
  e.radio = R;
  e.theta = static_cast<float>(Radianes(gradosTheta));
  e.papel = papel;
  e.helice = helice;
  e.ft = 100;
  e.fr = 36;
  e.fa = fa;
  return e;
}

ElementoTransmision Polea(float x, float R, float gradosTheta) {
  ElementoTransmision e;
  e.distancia = x;
  e.radio = R;
  e.theta = static_cast<float>(Radianes(gradosTheta));
  e.papel = 2;
  e.helice = 2;
  e.fp = 71.62f;
  e.coefPolea = 2;
  return e;
}

struct Segmento {
  double x1, y1, x2, y2;
};

std::vector<Segmento> Visibles(const LienzoGrabado& l) {
  std::vector<Segmento> r;
  for (const Primitiva& p : l.LineasVisibles())
    if (p.tipo == TipoPrimitiva::Linea) r.push_back({p.x1, p.y1, p.x2, p.y2});
  return r;
}

bool Hay(const std::vector<Segmento>& v, Segmento s) {
  return std::any_of(v.begin(), v.end(), [&](const Segmento& t) {
    return std::fabs(t.x1 - s.x1) < EPS && std::fabs(t.y1 - s.y1) < EPS &&
           std::fabs(t.x2 - s.x2) < EPS && std::fabs(t.y2 - s.y2) < EPS;
  });
}

// Flecha vertical completa: el trazo y las dos líneas de la cabeza.
void EsperarFlecha(const std::vector<Segmento>& v, double x, double a, double b) {
  double c = b > a ? b - 3 : b + 3;
  EXPECT_TRUE(Hay(v, {x, a, x, b})) << "trazo " << x << " " << a << "->" << b;
  EXPECT_TRUE(Hay(v, {x, b, x - 2, c})) << "cabeza izquierda";
  EXPECT_TRUE(Hay(v, {x, b, x + 2, c})) << "cabeza derecha";
}

struct Texto {
  std::string t;
  double x, y;
};

std::vector<Texto> Textos(const LienzoGrabado& l) {
  std::vector<Texto> r;
  for (const Primitiva& p : l.DeTipo(TipoPrimitiva::Texto)) r.push_back({p.texto, p.x1, p.y1});
  return r;
}

void EsperarRotulo(const LienzoGrabado& l, const std::string& t, double x, double y) {
  auto v = Textos(l);
  EXPECT_TRUE(std::any_of(v.begin(), v.end(), [&](const Texto& s) {
    return s.t == t && std::fabs(s.x - x) < EPS && std::fabs(s.y - y) < EPS;
  })) << t << " en (" << x << ", " << y << ")";
}

// Sólo las flechas de los elementos, sobre una superficie vacía.
LienzoGrabado Flechas(DatosEje& d, Plano plano) {
  LienzoGrabado l;
  if (plano == PLANO_XY)
    DibujarFuerzasXY(l, d, plano);
  else
    DibujarFuerzasXZ(l, d, plano);
  return l;
}

}  // namespace

TEST(FuerzasEngranaje, ThetaCeroEnLosDosPlanos) {
  DatosEje d = Eje();
  d.elementos = {Engranaje(200, 30, 0)};
  LienzoGrabado xy = Flechas(d, PLANO_XY);
  auto v = Visibles(xy);
  EXPECT_EQ(v.size(), 3u);
  EsperarFlecha(v, 200, -30, -10);  // radial, hacia arriba desde abajo del círculo primitivo
  EsperarRotulo(xy, "Fr", 201, -7);

  // Plano XZ: "Ft" desde el eje, hacia arriba con s = +1 (conductor, par positivo).
  LienzoGrabado xz = Flechas(d, PLANO_XZ);
  v = Visibles(xz);
  EXPECT_EQ(v.size(), 3u);
  EsperarFlecha(v, 200, 0, 20);
  EsperarRotulo(xz, "Ft", 202, 22);

  // Conducido: s = -1, la flecha tangencial baja y su rótulo también; la radial no cambia.
  d.elementos[0].papel = 1;
  xz = Flechas(d, PLANO_XZ);
  EsperarFlecha(Visibles(xz), 200, 0, -20);
  EsperarRotulo(xz, "Ft", 199, -22);
  xy = Flechas(d, PLANO_XY);
  EsperarFlecha(Visibles(xy), 200, -30, -10);
}

TEST(FuerzasEngranaje, Theta180) {
  DatosEje d = Eje();
  d.elementos = {Engranaje(200, 30, 180)};
  LienzoGrabado xy = Flechas(d, PLANO_XY);
  EsperarFlecha(Visibles(xy), 200, 30, 10);
  EsperarRotulo(xy, "Fr", 201, 8);
  LienzoGrabado xz = Flechas(d, PLANO_XZ);
  EsperarFlecha(Visibles(xz), 200, 0, -20);
  EsperarRotulo(xz, "Ft", 199, -22);
}

TEST(FuerzasEngranaje, Theta90EnLosDosPlanos) {
  DatosEje d = Eje();
  d.elementos = {Engranaje(200, 30, 90)};
  double y0 = -30 * std::cos(double{THETA_90});
  LienzoGrabado xy = Flechas(d, PLANO_XY);
  auto v = Visibles(xy);
  EXPECT_EQ(v.size(), 3u);
  EsperarFlecha(v, 200, y0, y0 + 20);  // "Ft" entera desde el eje
  EXPECT_NEAR(y0, 0, 1e-5);
  EsperarRotulo(xy, "Ft", 204, y0 + 10);

  double sn = std::sin(double{THETA_90});
  LienzoGrabado xz = Flechas(d, PLANO_XZ);
  EsperarFlecha(Visibles(xz), 200, 30 * sn, 10 * sn);  // "Fr" de R a R - 20
  EsperarRotulo(xz, "Fr", 204, 20 * sn);
}

TEST(FuerzasEngranaje, HelicoidalDibujaLaAxialEnElSentidoDeFaFirmada) {
  DatosEje d = Eje();
  d.momentoTorsor = -7162;
  // Conducido, hélice derecha, par negativo: sigma = +1.
  d.elementos = {Engranaje(200, 46.587f, 0, 1, 0, 41.19f)};
  LienzoGrabado xy = Flechas(d, PLANO_XY);
  auto v = Visibles(xy);
  EXPECT_FLOAT_EQ(d.elementos[0].fa, 41.19f);
  EXPECT_TRUE(Hay(v, {200, -46.587f, 220, -46.587f}));
  EXPECT_TRUE(Hay(v, {220, -46.587f, 217, -48.587f}));
  EXPECT_TRUE(Hay(v, {220, -46.587f, 217, -44.587f}));
  EsperarRotulo(xy, "Fa", 222, -46.587f + 2);

  // El mismo conductor: sigma = -1, la axial apunta a -x.
  d.elementos[0].papel = 0;
  LienzoGrabado xz = Flechas(d, PLANO_XZ);
  v = Visibles(xz);
  EXPECT_FLOAT_EQ(FaFirmada(d, d.elementos[0]), -41.19f);
  EXPECT_FLOAT_EQ(d.elementos[0].fa, 41.19f);  // el dibujo no cambia el modelo
  EXPECT_TRUE(Hay(v, {200, 0, 180, 0}));
  EXPECT_TRUE(Hay(v, {180, 0, 183, -2}));
  EsperarRotulo(xz, "Fa", 175, -2);
}

TEST(FuerzasEngranaje, RectoSinAxialYPlanoAjenoNoDibujaNiFirma) {
  DatosEje d = Eje();
  d.elementos = {Engranaje(200, 30, 45, 0, 2, 0), Engranaje(300, 30, 45, 1, 0, 12)};
  // Plano XZ mostrado: la vista XY no hace nada, ni el signo.
  d.elementos[1].fa = 12;
  LienzoGrabado l;
  DibujarFuerzasXY(l, d, PLANO_XZ);
  EXPECT_TRUE(l.primitivas.empty());
  EXPECT_EQ(d.elementos[1].fa, 12);
  // Recto: sin flecha axial ni rótulo "Fa".
  d.elementos = {Engranaje(200, 30, 45, 0, 2, 0)};
  LienzoGrabado xy = Flechas(d, PLANO_XY);
  EXPECT_EQ(Visibles(xy).size(), 3u);
  for (const Texto& t : Textos(xy)) EXPECT_NE(t.t, "Fa");
  EXPECT_EQ(d.elementos[0].fa, 0);
}

TEST(FuerzasEngranaje, SinPapelThetaFueraOSinEnviarNoTienenFlechas) {
  DatosEje d = Eje();
  // La entrada todo ceros que deja "¿Desea colocar otra carga?" no dibuja nada en x = 0.
  d.elementos = {Engranaje(200, 30, 45, 2, 0, 5), Engranaje(300, 30, 400, 1, 1, 5),
                 ElementoTransmision{}};
  LienzoGrabado xy = Flechas(d, PLANO_XY);
  EXPECT_TRUE(Visibles(xy).empty());
  EXPECT_EQ(d.elementos[0].fa, 5);
  EXPECT_EQ(d.elementos[1].fa, 5);
}

TEST(FuerzasPolea, ThetaCeroY90) {
  DatosEje d = Eje();
  d.elementos = {Polea(30, 100, 0)};
  LienzoGrabado xy = Flechas(d, PLANO_XY);
  auto v = Visibles(xy);
  EXPECT_EQ(v.size(), 3u);
  EsperarFlecha(v, 30, 0, -20);
  EsperarRotulo(xy, "Fp", 32, -20);
  LienzoGrabado xz = Flechas(d, PLANO_XZ);
  EXPECT_TRUE(xz.primitivas.empty());

  d.elementos = {Polea(30, 100, 90)};
  xz = Flechas(d, PLANO_XZ);
  double y = 20 * std::sin(double{THETA_90});
  EsperarFlecha(Visibles(xz), 30, 0, y);
  EsperarRotulo(xz, "Fp", 32, y);
  // En XY, a 90 grados justos la componente es nula: ni flecha ni rótulo.
  xy = Flechas(d, PLANO_XY);
  EXPECT_TRUE(xy.primitivas.empty());

  // Theta de 360 o más: nada en ningún plano.
  d.elementos = {Polea(30, 100, 360)};
  EXPECT_TRUE(Flechas(d, PLANO_XY).primitivas.empty());
  EXPECT_TRUE(Flechas(d, PLANO_XZ).primitivas.empty());
}

TEST(FuerzasPolea, Theta270NadaEnXY) {
  DatosEje d = Eje();
  d.elementos = {Polea(30, 100, 270)};
  LienzoGrabado xy = Flechas(d, PLANO_XY);
  EXPECT_TRUE(xy.primitivas.empty());
  LienzoGrabado xz = Flechas(d, PLANO_XZ);
  double y = 20 * std::sin(double{THETA_270});
  EsperarFlecha(Visibles(xz), 30, 0, y);
}

TEST(AnchoCargas, BaseSegunLosElementos) {
  DatosEje d;
  d.seccionesExt = {{30, 600}, {50, 1000}};
  LienzoGrabado l;
  // Sin elementos: mayor diámetro + 45 = 95 < 250, W = L.
  DibujarEjeCargas(l, d, PLANO_XY);
  EXPECT_FLOAT_EQ(AnchoCargas(d), 1000);
  EXPECT_FLOAT_EQ(BaseCargas(d), 95);

  // Con elementos, los engranajes (2R + 20), nunca por debajo de la base sin elementos,
  // para que los apoyos quepan bajo el eje; las poleas no cuentan.
  d.elementos = {Polea(30, 500, 0), Engranaje(200, 20, 0), Polea(300, 900, 0)};
  EXPECT_FLOAT_EQ(BaseCargas(d), 95);
  d.elementos[1].radio = 40;
  EXPECT_FLOAT_EQ(BaseCargas(d), 100);
  d.elementos = {Engranaje(30, 10, 0), Polea(300, 900, 0)};
  EXPECT_FLOAT_EQ(BaseCargas(d), 95);

  // Engranaje de radio 150 en un eje de 400: base 320, W = 1280.
  DatosEje e = Eje();
  e.elementos = {Engranaje(200, 150, 0)};
  DibujarEjeCargas(l, e, PLANO_XY);
  EXPECT_FLOAT_EQ(AnchoCargas(e), 1280);
  EXPECT_NEAR(l.ScaleLeft(), -64, EPS);
  EXPECT_NEAR(l.ScaleWidth(), 1.1 * 1280, EPS);
}

// Eje de Ø50 con un engranaje pequeño: el apoyo móvil (hasta 15.5 mm bajo el eje) y las
// flechas quedan dentro de la franja en los dos planos.
TEST(AnchoCargas, ApoyosDentroDeLaFranja) {
  DatosEje d;
  d.seccionesExt = {{40, 60}, {50, 160}, {40, 220}};
  d.apoyos = {{20, 1}, {200, 0}};
  d.momentoTorsor = 7162;
  d.elementos = {Engranaje(110, 20, 0), Polea(220, 100, 0)};
  for (Plano plano : {PLANO_XY, PLANO_XZ}) {
    LienzoGrabado l;
    DibujarEjeCargas(l, d, plano);
    DibujarFuerzasXY(l, d, plano);
    DibujarFuerzasXZ(l, d, plano);
    const double arriba = l.ScaleTop(), abajo = l.ScaleTop() + l.ScaleHeight();
    for (const Primitiva& p : l.LineasVisibles())
      for (double y : {p.y1, p.y2}) {
        EXPECT_LE(y, arriba) << "plano " << static_cast<int>(plano);
        EXPECT_GE(y, abajo) << "plano " << static_cast<int>(plano);
      }
    for (const Primitiva& c : l.DeTipo(TipoPrimitiva::Circulo)) EXPECT_GE(c.y1 - c.r, abajo);
  }
}

TEST(EjeCargas, ChaveterosSoloEnXYYApoyos) {
  DatosEje d = Eje();
  d.chaveteros = {{100, 40, 10, 4, 0.5f}};
  d.elementos = {Engranaje(200, 30, 0)};
  LienzoGrabado l;
  DibujarEjeCargas(l, d, PLANO_XY);
  ASSERT_FALSE(l.primitivas.empty());
  EXPECT_EQ(l.primitivas[0].tipo, TipoPrimitiva::Cls);
  auto v = Visibles(l);
  EXPECT_TRUE(Hay(v, {105, 5, 135, 5}));  // ranura del chavetero
  // Apoyo fijo en 50 bajo el eje de diámetro 40.
  EXPECT_TRUE(Hay(v, {50, -20, 45, -28.5}));

  LienzoGrabado xz;
  DibujarEjeCargas(xz, d, PLANO_XZ);
  EXPECT_FALSE(Hay(Visibles(xz), {105, 5, 135, 5}));
  EXPECT_TRUE(Hay(Visibles(xz), {50, -20, 45, -28.5}));
}

TEST(EjeCargado, XYIgualQueLaPantallaDeElementos) {
  DatosEje d = Eje();
  d.chaveteros = {{100, 40, 10, 4, 0.5f}};
  d.elementos = {Engranaje(200, 30, 30, 1, 0, 8), Polea(300, 60, 120)};
  DatosEje copia = d;
  LienzoGrabado pantalla, resultados;
  DibujarEjeCargas(pantalla, d, PLANO_XY);
  DibujarFuerzasXY(pantalla, d, PLANO_XY);
  DibujarFuerzasXZ(pantalla, d, PLANO_XY);
  DibujarEjeCargadoXY(resultados, copia);
  ASSERT_EQ(pantalla.primitivas.size(), resultados.primitivas.size());
  for (size_t i = 0; i < pantalla.primitivas.size(); ++i) {
    const Primitiva &p = pantalla.primitivas[i], &q = resultados.primitivas[i];
    EXPECT_EQ(p.tipo, q.tipo);
    EXPECT_DOUBLE_EQ(p.x1, q.x1);
    EXPECT_DOUBLE_EQ(p.y2, q.y2);
    EXPECT_EQ(p.texto, q.texto);
  }
  EXPECT_EQ(d.elementos[0].fa, copia.elementos[0].fa);
}

TEST(EjeCargado, XZConHuecosDiscontinuosYSinChaveteros) {
  DatosEje d = Eje();
  d.seccionesExt = {{50, 400}};
  d.seccionesInt = {{30, 100}, {20, 400}};
  d.radiosInt = {2, 0};
  d.radiosExt = {0};
  d.chaveteros = {{150, 40, 10, 4, 0.5f}};
  d.elementos = {Engranaje(200, 30, 90)};
  LienzoGrabado l;
  DibujarEjeCargadoXZ(l, d);
  auto v = Visibles(l);
  // El hueco que se estrecha de 30 a 20 en x = 100 con redondeo 2: su lado superior, a
  // 2 mm por fuera de la pared (15 + 2), acaba en 98.
  bool lado = false;
  for (const Primitiva& p : l.LineasVisibles())
    if (p.tipo == TipoPrimitiva::Linea && std::fabs(p.y1 - 17) < EPS &&
        std::fabs(p.y2 - 17) < EPS && std::fabs(p.x2 - 98) < EPS) {
      lado = true;
      EXPECT_EQ(p.estilo, ESTILO_DISCONTINUO);
    }
  EXPECT_TRUE(lado);
  bool arco = false;
  for (const Primitiva& p : l.DeTipo(TipoPrimitiva::Arco))
    if (std::fabs(p.x1 - 98) < EPS && std::fabs(p.y1 - 13) < EPS && p.inicio == 0 &&
        std::fabs(p.fin - 1.57) < 1e-6 && p.color != COLOR_FONDO) {
      arco = true;
      EXPECT_EQ(p.estilo, ESTILO_DISCONTINUO);
    }
  EXPECT_TRUE(arco);
  EXPECT_FALSE(Hay(v, {155, 5, 185, 5}));  // sin chavetero
  // Flecha radial del plano XZ encima.
  double sn = std::sin(double{THETA_90});
  EsperarFlecha(v, 200, 30 * sn, 10 * sn);
  // El contorno exterior va continuo.
  bool exterior = false;
  for (const Primitiva& p : l.DeTipo(TipoPrimitiva::Caja))
    if (std::fabs(p.y1 - 25) < EPS && p.estilo == ESTILO_CONTINUO) exterior = true;
  EXPECT_TRUE(exterior);
}
