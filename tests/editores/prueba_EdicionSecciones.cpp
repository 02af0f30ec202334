#include "editores/EdicionSecciones.h"
#include "soporte/CamposPrueba.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace ejes;
using namespace ejes::prueba;

namespace {

struct Tramo {
  float diametro;
  float fin;
};

std::vector<Seccion> Lista(std::initializer_list<Tramo> t) {
  std::vector<Seccion> s;
  for (const Tramo& x : t) s.push_back({x.diametro, x.fin});
  return s;
}

std::vector<float> Fines(const std::vector<Seccion>& s) {
  std::vector<float> f;
  for (const Seccion& x : s) f.push_back(x.fin);
  return f;
}

// Eje construido como en la pantalla: cada sección enviada y, salvo la última, "Sí".
DatosEje Eje(std::initializer_list<Tramo> diametroLongitud) {
  DatosEje d;
  int k = 0;
  const int n = static_cast<int>(diametroLongitud.size());
  for (const Tramo& t : diametroLongitud) {
    EXPECT_EQ(AplicarSeccionExterior(d, k, t.diametro, t.fin), "");
    if (k + 1 < n) {
      EXPECT_TRUE(InsertarCopiaExterior(d, k, t.fin));
    }
    ++k;
  }
  return d;
}

}  // namespace

TEST(EnviarExterior, ComprobacionesEnOrden) {
  struct Caso {
    const char* diametro;
    const char* longitud;
    const char* mensaje;
  } casos[] = {
      {"", "", MSG_INDIQUE_DIAMETRO_EXT},  {"", "0", MSG_INDIQUE_DIAMETRO_EXT},
      {"30", "", MSG_INDIQUE_LONGITUD_EXT}, {"0", "0", MSG_DIAMETRO_EXT_CERO},
      {".", "20", MSG_DIAMETRO_EXT_CERO},   {"30", ".", MSG_LONGITUD_EXT_CERO},
      {"30", "0.000", MSG_LONGITUD_EXT_CERO},
  };
  for (const Caso& c : casos) {
    DatosEje d;
    EXPECT_EQ(EnviarExterior(d, 0, c.diametro, c.longitud), c.mensaje) << c.diametro << "|" << c.longitud;
    EXPECT_EQ(Fines(d.seccionesExt), std::vector<float>{0});  // nada guardado
    EXPECT_EQ(d.seccionesExt[0].diametro, 0);
  }
  DatosEje d;
  EXPECT_EQ(EnviarExterior(d, 0, "30", "20.5"), "");
  EXPECT_FLOAT_EQ(d.seccionesExt[0].diametro, 30);
  EXPECT_FLOAT_EQ(d.seccionesExt[0].fin, 20.5f);
}

TEST(EnviarExterior, ReajusteDeFines) {
  DatosEje d = Eje({{30, 20}, {40, 50}, {30, 30}});
  EXPECT_EQ(Fines(d.seccionesExt), (std::vector<float>{20, 70, 100}));
  // La segunda sección pasa a 60: las siguientes conservan su longitud.
  EXPECT_EQ(EnviarExterior(d, 1, "45", "60"), "");
  EXPECT_EQ(Fines(d.seccionesExt), (std::vector<float>{20, 80, 110}));
  EXPECT_FLOAT_EQ(d.seccionesExt[1].diametro, 45);
  // La primera se acorta.
  EXPECT_EQ(EnviarExterior(d, 0, "30", "5"), "");
  EXPECT_EQ(Fines(d.seccionesExt), (std::vector<float>{5, 65, 95}));
  // La última sólo cambia la longitud total.
  EXPECT_EQ(EnviarExterior(d, 2, "30", "1"), "");
  EXPECT_EQ(Fines(d.seccionesExt), (std::vector<float>{5, 65, 66}));
  EXPECT_FLOAT_EQ(LongitudSeccion(d.seccionesExt, 1), 60);
}

TEST(EnviarExterior, CopiaTrasSi) {
  DatosEje d;
  ASSERT_EQ(EnviarExterior(d, 0, "30", "20"), "");
  ASSERT_TRUE(InsertarCopiaExterior(d, 0, 20));
  EXPECT_EQ(Fines(d.seccionesExt), (std::vector<float>{20, 40}));
  EXPECT_FLOAT_EQ(d.seccionesExt[1].diametro, 30);
  // Copia en medio: las de detrás se mueven una posición y la longitud copiada.
  DatosEje e = Eje({{30, 20}, {40, 50}, {30, 30}});
  ASSERT_TRUE(InsertarCopiaExterior(e, 0, 20));
  EXPECT_EQ(Fines(e.seccionesExt), (std::vector<float>{20, 40, 90, 120}));
  EXPECT_FLOAT_EQ(e.seccionesExt[1].diametro, 30);
  EXPECT_FLOAT_EQ(e.seccionesExt[2].diametro, 40);
  EXPECT_FLOAT_EQ(e.seccionesExt[3].diametro, 30);
}

TEST(EliminarExterior, QuitaYDesplaza) {
  DatosEje d = Eje({{30, 20}, {40, 50}, {30, 30}});
  EXPECT_EQ(EliminarSeccionExterior(d, 1), 1);
  EXPECT_EQ(Fines(d.seccionesExt), (std::vector<float>{20, 50}));
  EXPECT_FLOAT_EQ(d.seccionesExt[1].diametro, 30);
  // La última: la selección pasa a la anterior.
  EXPECT_EQ(EliminarSeccionExterior(d, 1), 0);
  EXPECT_EQ(Fines(d.seccionesExt), std::vector<float>{20});
  // Con una sola sección no se quita nada.
  EXPECT_EQ(EliminarSeccionExterior(d, 0), 0);
  EXPECT_EQ(Fines(d.seccionesExt), std::vector<float>{20});
  EXPECT_FLOAT_EQ(d.seccionesExt[0].diametro, 30);
}

TEST(EnviarExterior, ValoresQueRomperianElModelo) {
  DatosEje d = Eje({{30, 1e7f}});
  // Una longitud que no mueve el fin en 32 bits cuenta como cero.
  ASSERT_TRUE(InsertarCopiaExterior(d, 0, 1e7));
  EXPECT_EQ(AplicarSeccionExterior(d, 1, 30, 1e-4), MSG_LONGITUD_EXT_CERO);
  EXPECT_EQ(Fines(d.seccionesExt), (std::vector<float>{1e7f, 2e7f}));
  for (double malo : {-5.0, 1e39, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(AplicarSeccionExterior(d, 0, malo, 10), MSG_VALOR_NO_VALIDO);
    EXPECT_EQ(AplicarSeccionExterior(d, 0, 10, malo), MSG_VALOR_NO_VALIDO);
  }
  EXPECT_EQ(AplicarSeccionExterior(d, 7, 10, 10), MSG_VALOR_NO_VALIDO);
  EXPECT_EQ(Fines(d.seccionesExt), (std::vector<float>{1e7f, 2e7f}));
}

TEST(EnviarInterior, ComprobacionesEnOrden) {
  struct Caso {
    const char* diametro;
    const char* longitud;
    const char* mensaje;
  } casos[] = {
      {"", "", MSG_INDIQUE_DIAMETRO_INT},
      {"10", "", MSG_INDIQUE_LONGITUD_INT},
      {"10", "0", MSG_LONGITUD_INT_CERO},
      {"0", ".", MSG_LONGITUD_INT_CERO},
  };
  for (const Caso& c : casos) {
    DatosEje d = Eje({{30, 100}});
    ResultadoInterior r = EnviarInterior(d, 0, c.diametro, c.longitud);
    EXPECT_FALSE(r.guardado);
    EXPECT_EQ(r.avisos, std::vector<std::string>{c.mensaje});
    EXPECT_EQ(Fines(d.seccionesInt), std::vector<float>{0});
  }
  // Diámetro 0: tramo macizo, se admite.
  DatosEje d = Eje({{30, 100}});
  ResultadoInterior r = EnviarInterior(d, 0, "0", "40");
  EXPECT_TRUE(r.confirmado);
  EXPECT_TRUE(r.avisos.empty());
  EXPECT_TRUE(r.preguntarOtra);
  EXPECT_EQ(Fines(d.seccionesInt), std::vector<float>{40});
}

TEST(EnviarInterior, LimiteDeLongitud) {
  // Un solo hueco más largo que el eje: se recorta a L sin mensaje.
  DatosEje d = Eje({{30, 100}});
  ResultadoInterior r = EnviarInterior(d, 0, "10", "150");
  EXPECT_TRUE(r.confirmado);
  EXPECT_TRUE(r.avisos.empty());
  ASSERT_TRUE(r.textoLongitud);
  EXPECT_EQ(*r.textoLongitud, "100");
  EXPECT_EQ(Fines(d.seccionesInt), std::vector<float>{100});
  EXPECT_FALSE(r.preguntarOtra);  // ya llega a L

  // El último de varios: aviso y longitud L menos el fin anterior.
  DatosEje e = Eje({{30, 100}});
  ASSERT_TRUE(EnviarInterior(e, 0, "10", "40").confirmado);
  ASSERT_TRUE(InsertarCopiaInterior(e, 0, 40));
  EXPECT_EQ(Fines(e.seccionesInt), (std::vector<float>{40, 80}));
  r = EnviarInterior(e, 1, "12", "70");
  EXPECT_EQ(r.avisos, std::vector<std::string>{MSG_LONGITUD_INT_MAYOR});
  EXPECT_EQ(r.textoLongitud.value_or(""), "60");
  EXPECT_TRUE(r.confirmado);
  EXPECT_EQ(Fines(e.seccionesInt), (std::vector<float>{40, 100}));

  // Uno del medio: se limita con el fin reajustado del último.
  DatosEje f = Eje({{30, 100}});
  f.seccionesInt = Lista({{10, 30}, {12, 60}, {10, 90}});
  r = EnviarInterior(f, 0, "10", "90");
  EXPECT_EQ(r.textoLongitud.value_or(""), "40");
  EXPECT_TRUE(r.avisos.empty());
  EXPECT_EQ(Fines(f.seccionesInt), (std::vector<float>{40, 70, 100}));
}

TEST(EnviarInterior, CopiaTrasSiSeLimitaAL) {
  DatosEje d = Eje({{30, 100}});
  ASSERT_TRUE(EnviarInterior(d, 0, "10", "70").preguntarOtra);
  ASSERT_TRUE(InsertarCopiaInterior(d, 0, 70));
  EXPECT_EQ(Fines(d.seccionesInt), (std::vector<float>{70, 100}));
  EXPECT_FLOAT_EQ(d.seccionesInt[1].diametro, 10);
  // Ya no cabe otro.
  EXPECT_FALSE(InsertarCopiaInterior(d, 1, 30));
  EXPECT_EQ(Cantidad(d.seccionesInt), 2);
}

TEST(ReglaLongitudInterior, RecortaYQuitaLosSiguientes) {
  struct Caso {
    std::vector<Seccion> huecos;
    int ultimo;
    std::vector<float> fines;
  } casos[] = {
      {Lista({{10, 40}, {12, 80}}), -1, {40, 80}},
      {Lista({{10, 40}, {12, 120}, {10, 150}}), 1, {40, 100}},
      {Lista({{10, 110}, {12, 120}}), 0, {100}},
      // Un hueco que empezaría en L se quita entero.
      {Lista({{10, 40}, {12, 100}, {10, 130}}), 1, {40, 100}},
  };
  for (const Caso& c : casos) {
    DatosEje d = Eje({{30, 100}});
    d.seccionesInt = c.huecos;
    EXPECT_EQ(AplicarReglaLongitudInterior(d), c.ultimo);
    EXPECT_EQ(Fines(d.seccionesInt), c.fines);
  }
  // Tras acortar el exterior a 40 (el segundo hueco empieza en 40): queda uno.
  DatosEje d = Eje({{30, 100}});
  d.seccionesInt = Lista({{10, 40}, {12, 100}});
  ASSERT_EQ(EnviarExterior(d, 0, "30", "40"), "");
  EXPECT_EQ(AplicarReglaLongitudInterior(d), 0);
  EXPECT_EQ(Fines(d.seccionesInt), std::vector<float>{40});
}

TEST(EnviarInterior, ComprobacionesDeDiametro) {
  // Exterior: 0-20 Ø30, 20-70 Ø40, 70-100 Ø25; y un eje de una sola sección Ø30.
  const std::vector<Seccion> tres = Lista({{30, 20}, {40, 70}, {25, 100}});
  const std::vector<Seccion> una = Lista({{30, 100}});
  const std::vector<Seccion> estrecha = Lista({{25, 20}, {40, 70}, {35, 100}});
  struct Caso {
    const std::vector<Seccion>* ext;
    float inicio;  // fin del hueco anterior (0: el hueco es el primero)
    float fin;
    float diametro;
    int numero;
  } casos[] = {
      // Primer hueco.
      {&tres, 0, 10, 30, 1},  {&tres, 0, 10, 29.9f, 0},
      {&tres, 0, 50, 30, 2},  {&tres, 0, 50, 27, 0},   // la sección Ø25 queda fuera
      {&una, 0, 100, 30, 3},  {&una, 0, 100, 29, 0},
      {&tres, 0, 20, 35, 4},  {&tres, 0, 20, 27, 0},
      {&tres, 0, 100, 25, 5}, {&tres, 0, 100, 24, 0},
      {&tres, 0, 70, 27, 6},  {&tres, 0, 70, 24, 0},   // incluye la sección siguiente
      // Huecos siguientes.
      {&tres, 70, 100, 30, 7}, {&tres, 70, 100, 24, 0},
      {&estrecha, 70, 100, 30, 7},  // se mira también la sección anterior al cambio
      {&tres, 20, 100, 30, 7},  // empieza en el primer cambio: se mira desde la primera
      {&tres, 20, 70, 27, 8},  {&tres, 20, 70, 24, 0},
      {&tres, 20, 50, 30, 9},  {&tres, 20, 50, 27, 0},
      {&tres, 10, 100, 25, 10}, {&tres, 10, 100, 24, 0},
      {&tres, 10, 70, 27, 11}, {&tres, 10, 70, 24, 0},
      {&tres, 10, 50, 30, 12}, {&tres, 10, 50, 27, 0},
      {&estrecha, 80, 90, 30, 0},  // la sección Ø25 no cuenta aquí
      {&tres, 80, 90, 25, 12}, {&tres, 80, 90, 24, 0},
      // Un fin que el redondeo deja por encima de L también se comprueba hasta el final.
      {&tres, 0, 100.00006f, 25, 5}, {&tres, 0, 100.00006f, 24, 0},
      {&tres, 10, 100.00006f, 30, 12}, {&tres, 10, 100.00006f, 24, 0},
      {&una, 50, 100.00006f, 30, 12},
  };
  for (const Caso& c : casos) {
    DatosEje d;
    d.seccionesExt = *c.ext;
    d.seccionesInt = c.inicio > 0 ? Lista({{0, c.inicio}, {c.diametro, c.fin}})
                                  : Lista({{c.diametro, c.fin}});
    const int k = Cantidad(d.seccionesInt) - 1;
    EXPECT_EQ(ComprobacionDiametroInterior(d, k), c.numero)
        << c.inicio << "-" << c.fin << " Ø" << c.diametro;
  }
  EXPECT_EQ(MensajeDiametroInterior(12), "12El diámetro interior debe ser menor que el exterior");
  EXPECT_EQ(MensajeDiametroInterior(0), "");
}

TEST(EnviarInterior, DiametroRechazadoQuedaGuardadoSinConfirmar) {
  DatosEje d = Eje({{30, 20}, {40, 50}});
  ResultadoInterior r = EnviarInterior(d, 0, "30", "20");
  EXPECT_TRUE(r.guardado);
  EXPECT_FALSE(r.confirmado);
  EXPECT_FALSE(r.preguntarOtra);
  EXPECT_EQ(r.avisos, std::vector<std::string>{"4El diámetro interior debe ser menor que el exterior"});
  EXPECT_EQ(Fines(d.seccionesInt), std::vector<float>{20});
  EXPECT_FLOAT_EQ(d.seccionesInt[0].diametro, 30);
  // Corregido y enviado otra vez, se confirma.
  r = EnviarInterior(d, 0, "20", "20");
  EXPECT_TRUE(r.confirmado);
  EXPECT_TRUE(r.preguntarOtra);
}

TEST(EliminarInterior, UnoSoloSeVaciaSinQuitarse) {
  DatosEje d = Eje({{30, 100}});
  d.seccionesInt = Lista({{10, 30}, {12, 60}, {10, 90}});
  EXPECT_EQ(EliminarSeccionInterior(d, 0), 0);
  EXPECT_EQ(Fines(d.seccionesInt), (std::vector<float>{30, 60}));
  EXPECT_FLOAT_EQ(d.seccionesInt[0].diametro, 12);
  EXPECT_EQ(EliminarSeccionInterior(d, 1), 0);
  EXPECT_EQ(EliminarSeccionInterior(d, 0), 0);
  EXPECT_EQ(Cantidad(d.seccionesInt), 1);
  EXPECT_EQ(d.seccionesInt[0].fin, 0);
  EXPECT_FLOAT_EQ(d.seccionesInt[0].diametro, 12);
}

TEST(Siguiente, Decision) {
  DatosEje d;
  EXPECT_EQ(DecidirSiguiente(d, false, false), PasoSiguiente::SinExterior);
  EXPECT_EQ(DecidirSiguiente(d, true, false), PasoSiguiente::SinConfirmar);
  EXPECT_EQ(DecidirSiguiente(d, true, true), PasoSiguiente::Nada);
  d = Eje({{30, 100}});
  EXPECT_EQ(DecidirSiguiente(d, true, true), PasoSiguiente::Chaveteros);
  d.seccionesInt = Lista({{10, 30}, {12, 60}});
  EXPECT_EQ(DecidirSiguiente(d, true, true), PasoSiguiente::Redondeos);
  d = Eje({{30, 50}, {40, 50}});
  EXPECT_EQ(DecidirSiguiente(d, true, true), PasoSiguiente::Redondeos);
}
