// Bloque "fatiga" de la calculadora: salida completa contrastada con los valores de la
// salida estática, material por nombre o por valores, biblioteca del usuario y rechazos.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "cli/Calculadora.h"
#include "data/BibliotecaMateriales.h"
#include "data/CarpetaTemporal.h"
#include "data/UbicacionBaseDatos.h"

using nlohmann::json;
using namespace ejes;

namespace {

// Eje Ø50 de 300 mm con apoyos en 0 y 300, un engranaje en 100 y una polea en 200.
json Eje() {
  return json::parse(R"({
    "seccionesExt": [{"diametro": 50, "longitud": 300}],
    "apoyos": [{"distancia": 0, "tipo": "fijo"}, {"distancia": 300, "tipo": "movil"}],
    "potencia": 10, "revoluciones": 1000,
    "elementos": [
      {"tipo": "engranaje", "distancia": 100, "modulo": 2, "dientes": 20, "alfa": 20,
       "theta": 0, "beta": 0},
      {"tipo": "polea", "distancia": 200, "radio": 100, "theta": 90, "coeficiente": 3}]})");
}

const char* const SAE1045 = "SAE 1045 (laminado en caliente y normalizado)";

json Material1045() {
  return {{"Tension de rotura", 621}, {"Limite elastico", 382}, {"Ratio de fatiga", 0.5},
          {"Log Ciclos", 6},          {"a", 0.2183},            {"sigma", 0.08},
          {"nprima", 0.208},          {"kprima", 1258},         {"b", -0.092},
          {"c", -0.445},              {"sigmaprimaf", 948},     {"epsilonprimaf", 0.26},
          {"E", 202}};
}

calc::ResultadoCalculadora Calcular(const json& fatiga) {
  json e = Eje();
  e["fatiga"] = fatiga;
  return calc::CalcularTexto(e.dump());
}

class CalcFatiga : public ::testing::Test {
 protected:
  prueba::CarpetaTemporal carpeta;  // sin base de datos del usuario: los datos del programa
};

}  // namespace

TEST_F(CalcFatiga, SalidaConLosFactoresYElFlectorDeLosDosPlanos) {
  const auto r = Calcular({{"distancia", 150}, {"material", SAE1045}});
  ASSERT_EQ(r.estado, 0) << (r.errores.empty() ? "" : r.errores[0]);
  const json s = json::parse(r.salida);
  const json& f = s["fatiga"];
  // Flector en 150: cada plano interpolado entre los puntos 100 y 200, luego la resultante.
  double m2 = 0;
  for (const char* plano : {"XY", "XZ"}) {
    const json& p = s[plano]["puntos"];
    ASSERT_EQ(p.size(), 4u);
    const double a = p[1]["mfDer"], b = p[2]["mfIzq"];
    m2 += std::pow((a + b) / 2, 2);
  }
  const double M = std::sqrt(m2);
  EXPECT_NEAR(f["momentoFlectorSeccion"].get<double>(), M, 1e-6 * M);
  EXPECT_NEAR(f["tensionFlexion"].get<double>(), 32 * M / (3.141592654 * 125000) * 9.8, 1e-5);
  EXPECT_NEAR(f["tensionTorsion"].get<double>(), 16 * 7162 / (3.141592654 * 125000) * 9.8, 1e-5);
  EXPECT_EQ(f["factorAcabado"], 1);  // "Pulido", la primera fila de la tabla
  EXPECT_NEAR(f["factorTamano"].get<double>(), 0.8080388, 1e-6);
  EXPECT_EQ(f["factorTemperatura"], 1);  // 20 ºC
  EXPECT_NEAR(f["factorConfiabilidad"].get<double>(), 1 - 0.08 * 1.282, 1e-6);  // 90 %
  EXPECT_EQ(f["factorKf"], 1);  // sin entalla en 150
  EXPECT_EQ(f["factorConcentracion"], 1);
  EXPECT_EQ(f["logCiclos"], 6);
  EXPECT_EQ(f["moduloYoung"], 202000);
  EXPECT_EQ(f["teoriaRecomendada"], "S-N");
  // Se = 310.5 × Ka Kb Kc Kd Ke Kg, con dos decimales; σ muy por debajo: vida infinita.
  EXPECT_NEAR(f["limiteFatiga"].get<double>(), 310.5 * 0.8080388 * (1 - 0.08 * 1.282), 0.006);
  EXPECT_EQ(f["ciclosSN"], "infinita");
  EXPECT_TRUE(f["coefSeguridad"].is_number());
  EXPECT_TRUE(f["ciclosEN"].is_number() || f["ciclosEN"] == "infinita");
  for (const char* clave : {"distanciaSeccion", "tensionRotura", "limiteElastico", "ratioFatiga",
                            "limiteFatigaProbeta", "factorEfectosDiversos", "factorKt",
                            "sensibilidadEntalla", "kfMilCiclos", "nPrima", "kPrima",
                            "sigmaPrimaF", "exponenteB", "epsilonPrimaF", "exponenteC",
                            "tensionMaxEntalla", "deformacionAmplitud"})
    EXPECT_TRUE(f.contains(clave)) << clave;

  // El mismo material por sus valores da lo mismo, también con su nombre, que sólo rotula
  // (aunque no esté en la biblioteca: los valores son los del objeto).
  for (const char* nombre : {"", SAE1045, "Acero que no está en la biblioteca"}) {
    json m = Material1045();
    if (*nombre) m["Nombre"] = nombre;
    const auto v = Calcular({{"distancia", 150}, {"material", m}});
    ASSERT_EQ(v.estado, 0) << nombre << (v.errores.empty() ? "" : v.errores[0]);
    EXPECT_EQ(json::parse(v.salida)["fatiga"], f) << nombre;
  }
}

TEST_F(CalcFatiga, MaterialDeLaBibliotecaDelUsuario) {
  std::string error;
  ASSERT_TRUE(CrearBaseDatos(RutaBaseDatos(), error)) << error;
  {
    BaseDatos bd;
    ASSERT_TRUE(bd.Abrir(RutaBaseDatos()));
    const TextosMaterial t = {"Acero d'ensayo", "500", "300", "0.3", "0.08", "0.5", "6",
                              "0.2", "1100", "-0.09", "900", "-0.5", "0.5", "205"};
    ASSERT_TRUE(AnadirMaterial(bd, MaterialDeTextos(t), error)) << error;
  }
  const auto r = Calcular({{"distancia", 150}, {"material", "Acero d'ensayo"}, {"acabado", "Rectificado"}});
  ASSERT_EQ(r.estado, 0) << (r.errores.empty() ? "" : r.errores[0]);
  const json s = json::parse(r.salida);
  const json& f = s["fatiga"];
  EXPECT_EQ(f["tensionRotura"], 500);
  EXPECT_NEAR(f["factorAcabado"].get<double>(), 1.58 * std::pow(500.0, -0.085), 1e-6);
}

TEST_F(CalcFatiga, RechazosConLosMensajesDeLaPantalla) {
  json sinE = Material1045();
  sinE.erase("E");
  auto Con = [](const char* columna, double valor) {
    json m = Material1045();
    m[columna] = valor;
    return m;
  };
  const struct {
    json bloque;
    const char* mensaje;
  } casos[] = {
      {{{"material", SAE1045}}, "No ha determinado ninguna sección para estudiar"},
      {{{"distancia", 150}}, "Debe indicar la tensión de rotura del material"},
      {{{"distancia", 150}, {"material", "(Material definido por el usuario)"}},
       "Debe indicar la tensión de rotura del material"},
      {{{"distancia", 150}, {"material", sinE}},
       "Debe indicar el módulo de Young o módulo de elasticidad de este material"},
      {{{"distancia", 150}, {"material", SAE1045}, {"temperatura", 700}},
       "La temperatura de trabajo está fuera de la tabla de temperaturas: debe estar entre 20 y 600 ºC"},
      {{{"distancia", 150}, {"material", SAE1045}, {"probabilidad", nullptr}},
       "Debe indicar la probabilidad de vida"},
      {{{"distancia", 400}, {"material", SAE1045}},
       "La sección a estudiar debe estar dentro del eje: la distancia ha de estar entre 0 y 300 mm"},
      {{{"distancia", 150}, {"material", "Acero inventado"}},
       "No hay ningún material «Acero inventado» en la biblioteca de materiales"},
      {{{"distancia", 150}, {"material", SAE1045}, {"color", 1}},
       "Clave desconocida \"color\" en fatiga (vea ejes-calc --help)"},
      {{{"distancia", "150"}, {"material", SAE1045}}, "\"fatiga.distancia\" debe ser un número"},
      {{{"distancia", 150}, {"material", Con("Nombre", 1045)}},
       "\"fatiga.material.Nombre\" debe ser un texto"},
      // Más allá de un float: demasiado grande, no "menor que cero".
      {{{"distancia", 150}, {"material", Con("Tension de rotura", 1e39)}},
       "El valor de «Tensión de Rotura» es demasiado grande"},
      {{{"distancia", 150}, {"material", SAE1045}, {"temperatura", 1e300}},
       "El valor de «Temperatura» es demasiado grande"},
      // Valores con los que la curva no tiene sentido.
      {{{"distancia", 150}, {"material", SAE1045}, {"efectosDiversos", 0}},
       "El factor de efectos diversos (Kg) debe ser mayor que cero: con 0 el límite de fatiga "
       "sería nulo"},
      {{{"distancia", 150}, {"material", Con("Ratio de fatiga", 1)}},
       "El Ratio de Fatiga del material debe ser menor que 1: el límite de fatiga de la probeta "
       "no puede alcanzar la tensión de rotura"},
      {{{"distancia", 150}, {"material", Con("Log Ciclos", 3)}},
       "«Log (ciclos)», el logaritmo de los ciclos del límite de fatiga, debe estar entre 4 y 8: "
       "con 3 o menos la curva S-N se doblaría hacia atrás y con más de 8 saldría del dibujo"},
      {{{"distancia", 150}, {"material", Con("Limite elastico", 0)}},
       "El límite elástico del material debe ser mayor que cero"},
      {{{"distancia", 150}, {"material", Con("Limite elastico", 700)}},
       "El límite elástico del material no puede ser mayor que su tensión de rotura"},
  };
  for (const auto& c : casos) {
    const auto r = Calcular(c.bloque);
    EXPECT_EQ(r.estado, 2) << c.mensaje;
    EXPECT_TRUE(r.salida.empty());
    ASSERT_EQ(r.errores.size(), 1u) << c.mensaje;
    EXPECT_EQ(r.errores[0], c.mensaje);
  }
}

TEST_F(CalcFatiga, RecorridoConSuMinimoYCadaPuntoComoUnaSeccion) {
  json e = Eje();
  e["seccionesExt"] = json::parse(R"([{"diametro": 50, "longitud": 150}, {"diametro": 40, "longitud": 150}])");
  e["radiosExt"] = {1};
  e["fatiga"] = {{"distancia", 150}, {"material", SAE1045}, {"recorrido", true}};
  const auto r = calc::CalcularTexto(e.dump());
  ASSERT_EQ(r.estado, 0) << (r.errores.empty() ? "" : r.errores[0]);
  const json s = json::parse(r.salida);
  const json& rec = s["fatiga"]["recorrido"];
  const json& p = rec["puntos"];
  ASSERT_GE(p.size(), 401u);
  double menor = 1e30, xMenor = -1;
  for (size_t i = 0; i < p.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(p[i - 1]["x"].get<double>(), p[i]["x"].get<double>());
    }
    if (p[i]["coefSeguridad"].is_number() && p[i]["coefSeguridad"].get<double>() < menor) {
      menor = p[i]["coefSeguridad"];
      xMenor = p[i]["x"];
    }
  }
  EXPECT_EQ(rec["minimo"]["coefSeguridad"].get<double>(), menor);
  // El hombro en 150 manda; el punto del recorrido es la sección calculada sola.
  EXPECT_EQ(rec["minimo"]["x"], 150);
  EXPECT_EQ(xMenor, 150);
  EXPECT_EQ(rec["minimo"]["causa"], "hombro");
  for (const json& q : p) {
    if (q["x"] != 150) continue;
    EXPECT_EQ(q["coefSeguridad"], s["fatiga"]["coefSeguridad"]);
    EXPECT_EQ(q["tensionFlexion"], s["fatiga"]["tensionFlexion"]);
    EXPECT_EQ(q["factorKf"], s["fatiga"]["factorKf"]);
    EXPECT_EQ(q["ciclosEN"], s["fatiga"]["ciclosEN"]);
  }
  EXPECT_FALSE(json::parse(Calcular({{"distancia", 150}, {"material", SAE1045}}).salida)["fatiga"].contains("recorrido"));
  EXPECT_EQ(Calcular({{"distancia", 150}, {"material", SAE1045}, {"recorrido", 1}}).errores.at(0),
            "\"fatiga.recorrido\" debe ser true o false");
}

// Tres secciones calculadas a mano, paso a paso y aparte del programa (sólo los flectores de
// los puntos se toman de la salida estática): un eje hueco con un cambio exterior e interior
// en el mismo x, sobre la polea (vale el flector justo a su derecha, el hueco mayor y el
// interior con sensibilidad completa); un eje hueco en un chavetero, con temperatura,
// probabilidad y Kg entre filas; y una sección con sólo torsión (antes del primer apoyo).
TEST_F(CalcFatiga, TresSeccionesCalculadasAMano) {
  const char* const hueco2030 = R"({
    "seccionesExt": [{"diametro": 30, "longitud": 100}, {"diametro": 20, "longitud": 100}],
    "seccionesInt": [{"diametro": 10, "longitud": 100}, {"diametro": 12, "longitud": 100}],
    "radiosExt": [1.5], "radiosInt": [0.5],
    "apoyos": [{"distancia": 10, "tipo": "fijo"}, {"distancia": 190, "tipo": "movil"}],
    "potencia": 20, "revoluciones": 400,
    "elementos": [{"tipo": "polea", "distancia": 100, "radio": 60, "theta": 45,
                   "coeficiente": 2}]})";
  const char* const hueco506050 = R"({
    "seccionesExt": [{"diametro": 50, "longitud": 100}, {"diametro": 60, "longitud": 200},
                     {"diametro": 50, "longitud": 100}],
    "seccionesInt": [{"diametro": 25, "longitud": 150}, {"diametro": 30, "longitud": 100}],
    "radiosExt": [2, 2.5], "radiosInt": [1],
    "chaveteros": [{"x": 170, "l": 60, "b": 18, "t": 7, "r1": 0.4}],
    "apoyos": [{"distancia": 50, "tipo": "fijo"}, {"distancia": 350, "tipo": "movil"}],
    "potencia": 25, "revoluciones": 600,
    "elementos": [
      {"tipo": "engranaje", "distancia": 120, "modulo": 3, "dientes": 30, "alfa": 20,
       "theta": 30, "beta": 15, "papel": "conductor", "helice": "derecha"},
      {"tipo": "polea", "distancia": 280, "radio": 120, "theta": 200, "coeficiente": 2.5}]})";
  const json rqc100 = {{"Tension de rotura", 758}, {"Limite elastico", 683},
                       {"Ratio de fatiga", 0.5},    {"Log Ciclos", 6},
                       {"a", 0.1525},               {"sigma", 0.08},
                       {"nprima", 0.0905},          {"kprima", 903},
                       {"b", -0.0648},              {"c", -0.704},
                       {"sigmaprimaf", 938},        {"epsilonprimaf", 1.38},
                       {"E", 200}};
  const struct {
    const char* caso;
    const char* eje;
    json fatiga;
    std::vector<std::pair<const char*, double>> valores;
    json ciclosSN, ciclosEN, coefSeguridad;
    const char* teoria;
  } casos[] = {
      {"cambio exterior e interior en la polea", hueco2030,
       {{"distancia", 100}, {"acabado", "Mecanizado o estirado en frío"},
        {"probabilidad", 99.9}, {"material", "SAE 1015 (normalizado)"}},
       {{"factorAcabado", 0.91283816}, {"factorTamano", 0.89643496},
        {"factorConfiabilidad", 0.7528}, {"factorTemperatura", 1},
        {"factorKt", 1.9586294}, {"sensibilidadEntalla", 0.52576238},
        {"factorKf", 1.9586294}, {"kfMilCiclos", 1.0746361},
        {"momentoFlectorSeccion", 53715}, {"tensionFlexion", 770.03931},
        {"tensionTorsion", 256.67978}, {"tensionMaxEntalla", 458.38153},
        {"deformacionAmplitud", 0.023973579}, {"limiteFatiga", 65.26}},
       "rotura en el primer ciclo", 174.49565, 0.08, "E-N"},  // σ = 770 MPa > Su = 415
      {"chavetero en un eje hueco", hueco506050,
       {{"distancia", 200}, {"acabado", "Rectificado"}, {"temperatura", 320},
        {"probabilidad", 99.95}, {"efectosDiversos", 0.9}, {"material", rqc100}},
       {{"factorAcabado", 0.89925987}, {"factorTamano", 0.7992841},
        {"factorConfiabilidad", 0.72484446}, {"factorTemperatura", 0.9622},
        {"factorKt", 3.463}, {"sensibilidadEntalla", 0.72398192},
        {"factorKf", 2.7831674}, {"kfMilCiclos", 1.4009579},
        {"momentoFlectorSeccion", 42823.227}, {"tensionFlexion", 21.109625},
        {"tensionTorsion", 7.3551955}, {"tensionMaxEntalla", 58.751617},
        {"deformacionAmplitud", 0.00029375809}, {"limiteFatiga", 61.44}},
       "infinita", 1.8476027e18, 2.91, "S-N"},
      {"sólo torsión", hueco506050,
       {{"distancia", 20}, {"material", "AISI 4340 (calidad aeronáutica)"}},
       {{"factorAcabado", 1}, {"factorTamano", 0.80803877},
        {"factorConfiabilidad", 0.89744}, {"factorKf", 1}, {"kfMilCiclos", 1},
        {"momentoFlectorSeccion", 0}, {"tensionFlexion", 0}, {"tensionTorsion", 12.709778},
        {"tensionMaxEntalla", 0}, {"deformacionAmplitud", 0}, {"limiteFatiga", 424.95}},
       "infinita", "infinita", 53.24, "S-N"},
  };
  for (const auto& c : casos) {
    json e = json::parse(c.eje);
    e["fatiga"] = c.fatiga;
    const auto r = calc::CalcularTexto(e.dump());
    ASSERT_EQ(r.estado, 0) << c.caso << ": " << (r.errores.empty() ? "" : r.errores[0]);
    const json f = json::parse(r.salida)["fatiga"];
    for (const auto& [clave, esperado] : c.valores)
      EXPECT_NEAR(f[clave].get<double>(), esperado, 3e-7 * std::fabs(esperado) + 1e-12)
          << c.caso << ": " << clave;
    EXPECT_EQ(f["ciclosSN"], c.ciclosSN) << c.caso;
    if (c.ciclosEN.is_number()) {
      EXPECT_NEAR(f["ciclosEN"].get<double>(), c.ciclosEN.get<double>(),
                  1e-6 * c.ciclosEN.get<double>()) << c.caso;
    } else {
      EXPECT_EQ(f["ciclosEN"], c.ciclosEN) << c.caso;
    }
    EXPECT_NEAR(f["coefSeguridad"].get<double>(), c.coefSeguridad.get<double>(), 1e-6) << c.caso;
    EXPECT_EQ(f["teoriaRecomendada"], c.teoria) << c.caso;
  }
}
