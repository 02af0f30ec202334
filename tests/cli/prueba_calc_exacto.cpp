// Bloque "exacto" de la calculadora: entrada opcional, salida y rechazos.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/ModeloExacto.h"
#include "cli/Calculadora.h"
#include "numeros/Numeros.h"

using nlohmann::json;

namespace ejes::calc {
namespace {

// Eje de Ø40 y 400 mm sobre sus extremos con una polea en el centro: 71.62 Kg × 1 hacia
// abajo en el plano XY.
json Base() {
  return json::parse(R"({
    "seccionesExt": [{"diametro": 40, "longitud": 400}],
    "apoyos": [{"distancia": 0, "tipo": "fijo"}, {"distancia": 400, "tipo": "movil"}],
    "potencia": 10, "revoluciones": 1000,
    "elementos": [{"tipo": "polea", "distancia": 200, "radio": 100, "theta": 0, "coeficiente": 1}]
  })");
}

// Los resultados salen guardados en float: iguales con la precisión de un float.
void Cerca(double v, double esperado) {
  EXPECT_NEAR(v, esperado, 1e-6 * std::fabs(esperado) + 1e-12);
}

json Calcular(const json& entrada) {
  const ResultadoCalculadora r = CalcularTexto(entrada.dump());
  EXPECT_EQ(r.estado, 0) << (r.errores.empty() ? "" : r.errores[0]);
  return r.estado == 0 ? json::parse(r.salida) : json();
}

TEST(CalculadoraExacto, SalidaDeUnEjeSobreSusExtremos) {
  const json s = Calcular(Base());
  ASSERT_TRUE(s.contains("exacto"));
  const json& x = s["exacto"];
  EXPECT_EQ(x["E"], 210.0);
  EXPECT_EQ(x["densidad"], 7850.0);
  // Los puntos, en el orden de los del plano.
  for (const char* plano : {"XY", "XZ"}) {
    ASSERT_EQ(x[plano]["puntos"].size(), s[plano]["puntos"].size());
    for (size_t p = 0; p < s[plano]["puntos"].size(); ++p)
      for (const char* clave : {"tipo", "indice", "x"})
        EXPECT_EQ(x[plano]["puntos"][p][clave], s[plano]["puntos"][p][clave]);
    EXPECT_EQ(x[plano]["puntos"][0].size(), 8u);
  }
  const double P = 71.62f;
  const double EI = ModuloKgMm2(210) * PI * std::pow(40.0, 4) / 64;
  // Timoshenko por defecto: κ = 6(1 + ν)/(7 + 6ν), G = E/(2(1 + ν)) con ν = 0.3.
  const double kGA = 7.8 / 8.8 * ModuloKgMm2(210) / 2.6 * PI * 40 * 40 / 4;
  const double euler = P * std::pow(400.0, 3) / (48 * EI), timoshenko = euler + P * 400 / (4 * kGA);
  EXPECT_EQ(x["modelo"], "Timoshenko");
  Cerca(x["poisson"].get<double>(), 0.3);
  Cerca(x["efectoCortante"].get<double>(), timoshenko / euler - 1);
  const json& centro = x["XY"]["puntos"][1];
  Cerca(centro["flecha"].get<double>(), -timoshenko);
  Cerca(centro["mfIzq"].get<double>(), P * 100);
  Cerca(x["XY"]["reacciones"][1].get<double>(), P / 2);
  Cerca(x["XY"]["puntos"][0]["giro"].get<double>(), -P * 400 * 400 / (16 * EI));
  Cerca(x["flechaMaxima"]["valor"].get<double>(), timoshenko);
  Cerca(x["flechaMaxima"]["x"].get<double>(), 200);
  Cerca(x["giroApoyos"][1].get<double>(), P * 400 * 400 / (16 * EI));
  // La crítica de la calculadora es la del núcleo con los mismos datos.
  DatosEje d;
  d.seccionesExt = {{40, 400}};
  d.apoyos = {{0, 1}, {400, 0}};
  d.elementos[0].distancia = 200;
  double rpm = 0;
  ASSERT_TRUE(VelocidadCritica(d, MaterialExacto{}, rpm));
  Cerca(x["velocidadCritica"].get<double>(), rpm);

  // Sin cortante: Euler–Bernoulli, sin las claves del cortante.
  json e = Base();
  e["exacto"] = {{"cortante", false}};
  const json sin = Calcular(e)["exacto"];
  for (const char* clave : {"modelo", "poisson", "efectoCortante"}) EXPECT_FALSE(sin.contains(clave));
  Cerca(sin["XY"]["puntos"][1]["flecha"].get<double>(), -euler);
  Cerca(sin["flechaMaxima"]["valor"].get<double>(), euler);
  EXPECT_GT(sin["velocidadCritica"].get<double>(), x["velocidadCritica"].get<double>());
  // Otro ν: G y κ cambian, la flecha de cortante con ellos.
  e["exacto"] = {{"poisson", 0.5}};
  const json otro = Calcular(e)["exacto"];
  Cerca(otro["poisson"].get<double>(), 0.5);
  const double kGA5 = 9.0 / 10.0 * ModuloKgMm2(210) / 3.0 * PI * 40 * 40 / 4;
  Cerca(otro["flechaMaxima"]["valor"].get<double>(), euler + P * 400 / (4 * kGA5));
}

TEST(CalculadoraExacto, DatosDeEntrada) {
  json e = Base();
  const json normal = Calcular(e)["exacto"];
  e["exacto"] = {{"E", 105}, {"densidad", 2700}, {"masas", {4}}};
  const json otro = Calcular(e)["exacto"];
  EXPECT_EQ(otro["E"], 105.0);
  EXPECT_EQ(otro["densidad"], 2700.0);
  // La mitad de rigidez, el doble de flecha; las reacciones no cambian con dos apoyos.
  Cerca(otro["XY"]["puntos"][1]["flecha"].get<double>(),
        2 * normal["XY"]["puntos"][1]["flecha"].get<double>());
  Cerca(otro["XY"]["reacciones"][0].get<double>(),
        normal["XY"]["reacciones"][0].get<double>());
  EXPECT_NE(otro["velocidadCritica"], normal["velocidadCritica"]);
  // Claves sueltas: lo demás, por defecto.
  e["exacto"] = {{"masas", json::array()}, {"E", nullptr}};
  EXPECT_EQ(Calcular(e)["exacto"]["velocidadCritica"], normal["velocidadCritica"]);
  // Sin densidad ni masas no hay crítica.
  e["exacto"] = {{"densidad", 0}};
  EXPECT_TRUE(Calcular(e)["exacto"]["velocidadCritica"].is_null());
}

TEST(CalculadoraExacto, Rechazos) {
  struct Caso {
    const char* exacto;
    const char* mensaje;
  };
  const Caso casos[] = {
      {R"(5)", "\"exacto\" debe ser un objeto JSON ({...})"},
      {R"({"e": 200})", "Clave desconocida \"e\" en exacto (E, densidad, masas, cortante, poisson)"},
      {R"({"cortante": "no"})", "\"exacto.cortante\" debe ser true o false"},
      {R"({"cortante": 0})", "\"exacto.cortante\" debe ser true o false"},
      {R"({"poisson": "acero"})", "\"exacto.poisson\" debe ser un número"},
      {R"({"poisson": 0.51})", "El coeficiente de Poisson debe estar entre 0 y 0.5"},
      {R"({"poisson": -0.1, "cortante": false})", "El coeficiente de Poisson debe estar entre 0 y 0.5"},
      {R"({"E": "acero"})", "\"exacto.E\" debe ser un número"},
      {R"({"E": 0})", "El módulo de elasticidad E debe ser mayor que 0"},
      {R"({"densidad": -1})", "La densidad no puede ser negativa"},
      {R"({"masas": 3})", "\"exacto.masas\" debe ser una lista JSON ([...])"},
      {R"({"masas": [1, 2]})", "\"exacto.masas\" tiene 2 entradas y sólo hay 1 elementos"},
      {R"({"masas": ["x"]})", "\"exacto.masas[0]\" debe ser un número"},
      {R"({"masas": [-2]})", "La masa del elemento 1 no puede ser negativa"},
      // Fuera de un intervalo físico: flechas de 1e301 mm o una crítica sin sentido.
      {R"({"E": 1e-300})", "El módulo de elasticidad E debe estar entre 1 y 1000 GPa"},
      {R"({"E": 5000})", "El módulo de elasticidad E debe estar entre 1 y 1000 GPa"},
      {R"({"densidad": 1e300})", "La densidad debe estar entre 0 y 25000 kg/m³"},
      {R"({"masas": [1e300]})", "La masa del elemento 1 debe estar entre 0 y 100000 kg"},
  };
  for (const Caso& c : casos) {
    json e = Base();
    e["exacto"] = json::parse(c.exacto);
    const ResultadoCalculadora r = CalcularTexto(e.dump());
    EXPECT_EQ(r.estado, 2) << c.exacto;
    EXPECT_TRUE(r.salida.empty());
    ASSERT_EQ(r.errores.size(), 1u) << c.exacto;
    EXPECT_EQ(r.errores[0], c.mensaje);
  }
}

TEST(CalculadoraExacto, UnApoyoSinBloqueYAyuda) {
  json e = Base();
  e["apoyos"] = json::parse(R"([{"distancia": 100, "tipo": "fijo"}])");
  e["elementos"][0]["distancia"] = 300;
  EXPECT_FALSE(Calcular(e).contains("exacto"));
  const std::string ayuda = TextoAyuda();
  for (const char* clave : {"exacto", "densidad", "masas", "flechaMaxima", "giroApoyos",
                            "velocidadCritica", "GPa", "kg/m³", "cortante", "poisson",
                            "Timoshenko", "Euler-Bernoulli", "efectoCortante", "modelo"})
    EXPECT_NE(ayuda.find(clave), std::string::npos) << clave;
}

}  // namespace
}  // namespace ejes::calc
