// Rodamientos de los apoyos frente a cálculos a mano: cargas en N desde unas reacciones y
// giros dados, e e Y interpolados, vidas, confiabilidad, seguridad estática y giro.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/Rodamientos.h"
#include "data/TablasRodamientos.h"

namespace ejes::prueba {
namespace {

constexpr double G = 9.80665;

const TablasRodamientos& Tablas() {
  std::string error;
  const TablasRodamientos& t = TablasRodamientosIncluidas(&error);
  EXPECT_EQ(error, "");
  return t;
}

// Eje de Ø40 con un apoyo fijo en 50 y uno móvil en 350 a 1000 rpm; el apoyo 0 lleva
// 300 Kg en XY y 400 Kg en XZ (Fr = 500 Kg), el 1 nada; los elementos, 150 y 50 Kg de
// axial (Fa = 200 Kg en el fijo).
struct Caso {
  DatosEje datos;
  ResultadosEstaticos r;
  ResultadoExacto x;
  Caso() {
    datos.seccionesExt = {{40, 400}};
    datos.apoyos = {{50, 1}, {350, 0}};
    datos.revoluciones = 1000;
    r.fa = {150, 50};
    x.definido = true;
    x.xy.reacciones = {300, 0};
    x.xz.reacciones = {400, 0};
    x.giroApoyos = {0.0005, 0.0012};
  }
  ResultadoRodamiento Uno(const Rodamiento& b, double confiabilidad = 90) {
    DatosRodamientos d;
    d.confiabilidad = confiabilidad;
    d.rodamientos = {b};
    const ResultadoRodamientos res = CalcularRodamientos(datos, r, x, d, Tablas());
    EXPECT_EQ(res.rechazo, "");
    return res.rodamientos.empty() ? ResultadoRodamiento{} : res.rodamientos[0];
  }
};

Rodamiento Bolas(int apoyo, double C, double C0) {
  Rodamiento b;
  b.apoyo = apoyo;
  b.C = C;
  b.C0 = C0;
  return b;
}

TEST(Rodamientos, TablasIncluidas) {
  const TablasRodamientos& t = Tablas();
  ASSERT_EQ(t.bolas.size(), 12u);
  ASSERT_EQ(t.a1.size(), 6u);
  // Filas exactas, mitad entre dos filas y los extremos sostenidos.
  EXPECT_DOUBLE_EQ(FactoresBolas(t, 0.042).e, 0.24);
  EXPECT_DOUBLE_EQ(FactoresBolas(t, 0.042).Y, 1.85);
  EXPECT_NEAR(FactoresBolas(t, 0.225).e, 0.36, 1e-12);
  EXPECT_NEAR(FactoresBolas(t, 0.225).Y, 1.23, 1e-12);
  EXPECT_DOUBLE_EQ(FactoresBolas(t, 0.001).Y, 2.30);
  EXPECT_DOUBLE_EQ(FactoresBolas(t, 0.9).e, 0.44);
  EXPECT_DOUBLE_EQ(FactorA1(t, 90), 1);
  EXPECT_DOUBLE_EQ(FactorA1(t, 95), 0.64);
  EXPECT_NEAR(FactorA1(t, 97.5), 0.42, 1e-12);
  EXPECT_DOUBLE_EQ(FactorA1(t, 99), 0.25);
}

TEST(Rodamientos, BolasPorEncimaDeE) {
  // Fa/C0 = 1961.33/20000 = 0.0980665, entre 0.084 y 0.110: f = 0.541019;
  // e = 0.290820, Y = 1.495898; Fa/Fr = 0.4 > e: X = 0.56.
  // P = 0.56·4903.325 + 1.495898·1961.33 = 5679.81 N; L10 = (30000/5679.81)³ = 147.354;
  // L10h = 10⁶·147.354/60000 = 2455.90 h; P0 = 0.6·4903.325 + 0.5·1961.33 = 3922.66
  // < Fr, así que P0 = Fr y s0 = 20000/4903.325 = 4.0789.
  Caso c;
  const ResultadoRodamiento o = c.Uno(Bolas(0, 30, 20));
  EXPECT_NEAR(o.Fr, 500 * G, 1e-9);
  EXPECT_NEAR(o.Fa, 200 * G, 1e-9);
  EXPECT_TRUE(o.conE);
  EXPECT_NEAR(o.e, 0.2908203846, 1e-9);
  EXPECT_DOUBLE_EQ(o.X, 0.56);
  EXPECT_NEAR(o.Y, 1.4958980769, 1e-9);
  EXPECT_NEAR(o.P, 5679.811775, 1e-5);
  EXPECT_NEAR(o.P0, 4903.325, 1e-9);
  EXPECT_NEAR(o.L10, 147.354001, 1e-5);
  EXPECT_NEAR(o.L10h, 2455.900019, 1e-5);
  EXPECT_NEAR(o.Lnm, o.L10h, 1e-9);
  EXPECT_NEAR(o.s0, 4.078864852, 1e-8);
  EXPECT_FALSE(o.cumpleVida);  // 2455.9 h < 20000 h
  EXPECT_NEAR(o.margenVida, 2455.900019 / 20000, 1e-9);
  EXPECT_TRUE(o.cumpleEstatica);
  EXPECT_TRUE(o.cumpleGiro);  // 0.0005 ≤ 0.001
  EXPECT_NEAR(o.margenGiro, 2, 1e-12);
}

TEST(Rodamientos, BolasPorDebajoDeE) {
  // Fa = 10 Kg: Fa/C0 = 0.0049, bajo la tabla (e = 0.19); Fa/Fr = 0.02 ≤ e: X = 1, Y = 0.
  // P = Fr = 4903.325 N, L10 = (30000/4903.325)³ = 229.030, L10h = 3817.16 h.
  Caso c;
  c.r.fa = {10};
  const ResultadoRodamiento o = c.Uno(Bolas(0, 30, 20));
  EXPECT_DOUBLE_EQ(o.e, 0.19);
  EXPECT_DOUBLE_EQ(o.X, 1);
  EXPECT_DOUBLE_EQ(o.Y, 0);
  EXPECT_NEAR(o.P, 4903.325, 1e-9);
  EXPECT_NEAR(o.L10, 229.0296579, 1e-6);
  EXPECT_NEAR(o.L10h, 3817.160965, 1e-5);
}

TEST(Rodamientos, RodillosEnApoyoMovilYConfiabilidad) {
  // Rodillos en el apoyo 1 con la carga de 500 Kg movida allí: P = P0 = Fr, p = 10/3.
  // L10 = (50000/4903.325)^(10/3) = 2299.311; L10h = 38321.85 h; a1 0.64 y 0.25.
  Caso c;
  c.x.xy.reacciones = {0, 300};
  c.x.xz.reacciones = {0, -400};
  Rodamiento b = Bolas(1, 50, 40);
  b.tipo = TipoRodamiento::Rodillos;
  b.giroAdmisible = GIRO_ADMISIBLE_RODILLOS;
  struct {
    double confiabilidad, a1, Lnm;
  } casos[] = {{90, 1, 38321.852742}, {95, 0.64, 24525.985755}, {99, 0.25, 9580.463185}};
  for (const auto& k : casos) {
    const ResultadoRodamiento o = c.Uno(b, k.confiabilidad);
    EXPECT_DOUBLE_EQ(o.Fa, 0) << k.confiabilidad;
    EXPECT_FALSE(o.conE);
    EXPECT_NEAR(o.P, 4903.325, 1e-9);
    EXPECT_NEAR(o.P0, 4903.325, 1e-9);
    EXPECT_NEAR(o.L10, 2299.311164, 1e-5);
    EXPECT_DOUBLE_EQ(o.a1, k.a1);
    EXPECT_NEAR(o.Lnm, k.Lnm, 1e-5) << k.confiabilidad;
    EXPECT_EQ(o.cumpleVida, k.Lnm >= 20000) << k.confiabilidad;
    // 0.0012 rad frente a 0.0008: no cumple, margen 0.8/1.2.
    EXPECT_FALSE(o.cumpleGiro);
    EXPECT_NEAR(o.margenGiro, 0.0008 / 0.0012, 1e-12);
  }
}

TEST(Rodamientos, RodillosEnApoyoFijoConAxialSeRechazan) {
  Caso c;
  Rodamiento b = Bolas(0, 50, 40);
  b.tipo = TipoRodamiento::Rodillos;
  DatosRodamientos d;
  d.rodamientos = {b};
  const ResultadoRodamientos res = CalcularRodamientos(c.datos, c.r, c.x, d, Tablas());
  EXPECT_EQ(res.rechazo, MSG_RODILLOS_AXIAL);
  EXPECT_TRUE(res.rodamientos.empty());
  // Sin axial (fuerzas que se anulan) el mismo rodamiento vale.
  c.r.fa = {100, -100};
  EXPECT_EQ(CalcularRodamientos(c.datos, c.r, c.x, d, Tablas()).rechazo, "");
}

TEST(Rodamientos, SinCargaLaVidaEsInfinita) {
  Caso c;
  const ResultadoRodamiento o = c.Uno(Bolas(1, 30, 20));
  EXPECT_DOUBLE_EQ(o.P, 0);
  EXPECT_TRUE(o.vidaInfinita);
  EXPECT_TRUE(o.estaticaInfinita);
  EXPECT_TRUE(o.cumpleVida);
  EXPECT_TRUE(o.cumpleEstatica);
  EXPECT_FALSE(o.cumpleGiro);  // el apoyo 1 gira 0.0012 rad
}

TEST(Rodamientos, OtroConXYExponente) {
  // P = 0.4·4903.325 + 1.6·1961.33 = 5099.458 N; p = 10/3; P0 = P.
  Caso c;
  Rodamiento b = Bolas(0, 80, 60);
  b.tipo = TipoRodamiento::Otro;
  b.X = 0.4;
  b.Y = 1.6;
  b.p = 10.0 / 3;
  const ResultadoRodamiento o = c.Uno(b);
  EXPECT_NEAR(o.P, 0.4 * 500 * G + 1.6 * 200 * G, 1e-9);
  EXPECT_DOUBLE_EQ(o.P0, o.P);
  EXPECT_NEAR(o.L10, std::pow(80000 / o.P, 10.0 / 3), 1e-6);
}

TEST(Rodamientos, DiametroInteriorFrenteAlDelEje) {
  Caso c;
  c.datos.seccionesExt = {{35, 50}, {40, 400}};  // el apoyo 0 está en el cambio
  Rodamiento b = Bolas(0, 30, 20);
  for (double d : {35.0, 40.0}) {
    b.d = d;
    EXPECT_EQ(c.Uno(b).avisoDiametro, "") << d;
  }
  b.d = 30;
  EXPECT_EQ(c.Uno(b).avisoDiametro,
            "El diámetro interior del rodamiento del apoyo 1 (30 mm) no es el del eje en ese "
            "apoyo (40 mm)");
  b.d = 0;  // sin dar
  EXPECT_EQ(c.Uno(b).avisoDiametro, "");
}

TEST(Rodamientos, DatosRechazados) {
  auto con = [](auto cambio) {
    DatosRodamientos d;
    Rodamiento b = Bolas(0, 30, 20);
    cambio(d, b);
    d.rodamientos.push_back(b);
    return ComprobarRodamientos(d, 2);
  };
  using D = DatosRodamientos;
  using R = Rodamiento;
  EXPECT_EQ(con([](D&, R&) {}), "");
  EXPECT_EQ(con([](D&, R& b) { b.C = 0; }),
            "La capacidad de carga dinámica C del rodamiento del apoyo 1 debe ser mayor que 0");
  EXPECT_EQ(con([](D&, R& b) { b.C0 = -1; }),
            "La capacidad de carga estática C0 del rodamiento del apoyo 1 debe ser mayor que 0");
  EXPECT_EQ(con([](D&, R& b) { b.C = NAN; }),
            "La capacidad de carga dinámica C del rodamiento del apoyo 1 debe ser mayor que 0");
  EXPECT_EQ(con([](D&, R& b) { b.tipo = TipoRodamiento::Otro; b.X = -0.1; }),
            "El factor X del rodamiento del apoyo 1 no puede ser negativo");
  EXPECT_EQ(con([](D&, R& b) { b.tipo = TipoRodamiento::Otro; b.Y = -0.1; }),
            "El factor Y del rodamiento del apoyo 1 no puede ser negativo");
  EXPECT_EQ(con([](D&, R& b) { b.tipo = TipoRodamiento::Otro; b.p = 0; }),
            "El exponente de vida p del rodamiento del apoyo 1 debe ser mayor que 0 (3 para "
            "bolas, 10/3 para rodillos)");
  EXPECT_EQ(con([](D&, R& b) { b.giroAdmisible = 0; }),
            "El giro admisible del rodamiento del apoyo 1 debe ser mayor que 0");
  EXPECT_EQ(con([](D&, R& b) { b.d = 40; b.D = 40; }),
            "El diámetro exterior D del rodamiento del apoyo 1 debe ser mayor que el interior d");
  EXPECT_EQ(con([](D&, R& b) { b.apoyo = 2; }),
            "El rodamiento del apoyo 3 no tiene apoyo: el eje tiene 2 apoyos");
  EXPECT_EQ(con([](D& d, R& b) { d.rodamientos.push_back(b); }),
            "El apoyo 1 tiene más de un rodamiento");
  EXPECT_EQ(con([](D& d, R&) { d.confiabilidad = 89.9; }),
            "La confiabilidad de los rodamientos debe estar entre 90 y 99 %");
  EXPECT_EQ(con([](D& d, R&) { d.confiabilidad = 99.5; }),
            "La confiabilidad de los rodamientos debe estar entre 90 y 99 %");
  EXPECT_EQ(con([](D& d, R&) { d.vidaRequerida = 0; }),
            "La vida requerida de los rodamientos debe ser mayor que 0 horas");
  EXPECT_EQ(con([](D& d, R&) { d.seguridadEstatica = 0; }),
            "La seguridad estática requerida debe ser mayor que 0");
}

TEST(Rodamientos, SinModeloExactoOSinGiroNoSeCalcula) {
  Caso c;
  DatosRodamientos d;
  d.rodamientos = {Bolas(0, 30, 20)};
  c.x.definido = false;
  c.x.motivo = "motivo";
  EXPECT_EQ(CalcularRodamientos(c.datos, c.r, c.x, d, Tablas()).rechazo,
            "Los rodamientos se calculan con el modelo exacto del eje, que no está definido: "
            "motivo");
  c.x.definido = true;
  c.datos.revoluciones = 0;
  EXPECT_EQ(CalcularRodamientos(c.datos, c.r, c.x, d, Tablas()).rechazo,
            "Sin velocidad de giro no hay vida de los rodamientos en horas");
  // El sentido de giro no cuenta.
  c.datos.revoluciones = -1000;
  EXPECT_NEAR(CalcularRodamientos(c.datos, c.r, c.x, d, Tablas()).rodamientos[0].L10h,
              2455.900019, 1e-5);
}

}  // namespace
}  // namespace ejes::prueba
