// El camino rápido de la lectura da la misma entrada que la lectura completa, y se rinde
// (la completa decide) ante todo lo que ésta rechaza o que él no sabe leer.
#include "proyecto/LecturaRapida.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ejes {
namespace {

std::string Fichero(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Eje corto con un engranaje y una polea; `resto` va dentro del objeto, al final.
std::string Eje(const std::string& resto = "", const std::string& apoyo = "\"movil\"",
                const std::string& diametro = "30") {
  return "{\"seccionesExt\":[{\"diametro\":" + diametro +
         ",\"longitud\":100},{\"diametro\":25,\"longitud\":50}],"
         "\"apoyos\":[{\"distancia\":10,\"tipo\":\"fijo\"},{\"distancia\":140,\"tipo\":" +
         apoyo +
         "}],\"potencia\":5,\"revoluciones\":-1000,\"elementos\":["
         "{\"tipo\":\"polea\",\"distancia\":50,\"radio\":40,\"theta\":0,\"coeficiente\":2},"
         "{\"tipo\":\"engranaje\",\"distancia\":120,\"modulo\":2,\"dientes\":20,\"alfa\":20,"
         "\"theta\":90,\"beta\":10,\"papel\":\"conducido\",\"helice\":\"izquierda\"}]" +
         resto + "}";
}

// Cada texto con lo que se espera del camino rápido: lo lee (true) o se rinde (false).
struct Caso {
  std::string texto;
  bool rapido;
};

std::vector<Caso> Casos() {
  return {
      {Eje(), true},
      {" \r\n\t" + Eje() + "\n ", true},
      {Eje(",\"seccionesInt\":[{\"diametro\":10,\"longitud\":150}],\"radiosExt\":[1.5,null],"
           "\"radiosInt\":[],\"chaveteros\":[{\"x\":60,\"l\":20,\"b\":6,\"t\":3.5,\"r1\":0.2}]"),
       true},
      // Números en cada forma; "-0" es el entero 0 y "-0.0" el cero negativo.
      {Eje(",\"radiosExt\":[-0, 2.5e-1, 1E2, 0.1, 1234567890123456789012]"), false},
      {Eje(",\"radiosExt\":[-0, 2.5e-1, 1E2, 0.1, 123456789012345678901]"), true},
      {Eje(",\"chaveteros\":[{\"x\":-0.0,\"l\":null}]"), true},
      {Eje(",\"radiosExt\":[18446744073709551615, 9007199254740993, -9223372036854775809]"), false},
      {Eje(",\"radiosInt\":[18446744073709551615, 9007199254740993, 18446744073709551617]"), true},
      {Eje("", "null"), true},
      {Eje("", "\"fijo\""), true},
      // Bloques: se leen con nlohmann, también con escapes y acentos.
      {Eje(",\"exacto\":{\"E\":200,\"densidad\":7800,\"masas\":[1.5,null],\"cortante\":false}"),
       true},
      {Eje(",\"exacto\":null,\"fatiga\":null,\"rodamientos\":null"), true},
      {Eje(",\"fatiga\":{\"material\":\"Fundici\\u00f3n \\\"gris\\\"\",\"x\":[1,{\"y\":\"]}\"}]}"),
       true},
      {Eje(",\"fatiga\":{\"material\":\"Fundición\"},\"dimensionar\":{\"a\":[1,2]}"), true},
      {Eje(",\"fatiga\":\"texto\""), true},
      {Eje(",\"fatiga\":12.5"), true},
      // Lo que la lectura completa rechaza.
      {Eje("", "\"otro\""), false},
      {Eje("", "3"), false},
      {Eje("", "\"movil\"", "-30"), false},
      {Eje("", "\"movil\"", "\"30\""), false},
      {Eje("", "\"movil\"", "true"), false},
      {Eje("", "\"movil\"", "1e21"), false},
      {Eje("", "\"movil\"", "1e400"), false},
      {Eje(",\"desconocida\":1"), false},
      {Eje(",\"formato\":\"ejes-proyecto\",\"version\":1"), false},
      {Eje(",\"exacto\":{\"E\":-5}"), false},
      {Eje(",\"exacto\":{\"otra\":1}"), false},
      {Eje(",\"exacto\":{\"masas\":[1,2,3]}"), false},
      {Eje(",\"rodamientos\":5"), false},
      {Eje(",\"fatiga\":{\"a\":1e400}"), false},
      {Eje(",\"fatiga\":{\"a\":}"), false},
      {Eje(",\"fatiga\":{\"a\":1}}"), false},
      {Eje(",\"fatiga\":{\"a\":[1}]"), false},
      {Eje(",\"fatiga\":[[[[[[[[[[1]]]]]]]]]]"), false},
      {Eje(",\"dimensionar\":{\"a\":[1,]}"), false},
      {Eje(",\"fatiga\":\"sin fin}"), false},
      {Eje(",\"seccionesInt\":5"), false},
      {Eje(",\"radiosExt\":[1,\"a\"]"), false},
      {Eje(",\"chaveteros\":[{\"x\":1,\"z\":2}]"), false},
      {Eje(",\"chaveteros\":[3]"), false},
      // Forma que no sabe leer aunque sea válida: a la lectura completa.
      {Eje("", "\"m\\u00f3vil\""), false},
      {Eje("", "\"móvil\""), false},
      {Eje(",\"potencia\":7"), false},  // clave repetida
      {"\xEF\xBB\xBF" + Eje(), false},
      // Sintaxis.
      {Eje() + "x", false},
      {Eje() + "{}", false},
      {Eje().substr(0, 40), false},
      {Eje("", "\"movil\"", "01"), false},
      {Eje("", "\"movil\"", "1."), false},
      {Eje("", "\"movil\"", "-"), false},
      {Eje("", "\"movil\"", ".5"), false},
      {Eje("", "\"movil\"", "+1"), false},
      {Eje("", "\"movil\"", "tru"), false},
      {Eje("", "\"movil\"", "nulll"), false},
      {Eje("", "\"mo\nvil\""), false},
      {"[" + Eje() + "]", false},
      {"", false},
      {"{}", false},
      {"{\"seccionesExt\":[],\"apoyos\":[],\"elementos\":[]}", true},
      {"{\"seccionesExt\":[],\"apoyos\":[]}", false},
  };
}

void Comparar(const std::string& texto, bool rapido, const std::string& nombre) {
  EntradaEje deprisa, completa;
  const bool leido = LeerProyectoRapido(texto, deprisa);
  const std::string error = LeerProyectoCompleto(texto, completa);
  EXPECT_EQ(leido, rapido) << nombre << "\n" << error;
  if (leido) {
    EXPECT_EQ(error, "") << nombre;
    EXPECT_TRUE(deprisa == completa) << nombre;
  }
  // Lo que da LeerProyecto es siempre lo de la lectura completa.
  EntradaEje publica;
  EXPECT_EQ(LeerProyecto(texto, publica), error) << nombre;
  EXPECT_TRUE(publica == completa) << nombre;
}

TEST(LecturaRapida, MismaEntradaOSeRinde) {
  for (const Caso& c : Casos()) Comparar(c.texto, c.rapido, c.texto);
}

TEST(LecturaRapida, LosEjemplosSeLeenDeprisa) {
  for (const char* n : {"tres_apoyos.json", "dos_apoyos.json"})
    Comparar(Fichero(std::filesystem::path(EJES_EJEMPLOS) / n), true, n);
}

TEST(LecturaRapida, CeroNegativoDeCadaForma) {
  EntradaEje e;
  ASSERT_TRUE(LeerProyectoRapido(Eje(",\"chaveteros\":[{\"x\":-0,\"l\":-0.0,\"b\":-0e0}]"), e));
  EXPECT_FALSE(std::signbit(e.chaveteros.at(0).x.valor));
  EXPECT_TRUE(std::signbit(e.chaveteros.at(0).l.valor));
  EXPECT_TRUE(std::signbit(e.chaveteros.at(0).b.valor));
}

}  // namespace
}  // namespace ejes
