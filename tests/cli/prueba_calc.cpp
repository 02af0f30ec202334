// La calculadora de línea de órdenes: ejemplos, entradas rechazadas y entradas mal formadas.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "soporte/EjecucionCalc.h"

using nlohmann::json;

namespace {

using namespace ejes::prueba;

Ejecucion Ejecutar(const std::string& entrada) {
  const std::string ruta = Temporal("entrada.json");
  std::ofstream(ruta, std::ios::binary) << entrada;
  return EjecutarCalc("'" + ruta + "'");
}

std::string Ejemplo(const char* nombre) { return std::string(EJES_EJEMPLOS) + "/" + nombre; }

// Eje sencillo y válido que cada caso modifica.
json Base() {
  return json::parse(R"({
    "seccionesExt": [{"diametro": 40, "longitud": 300}],
    "apoyos": [{"distancia": 0, "tipo": "fijo"}, {"distancia": 200, "tipo": "movil"}],
    "potencia": 10, "revoluciones": 1000,
    "elementos": [{"tipo": "polea", "distancia": 100, "radio": 100, "theta": 0, "coeficiente": 1}]
  })");
}

}  // namespace

TEST(Calculadora, EjemploDeDosApoyos) {
  const Ejecucion e = EjecutarCalc("'" + Ejemplo("dos_apoyos.json") + "'");
  ASSERT_EQ(e.estado, 0) << e.errores;
  const json r = json::parse(e.salida);
  EXPECT_DOUBLE_EQ(r["momentoTorsor"], 7162);
  const json& engranaje = r["elementos"][0];
  EXPECT_DOUBLE_EQ(engranaje["radio"], 20);
  EXPECT_DOUBLE_EQ(engranaje["ft"], 358.1);
  EXPECT_NEAR(engranaje["fr"].get<double>(), 130.34, 0.005);
  EXPECT_DOUBLE_EQ(engranaje["fa"], 0);
  EXPECT_DOUBLE_EQ(r["elementos"][1]["fp"], 71.62);
  EXPECT_DOUBLE_EQ(r["elementos"][1]["coefPolea"], 3);
  ASSERT_EQ(r["inerciaTramo"].size(), 1u);
  EXPECT_FALSE(r["XY"].contains("momentosApoyo"));
  // Plano XZ: 358.1 en 100 y 214.86 en 200, apoyos en 30 y 270.
  const double r1 = (358.1 * (30 - 100) + 214.86 * (30 - 200)) / 240;
  EXPECT_NEAR(r["XZ"]["reacciones"][1].get<double>(), r1, 1e-3);
  EXPECT_NEAR(r["XZ"]["reacciones"][0].get<double>(), -358.1 - 214.86 - r1, 1e-3);
  const json& puntos = r["XZ"]["puntos"];
  ASSERT_EQ(puntos.size(), 4u);
  const char* tipos[] = {"apoyo", "elemento", "elemento", "apoyo"};
  const double xs[] = {30, 100, 200, 270};
  for (size_t p = 0; p < 4; ++p) {
    EXPECT_EQ(puntos[p]["tipo"], tipos[p]);
    EXPECT_DOUBLE_EQ(puntos[p]["x"], xs[p]);
  }
  EXPECT_NEAR(puntos[1]["mfIzq"].get<double>(), -(358.1 + 214.86 + r1) * 70, 0.05);
  EXPECT_DOUBLE_EQ(puntos[3]["cortante"], 0);
  EXPECT_DOUBLE_EQ(puntos[3]["mfDer"], 0);
}

TEST(Calculadora, EjemploDeTresApoyosConChaveteroYHelicoidal) {
  const Ejecucion e = EjecutarCalc("'" + Ejemplo("tres_apoyos.json") + "'");
  ASSERT_EQ(e.estado, 0) << e.errores;
  const json r = json::parse(e.salida);
  EXPECT_LT(r["momentoTorsor"].get<double>(), 0);
  // Conducido, hélice izquierda y giro negativo: fa negativa.
  EXPECT_LT(r["elementos"][1]["fa"].get<double>(), 0);
  EXPECT_EQ(r["inerciaTramo"].size(), 2u);
  for (const char* plano : {"XY", "XZ"}) {
    SCOPED_TRACE(plano);
    const json& p = r[plano];
    ASSERT_EQ(p["momentosApoyo"].size(), 3u);
    ASSERT_EQ(p["puntos"].size(), 6u);
    EXPECT_EQ(p["puntos"][0]["tipo"], "elemento");  // la polea en voladizo
    double suma = 0;
    for (const json& reac : p["reacciones"]) suma += reac.get<double>();
    for (const json& c : p["componentes"])
      suma += c["ft"].get<double>() + c["fr"].get<double>() + c["fp"].get<double>();
    EXPECT_NEAR(suma, 0, 1e-3);
    // El flector en cada apoyo es el de la ecuación de los tres momentos.
    for (const json& q : p["puntos"]) {
      if (q["tipo"] == "apoyo") {
        EXPECT_NEAR(q["mfIzq"].get<double>(),
                    p["momentosApoyo"][q["indice"].get<size_t>()].get<double>(), 0.01);
      }
    }
  }
}

TEST(Calculadora, RechazaLoQueRechazaLaPantalla) {
  struct Caso {
    const char* nombre;
    json entrada;
    const char* mensaje;
  };
  std::vector<Caso> casos;
  auto con = [](auto cambio) {
    json j = Base();
    cambio(j);
    return j;
  };
  casos.push_back({"diámetro cero", con([](json& j) { j["seccionesExt"][0]["diametro"] = 0; }),
                   "El diámetro exterior de una sección no puede ser cero"});
  casos.push_back({"longitud vacía", con([](json& j) { j["seccionesExt"][0].erase("longitud"); }),
                   "Indique la longitud exterior de la sección"});
  casos.push_back({"hueco tan ancho como la sección",
                   con([](json& j) { j["seccionesInt"] = {{{"diametro", 40}, {"longitud", 100}}}; }),
                   "1El diámetro interior debe ser menor que el exterior"});
  casos.push_back({"falta un radio",
                   con([](json& j) { j["seccionesExt"].push_back({{"diametro", 30}, {"longitud", 50}}); }),
                   "Debe indicar los radios de redondeo de todas las secciones"});
  casos.push_back({"radio cero", con([](json& j) {
                     j["seccionesExt"].push_back({{"diametro", 30}, {"longitud", 50}});
                     j["radiosExt"] = {0};
                   }),
                   "El radio de redondeo debe ser mayor que cero"});
  casos.push_back({"chavetero más ancho que largo", con([](json& j) {
                     j["chaveteros"] = {{{"x", 20}, {"l", 10}, {"b", 12}, {"t", 5}, {"r1", 0.3}}};
                   }),
                   "La anchura del chavetero no puede ser mayor que su longitud"});
  casos.push_back({"sin apoyos", con([](json& j) { j["apoyos"] = json::array(); }),
                   "El eje debe tener algún apoyo. Confirme la distancia correcta así como el "
                   "tipo para colocar un apoyo"});
  casos.push_back({"apoyo fuera del eje", con([](json& j) { j["apoyos"][1]["distancia"] = 400; }),
                   "El apoyo quedaría fuera del eje; por favor, indique una distancia inferior"});
  casos.push_back({"apoyo sin tipo", con([](json& j) { j["apoyos"][1].erase("tipo"); }),
                   "Debe indicar si el apoyo es móvil o fijo"});
  casos.push_back({"apoyo repetido", con([](json& j) { j["apoyos"][1]["distancia"] = 0; }),
                   "En esa posición ya ha colocado un apoyo. Si desea cambiarlo, elimínelo primero"});
  casos.push_back({"sin elementos", con([](json& j) { j["elementos"] = json::array(); }),
                   "El eje debe tener al menos un elemento de transmisión"});
  casos.push_back({"rigidez diminuta con tres apoyos", con([](json& j) {
                     j["seccionesExt"][0]["diametro"] = 1e-12;
                     j["apoyos"].push_back({{"distancia", 300}, {"tipo", "movil"}});
                   }),
                   "Con estas medidas no se puede calcular la rigidez del eje entre sus apoyos; "
                   "revise los diámetros de las secciones y las posiciones de los apoyos"});
  casos.push_back({"potencia cero", con([](json& j) { j["potencia"] = 0; }),
                   "La potencia transmitida no puede ser cero"});
  casos.push_back({"sin revoluciones", con([](json& j) { j.erase("revoluciones"); }),
                   "Debe indicar las revoluciones de giro. Recuerde que éstas pueden ser "
                   "positivas o negativas en función del sentido de giro"});
  casos.push_back({"catorce dientes", con([](json& j) {
                     j["elementos"][0] = {{"tipo", "engranaje"}, {"distancia", 100}, {"modulo", 2},
                                          {"dientes", 14}, {"alfa", 20}, {"theta", 0}, {"beta", 0}};
                   }),
                   "El número de dientes del engranaje debe ser mayor de 14"});
  casos.push_back({"dos elementos en voladizo", con([](json& j) {
                     j["apoyos"][0]["distancia"] = 50;
                     j["elementos"][0]["distancia"] = 10;
                     j["elementos"].push_back(j["elementos"][0]);
                     j["elementos"][1]["distancia"] = 20;
                   }),
                   "Sólo puede haber un elemento en voladizo; por favor, aumente la distancia"});
  casos.push_back({"elemento fuera del eje", con([](json& j) {
                     j["apoyos"][1]["distancia"] = 300;
                     j["elementos"][0]["distancia"] = 350;
                   }),
                   "Este elemento quedaría fuera del eje; por favor, introduzca una distancia menor"});
  casos.push_back({"hueco que sobra", con([](json& j) {
                     j["seccionesInt"] = {{{"diametro", 10}, {"longitud", 300}},
                                          {{"diametro", 5}, {"longitud", 10}}};
                   }),
                   "Los huecos interiores ya llegan al final del eje: no se puede añadir el "
                   "hueco 2"});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Ejecucion e = Ejecutar(c.entrada.dump());
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.salida, "");
    EXPECT_NE(e.errores.find(std::string(c.mensaje) + "\n"), std::string::npos) << e.errores;
  }
}

TEST(Calculadora, HuecosYRadiosInteriores) {
  json j = Base();
  j["seccionesExt"] = {{{"diametro", 40}, {"longitud", 150}}, {{"diametro", 50}, {"longitud", 150}}};
  j["seccionesInt"] = {{{"diametro", 10}, {"longitud", 100}}, {{"diametro", 20}, {"longitud", 200}}};
  j["radiosExt"] = {2};
  j["radiosInt"] = {8};  // más que el escalón de 5: se rebaja sin rechazo
  const Ejecucion e = Ejecutar(j.dump());
  ASSERT_EQ(e.estado, 0) << e.errores;
  EXPECT_NE(e.errores.find("se ha reducido a 5 mm"), std::string::npos) << e.errores;
  const json r = json::parse(e.salida);
  // Tramo de 0 a 200: diámetros equivalentes por volumen.
  const double de2 = (1600.0 * 150 + 2500.0 * 50) / 200, di2 = (100.0 * 100 + 400.0 * 100) / 200;
  const double pi = 3.141592654;
  EXPECT_NEAR(r["inerciaTramo"][0].get<double>(), pi / 64 * (de2 * de2 - di2 * di2), 0.05);
}

TEST(Calculadora, AvisosDeRadioQueLaPantallaDejaPasarSonNotas) {
  const std::string escalon =
      "Aviso: El radio de rendondeo no puede ser mayor que la diferencia de los radios de ambas "
      "secciones\n";
  const std::string longitud =
      "Aviso: El radio de rendondeo no puede ser mayor que la longitud de la sección\n";
  struct Caso {
    const char* nombre;
    double primeraLongitud, segundoDiametro, segundaLongitud, radio;
    std::string notas;
  } casos[] = {
      {"dos secciones del mismo diámetro", 150, 40, 150, 1, escalon},
      {"radio mayor que el escalón", 150, 30, 150, 6, escalon},
      {"radio mayor que la sección siguiente", 296, 60, 4, 5, longitud},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    json j = Base();
    j["seccionesExt"] = {{{"diametro", 40}, {"longitud", c.primeraLongitud}},
                         {{"diametro", c.segundoDiametro}, {"longitud", c.segundaLongitud}}};
    j["radiosExt"] = {c.radio};
    const Ejecucion e = Ejecutar(j.dump());
    EXPECT_EQ(e.estado, 0);
    EXPECT_EQ(e.errores, c.notas);  // cada aviso, una vez
    ASSERT_FALSE(e.salida.empty());
    EXPECT_EQ(json::parse(e.salida)["XY"]["reacciones"].size(), 2u);
  }
}

TEST(Calculadora, ElementoSobreElUltimoApoyo) {
  // La fuerza y la reacción cuentan las dos: el cortante se cierra a cero.
  json j = Base();
  j["elementos"][0]["distancia"] = 200;
  const Ejecucion e = Ejecutar(j.dump());
  ASSERT_EQ(e.estado, 0) << e.errores;
  const json r = json::parse(e.salida);
  const json& puntos = r["XY"]["puntos"];
  ASSERT_EQ(puntos.size(), 3u);
  EXPECT_EQ(puntos[1]["tipo"], "apoyo");
  EXPECT_EQ(puntos[2]["tipo"], "elemento");
  const double f = r["XY"]["componentes"][0]["fp"].get<double>();  // -71.62
  EXPECT_NEAR(puntos[1]["cortante"].get<double>(), -f, 1e-3);
  EXPECT_DOUBLE_EQ(puntos[2]["cortante"], 0);
  // Otro elemento detrás ya no se puede colocar.
  j["elementos"].push_back(j["elementos"][0]);
  j["elementos"][1]["distancia"] = 250;
  const Ejecucion otro = Ejecutar(j.dump());
  EXPECT_EQ(otro.estado, 2);
  EXPECT_EQ(otro.salida, "");
  EXPECT_NE(otro.errores.find("no se pueden colocar más elementos"), std::string::npos);
}

TEST(Calculadora, SalidaQueNoSePuedeEscribirSeDice) {
  const std::string ejemplo = "'" + Ejemplo("dos_apoyos.json") + "'";
  for (const char* redireccion : {" >/dev/full", " >&-"}) {
    SCOPED_TRACE(redireccion);
    const std::string err = Temporal("errores_salida");
    const std::string orden =
        std::string("'") + EJES_CALC + "' " + ejemplo + redireccion + " 2>'" + err + "'";
    const int s = std::system(orden.c_str());
    ASSERT_TRUE(s != -1 && WIFEXITED(s));
    EXPECT_EQ(WEXITSTATUS(s), 2);
    EXPECT_EQ(Leer(err), "No se han podido escribir los resultados en la salida estándar\n");
  }
}

TEST(Calculadora, EntradaMalFormada) {
  const std::string honda = std::string(1000000, '[') + std::string(1000000, ']');
  std::string muchas = R"({"seccionesExt": [)";
  for (int i = 0; i < 1001; ++i) muchas += std::string(i ? "," : "") + R"({"diametro":1,"longitud":1})";
  muchas += R"(], "apoyos": [], "elementos": []})";
  const struct {
    const char* nombre;
    std::string texto;
    const char* mensaje;
  } casos[] = {
      {"vacío", "", "no es JSON válido"},
      {"no es JSON", "esto no es json", "no es JSON válido"},
      {"cortado", R"({"seccionesExt": [{"diametro": 40)", "no es JSON válido"},
      {"binario", std::string("\x00\xff\xfe{", 4), "no es JSON válido"},
      {"lista en la raíz", "[1, 2]", "objeto JSON"},
      {"texto por número", R"({"seccionesExt": [{"diametro": "40", "longitud": 10}], "apoyos": [], "elementos": []})",
       "\"seccionesExt[0].diametro\" debe ser un número"},
      {"clave desconocida", R"({"secciones": []})", "Clave desconocida \"secciones\""},
      {"falta apoyos", R"({"seccionesExt": [], "elementos": []})", "Falta la clave \"apoyos\""},
      {"negativo", R"({"seccionesExt": [{"diametro": -40, "longitud": 10}], "apoyos": [], "elementos": []})",
       "no puede ser negativo"},
      {"enorme", R"({"seccionesExt": [{"diametro": 1e300, "longitud": 10}], "apoyos": [], "elementos": []})",
       "demasiado grande"},
      {"más allá de un double", R"({"seccionesExt": [{"diametro": 1e400, "longitud": 10}], "apoyos": [], "elementos": []})",
       "tiene un número demasiado grande hacia el carácter"},
      {"exacto más allá de un double",
       R"({"seccionesExt": [], "apoyos": [], "elementos": [], "exacto": {"E": -1e999}})",
       "tiene un número demasiado grande"},
      {"demasiadas secciones", muchas, "demasiadas entradas"},
      {"tipo de elemento", R"({"seccionesExt": [], "apoyos": [], "elementos": [{"tipo": "rueda"}]})",
       "\"elementos[0].tipo\" debe ser \"engranaje\" o \"polea\""},
      {"clave de engranaje en polea",
       R"({"seccionesExt": [], "apoyos": [], "elementos": [{"tipo": "polea", "dientes": 20}]})",
       "Clave desconocida \"dientes\""},
      {"lista por objeto", R"({"seccionesExt": {"diametro": 40}, "apoyos": [], "elementos": []})",
       "debe ser una lista"},
      {"anidamiento excesivo", honda, "anida listas u objetos a más de 32 niveles"},
      {"anidamiento excesivo sin cerrar", "{\"a\": " + std::string(40, '['),
       "anida listas u objetos a más de 32 niveles"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Ejecucion e = Ejecutar(c.texto);
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.salida, "");
    EXPECT_NE(e.errores.find(c.mensaje), std::string::npos) << e.errores;
  }
  const Ejecucion sinFichero = EjecutarCalc("'/no/existe/eje.json'");
  EXPECT_EQ(sinFichero.estado, 2);
  EXPECT_NE(sinFichero.errores.find("No se puede abrir"), std::string::npos);
  const Ejecucion sinArgumentos = EjecutarCalc("");
  EXPECT_EQ(sinArgumentos.estado, 2);
  EXPECT_NE(sinArgumentos.errores.find("Uso: ejes-calc"), std::string::npos);
}

TEST(Calculadora, AyudaConUnEjemploQueFunciona) {
  const Ejecucion e = EjecutarCalc("--help");
  ASSERT_EQ(e.estado, 0);
  for (const char* clave : {"seccionesExt", "radiosExt", "chaveteros", "apoyos", "elementos",
                            "momentosApoyo", "cortante", "estado 2"})
    EXPECT_NE(e.salida.find(clave), std::string::npos) << clave;
  const size_t inicio = e.salida.find("  {\n");
  const size_t fin = e.salida.rfind('}');
  ASSERT_NE(inicio, std::string::npos);
  const Ejecucion ejemplo = Ejecutar(e.salida.substr(inicio, fin - inicio + 1));
  EXPECT_EQ(ejemplo.estado, 0) << ejemplo.errores;
  // Es el mismo eje que el del fichero de ejemplo de dos apoyos.
  const Ejecucion fichero = EjecutarCalc("'" + Ejemplo("dos_apoyos.json") + "'");
  EXPECT_EQ(ejemplo.salida, fichero.salida);
}
