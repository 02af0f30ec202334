// Dimensionado: el resultado frente a la enumeración de todas las combinaciones de una serie
// corta, en ejes pequeños donde manda cada límite.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "soporte/EjesPrueba.h"
#include "soporte/RecorridoPrueba.h"
#include "analysis/Calculo.h"
#include "analysis/Fuerzas.h"
#include "proyecto/Dimensionado.h"

namespace ejes {
namespace {

using prueba::Tramos;

const std::vector<float> SERIE = {20, 25, 30, 35, 40, 45, 50, 56, 63};

// Eje macizo sobre dos apoyos (fijo en a, móvil en b) con un engranaje recto conductor en xe.
DatosEje EjeEngranaje(std::initializer_list<std::pair<float, float>> tramos,
                      std::vector<float> radios, float a, float b, float xe, double potencia,
                      double rpm) {
  DatosEje d;
  d.seccionesExt = Tramos(tramos);
  const float L = LongitudEje(d);
  d.seccionesInt = {{0, L}};
  radios.push_back(0);
  d.radiosExt = radios;
  d.radiosInt = {0};
  d.apoyos = {{a, 1}, {b, 0}};
  d.elementos.assign(1, ElementoTransmision{});
  ValoresElemento g;
  g.potencia = potencia;
  g.revoluciones = rpm;
  g.radio = 3;
  g.dientes = 30;
  g.alfa = 20;
  g.theta = 90;
  g.opciones.conductor = true;
  g.opciones.derecha = true;
  CalcularFuerzas(d, 0, g);
  d.elementos[0].distancia = xe;
  FirmarFuerzasAxiales(d);
  return d;
}

ProblemaDimensionado Problema(const DatosEje& d) {
  ProblemaDimensionado p;
  p.datos = d;
  p.fatiga = prueba::Sae1045();
  p.tablasFatiga = prueba::TablasIncluidas();
  std::string error;
  EXPECT_TRUE(TablasChaveterosIncluidas(p.tablasChaveteros, error)) << error;
  return p;
}

struct Enumeracion {
  bool hay = false;
  std::vector<float> diametros;
  double masa = 0;
};

// La combinación más ligera que cumple, probándolas todas.
Enumeracion Enumerar(const ProblemaDimensionado& p, const EntradaDimensionado& e) {
  Enumeracion mejor;
  const size_t n = p.datos.seccionesExt.size();
  std::vector<float> d(n);
  std::function<void(size_t)> paso = [&](size_t i) {
    if (i == n) {
      DatosEje eje;
      if (EjeConDiametros(p, d, eje) != Criterio::Ninguno) return;
      const EvaluacionEje ev = EvaluarEje(p, e.limites, eje);
      if (ev.Cumple() && (!mejor.hay || ev.masa < mejor.masa)) mejor = {true, d, ev.masa};
      return;
    }
    if (i < e.fijas.size() && e.fijas[i]) {
      d[i] = p.datos.seccionesExt[i].diametro;
      paso(i + 1);
      return;
    }
    for (float v : e.serie) {
      if (e.diametroMaximo && v > *e.diametroMaximo) continue;
      d[i] = v;
      paso(i + 1);
    }
  };
  paso(0);
  return mejor;
}

bool Contiene(const std::vector<Criterio>& v, Criterio c) {
  return std::find(v.begin(), v.end(), c) != v.end();
}

struct Caso {
  const char* nombre;
  DatosEje eje;
  EntradaDimensionado entrada;
  Criterio limitante;  // debe aparecer entre los limitantes
};

EntradaDimensionado Entrada(LimitesDimensionado l, std::vector<bool> fijas = {}) {
  EntradaDimensionado e;
  e.limites = l;
  e.serie = SERIE;
  e.fijas = fijas;
  return e;
}

std::vector<Caso> Casos() {
  const DatosEje tres = EjeEngranaje({{30, 60}, {45, 180}, {30, 60}}, {1, 1}, 30, 270, 150, 40, 1000);
  const DatosEje largo = EjeEngranaje({{30, 100}, {40, 600}, {30, 100}}, {1, 1}, 50, 750, 400, 2, 1000);
  LimitesDimensionado fatiga;
  LimitesDimensionado flecha;
  flecha.coefSeguridad = 1;
  flecha.flechaElementos = 0.02;
  LimitesDimensionado critica;
  critica.coefSeguridad = 1;
  critica.margenVelocidadCritica = 1.25;
  DatosEje rapido = largo;
  rapido.revoluciones = 8000;
  return {
      {"fatiga", tres, Entrada(fatiga), Criterio::CoefSeguridad},
      {"flecha", largo, Entrada(flecha), Criterio::FlechaElementos},
      {"critica", rapido, Entrada(critica), Criterio::VelocidadCritica},
      {"fija", tres, Entrada(fatiga, {false, true, false}), Criterio::CoefSeguridad},
  };
}

// Un hombro a 10 mm del engranaje: el escalón mayor concentra más la tensión.
DatosEje EjeHombro(float mayor) {
  return EjeEngranaje({{30, 140}, {mayor, 160}}, {1}, 0, 300, 150, 16, 1000);
}

TEST(Dimensionado, UnEscalonMayorPideMasDiametroEnElHombro) {
  LimitesDimensionado l;
  std::vector<float> menores;
  for (float mayor : {40.0f, 63.0f}) {
    const ProblemaDimensionado p = Problema(EjeHombro(mayor));
    const EntradaDimensionado e = Entrada(l, {false, true});
    const Enumeracion esperado = Enumerar(p, e);
    const ResultadoDimensionado r = Dimensionar(p, e);
    ASSERT_TRUE(r.cumple && esperado.hay);
    EXPECT_TRUE(r.exacto);
    EXPECT_EQ(r.diametros, esperado.diametros);
    EXPECT_EQ(r.limitante[0], Criterio::CoefSeguridad);
    EXPECT_EQ(r.evaluacion.causa, CausaEntalla::Hombro);
    menores.push_back(r.diametros[0]);
  }
  EXPECT_LT(menores[0], menores[1]);
}

TEST(Dimensionado, CoincideConLaEnumeracionDeTodasLasCombinaciones) {
  for (const Caso& c : Casos()) {
    SCOPED_TRACE(c.nombre);
    const ProblemaDimensionado p = Problema(c.eje);
    ASSERT_EQ(ComprobarEntradaDimensionado(p, c.entrada), "");
    const Enumeracion esperado = Enumerar(p, c.entrada);
    ASSERT_TRUE(esperado.hay);
    const ResultadoDimensionado r = Dimensionar(p, c.entrada);
    ASSERT_TRUE(r.cumple);
    EXPECT_TRUE(r.exacto);
    EXPECT_NEAR(r.masaPropuesta, esperado.masa, 1e-12 * esperado.masa);
    EXPECT_EQ(r.diametros, esperado.diametros);
    EXPECT_TRUE(Contiene(r.limitante, c.limitante));
    for (size_t i = 0; i < c.entrada.fijas.size(); ++i)
      if (c.entrada.fijas[i]) {
        EXPECT_EQ(r.diametros[i], c.eje.seccionesExt[i].diametro);
      }
  }
}

TEST(Dimensionado, SinCombinacionQueCumplaDiceQueLimiteFaltaConLosMayores) {
  LimitesDimensionado l;
  l.coefSeguridad = 1;
  l.flechaElementos = 1e-4;
  const DatosEje d = EjeEngranaje({{30, 100}, {40, 600}, {30, 100}}, {1, 1}, 50, 750, 400, 2, 1000);
  const ProblemaDimensionado p = Problema(d);
  const EntradaDimensionado e = Entrada(l);
  EXPECT_FALSE(Enumerar(p, e).hay);
  const ResultadoDimensionado r = Dimensionar(p, e);
  EXPECT_FALSE(r.cumple);
  EXPECT_TRUE(r.exacto);
  EXPECT_EQ(r.diametros, (std::vector<float>{56, 63, 56}));
  ASSERT_EQ(r.incumplidos.size(), 1u);
  const LimiteIncumplido& i = r.incumplidos[0];
  EXPECT_EQ(i.limite, Criterio::FlechaElementos);
  EXPECT_EQ(i.valor, r.evaluacion.flechaElementos[0]);
  EXPECT_DOUBLE_EQ(i.diferencia, i.valor - 1e-4);
  EXPECT_NE(r.mensaje.find(TextoIncumplido(i)), std::string::npos);
}

// Condiciones de forma de cada combinación en el eje hueco de tres apoyos (hueco Ø15,
// escalones de radio 1.5, chavetero de 56 mm en la segunda sección).
TEST(Dimensionado, LaFormaDelEjeSeConserva) {
  const ProblemaDimensionado p = Problema(prueba::EjeHuecoTresApoyos());
  const struct {
    std::vector<float> d;
    Criterio esperado;
  } casos[] = {
      {{35, 45, 55, 45, 35}, Criterio::Ninguno},  {{35, 45, 45, 45, 35}, Criterio::Escalon},
      {{35, 36, 55, 45, 35}, Criterio::Radio},    {{14, 45, 55, 45, 35}, Criterio::Hueco},
      {{35, 80, 90, 45, 35}, Criterio::Chavetero}, {{16, 20, 25, 20, 16}, Criterio::Ninguno},
  };
  for (const auto& c : casos) {
    DatosEje eje;
    EXPECT_EQ(EjeConDiametros(p, c.d, eje), c.esperado) << c.d[0] << " " << c.d[1];
  }
  // Ø20: la fila de 17 a 22 (6 × 3.5) y R1 0.3 rebajado a 0.25, su máximo.
  DatosEje eje;
  ASSERT_EQ(EjeConDiametros(p, {16, 20, 25, 20, 16}, eje), Criterio::Ninguno);
  const Chavetero& k = eje.chaveteros[0];
  EXPECT_EQ(k.b, 6);
  EXPECT_EQ(k.t, 3.5f);
  EXPECT_EQ(k.r1, 0.25f);
  EXPECT_EQ(k.x, 80);
  EXPECT_EQ(k.l, 56);
  // Sin cambiar su sección, el chavetero queda como estaba.
  ASSERT_EQ(EjeConDiametros(p, {30, 45, 50, 40, 30}, eje), Criterio::Ninguno);
  EXPECT_EQ(eje.chaveteros[0].b, 14);
  EXPECT_EQ(eje.chaveteros[0].r1, 0.3f);
}

// Sin llegar a la búsqueda exacta: ninguna sección un tamaño menor, ni dos secciones un
// tamaño cada una, dan un eje que cumpla y pese menos.
TEST(Dimensionado, LaBusquedaLocalDejaUnMinimoLocal) {
  const ProblemaDimensionado p = Problema(prueba::EjeHuecoTresApoyos());
  EntradaDimensionado e;
  e.serie = ValoresSerie(SerieDiametros::R20);
  e.limites.flechaElementos = 0.05;
  e.limites.giroApoyos = 0.001;
  e.limites.margenVelocidadCritica = 1.25;
  e.maximoEvaluaciones = 5;
  const ResultadoDimensionado r = Dimensionar(p, e);
  ASSERT_TRUE(r.cumple);
  EXPECT_FALSE(r.exacto);
  e.maximoEvaluaciones = 20000;
  const ResultadoDimensionado exacto = Dimensionar(p, e);
  ASSERT_TRUE(exacto.exacto);
  EXPECT_GE(r.masaPropuesta, exacto.masaPropuesta);

  const std::vector<float>& s = e.serie;
  auto indice = [&](float d) { return std::find(s.begin(), s.end(), d) - s.begin(); };
  auto cumple = [&](std::vector<float> d) {
    DatosEje eje;
    return EjeConDiametros(p, d, eje) == Criterio::Ninguno &&
           EvaluarEje(p, e.limites, eje).Cumple() && MasaEje(eje, 7850) < r.masaPropuesta;
  };
  auto mover = [&](std::vector<float>& d, size_t i, long paso) {
    const long k = indice(d[i]) + paso;
    if (k < 0 || k >= long(s.size())) return false;
    d[i] = s[size_t(k)];
    return true;
  };
  const size_t n = r.diametros.size();
  for (size_t i = 0; i < n; ++i) {
    std::vector<float> d = r.diametros;
    if (mover(d, i, -1)) {
      EXPECT_FALSE(cumple(d)) << i;
    }
    for (size_t j = i + 1; j < n; ++j)
      for (auto [a, b] : {std::pair{-1L, -1L}, {-1L, 1L}, {1L, -1L}}) {
        std::vector<float> x = r.diametros;
        if (mover(x, i, a) && mover(x, j, b)) {
          EXPECT_FALSE(cumple(x)) << i << " " << j;
        }
      }
  }
}

// El avance llega entre 0 y 1; si contesta false, la búsqueda se detiene sin propuesta.
TEST(Dimensionado, ElAvanceCancela) {
  const ProblemaDimensionado p = Problema(prueba::EjeHuecoTresApoyos());
  EntradaDimensionado e;
  e.serie = ValoresSerie(SerieDiametros::R20);
  e.limites.flechaElementos = 0.05;
  int llamadas = 0;
  const ResultadoDimensionado r = Dimensionar(p, e, [&](double f) {
    EXPECT_GE(f, 0);
    EXPECT_LE(f, 1);
    return ++llamadas < 3;
  });
  EXPECT_EQ(llamadas, 3);
  EXPECT_TRUE(r.cancelado);
  EXPECT_FALSE(r.cumple);
  EXPECT_LE(r.evaluaciones, 3);
}

TEST(Dimensionado, DatosQueNoValen) {
  const ProblemaDimensionado p = Problema(prueba::EjeHuecoTresApoyos());
  EntradaDimensionado e;
  e.serie = {20, 25};
  EXPECT_EQ(ComprobarEntradaDimensionado(p, e), "");
  const struct {
    std::function<void(EntradaDimensionado&)> cambio;
    const char* mensaje;
  } casos[] = {
      {[](EntradaDimensionado& x) { x.limites.coefSeguridad = 0; },
       "El coeficiente de seguridad debe ser mayor que 0"},
      {[](EntradaDimensionado& x) { x.limites.flechaElementos = -1; },
       "La flecha máxima en los elementos debe ser mayor que 0"},
      {[](EntradaDimensionado& x) { x.limites.giroApoyos = std::nan(""); },
       "El giro máximo en los apoyos debe ser mayor que 0"},
      {[](EntradaDimensionado& x) { x.serie.clear(); }, "La serie de diámetros no tiene ningún valor"},
      {[](EntradaDimensionado& x) { x.serie = {25, 20}; },
       "Los diámetros de la serie deben ir de menor a mayor, sin repetir"},
      {[](EntradaDimensionado& x) { x.diametroMaximo = 0; }, "El diámetro máximo debe ser mayor que 0"},
  };
  for (const auto& c : casos) {
    EntradaDimensionado x = e;
    c.cambio(x);
    EXPECT_EQ(ComprobarEntradaDimensionado(p, x), c.mensaje);
  }
}

TEST(Dimensionado, Series) {
  const std::vector<float> r20 = ValoresSerie(SerieDiametros::R20);
  for (float v : {10.0f, 11.0f, 12.0f, 14.0f, 22.0f, 28.0f, 56.0f, 63.0f, 71.0f, 110.0f, 125.0f, 200.0f})
    EXPECT_NE(std::find(r20.begin(), r20.end(), v), r20.end()) << v;
  EXPECT_EQ(std::find(r20.begin(), r20.end(), 30.0f), r20.end());
  EXPECT_EQ(r20.back(), 200);
  const std::vector<float> r40 = ValoresSerie(SerieDiametros::R40);
  for (float v : r20) EXPECT_NE(std::find(r40.begin(), r40.end(), v), r40.end()) << v;
  EXPECT_EQ(std::find(r20.begin(), r20.end(), 120.0f), r20.end());
  EXPECT_NE(std::find(r40.begin(), r40.end(), 120.0f), r40.end());
  EXPECT_EQ(std::find(r20.begin(), r20.end(), 10.5f), r20.end());
  const std::vector<float> rod = ValoresSerie(SerieDiametros::Rodamientos);
  EXPECT_EQ(std::vector<float>(rod.begin(), rod.begin() + 6), (std::vector<float>{10, 12, 15, 17, 20, 25}));
  EXPECT_EQ(rod.back(), 200);
  EXPECT_EQ(rod.size(), 4u + 37u);
}

TEST(Dimensionado, MasaConLosHuecosQuitados) {
  const DatosEje d = prueba::EjeHuecoTresApoyos();
  const double v = PI / 4 * (35 * 35 * 100.0 + 45 * 45 * 380.0 + 55 * 55 * 20.0 - 15 * 15 * 500.0);
  EXPECT_NEAR(MasaEje(d, 7850), 7850 * v * 1e-9, 1e-12);
}

}  // namespace
}  // namespace ejes
