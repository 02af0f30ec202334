// Bloque "rodamientos" de la calculadora: el ejemplo de tres apoyos con un rodamiento en
// cada uno, los rechazos y la forma del bloque.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "analysis/ModeloExacto.h"
#include "cli/Calculadora.h"
#include "soporte/EjecucionCalc.h"
#include "soporte/RodamientosPrueba.h"

using nlohmann::json;

namespace ejes::calc {
namespace {

json Ejemplo() {
  return prueba::TresApoyosConRodamientos(prueba::Leer(EJES_EJEMPLOS "/tres_apoyos.json"));
}

TEST(CalculadoraRodamientos, TresApoyosConUnRodamientoEnCadaUno) {
  const ResultadoCalculadora r = CalcularTexto(Ejemplo().dump());
  ASSERT_EQ(r.estado, 0) << (r.errores.empty() ? "" : r.errores[0]);
  const json s = json::parse(r.salida);
  ASSERT_TRUE(s.contains("rodamientos"));
  const json& b = s["rodamientos"];
  ASSERT_EQ(b.size(), 3u);
  const json& x = s["exacto"];
  double axial = 0;
  for (const json& e : s["elementos"]) axial += e["fa"].get<double>();
  for (size_t j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(b[j]["apoyo"], j);
    // Fr: la resultante de las reacciones exactas, en N; Fa sólo en el fijo.
    const double fr = std::hypot(x["XY"]["reacciones"][j].get<double>(),
                                 x["XZ"]["reacciones"][j].get<double>()) * GRAVEDAD;
    EXPECT_NEAR(b[j]["Fr"].get<double>(), fr, 1e-6 * fr);  // sale guardado en float
    EXPECT_NEAR(b[j]["Fa"].get<double>(), j == 0 ? std::fabs(axial) * GRAVEDAD : 0, 1e-4);
    EXPECT_EQ(b[j]["giro"], x["giroApoyos"][j]);
    EXPECT_NEAR(b[j]["a1"].get<double>(), 0.64, 1e-7);
    // Lnm = a1 · 10⁶ (C/P)^p / (60 · 1450).
    const double p = j == 1 ? 10.0 / 3 : 3;
    const double C = j == 0 ? 30000 : (j == 1 ? 60000 : 20000);
    const double L10 = std::pow(C / b[j]["P"].get<double>(), p);
    EXPECT_NEAR(b[j]["L10"].get<double>(), L10, 1e-6 * L10);
    const double Lnm = 0.64 * 1e6 * L10 / (60 * 1450);
    EXPECT_NEAR(b[j]["Lnm"].get<double>(), Lnm, 1e-6 * Lnm);
    EXPECT_EQ(b[j]["cumpleVida"], b[j]["Lnm"].get<double>() >= 30000);
    EXPECT_EQ(b[j]["cumpleEstatica"], b[j]["s0"].get<double>() >= 1.5);
    EXPECT_EQ(b[j]["cumpleGiro"], b[j]["giro"].get<double>() <= b[j]["giroAdmisible"].get<double>());
  }
  // Fa = 417.89 N, Fr = 2891.0 N: Fa/C0 = 0.0232 da e = 0.2134; Fa/Fr = 0.1446 < e.
  EXPECT_NEAR(b[0]["e"].get<double>(), 0.21 + 0.01 * (0.023216 - 0.021) / 0.007, 1e-4);
  EXPECT_EQ(b[0]["X"], 1.0);
  EXPECT_EQ(b[0]["Y"], 0.0);
  EXPECT_TRUE(b[1]["e"].is_null());
  EXPECT_EQ(b[1]["giroAdmisible"], 0.0008);
  EXPECT_EQ(b[2]["cumpleGiro"], false);  // 6.75e-5 rad frente a 5e-5
  EXPECT_NEAR(b[2]["margenGiro"].get<double>(), 5e-5 / b[2]["giro"].get<double>(), 1e-6);
  // El diámetro interior del tercero (30) no es el del eje (35): aviso y nota.
  EXPECT_FALSE(b[0].contains("avisoDiametro"));
  EXPECT_EQ(b[2]["avisoDiametro"],
            "El diámetro interior del rodamiento del apoyo 3 (30 mm) no es el del eje en ese "
            "apoyo (35 mm)");
  ASSERT_FALSE(r.notas.empty());
  EXPECT_EQ(r.notas.back(), "Aviso: " + b[2]["avisoDiametro"].get<std::string>());
  EXPECT_EQ(r.rodamientos.rodamientos.size(), 3u);
}

TEST(CalculadoraRodamientos, Rechazos) {
  struct Caso {
    const char* nombre;
    const char* bloque;
    const char* mensaje;
  } casos[] = {
      {"rodillos en el fijo", R"({"apoyos": [{"apoyo": 0, "tipo": "rodillos", "C": 60, "C0": 55}]})",
       "Un rodamiento de rodillos cilíndricos no admite carga axial: póngalo en un apoyo móvil o "
       "elija otro tipo"},
      {"sin C", R"({"apoyos": [{"apoyo": 1, "tipo": "bolas", "C0": 55}]})",
       "La capacidad de carga dinámica C del rodamiento del apoyo 2 debe ser mayor que 0"},
      {"apoyo que no hay", R"({"apoyos": [{"apoyo": 3, "tipo": "bolas", "C": 1, "C0": 1}]})",
       "El rodamiento del apoyo 4 no tiene apoyo: el eje tiene 3 apoyos"},
      {"confiabilidad", R"({"confiabilidad": 99.9, "apoyos": []})",
       "La confiabilidad de los rodamientos debe estar entre 90 y 99 %"},
      {"tipo", R"({"apoyos": [{"apoyo": 0, "tipo": "conico", "C": 1, "C0": 1}]})",
       "\"rodamientos.apoyos[0].tipo\" debe ser \"bolas\", \"rodillos\" u \"otro\""},
      {"X con bolas", R"({"apoyos": [{"apoyo": 0, "tipo": "bolas", "C": 1, "C0": 1, "X": 1}]})",
       "\"rodamientos.apoyos[0].X\" sólo se da con el tipo \"otro\""},
      {"otro sin p", R"({"apoyos": [{"apoyo": 0, "tipo": "otro", "C": 1, "C0": 1, "X": 1, "Y": 0}]})",
       "Falta la clave \"p\" en rodamientos.apoyos[0] (el tipo \"otro\" lleva X, Y y p)"},
      {"clave", R"({"vida": 1})",
       "Clave desconocida \"vida\" en rodamientos (vidaRequerida, confiabilidad, "
       "seguridadEstatica, apoyos)"},
      {"texto", R"({"apoyos": [{"apoyo": 0, "tipo": "bolas", "C": "30", "C0": 1}]})",
       "\"rodamientos.apoyos[0].C\" debe ser un número"},
      {"índice", R"({"apoyos": [{"apoyo": 1.5, "tipo": "bolas", "C": 30, "C0": 1}]})",
       "\"rodamientos.apoyos[0].apoyo\" debe ser el índice de un apoyo (un entero desde 0)"},
  };
  for (const Caso& c : casos) {
    json e = Ejemplo();
    e["rodamientos"] = json::parse(c.bloque);
    const ResultadoCalculadora r = CalcularTexto(e.dump());
    EXPECT_EQ(r.estado, 2) << c.nombre;
    EXPECT_TRUE(r.salida.empty()) << c.nombre;
    ASSERT_EQ(r.errores.size(), 1u) << c.nombre;
    EXPECT_EQ(r.errores[0], c.mensaje) << c.nombre;
  }
}

TEST(CalculadoraRodamientos, SinCargaVidaInfinitaYSinBloqueNoHaySalida) {
  // Eje sin elementos con fuerza en el apoyo 2: un eje de dos apoyos con la polea encima de
  // uno de ellos deja al otro sin carga.
  json e = json::parse(R"({
    "seccionesExt": [{"diametro": 40, "longitud": 400}],
    "apoyos": [{"distancia": 0, "tipo": "fijo"}, {"distancia": 400, "tipo": "movil"}],
    "potencia": 10, "revoluciones": 1000,
    "elementos": [{"tipo": "polea", "distancia": 0, "radio": 100, "theta": 0, "coeficiente": 1}]
  })");
  EXPECT_FALSE(json::parse(CalcularTexto(e.dump()).salida).contains("rodamientos"));
  e["rodamientos"] = json::parse(R"({"apoyos": [{"apoyo": 1, "tipo": "bolas", "C": 30, "C0": 20}]})");
  const ResultadoCalculadora r = CalcularTexto(e.dump());
  ASSERT_EQ(r.estado, 0) << (r.errores.empty() ? "" : r.errores[0]);
  const json b = json::parse(r.salida)["rodamientos"][0];
  EXPECT_NEAR(b["Fr"].get<double>(), 0, 1e-9);
  EXPECT_EQ(b["Lnm"], "infinita");
  EXPECT_EQ(b["L10h"], "infinita");
  EXPECT_EQ(b["s0"], "infinita");
  EXPECT_TRUE(b["margenVida"].is_null());
  EXPECT_EQ(b["cumpleVida"], true);
}

TEST(CalculadoraRodamientos, LaAyudaExplicaElBloque) {
  const std::string ayuda = TextoAyuda();
  for (const char* t : {"rodamientos    (opcional", "\"vidaRequerida\"", "\"giroAdmisible\"",
                        "cumpleEstatica", "\"infinita\""})
    EXPECT_NE(ayuda.find(t), std::string::npos) << t;
}

}  // namespace
}  // namespace ejes::calc
