#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cmath>

#include "numeros/FiltroTeclas.h"
#include "numeros/FormatoResultado.h"
#include "numeros/Numeros.h"

using namespace ejes;

TEST(LeerNumero, NumeroInicialMasLargo) {
  struct Caso {
    const char* texto;
    double valor;
  } casos[] = {
      {"", 0},        {"abc", 0},       {".", 0},          {"-", 0},        {"12.5", 12.5},
      {"1.5.3", 1.5}, {"-1500", -1500}, {"0-8", 0},        {"3e2", 300},    {"3e", 3},
      {"2E-3x", 0.002}, {".5", 0.5},    {"+7", 7},         {"12abc", 12},   {"1e999", 0},
  };
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(LeerNumero(c.texto), c.valor) << c.texto;
}

TEST(FormatoCampo, SieteCifrasYExponente) {
  struct Caso {
    float valor;
    const char* texto;
  } casos[] = {
      {0, "0"},           {1.5f, "1.5"},       {-2.25f, "-2.25"},    {100, "100"},
      {0.1f, "0.1"},      {1e7f, "1E+07"},     {9999999, "9999999"}, {1.5e-5f, "1.5E-05"},
      {0.0001f, "0.0001"}, {358.1f, "358.1"},  {1234567.8f, "1234568"}, {1.0f / 3, "0.3333333"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FormatoCampo(c.valor), c.texto) << c.valor;
}

TEST(Formato15, QuinceCifras) {
  EXPECT_EQ(Formato15(1.5707963267949), "1.5707963267949");
  EXPECT_EQ(Formato15(0.1), "0.1");
  EXPECT_EQ(Formato15(1e15), "1E+15");
  EXPECT_EQ(TextoImpresion(5000), " 5000 ");
  EXPECT_EQ(TextoImpresion(-12.5), "-12.5 ");
}

TEST(RedondearPar, MitadAlPar) {
  EXPECT_DOUBLE_EQ(RedondearPar(2.5, 0), 2);
  EXPECT_DOUBLE_EQ(RedondearPar(3.5, 0), 4);
  EXPECT_DOUBLE_EQ(RedondearPar(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(RedondearPar(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(RedondearPar(-1.005, 1), -1.0);
  EXPECT_NEAR(Radianes(180), 3.141592654, 1e-12);
}

// Teclas sucesivas sobre un texto, con el cursor al final salvo que se indique.
static std::string Teclear(ClaseCampo clase, std::string texto, const std::string& teclas) {
  for (char t : teclas) {
    char r = FiltrarTecla(clase, texto, static_cast<int>(texto.size()), t);
    if (r == TECLA_RETROCESO) {
      if (!texto.empty()) texto.pop_back();
    } else if (r) {
      texto += r;
    }
  }
  return texto;
}

TEST(FiltroTeclas, Clases) {
  EXPECT_EQ(Teclear(ClaseCampo::Decimal, "", "1,5"), "1.5");
  EXPECT_EQ(Teclear(ClaseCampo::Decimal, "", "1,5,."), "1.5");
  EXPECT_EQ(Teclear(ClaseCampo::Decimal, "", "."), ".");
  EXPECT_EQ(Teclear(ClaseCampo::Decimal, "", "a -\r\x16" "7"), "7");
  EXPECT_EQ(Teclear(ClaseCampo::DecimalConMenos, "", "-0.085"), "-0.085");
  EXPECT_EQ(Teclear(ClaseCampo::DecimalConMenos, "", "0-8"), "0-8");
  EXPECT_EQ(Teclear(ClaseCampo::Velocidad, "", "-1500"), "-1500");
  EXPECT_EQ(Teclear(ClaseCampo::Velocidad, "", "15-00"), "1500");
  EXPECT_EQ(FiltrarTecla(ClaseCampo::Velocidad, "1500", 0, '-'), '-');
  EXPECT_EQ(FiltrarTecla(ClaseCampo::Velocidad, "-1500", 0, '-'), 0);
  EXPECT_EQ(Teclear(ClaseCampo::SoloLectura, "12", "3\b"), "12");
  // Un texto seleccionado que contiene punto sigue contando.
  EXPECT_EQ(FiltrarTecla(ClaseCampo::Decimal, "12.5", 0, '.'), 0);
  std::string largo(21, '1');
  EXPECT_EQ(FiltrarTecla(ClaseCampo::Decimal, largo, 21, '2'), 0);
  EXPECT_EQ(FiltrarTecla(ClaseCampo::Decimal, largo, 21, TECLA_RETROCESO), TECLA_RETROCESO);
  EXPECT_EQ(Teclear(ClaseCampo::Decimal, std::string(20, '1'), "23"), std::string(20, '1') + "2");
}

TEST(Numeros, Float32FueraDeRangoQuedaInfinito) {
  EXPECT_EQ(Float32(1e39), INFINITY);
  EXPECT_EQ(Float32(-1e300), -INFINITY);
  EXPECT_EQ(Float32(FLT_MAX), FLT_MAX);
  EXPECT_EQ(Float32(1.5), 1.5f);
  EXPECT_EQ(Float32(INFINITY), INFINITY);
  EXPECT_TRUE(std::isnan(Float32(NAN)));
}

TEST(FiltroTeclas, TextoPegado) {
  std::string t = "1,5";
  EXPECT_TRUE(TextoAdmisible(ClaseCampo::Decimal, t));
  EXPECT_EQ(t, "1.5");
  for (const char* malo : {"1e5", "abc", "1.2.3", "-3", " 4"}) {
    std::string m = malo;
    EXPECT_FALSE(TextoAdmisible(ClaseCampo::Decimal, m)) << malo;
  }
  std::string v = "-12";
  EXPECT_TRUE(TextoAdmisible(ClaseCampo::Velocidad, v));
  std::string v2 = "1-2";
  EXPECT_FALSE(TextoAdmisible(ClaseCampo::Velocidad, v2));
}

TEST(LeerCampo, VacioSinNumeroYEscritoSuNumeroInicial) {
  struct Caso {
    const char* texto;
    std::optional<double> numero;
  } casos[] = {{"", std::nullopt}, {"0", 0.0}, {"12abc", 12.0}, {".", 0.0}, {"1E+2", 100.0},
               {"-3.5", -3.5}, {" ", 0.0}};
  for (const Caso& c : casos) EXPECT_EQ(ejes::LeerCampo(c.texto), c.numero) << '"' << c.texto << '"';
}

TEST(Numeros, FormaMasCortaQueVuelveAlMismoFloat) {
  const struct {
    float valor;
    const char* texto;
  } casos[] = {
      {20.0f, "20"},           {0.1f, "0.1"},          {2.3809524f, "2.3809524"},
      {19.999998f, "19.999998"}, {-358.1f, "-358.1"}, {1e7f, "1E+07"},
      {1.5e-5f, "1.5E-05"},    {0.0f, "0"},            {123456.79f, "123456.79"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FormatoCorto(c.valor), c.texto) << c.texto;
    EXPECT_EQ(static_cast<float>(LeerNumero(FormatoCorto(c.valor))), c.valor) << c.texto;
    EXPECT_EQ(static_cast<float>(ValorCorto(c.valor)), c.valor) << c.texto;
  }
  EXPECT_EQ(ValorCorto(3472.9525f), 3472.9524);
  EXPECT_EQ(ValorCorto(-0.0f), 0.0);
  // El double de esas cifras es el que da strtod, en todo el intervalo de los float.
  for (uint64_t bits = 1; bits < (1ull << 32); bits += 65521) {
    const auto u = static_cast<uint32_t>(bits);
    float f;
    std::memcpy(&f, &u, sizeof f);
    if (!std::isfinite(f)) continue;
    char cifras[64];
    *std::to_chars(cifras, cifras + sizeof cifras - 1, f).ptr = '\0';
    ASSERT_EQ(ValorCorto(f), f == 0 ? 0.0 : std::strtod(cifras, nullptr)) << cifras;
  }
  // La longitud más corta que, sumada a su inicio en float, da el fin guardado.
  const float inicio = 100.00001f, fin = 102.380959f;
  EXPECT_EQ(DecimalQueGuarda(fin, double{fin} - inicio,
                             [inicio](double l) { return static_cast<float>(inicio + l); }),
            2.38095);
}

TEST(FormatoResultado, CincoCifrasOElEntero) {
  struct {
    double v;
    const char* texto;
  } casos[] = {{2891.457, "2891.5"}, {0.2131659, "0.21317"}, {5.830028e-05, "5.83E-05"},
               {1050722.4, "1050722"}, {99999.4, "99999"}, {0, "0"}, {-12.345678, "-12.346"},
               {1, "1"}};
  for (const auto& c : casos) EXPECT_EQ(ejes::FormatoResultado(c.v), c.texto) << c.v;
}
