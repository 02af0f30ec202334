// Recorrido del eje: cada punto es el cálculo de una sección, las abscisas que se visitan y
// la sección más débil de un eje comprobado a mano.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/Calculo.h"
#include "data/LecturaFatiga.h"
#include "fatigue/CalculoFatiga.h"
#include "fatigue/CurvaSN.h"
#include "fatigue/Recorrido.h"
#include "soporte/EjesPrueba.h"
#include "soporte/RecorridoPrueba.h"

using namespace ejes;

namespace {

using C = CampoFatiga;

TablasFatiga Tablas() { return prueba::TablasIncluidas(); }
using prueba::EjeDebil;
using prueba::Sae1045;

}  // namespace

// Two different shafts are walked and each point is compared with a separate CalcularFatiga plus
// CalcularSN at the same x. The comparisons are exact, not approximate, so the walk has to perform
// the same arithmetic as the single-section screen.
TEST(RecorridoFatiga, CadaPuntoEsElCalculoDeUnaSeccion) {
  DatosEje calculado;
  prueba::PrepararEjeCalculado(calculado);
  ResultadosEstaticos rc;
  CalcularEstatico(calculado, rc);
  DatosEje debil;
  ResultadosEstaticos rd;
  EjeDebil(debil, rd);
  const TablasFatiga t = Tablas();
  for (auto [d, r] : {std::pair{&calculado, &rc}, std::pair{&debil, &rd}}) {
    const Recorrido rec = RecorrerEje(Sae1045(), *d, *r, t);
    ASSERT_TRUE(rec.aceptado) << rec.mensaje;
    // One point per abscissa: the walk may not drop a section silently.
    ASSERT_EQ(rec.puntos.size(), AbscisasRecorrido(*d, *r).size());
    for (const PuntoRecorrido& p : rec.puntos) {
      EntradaFatiga e = Sae1045();
      e[C::Distancia] = p.x;
      const CalculoFatiga c = CalcularFatiga(e, *d, *r, t);
      ASSERT_TRUE(c.aceptado) << p.x;
      // CalcularSN writes into its argument, so it works on a copy, as c is still needed
      // afterwards for recomendadaEN.
      ResultadoFatiga f = c.resultado;
      CalcularSN(f);
      EXPECT_EQ(p.factorKf, f.factorKf) << p.x;
      EXPECT_EQ(p.tensionFlexion, f.tensionFlexion) << p.x;
      EXPECT_EQ(p.tensionTorsion, f.tensionTorsion) << p.x;
      EXPECT_EQ(p.hayCoefSeguridad, f.hayCoefSeguridad) << p.x;
      EXPECT_EQ(p.coefSeguridad, f.coefSeguridad) << p.x;
      EXPECT_EQ(p.vidaInfinitaSN, f.vidaInfinitaSN) << p.x;
      EXPECT_EQ(p.ciclosSN, f.ciclosSN) << p.x;
      EXPECT_EQ(p.vidaInfinitaEN, f.vidaInfinitaEN) << p.x;
      EXPECT_EQ(p.ciclosEN, f.ciclosEN) << p.x;
      EXPECT_EQ(p.recomendadaEN, c.recomendadaEN) << p.x;
      EXPECT_EQ(p.causa == CausaEntalla::SinEntalla, !f.hayEntalla) << p.x;
    }
  }
}

TEST(RecorridoFatiga, AbscisasDeCambiosChaveterosPuntosYMalla) {
  DatosEje d;
  ResultadosEstaticos r;
  EjeDebil(d, r);
  d.seccionesInt = {{20, 100}, {0, 400}};
  const std::vector<float> x = AbscisasRecorrido(d, r);
  EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
  // adjacent_find only compares neighbours; it proves there are no duplicates at all because the
  // list was found sorted just before.
  EXPECT_EQ(std::adjacent_find(x.begin(), x.end()), x.end());
  // A 1 mm mesh over the 400 mm shaft gives 401 points counting both ends; section changes and the
  // other special abscissas may add more.
  EXPECT_GE(x.size(), 401u);
  EXPECT_EQ(x.front(), 0);
  EXPECT_EQ(x.back(), 400);
  // The search uses exact float equality, so the mesh must land on whole millimetres without
  // accumulated error. 100 is the inner section change added above.
  for (float v : {100.0f, 180.0f, 200.0f, 220.0f, 250.0f, 1.0f, 399.0f})
    EXPECT_TRUE(std::binary_search(x.begin(), x.end(), v)) << v;
}

TEST(RecorridoFatiga, ElHombroVivoEsLaSeccionMasDebil) {
  DatosEje d;
  ResultadosEstaticos r;
  EjeDebil(d, r);
  const Recorrido rec = RecorrerEje(Sae1045(), d, r, Tablas());
  ASSERT_TRUE(rec.aceptado);
  ASSERT_GE(rec.minimo, 0);
  // A mano, sin torsor n = Se / σ. En 250 (Ø50, M = 150000): σ = 119.786 MPa, Kt = 3.2437,
  // q = 0.6961, Kf = 2.5618, Se = 310.5·0.80804·0.89744 / Kf = 87.89: n = 0.73. En 200
  // (Ø60, M = 200000, chavetero con u = 15): σ = 92.428, Kf = 2.5934, Se = 85.88: n = 0.93.
  const PuntoRecorrido& m = rec.puntos[static_cast<size_t>(rec.minimo)];
  // The shoulder governs although the moment at 200 is larger: stress falls with the cube of the
  // diameter. 32 · 150000 / (π · 50³) = 12.223, and the expected 119.786 is that times 9.8.
  EXPECT_EQ(m.x, 250);
  EXPECT_EQ(m.causa, CausaEntalla::Hombro);
  EXPECT_NEAR(m.coefSeguridad, 0.73, 0.005);
  EXPECT_NEAR(m.tensionFlexion, 119.786, 0.01);
  EXPECT_NEAR(m.factorKf, 2.5618, 0.001);
  ASSERT_GE(rec.debiles.size(), 3u);
  // debiles holds indices into puntos, weakest first, so its first entry has to be the same index
  // as minimo.
  EXPECT_EQ(rec.debiles[0], rec.minimo);
  const PuntoRecorrido& ch = rec.puntos[static_cast<size_t>(rec.debiles[1])];
  EXPECT_EQ(ch.x, 200);
  EXPECT_EQ(ch.causa, CausaEntalla::Chavetero);
  EXPECT_NEAR(ch.coefSeguridad, 0.93, 0.005);
  // El tramo de 0 a 200 tiene su mínimo justo antes del engranaje, aún en el chavetero.
  const PuntoRecorrido& t = rec.puntos[static_cast<size_t>(rec.debiles[2])];
  EXPECT_LT(t.x, 200);
  EXPECT_GT(t.x, 195);
  EXPECT_EQ(t.causa, CausaEntalla::Chavetero);
  for (size_t i = 1; i < rec.debiles.size(); ++i)
    EXPECT_LE(rec.puntos[static_cast<size_t>(rec.debiles[i - 1])].coefSeguridad,
              rec.puntos[static_cast<size_t>(rec.debiles[i])].coefSeguridad);
  EXPECT_STREQ(TextoCausa(m.causa), "hombro");
}

TEST(RecorridoFatiga, DatosComunesRechazados) {
  DatosEje d;
  ResultadosEstaticos r;
  EjeDebil(d, r);
  EntradaFatiga e = Sae1045();
  // 700 is above the last row of the temperature table. Since this input is shared by every
  // section, the whole walk is refused, with no points and the reason in mensaje.
  e[C::Temperatura] = 700;
  const Recorrido rec = RecorrerEje(e, d, r, Tablas());
  EXPECT_FALSE(rec.aceptado);
  EXPECT_TRUE(rec.puntos.empty());
  EXPECT_EQ(rec.mensaje,
            "La temperatura de trabajo está fuera de la tabla de temperaturas: debe estar entre 20 y 600 ºC");
}
