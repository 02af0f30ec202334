// Bloque "dimensionar" de la calculadora: la descripción propuesta, calculada otra vez, da
// todas las cifras del bloque "dimensionado" y cumple cada límite; rechazos de la entrada.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/Calculadora.h"
#include "soporte/EjecucionCalc.h"
#include "proyecto/Dimensionado.h"

using nlohmann::json;
using namespace ejes;

namespace {

json Ejemplo(const std::string& nombre) {
  json e = json::parse(prueba::Leer(std::string(EJES_EJEMPLOS) + "/" + nombre));
  e["fatiga"] = {{"distancia", 100}, {"material", "SAE 1045 (laminado en caliente y normalizado)"},
                 {"acabado", "Mecanizado o estirado en frío"}};
  e["dimensionar"] = {{"coefSeguridad", 1.5},     {"flechaElementos", 0.05},
                      {"giroApoyos", 0.001},      {"margenVelocidadCritica", 1.25},
                      {"serie", "R'20"}};
  return e;
}

json Calcular(const json& entrada, calc::ResultadoCalculadora* r = nullptr) {
  const calc::ResultadoCalculadora x = calc::CalcularTexto(entrada.dump());
  EXPECT_EQ(x.estado, 0) << (x.errores.empty() ? "" : x.errores[0]);
  if (r) *r = x;
  return x.estado == 0 ? json::parse(x.salida) : json::object();
}

TEST(CalcDimensionado, LaDescripcionDaLasCifrasDelDimensionadoYCumpleLosLimites) {
  for (const char* nombre : {"tres_apoyos.json", "dos_apoyos.json"}) {
    SCOPED_TRACE(nombre);
    const json entrada = Ejemplo(nombre);
    const json d = Calcular(entrada)["dimensionado"];
    ASSERT_TRUE(d.is_object());
    EXPECT_TRUE(d["cumple"].get<bool>());
    EXPECT_TRUE(d["exacto"].get<bool>());
    EXPECT_GT(d["evaluaciones"].get<long>(), 0);
    EXPECT_LT(d["masa"]["propuesta"].get<double>(), d["masa"]["inicial"].get<double>());

    calc::ResultadoCalculadora otra;
    const json s = Calcular(d["descripcion"], &otra);
    ASSERT_TRUE(s.contains("exacto"));
    EXPECT_FALSE(s.contains("dimensionado"));
    std::vector<double> diametros;
    for (const Seccion& x : otra.datos.seccionesExt) diametros.push_back(x.diametro);
    EXPECT_EQ(d["diametros"].get<std::vector<double>>(), diametros);
    // La salida lleva cada resultado con su valor en float.
    EXPECT_EQ(d["masa"]["propuesta"].get<float>(), static_cast<float>(MasaEje(otra.datos, 7850)));
    const json& ex = s["exacto"];
    EXPECT_EQ(d["giroApoyos"], ex["giroApoyos"]);
    EXPECT_EQ(d["velocidadCritica"], ex["velocidadCritica"]);
    std::vector<double> flechas(d["flechaElementos"].size(), -1);
    for (size_t q = 0; q < ex["XY"]["puntos"].size(); ++q) {
      const json& a = ex["XY"]["puntos"][q];
      if (a["tipo"] != "elemento") continue;
      flechas.at(a["indice"].get<size_t>()) =
          std::hypot(a["flecha"].get<double>(), ex["XZ"]["puntos"][q]["flecha"].get<double>());
    }
    ASSERT_EQ(d["flechaElementos"].size(), flechas.size());
    for (size_t i = 0; i < flechas.size(); ++i)
      EXPECT_NEAR(d["flechaElementos"][i].get<double>(), flechas[i], 1e-6 * flechas[i]) << i;
    const json& m = s["fatiga"]["recorrido"]["minimo"];
    EXPECT_EQ(d["coefSeguridadMinimo"]["valor"], m["coefSeguridad"]);
    EXPECT_EQ(d["coefSeguridadMinimo"]["x"], m["x"]);
    EXPECT_EQ(d["coefSeguridadMinimo"]["causa"], m["causa"]);
    std::vector<Chavetero> chaveteros;
    for (const Chavetero& k : otra.datos.chaveteros)
      if (k.l > 0) chaveteros.push_back(k);
    ASSERT_EQ(d["chaveteros"].size(), chaveteros.size());
    for (size_t k = 0; k < chaveteros.size(); ++k) {
      EXPECT_EQ(d["chaveteros"][k]["b"].get<float>(), chaveteros[k].b);
      EXPECT_EQ(d["chaveteros"][k]["t"].get<float>(), chaveteros[k].t);
      EXPECT_EQ(d["chaveteros"][k]["r1"].get<float>(), chaveteros[k].r1);
    }

    // Cada límite se cumple en el eje propuesto.
    EXPECT_GE(m["coefSeguridad"].get<double>(), 1.5);
    for (double f : flechas) EXPECT_LE(f, 0.05);
    for (double g : ex["giroApoyos"]) EXPECT_LE(g, 0.001);
    EXPECT_GE(ex["velocidadCritica"].get<double>(),
              1.25 * std::fabs(entrada["revoluciones"].get<double>()));
    // Cada sección libre dice qué le impide bajar un tamaño.
    for (const json& l : d["limitante"]) EXPECT_TRUE(l.is_string());
  }
}

// Sin distancia en la fatiga no hay sección suelta; la descripción lleva la del mínimo.
TEST(CalcDimensionado, LaFatigaNoNecesitaDistancia) {
  json e = Ejemplo("dos_apoyos.json");
  e["fatiga"].erase("distancia");
  const json s = Calcular(e);
  EXPECT_FALSE(s.contains("fatiga"));
  const json& d = s["dimensionado"];
  EXPECT_EQ(d["descripcion"]["fatiga"]["distancia"], d["coefSeguridadMinimo"]["x"]);
  const json otra = Calcular(d["descripcion"]);
  EXPECT_EQ(otra["fatiga"]["coefSeguridad"], d["coefSeguridadMinimo"]["valor"]);
}

TEST(CalcDimensionado, SeccionFijaYSerieDelUsuario) {
  json e = Ejemplo("tres_apoyos.json");
  e["dimensionar"] = {{"serie", {60, 20, 25, 30, 35, 40, 45, 50, 55, 30}}, {"fijas", {2}}};
  const json d = Calcular(e)["dimensionado"];
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(d["diametros"][2], 55);
  EXPECT_TRUE(d["limitante"][2].is_null());
  for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_EQ(std::fmod(d["diametros"][i].get<double>(), 5.0), 0);
}

TEST(CalcDimensionado, NadaCumpleYDiceCuantoFalta) {
  json e = Ejemplo("dos_apoyos.json");
  e["dimensionar"] = {{"flechaElementos", 1e-5}, {"serie", {30, 40}}};
  const json d = Calcular(e)["dimensionado"];
  ASSERT_TRUE(d.is_object());
  EXPECT_FALSE(d["cumple"].get<bool>());
  EXPECT_EQ(d["incumplidos"][0]["limite"], "flechaElementos");
  EXPECT_GT(d["incumplidos"][0]["diferencia"].get<double>(), 0);
  EXPECT_NE(d["mensaje"].get<std::string>().find("flecha"), std::string::npos);
}

TEST(CalcDimensionado, Rechazos) {
  const struct {
    std::function<void(json&)> cambio;
    std::string mensaje;
  } casos[] = {
      {[](json& e) { e.erase("fatiga"); },
       "El bloque \"dimensionar\" necesita el bloque \"fatiga\" (material y condiciones de la "
       "fatiga)"},
      {[](json& e) { e["dimensionar"]["serie"] = "R'10"; },
       "\"dimensionar.serie\" debe ser \"R'20\", \"R'40\", \"rodamientos\" o una lista de "
       "diámetros en mm mayores que 0"},
      {[](json& e) { e["dimensionar"]["serie"] = json::array({20, -5}); },
       "\"dimensionar.serie\" debe ser \"R'20\", \"R'40\", \"rodamientos\" o una lista de "
       "diámetros en mm mayores que 0"},
      {[](json& e) { e["dimensionar"]["fijas"] = {5}; },
       "\"dimensionar.fijas\" debe llevar índices de secciones exteriores, de 0 a 4"},
      {[](json& e) { e["dimensionar"]["coefSeguridad"] = 0; },
       "\"dimensionar.coefSeguridad\" debe ser un número mayor que 0"},
      {[](json& e) { e["dimensionar"]["giroApoyos"] = "mucho"; },
       "\"dimensionar.giroApoyos\" debe ser un número mayor que 0"},
      {[](json& e) { e["dimensionar"]["otra"] = 1; },
       "Clave desconocida \"otra\" en dimensionar (vea ejes-calc --help)"},
      {[](json& e) { e["dimensionar"] = 3; }, "\"dimensionar\" debe ser un objeto JSON ({...})"},
  };
  for (const auto& c : casos) {
    json e = Ejemplo("tres_apoyos.json");
    c.cambio(e);
    const calc::ResultadoCalculadora r = calc::CalcularTexto(e.dump());
    EXPECT_EQ(r.estado, 2);
    ASSERT_FALSE(r.errores.empty());
    EXPECT_EQ(r.errores[0], c.mensaje);
    EXPECT_TRUE(r.salida.empty());
  }
}

TEST(CalcDimensionado, LaAyudaExplicaElBloque) {
  const std::string ayuda = calc::TextoAyuda();
  for (const char* clave : {"dimensionar", "dimensionado", "margenVelocidadCritica", "fijas",
                            "diametroMaximo", "descripcion", "limitante", "evaluaciones"})
    EXPECT_NE(ayuda.find(clave), std::string::npos) << clave;
}

}  // namespace
