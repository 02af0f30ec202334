// Comprobaciones y reducciones de los radios de redondeo.
#include <gtest/gtest.h>

#include <ostream>

#include <limits>
#include <string>
#include <vector>

#include "editores/EdicionRedondeos.h"
#include "soporte/EjesPrueba.h"

namespace ejes {
namespace {

using prueba::Tramos;

DatosEje Eje(std::vector<Seccion> ext, std::vector<Seccion> in = {Seccion{}}) {
  DatosEje d;
  d.seccionesExt = std::move(ext);
  d.seccionesInt = std::move(in);
  PrepararRadios(d);
  return d;
}

TEST(Redondeos, PrepararYReiniciar) {
  DatosEje d = Eje(Tramos({{30, 20}, {40, 50}, {20, 10}}), Tramos({{10, 30}, {0, 20}}));
  d.radiosExt = {1, 2};
  PrepararRadios(d);
  EXPECT_EQ(d.radiosExt, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(d.radiosInt, (std::vector<float>{0, 0}));
  ReiniciarRadios(d);
  EXPECT_EQ(d.radiosExt, (std::vector<float>{0}));
  EXPECT_EQ(d.radiosInt, (std::vector<float>{0}));
  EXPECT_EQ(CantidadCambios(1), 1);
  EXPECT_EQ(CantidadCambios(2), 1);
  EXPECT_EQ(CantidadCambios(4), 3);
}

struct CasoExterior {
  const char* nombre;
  std::vector<Seccion> secciones;
  std::vector<float> previos;  // radios ya guardados
  int k;
  double valor;
  std::vector<std::string> avisos;
  std::vector<float> radios;  // radios después
};

// Los casos se leen por su nombre en los mensajes de la prueba.
void PrintTo(const CasoExterior& c, std::ostream* os) { *os << c.nombre; }

class RadioExterior : public ::testing::TestWithParam<CasoExterior> {};

TEST_P(RadioExterior, AvisosYValorGuardado) {
  const CasoExterior& c = GetParam();
  DatosEje d = Eje(c.secciones);
  if (!c.previos.empty()) d.radiosExt = c.previos;
  ResultadoRadioExterior r = EnviarRadioExterior(d, c.k, c.valor);
  EXPECT_EQ(r.avisos, c.avisos);
  EXPECT_EQ(r.aceptado, c.avisos.empty());
  EXPECT_EQ(d.radiosExt, c.radios);
}

const auto E = AVISO_RADIO_ESCALON;
const auto L = AVISO_RADIO_LONGITUD;

INSTANTIATE_TEST_SUITE_P(
    Casos, RadioExterior,
    ::testing::Values(
        CasoExterior{"escalon_5_admite_5", Tramos({{30, 20}, {40, 50}}), {}, 0, 5, {}, {5, 0}},
        CasoExterior{"escalon_5_avisa_6", Tramos({{30, 20}, {40, 50}}), {}, 0, 6, {E}, {6, 0}},
        CasoExterior{"bajada_tambien", Tramos({{40, 20}, {30, 50}}), {}, 0, 5.5, {E}, {5.5f, 0}},
        CasoExterior{"seccion_de_3_avisa_4", Tramos({{30, 20}, {40, 3}}), {}, 0, 4, {L}, {4, 0}},
        CasoExterior{"ambos_avisos", Tramos({{30, 20}, {40, 3}}), {}, 0, 6, {E, L}, {6, 0}},
        CasoExterior{"iguales_siempre_avisa", Tramos({{30, 20}, {30, 50}}), {}, 0, 0.5,
                     {E}, {0.5f, 0}},
        // Un radio rechazado antes se vuelve a avisar al enviar otro cambio.
        CasoExterior{"repite_el_rechazado", Tramos({{30, 20}, {40, 50}, {20, 30}}), {6, 0, 0}, 1,
                     2, {E}, {6, 2, 0}},
        CasoExterior{"cero_no_se_guarda", Tramos({{30, 20}, {40, 50}}), {3, 0}, 0, 0,
                     {AVISO_RADIO_CERO}, {3, 0}},
        CasoExterior{"negativo_no_se_guarda", Tramos({{30, 20}, {40, 50}}), {}, 0, -2,
                     {AVISO_RADIO_CERO}, {0, 0}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Redondeos, CambioInexistenteNoTocaNada) {
  DatosEje d = Eje(Tramos({{30, 20}, {40, 50}}));
  ResultadoRadioExterior r = EnviarRadioExterior(d, 5, 2);
  EXPECT_FALSE(r.aceptado);
  EXPECT_EQ(d.radiosExt, (std::vector<float>{0, 0}));
  EXPECT_FLOAT_EQ(EnviarRadioInterior(d, -1, 2).valor, 0);
  EXPECT_EQ(d.radiosInt, (std::vector<float>{0}));
}

TEST(Redondeos, LimitesEnFlotanteDeLoQueSeEscribio) {
  // Longitud 10.1 escrita y guardada como fines acumulados: un radio de 10.1 cabe.
  DatosEje d = Eje(Tramos({{30, 20.1f}, {60, 10.1f}}));
  EXPECT_TRUE(EnviarRadioExterior(d, 0, 10.1).aceptado);
  EXPECT_FALSE(EnviarRadioExterior(d, 0, 10.2).aceptado);
}

struct CasoInterior {
  const char* nombre;
  std::vector<Seccion> huecos;
  int k;
  double valor;
  float queda;
  bool reducido;
};

// Los casos se leen por su nombre en los mensajes de la prueba.
void PrintTo(const CasoInterior& c, std::ostream* os) { *os << c.nombre; }

class RadioInterior : public ::testing::TestWithParam<CasoInterior> {};

TEST_P(RadioInterior, ReduccionSilenciosa) {
  const CasoInterior& c = GetParam();
  DatosEje d = Eje(Tramos({{60, 200}}), c.huecos);
  ResultadoRadioInterior r = EnviarRadioInterior(d, c.k, c.valor);
  EXPECT_FLOAT_EQ(r.valor, c.queda);
  EXPECT_EQ(r.reducido, c.reducido);
  EXPECT_FLOAT_EQ(d.radiosInt[static_cast<size_t>(c.k)], c.queda);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RadioInterior,
    ::testing::Values(CasoInterior{"escalon_8_a_5", Tramos({{10, 30}, {20, 40}}), 0, 8, 5, true},
                      CasoInterior{"cabe", Tramos({{10, 30}, {20, 40}}), 0, 4, 4, false},
                      CasoInterior{"longitud_del_siguiente", Tramos({{10, 30}, {30, 3}}), 0, 8, 3,
                                   true},
                      CasoInterior{"iguales_a_cero", Tramos({{10, 30}, {10, 30}}), 0, 2, 0, true},
                      CasoInterior{"vacio_guarda_cero", Tramos({{10, 30}, {20, 40}}), 0, 0, 0,
                                   false},
                      CasoInterior{"no_finito_cero", Tramos({{10, 30}, {20, 40}}), 0,
                                   std::numeric_limits<double>::infinity(), 0, false}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Redondeos, SiguientePideTodosLosExteriores) {
  DatosEje d = Eje(Tramos({{30, 20}, {40, 50}, {20, 30}}), Tramos({{10, 30}, {20, 40}}));
  EXPECT_EQ(ComprobarRadiosCompletos(d), AVISO_RADIOS_INCOMPLETOS);
  d.radiosExt = {2, 0, 0};
  EXPECT_EQ(ComprobarRadiosCompletos(d), AVISO_RADIOS_INCOMPLETOS);
  d.radiosExt = {2, 9, 0};  // un radio avisado no impide seguir; el último no cuenta
  EXPECT_EQ(ComprobarRadiosCompletos(d), "");
  d.radiosExt = {2};  // lista corta: falta el segundo
  EXPECT_EQ(ComprobarRadiosCompletos(d), AVISO_RADIOS_INCOMPLETOS);
  // Una sola sección exterior (sólo cambian los huecos): no se pide nada.
  DatosEje hueco = Eje(Tramos({{60, 100}}), Tramos({{10, 30}, {20, 40}}));
  EXPECT_EQ(ComprobarRadiosCompletos(hueco), "");
}

}  // namespace
}  // namespace ejes
