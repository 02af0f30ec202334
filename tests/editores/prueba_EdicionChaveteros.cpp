// "Enviar" de un chavetero: comienzo, valores que faltan, lugar en la sección, anchura y
// longitud, y la norma después; orden de los mensajes, campos que se vacían y modelo.
#include <gtest/gtest.h>

#include <map>

#include "soporte/DialogoGuion.h"
#include "data/TablasPrueba.h"
#include "editores/EdicionChaveteros.h"
#include "soporte/CamposPrueba.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

const std::map<std::string, std::string> TEXTO = {
    {"antes", "Con esta distancia el chavetero quedaría situado antes o sobre el chavetero anterior. Recuerde que debe añadirlos por orden"},
    {"finAnterior", "¿Está seguro de que el chavetero comienza justo al final del anterior?"},
    {"inicioEje", "¿Está seguro de que el chavetero comienza al inicio del eje?"},
    {"inicioSeccion", "¿Está seguro de que el chavetero comienza al inicio de la sección?"},
    {"sinL", "El chavetero debe tener una longitud"},
    {"sinB", "El chavetero debe tener una anchura"},
    {"sinT", "El chavetero debe tener una profundidad"},
    {"sinR1", "Debe indicarse este radio (R1) para poder evaluar posteriormente la concentración de tensiones en ese punto"},
    {"T>d", "La profundidad del chavetero debe ser menor que el diámetro de la sección"},
    {"B>d", "La anchura del chavetero debe ser menor que el diámetro de la sección"},
    {"finUnica", "¿Está seguro de que el chavetero acaba justo al final de la sección y, por lo tanto, del eje?"},
    {"finSeccion", "¿Está seguro de que el chavetero acaba justo al final de la sección?"},
    {"finEje", "¿Está seguro de que el chavetero acaba justo al final del eje?"},
    {"masAlla", "El chavetero termina más allá del eje. Por favor, corrija los datos"},
    {"siguiente", "El chavetero llega hasta la siguiente sección. Por favor, corrija los datos"},
    {"B>L", "La anchura del chavetero no puede ser mayor que su longitud"},
    {"Q1", "El ancho de este chavetero no se corresponde con el indicado por la norma UNE 17102. Aún así, ¿desea continuar?"},
    {"Q3", "La longitud de este chavetero está dentro de los márgenes indicados por la norma UNE 17102, pero no es una de las longitudes recomendadas. Aún así, ¿desea continuar?"},
};

const std::vector<Seccion> UNA = {{40, 200}};
const std::vector<Seccion> DOS = {{40, 100}, {60, 200}};

struct Caso {
  const char* que;
  std::vector<Seccion> secciones;
  std::vector<Chavetero> anteriores;  // chaveteros ya aceptados antes del que se envía
  Chavetero actual;                   // lo guardado antes en el que se envía
  CamposChavetero campos;             // x, l, b, t, r1
  std::deque<bool> respuestas;
  std::vector<std::string> mensajes;  // claves de TEXTO, en orden
  bool inicio, geometria;
  std::string vaciar;  // letras de los campos vaciados
  bool conNorma = true;
};

}  // namespace

TEST(EnvioChavetero, ComprobacionesEnSuOrden) {
  const Chavetero primero{10, 50, 12, 5, 0.3f};
  const Caso casos[] = {
      {"aceptado", UNA, {}, {}, {"10", "90", "12", "5", "0.3"}, {}, {}, true, true, ""},
      {"al inicio del eje, No", UNA, {}, {}, {"0", "90", "12", "5", "0.3"}, {false}, {"inicioEje"}, false, true, ""},
      {"al inicio del eje, Sí", UNA, {}, {}, {"0", "90", "12", "5", "0.3"}, {true}, {"inicioEje"}, true, true, ""},
      {"faltan todos los valores", UNA, {}, {}, {"10", "", "", "", ""}, {},
       {"sinL", "sinB", "sinT", "sinR1"}, true, false, ""},
      {"profundidad y anchura de más en una sección", UNA, {}, {}, {"10", "90", "45", "40", "1"}, {},
       {"T>d", "B>d"}, true, false, "TB"},
      {"acaba al final del eje de una sección, No", UNA, {}, {}, {"110", "90", "12", "5", "0.3"}, {false},
       {"finUnica"}, true, false, "XL"},
      {"acaba al final del eje de una sección, Sí", UNA, {}, {}, {"110", "90", "12", "5", "0.3"}, {true},
       {"finUnica"}, true, true, ""},
      {"más allá del eje de una sección", UNA, {}, {}, {"150", "90", "12", "5", "0.3"}, {},
       {"masAlla"}, true, false, "XL"},
      {"acaba en el cambio de sección", DOS, {}, {}, {"10", "90", "12", "5", "0.3"}, {true},
       {"finSeccion"}, true, true, ""},
      {"acaba en el cambio de sección, No", DOS, {}, {}, {"10", "90", "12", "5", "0.3"}, {false},
       {"finSeccion"}, true, false, "XL"},
      {"llega a la siguiente sección", DOS, {}, {}, {"20", "90", "12", "5", "0.3"}, {},
       {"siguiente"}, true, false, "XL"},
      {"en varias secciones se para en el primer fallo", DOS, {}, {}, {"20", "90", "45", "40", "0.3"}, {},
       {"T>d"}, true, false, "T"},
      {"anchura de más en la segunda sección", DOS, {}, {}, {"120", "70", "60", "7", "0.3"}, {},
       {"B>d"}, true, false, "B"},
      {"acaba al final del eje", DOS, {}, {}, {"120", "80", "18", "7", "0.3"}, {true}, {"finEje"}, true, true, ""},
      {"más allá del eje en la última", DOS, {}, {}, {"120", "90", "18", "7", "0.3"}, {},
       {"masAlla"}, true, false, "XL"},
      // En el cambio de sección se comprueba con la sección que empieza ahí.
      {"empieza en el cambio de sección", DOS, {}, {}, {"100", "80", "18", "7", "0.3"}, {true},
       {"inicioSeccion"}, true, true, ""},
      {"empieza en el cambio de sección y pasa del eje", DOS, {}, {}, {"100", "150", "18", "7", "0.3"},
       {true}, {"inicioSeccion", "masAlla"}, true, false, "XL"},
      {"empieza en el cambio de sección, demasiado hondo", DOS, {}, {}, {"100", "80", "18", "65", "0.3"},
       {true}, {"inicioSeccion", "T>d"}, true, false, "T"},
      {"empieza en el cambio de sección, más ancho que ella", DOS, {}, {}, {"100", "80", "70", "7", "0.3"},
       {true}, {"inicioSeccion", "B>d"}, true, false, "B"},
      {"empieza más allá del eje", DOS, {}, {}, {"250", "20", "6", "3.5", "0.3"}, {},
       {"masAlla"}, true, false, "XL"},
      {"anchura mayor que la longitud", UNA, {}, {}, {"10", "10", "12", "5", "0.3"}, {},
       {"B>L"}, true, false, "BL"},
      {"norma rechazada", UNA, {}, {}, {"10", "90", "10", "5", "0.3"}, {false}, {"Q1"}, true, false, "B"},
      {"sin base de datos no hay norma", UNA, {}, {}, {"10", "90", "11", "4", "0.3"}, {}, {}, true, true, "", false},
      // Segundo chavetero, tras uno de 10 a 60.
      {"antes del final del anterior", UNA, {primero}, {}, {"40", "32", "12", "5", "0.3"}, {},
       {"antes"}, false, true, "X"},
      {"sobre el final del anterior", UNA, {primero}, {}, {"60", "32", "12", "5", "0.3"}, {},
       {"antes"}, false, true, "X"},
      {"después del anterior", UNA, {primero}, {}, {"61", "32", "12", "5", "0.3"}, {}, {}, true, true, ""},
      // Guardado justo al final del anterior: la pregunta decide.
      {"justo al final del anterior, No", UNA, {primero}, {60, 32, 12, 5, 0.3f}, {"55", "32", "12", "5", "0.3"},
       {false}, {"antes", "finAnterior"}, false, true, "X"},
      {"justo al final del anterior, Sí", UNA, {primero}, {60, 32, 12, 5, 0.3f}, {"55", "32", "12", "5", "0.3"},
       {true}, {"antes", "finAnterior"}, true, true, "X"},
      // Un "Sí" a la segunda pregunta no deshace el "No" de la primera.
      {"No y después Sí", DOS, {{10, 90, 12, 5, 0.3f}}, {100, 80, 18, 7, 0.3f}, {"100", "80", "18", "7", "0.3"},
       {false, true}, {"antes", "finAnterior", "inicioSeccion"}, false, true, "X"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    DatosEje d;
    d.seccionesExt = c.secciones;
    d.chaveteros = c.anteriores;
    d.chaveteros.push_back(c.actual);
    const int k = Cantidad(d.chaveteros) - 1;
    prueba::DialogoGuion dialogo(c.respuestas);
    ResultadoEnvio r = EnviarChavetero(d, k, c.campos, c.conNorma ? &prueba::TablasIncluidas() : nullptr, dialogo);
    std::vector<std::string> esperados;
    for (const std::string& m : c.mensajes) esperados.push_back(TEXTO.at(m));
    EXPECT_EQ(dialogo.Textos(), esperados);
    EXPECT_EQ(dialogo.sinGuion, 0);
    for (const auto& m : dialogo.mensajes)
      EXPECT_EQ(m.titulo, m.texto == TEXTO.at("sinT") ? "¡Cuidado" : "¡Cuidado!");
    EXPECT_EQ(r.inicioValido, c.inicio);
    EXPECT_EQ(r.geometriaValida, c.geometria);
    EXPECT_EQ(r.Aceptado(), c.inicio && c.geometria);
    std::string vaciados = std::string(r.vaciarX ? "X" : "") + (r.vaciarL ? "L" : "") +
                           (r.vaciarB ? "B" : "") + (r.vaciarT ? "T" : "");
    std::string esperado = c.vaciar;
    std::sort(esperado.begin(), esperado.end());
    std::sort(vaciados.begin(), vaciados.end());
    EXPECT_EQ(vaciados, esperado);
  }
}

TEST(EnvioChavetero, LosValoresQuedanGuardadosAunqueSeRechace) {
  DatosEje d;
  d.seccionesExt = UNA;
  d.chaveteros = {{10, 50, 12, 5, 0.3f}, {70, 40, 12, 5, 0.3f}};
  prueba::DialogoGuion dialogo;
  // El segundo se manda con un comienzo anterior al final del primero: conserva su x.
  ResultadoEnvio r = EnviarChavetero(d, 1, {"30", "10", "12", "5.5", "0.25"}, nullptr, dialogo);
  EXPECT_FALSE(r.Aceptado());
  const Chavetero& c = d.chaveteros[1];
  EXPECT_EQ(c.x, 70);
  EXPECT_EQ(c.l, 10);
  EXPECT_EQ(c.b, 12);
  EXPECT_EQ(c.t, 5.5f);
  EXPECT_EQ(c.r1, 0.25f);
  // El primero no cambia.
  EXPECT_EQ(d.chaveteros[0].x, 10);
  EXPECT_EQ(d.chaveteros[0].l, 50);
}

TEST(EnvioChavetero, EliminarQuitaElElegidoOLoDejaACero) {
  DatosEje d;
  d.chaveteros = {{10, 20, 6, 3, 0.2f}, {40, 20, 8, 4, 0.2f}, {80, 20, 10, 5, 0.3f}};
  EXPECT_EQ(EliminarChavetero(d, 1), 0);
  ASSERT_EQ(d.chaveteros.size(), 2u);
  EXPECT_EQ(d.chaveteros[1].x, 80);
  EXPECT_EQ(EliminarChavetero(d, 0), 0);
  ASSERT_EQ(d.chaveteros.size(), 1u);
  EXPECT_EQ(d.chaveteros[0].x, 80);
  EXPECT_EQ(EliminarChavetero(d, 0), 0);
  ASSERT_EQ(d.chaveteros.size(), 1u);
  EXPECT_EQ(d.chaveteros[0].x, 0);
  EXPECT_EQ(d.chaveteros[0].b, 0);
}
