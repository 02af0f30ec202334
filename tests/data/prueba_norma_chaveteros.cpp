// Norma UNE 17102: fila de un diámetro, propuesta al salir de X y comprobación al enviar,
// con las tablas de referencia que lleva el programa.
#include <gtest/gtest.h>

#include <map>

#include "soporte/DialogoGuion.h"
#include "TablasPrueba.h"
#include "data/NormaChaveteros.h"

using namespace ejes;

namespace {

const TablasChaveteros& Tablas() { return prueba::TablasIncluidas(); }

std::vector<Seccion> Secciones(std::initializer_list<std::pair<float, float>> d) {
  std::vector<Seccion> s;
  for (auto [diametro, fin] : d) s.push_back({diametro, fin});
  return s;
}

// Textos de las preguntas, escritos aquí otra vez para comprobar los del programa.
const std::map<std::string, std::string> PREGUNTA = {
    {"Q1", "El ancho de este chavetero no se corresponde con el indicado por la norma UNE 17102. Aún así, ¿desea continuar?"},
    {"Q2", "La profundidad de este chavetero no se corresponde con la indicada por la norma UNE 17102. Aún así, ¿desea continuar?"},
    {"Q3", "La longitud de este chavetero está dentro de los márgenes indicados por la norma UNE 17102, pero no es una de las longitudes recomendadas. Aún así, ¿desea continuar?"},
    {"Q4", "La longitud de este chavetero queda fuera de los márgenes indicados por la norma UNE 17102. Aún así, ¿desea continuar?"},
    {"Q5", "La longitud de este chavetero no es una de las longitudes recomendadas por la norma UNE 17102. Aún así, ¿desea continuar?"},
    {"Q6", "La longitud de este chavetero no se corresponde con los demás datos escogidos para el mismo según indica la norma UNE 17102. Aún así, ¿desea continuar?"},
    {"Q7", "La profundidad de este chavetero no se corresponde con el ancho escogido para el mismo según indica la norma UNE 17102. Aún así, ¿desea continuar?"},
};

}  // namespace

TEST(FilaDeUnDiametro, ReglasDentroLimiteExtremosYFuera) {
  const auto& une = Tablas().une;
  ASSERT_EQ(une.size(), 26u);
  struct Caso {
    float d;
    ReglaFila regla;
    int fila;
  };
  const Caso casos[] = {
      {6, ReglaFila::Seis, 0},        {7, ReglaFila::Dentro, 0},
      {8, ReglaFila::Limite, 0},      {8.5f, ReglaFila::Dentro, 1},
      {38, ReglaFila::Limite, 6},     {40, ReglaFila::Dentro, 7},
      {440, ReglaFila::Limite, 24},   {499.9f, ReglaFila::Dentro, 25},
      {500, ReglaFila::Quinientos, 25}, {5.9f, ReglaFila::Ninguna, -1},
      {3, ReglaFila::Ninguna, -1},    {500.5f, ReglaFila::Ninguna, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.d);
    FilaDiametro f = BuscarFila(une, c.d);
    EXPECT_EQ(f.regla, c.regla);
    EXPECT_EQ(f.fila, c.fila);
  }
}

TEST(PropuestaChavetero, MedidasDeLaFilaDelDiametroDondeEmpieza) {
  struct Caso {
    const char* que;
    std::vector<Seccion> secciones;
    float x;
    bool hay;
    float b, t, r1, l;
  };
  const Caso casos[] = {
      // 38 < 40 < 44: R1 media de 0.25 y 0.4; (28 + 140) / 2 = 84 -> 90, la siguiente.
      {"dentro", Secciones({{40, 200}}), 10, true, 12, 5, 0.325f, 90},
      // (50 + 200) / 2 = 125 está en la lista: se propone tal cual.
      {"media en la lista", Secciones({{60, 300}}), 0, true, 18, 7, 0.325f, 125},
      // 38 es el máximo de la fila 30-38: se propone la siguiente (38-44).
      {"límite", Secciones({{38, 200}}), 0, true, 12, 5, 0.325f, 90},
      {"seis", Secciones({{6, 50}}), 0, true, 2, 1.2f, 0.12f, 14},
      // (280 + 400) / 2 = 340 -> 360.
      {"quinientos", Secciones({{500, 2000}}), 0, true, 100, 31, 2.25f, 360},
      {"debajo de la tabla", Secciones({{3, 50}}), 0, false, 0, 0, 0, 0},
      {"encima de la tabla", Secciones({{600, 50}}), 0, false, 0, 0, 0, 0},
      // Sin fila en la sección del chavetero: la de la siguiente sección (17-22).
      {"siguiente sección", Secciones({{3, 50}, {20, 100}}), 10, true, 6, 3.5f, 0.205f, 45},
      // Empieza en la segunda sección: la primera no cuenta.
      {"segunda sección", Secciones({{40, 100}, {60, 200}}), 150, true, 18, 7, 0.325f, 125},
      {"más allá del eje", Secciones({{40, 100}}), 100, false, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto p = ProponerChavetero(Tablas(), c.secciones, c.x);
    ASSERT_EQ(p.has_value(), c.hay);
    if (!p) continue;
    EXPECT_EQ(p->b, c.b);
    EXPECT_EQ(p->t, c.t);
    EXPECT_FLOAT_EQ(p->r1, c.r1);
    EXPECT_TRUE(p->conLongitud);
    EXPECT_EQ(p->l, c.l);
  }
}

TEST(PropuestaChavetero, MediaRedondeadaAlParYSinLongitudQueValga) {
  TablasChaveteros t;
  t.une = {{10, 20, 4, 2, 0.1, 0.2, 10, 15}, {20, 30, 6, 3, 0.2, 0.4, 500, 600}};
  t.longitudes = {{10, 12, 10}, {12, 14, 12}, {14, 16, 14}};
  // 12.5 se redondea a 12 (par), que está en la lista; 13 habría dado 14.
  auto p = ProponerChavetero(t, Secciones({{15, 100}}), 0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->l, 12);
  // 550 no tiene fila en la lista: la longitud no se propone.
  p = ProponerChavetero(t, Secciones({{25, 100}}), 0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->b, 6);
  EXPECT_FALSE(p->conLongitud);
}

TEST(ComprobacionNorma, PreguntasYVeredictos) {
  struct Caso {
    const char* que;
    std::vector<Seccion> secciones;
    float x;
    double b, L;
    float t;
    std::deque<bool> respuestas;
    std::vector<std::string> preguntas;
    bool anchura, profundidad, longitud;
  };
  const auto una = [](float d) { return Secciones({{d, 2000}}); };
  const Caso casos[] = {
      // Dentro de la fila 38-44: b 12, t 5, L 28..140, lista recomendada.
      {"todo normal", una(40), 0, 12, 90, 5, {}, {}, true, true, true},
      {"extremos del margen", una(40), 0, 12, 140, 5, {}, {}, true, true, true},
      {"anchura aceptada", una(40), 0, 10, 90, 5, {true}, {"Q1"}, true, true, true},
      {"anchura rechazada", una(40), 0, 10, 90, 5, {false}, {"Q1"}, false, true, true},
      {"profundidad rechazada", una(40), 0, 12, 90, 4, {false}, {"Q2"}, true, false, true},
      {"en el margen y fuera de la lista: Q3 No", una(40), 0, 12, 85, 5, {false}, {"Q3"}, true, true, false},
      {"en el margen y fuera de la lista: Q3 Sí", una(40), 0, 12, 85, 5, {true}, {"Q3"}, true, true, true},
      {"fuera del margen, en la lista", una(40), 0, 12, 160, 5, {true}, {"Q4"}, true, true, true},
      {"fuera del margen: Q4 No", una(40), 0, 12, 160, 5, {false}, {"Q4"}, true, true, false},
      {"fuera del margen y de la lista", una(40), 0, 12, 150, 5, {true, false}, {"Q4", "Q5"}, true, true, false},
      {"todo mal, todo aceptado", una(40), 0, 11, 150, 4.5f, {true, true, true, true},
       {"Q1", "Q2", "Q4", "Q5"}, true, true, true},
      // Diámetro 6: primera fila (b 2, t 1.2, L 6..20).
      {"seis", una(6), 0, 2, 14, 1.2f, {}, {}, true, true, true},
      {"seis fuera de la lista", una(6), 0, 2, 15, 1.2f, {false}, {"Q3"}, true, true, false},
      // Diámetro 500: última fila (b 100, t 31, L 280..400), lista normalizada.
      {"quinientos", una(500), 0, 100, 320, 31, {}, {}, true, true, true},
      {"quinientos fuera", una(500), 0, 100, 450, 31, {true, false}, {"Q4", "Q5"}, true, true, false},
      // Límite 38 entre 30-38 (b 10, t 5, L 22..110) y 38-44 (b 12, t 5, L 28..140).
      {"límite, medidas de esta fila", una(38), 0, 10, 25, 5, {}, {}, true, true, true},
      {"límite, anchura de la siguiente", una(38), 0, 12, 125, 5, {}, {}, true, true, true},
      {"límite, longitud fuera de la siguiente: Q6", una(38), 0, 12, 25, 5, {true}, {"Q6"}, true, true, true},
      {"límite, Q6 No", una(38), 0, 12, 25, 5, {false}, {"Q6"}, true, true, false},
      {"límite, longitud fuera de esta fila: Q4", una(38), 0, 10, 125, 5, {false}, {"Q4"}, true, true, false},
      {"límite, anchura de ninguna", una(38), 0, 11, 25, 5, {false}, {"Q1"}, false, true, true},
      {"límite, dentro y fuera de la lista: Q3", una(38), 0, 12, 115, 5, {false}, {"Q3"}, true, true, false},
      {"límite, fuera y fuera de la lista: Q6 y Q5", una(38), 0, 12, 150, 5, {true, false},
       {"Q6", "Q5"}, true, true, false},
      // Límite 44 entre 38-44 (b 12, t 5) y 44-50 (b 14, t 5.5, L 36..160).
      {"límite, profundidad de la siguiente", una(44), 0, 14, 50, 5.5f, {}, {}, true, true, true},
      {"límite, profundidad de ninguna", una(44), 0, 14, 50, 6, {false}, {"Q2"}, true, false, true},
      {"límite, anchura y profundidad de filas distintas", una(44), 0, 12, 50, 5.5f, {false},
       {"Q7"}, true, false, true},
      // La profundidad de la siguiente lleva la longitud a la fila siguiente (36..160).
      {"límite, cruzadas aceptadas", una(44), 0, 12, 28, 5.5f, {true, true}, {"Q7", "Q6"}, true, true, true},
      // Fuera de la tabla: ni preguntas ni rechazo.
      {"debajo de la tabla", una(3), 0, 50, 1, 9, {}, {}, true, true, true},
      {"encima de la tabla", una(600), 0, 50, 1, 9, {}, {}, true, true, true},
      // Sólo cuenta la sección donde empieza, aunque la siguiente tenga fila.
      {"sólo la sección del chavetero", Secciones({{3, 50}, {40, 200}}), 10, 50, 1, 9, {}, {}, true, true, true},
      {"segunda sección", Secciones({{3, 50}, {40, 200}}), 60, 12, 90, 5, {}, {}, true, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prueba::DialogoGuion d(c.respuestas);
    VeredictoNorma v = ComprobarNorma(Tablas(), c.secciones, c.x, c.b, c.L, c.t, d);
    std::vector<std::string> esperadas;
    for (const std::string& q : c.preguntas) esperadas.push_back(PREGUNTA.at(q));
    EXPECT_EQ(d.Textos(), esperadas);
    for (const auto& m : d.mensajes) {
      EXPECT_TRUE(m.pregunta);
      EXPECT_EQ(m.titulo, "¡Cuidado!");
    }
    EXPECT_EQ(d.sinGuion, 0);
    EXPECT_EQ(v.anchura, c.anchura);
    EXPECT_EQ(v.profundidad, c.profundidad);
    EXPECT_EQ(v.longitud, c.longitud);
  }
}

TEST(TablasIncluidas, SonLasMismasQueLasDeLaBaseDeDatos) {
  TablasChaveteros t;
  std::string error;
  ASSERT_TRUE(TablasChaveterosIncluidas(t, error)) << error;
  const TablasChaveteros& bd = Tablas();
  ASSERT_EQ(t.une.size(), bd.une.size());
  ASSERT_EQ(t.longitudes.size(), 34u);
  for (size_t i = 0; i < t.une.size(); ++i) {
    EXPECT_EQ(t.une[i].diametroMaximo, bd.une[i].diametroMaximo);
    EXPECT_EQ(t.une[i].profundidad, bd.une[i].profundidad);
    EXPECT_EQ(t.une[i].longitudMaxima, bd.une[i].longitudMaxima);
    // Cada fila empieza donde acaba la anterior.
    if (i > 0) {
      EXPECT_EQ(t.une[i].diametroMinimo, t.une[i - 1].diametroMaximo);
    }
  }
  EXPECT_EQ(t.une.front().diametroMinimo, 6);
  EXPECT_EQ(t.une.back().diametroMaximo, 500);
  EXPECT_EQ(t.longitudes.back().normalizada, bd.longitudes.back().normalizada);
}
