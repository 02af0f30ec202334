#include "editores/EdicionApoyos.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "draw/DibujosEje.h"
#include "draw/LienzoGrabado.h"
#include "soporte/DialogoGuion.h"

namespace ejes {
namespace {

using Textos = std::vector<std::string>;

// Eje escalonado de 300 mm: Ø40 hasta 100, Ø60 hasta 200, Ø40 hasta 300.
DatosEje EjeEscalonado() {
  DatosEje d;
  d.seccionesExt = {{40, 100}, {60, 200}, {40, 300}};
  d.radiosExt = {0, 0, 0};
  return d;
}

Apoyo A(float distancia, uint8_t fijo = APOYO_MOVIL) {
  Apoyo a;
  a.distancia = distancia;
  a.fijo = fijo;
  return a;
}

struct CasoPosicion {
  const char* nombre;
  std::vector<Apoyo> apoyos;  // el último suele ser el hueco que se envía
  bool hayApoyo;
  int hueco;  // apoyo añadido y aún sin enviar, o -1
  int k;
  bool vacio;
  double distancia;
  Textos avisos;
  bool aceptada;
  bool vaciar;
  float distanciaFinal;  // la del apoyo k tras la comprobación
  bool ordenValido;
};

// Los casos se leen por su nombre en los mensajes de la prueba.
void PrintTo(const CasoPosicion& c, std::ostream* os) { *os << c.nombre; }

class PosicionApoyo : public ::testing::TestWithParam<CasoPosicion> {};

TEST_P(PosicionApoyo, MensajesYModelo) {
  const CasoPosicion& c = GetParam();
  DatosEje d = EjeEscalonado();
  d.apoyos = c.apoyos;
  EstadoApoyos e;
  e.hayApoyo = c.hayApoyo;
  e.huecoSinEnviar = c.hueco;
  ResultadoPosicionApoyo r = ComprobarPosicionApoyo(d, c.k, c.vacio, c.distancia, e);
  // Un hueco deja de estarlo en cuanto se guarda su posición.
  const bool guardada = r.aceptada || d.apoyos[static_cast<size_t>(c.k)].distancia == -1;
  EXPECT_EQ(e.huecoSinEnviar, guardada && c.k == c.hueco ? -1 : c.hueco);
  EXPECT_EQ(r.avisos, c.avisos);
  EXPECT_EQ(r.aceptada, c.aceptada);
  EXPECT_EQ(r.vaciarCampo, c.vaciar);
  EXPECT_FLOAT_EQ(d.apoyos[static_cast<size_t>(c.k)].distancia, c.distanciaFinal);
  EXPECT_EQ(e.ordenValido, c.ordenValido);
  // Los demás apoyos no cambian.
  for (size_t j = 0; j < c.apoyos.size(); ++j) {
    if (static_cast<int>(j) == c.k) continue;
    EXPECT_FLOAT_EQ(d.apoyos[j].distancia, c.apoyos[j].distancia);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PosicionApoyo,
    ::testing::Values(
        CasoPosicion{"vacio", {A(0)}, false, -1, 0, true, 0, {AVISO_APOYO_SIN_DISTANCIA}, false,
                     false, 0, true},
        CasoPosicion{"pasaDeL", {A(0)}, false, -1, 0, false, 300.5, {AVISO_APOYO_FUERA_DEL_EJE},
                     false, true, 0, true},
        CasoPosicion{"negativo", {A(0)}, false, -1, 0, false, -5, {AVISO_APOYO_FUERA_DEL_EJE},
                     false, true, 0, true},
        CasoPosicion{"justoEnL", {A(0)}, false, -1, 0, false, 300, {}, true, false, 300, true},
        CasoPosicion{"enElOrigen", {A(0)}, false, -1, 0, false, 0, {}, true, false, 0, true},
        CasoPosicion{"antesDelAnterior", {A(150), A(0)}, true, 1, 1, false, 100,
                     {AVISO_APOYO_ANTES_DEL_ANTERIOR}, false, true, 0, false},
        CasoPosicion{"igualAlAnteriorEsRepetido", {A(150), A(0)}, true, 1, 1, false, 150,
                     {AVISO_APOYO_REPETIDO}, false, true, -1, false},
        CasoPosicion{"repetidoDeUnoNoContiguo", {A(0), A(100), A(200), A(0)}, true, 3, 3, false,
                     200, {AVISO_APOYO_REPETIDO}, false, true, -1, false},
        CasoPosicion{"repetidoEnElOrigen", {A(0), A(0)}, true, 1, 1, false, 0,
                     {AVISO_APOYO_REPETIDO}, false, true, -1, false},
        CasoPosicion{"despuesDelSiguiente", {A(100), A(200)}, true, -1, 0, false, 250,
                     {AVISO_APOYO_DESPUES_DEL_SIGUIENTE}, false, true, 100, false},
        CasoPosicion{"igualAlSiguienteEsRepetido", {A(100), A(200)}, true, -1, 0, false, 200,
                     {AVISO_APOYO_REPETIDO}, false, true, -1, false},
        // El hueco sin enviar (en 0) no cuenta como apoyo colocado.
        CasoPosicion{"corregirConHuecoDetras", {A(0), A(100), A(0)}, true, 2, 1, false, 120, {},
                     true, false, 120, true},
        CasoPosicion{"corregirElPrimeroConHuecoDetras", {A(50), A(0)}, true, 1, 0, false, 0, {},
                     true, false, 0, true},
        CasoPosicion{"huecoRechazadoPorOrdenNoEsRepetido", {A(0), A(100), A(0)}, true, 2, 2, false,
                     50, {AVISO_APOYO_ANTES_DEL_ANTERIOR}, false, true, 0, false},
        // Un apoyo rechazado por repetido (-1) no cuenta: manda el colocado de antes.
        CasoPosicion{"anteriorRechazadoPorRepetido", {A(0), A(-1), A(0)}, true, 2, 2, false, 50, {},
                     true, false, 50, true},
        CasoPosicion{"antesDelColocadoAnteriorAlRepetido", {A(100), A(-1), A(0)}, true, 2, 2, false,
                     50, {AVISO_APOYO_ANTES_DEL_ANTERIOR}, false, true, 0, false}),
    [](const ::testing::TestParamInfo<CasoPosicion>& i) { return std::string(i.param.nombre); });

struct CasoTipo {
  const char* nombre;
  std::vector<Apoyo> apoyos;
  int k;
  TipoElegido tipo;
  bool posicionAceptada;
  bool respuesta;  // a la pregunta del segundo fijo
  int preguntas;
  Textos avisos;
  bool aceptado;
  uint8_t fijoFinal;
  bool hayFijo;
  bool ordenValido;
};

// Los casos se leen por su nombre en los mensajes de la prueba.
void PrintTo(const CasoTipo& c, std::ostream* os) { *os << c.nombre; }

class TipoApoyo : public ::testing::TestWithParam<CasoTipo> {};

TEST_P(TipoApoyo, ReglasDelTipo) {
  const CasoTipo& c = GetParam();
  DatosEje d = EjeEscalonado();
  d.apoyos = c.apoyos;
  EstadoApoyos e;
  prueba::DialogoGuion dialogo({c.respuesta});
  ResultadoTipo r = AplicarTipoApoyo(d, c.k, c.tipo, c.posicionAceptada, e, dialogo);
  EXPECT_EQ(static_cast<int>(dialogo.mensajes.size()), c.preguntas);
  for (const auto& p : dialogo.mensajes) {
    EXPECT_EQ(p.texto, PREGUNTA_SEGUNDO_FIJO);
    EXPECT_EQ(p.titulo, "¡Cuidado!");
    EXPECT_TRUE(p.pregunta);
    EXPECT_EQ(p.icono, IconoDialogo::Pregunta);
  }
  EXPECT_EQ(r.avisos, c.avisos);
  EXPECT_EQ(r.aceptado, c.aceptado);
  EXPECT_EQ(d.apoyos[static_cast<size_t>(c.k)].fijo, c.fijoFinal);
  EXPECT_EQ(e.hayFijo, c.hayFijo);
  EXPECT_EQ(e.ordenValido, c.ordenValido);
  EXPECT_EQ(r.pasaAMovil, c.tipo == TipoElegido::Fijo && c.fijoFinal == APOYO_MOVIL);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TipoApoyo,
    ::testing::Values(
        CasoTipo{"primerFijo", {A(0, APOYO_MOVIL), A(200, APOYO_SIN_TIPO)}, 1, TipoElegido::Fijo,
                 true, false, 0, {}, true, APOYO_FIJO, true, true},
        CasoTipo{"segundoFijoSi", {A(0, APOYO_FIJO), A(200)}, 1, TipoElegido::Fijo, true, true, 1,
                 {}, true, APOYO_FIJO, true, true},
        CasoTipo{"segundoFijoNo", {A(0, APOYO_FIJO), A(200)}, 1, TipoElegido::Fijo, true, false, 1,
                 {}, true, APOYO_MOVIL, true, true},
        CasoTipo{"movil", {A(0, APOYO_FIJO), A(200, APOYO_FIJO)}, 1, TipoElegido::Movil, true,
                 false, 0, {}, true, APOYO_MOVIL, false, true},
        CasoTipo{"ningunoConPosicion", {A(0, APOYO_MOVIL)}, 0, TipoElegido::Ninguno, true, false, 0,
                 {AVISO_APOYO_SIN_TIPO}, false, APOYO_SIN_TIPO, false, false},
        CasoTipo{"ningunoSinPosicion", {A(0, APOYO_FIJO)}, 0, TipoElegido::Ninguno, false, false, 0,
                 {}, false, APOYO_FIJO, false, true}),
    [](const ::testing::TestParamInfo<CasoTipo>& i) { return std::string(i.param.nombre); });

TEST(EdicionApoyos, TrasAceptarSegunElUltimoApoyo) {
  DatosEje d = EjeEscalonado();
  EstadoApoyos e;
  e.hayApoyo = true;
  d.apoyos = {A(0), A(300)};
  EXPECT_EQ(TrasAceptar(d, e), TrasAceptarApoyo::AvisarSiguiente);
  d.apoyos = {A(0), A(250)};
  EXPECT_EQ(TrasAceptar(d, e), TrasAceptarApoyo::PreguntarOtro);
  d.apoyos = {A(0)};
  EXPECT_EQ(TrasAceptar(d, e), TrasAceptarApoyo::PreguntarOtro);
  // Al corregir uno anterior con un hueco aún sin enviar no se abre otro hueco.
  d.apoyos = {A(0), A(100), A(-1)};
  EXPECT_EQ(TrasAceptar(d, e), TrasAceptarApoyo::Nada);
  d.apoyos = {A(0), A(100)};
  AnadirHuecoApoyo(d, e);
  EXPECT_EQ(TrasAceptar(d, e), TrasAceptarApoyo::Nada);
}

TEST(EdicionApoyos, HuecoNuevoEsMovilEnCeroYDejaElOrdenSinConfirmar) {
  DatosEje d = EjeEscalonado();
  d.apoyos = {A(50, APOYO_FIJO)};
  EstadoApoyos e;
  e.hayApoyo = true;
  AnadirHuecoApoyo(d, e);
  ASSERT_EQ(d.apoyos.size(), 2u);
  EXPECT_FLOAT_EQ(d.apoyos[1].distancia, 0);
  EXPECT_EQ(d.apoyos[1].fijo, APOYO_MOVIL);
  EXPECT_EQ(e.huecoSinEnviar, 1);
  EXPECT_FALSE(e.ordenValido);
  EXPECT_EQ(ComprobarSiguienteApoyos(d, e), std::string(AVISO_CONFIRME_ULTIMO_APOYO));
  // Borrar el hueco vuelve a permitir continuar.
  EXPECT_EQ(EliminarApoyo(d, 1, e), 0);
  EXPECT_EQ(e.huecoSinEnviar, -1);
  EXPECT_EQ(ComprobarSiguienteApoyos(d, e), std::nullopt);
}

// Borrar el único apoyo aceptado mientras espera el nuevo: el hueco pasa a ser el primero,
// sigue sin enviar, no se dibuja ni deja continuar.
TEST(EdicionApoyos, HuecoQueQuedaPrimeroTrasBorrar) {
  DatosEje d = EjeEscalonado();
  d.apoyos = {A(50, APOYO_FIJO)};
  EstadoApoyos e;
  e.hayApoyo = true;
  AnadirHuecoApoyo(d, e);
  EXPECT_EQ(EliminarApoyo(d, 0, e), 0);
  ASSERT_EQ(d.apoyos.size(), 1u);
  EXPECT_EQ(e.huecoSinEnviar, 0);
  EXPECT_FALSE(ApoyoColocado(d, 0, e));
  EXPECT_EQ(ComprobarSiguienteApoyos(d, e), std::string(AVISO_CONFIRME_ULTIMO_APOYO));
  EXPECT_FLOAT_EQ(ApoyosParaDibujar(d, e).apoyos[0].distancia, -1);
  // Al enviarlo queda colocado.
  ASSERT_TRUE(ComprobarPosicionApoyo(d, 0, false, 0, e).aceptada);
  prueba::DialogoGuion sinGuion;
  ASSERT_TRUE(AplicarTipoApoyo(d, 0, TipoElegido::Movil, true, e, sinGuion).aceptado);
  EXPECT_EQ(e.huecoSinEnviar, -1);
  EXPECT_EQ(ComprobarSiguienteApoyos(d, e), std::nullopt);
}

TEST(EdicionApoyos, Eliminar) {
  DatosEje d = EjeEscalonado();
  EstadoApoyos e;
  e.hayApoyo = true;
  e.hayFijo = true;
  d.apoyos = {A(0, APOYO_FIJO), A(150), A(300)};
  EXPECT_EQ(EliminarApoyo(d, 0, e), 0);
  ASSERT_EQ(d.apoyos.size(), 2u);
  EXPECT_FLOAT_EQ(d.apoyos[0].distancia, 150);
  EXPECT_FLOAT_EQ(d.apoyos[1].distancia, 300);
  EXPECT_TRUE(e.hayFijo);  // no se borra nunca
  EXPECT_EQ(EliminarApoyo(d, 1, e), 0);
  ASSERT_EQ(d.apoyos.size(), 1u);
  // El único: queda en 0 con su tipo y ya no hay apoyos aceptados.
  d.apoyos[0].fijo = APOYO_FIJO;
  EXPECT_EQ(EliminarApoyo(d, 0, e), 0);
  ASSERT_EQ(d.apoyos.size(), 1u);
  EXPECT_FLOAT_EQ(d.apoyos[0].distancia, 0);
  EXPECT_EQ(d.apoyos[0].fijo, APOYO_FIJO);
  EXPECT_FALSE(e.hayApoyo);
  EXPECT_EQ(ComprobarSiguienteApoyos(d, e), std::string(AVISO_EJE_SIN_APOYOS));
}

TEST(EdicionApoyos, SiguienteSoloConLaListaCompleta) {
  DatosEje d = EjeEscalonado();
  EstadoApoyos e;
  e.hayApoyo = true;
  struct Caso {
    std::vector<Apoyo> apoyos;
    bool listos;
  };
  const Caso casos[] = {
      {{A(0, APOYO_FIJO), A(300)}, true},
      {{A(0, APOYO_FIJO)}, true},
      {{A(0, APOYO_FIJO), A(0)}, false},             // dos en el origen
      {{A(0, APOYO_FIJO), A(-1)}, false},            // rechazado por repetido
      {{A(0, APOYO_FIJO), A(200, APOYO_SIN_TIPO)}, false},
      {{A(200, APOYO_FIJO), A(100)}, false},         // desordenados
      {{A(0, APOYO_FIJO), A(310)}, false},           // fuera del eje
  };
  for (const Caso& c : casos) {
    d.apoyos = c.apoyos;
    EXPECT_EQ(ApoyosListos(d, e), c.listos) << c.apoyos.size() << " " << c.apoyos.back().distancia;
    EXPECT_EQ(ComprobarSiguienteApoyos(d, e).has_value(), !c.listos);
  }
  d.apoyos = {A(0, APOYO_FIJO), A(300)};
  e.ordenValido = false;
  EXPECT_EQ(ComprobarSiguienteApoyos(d, e), std::string(AVISO_CONFIRME_ULTIMO_APOYO));
  e.hayApoyo = false;
  EXPECT_EQ(ComprobarSiguienteApoyos(d, e), std::string(AVISO_EJE_SIN_APOYOS));
}

TEST(EdicionApoyos, SoloSeDibujanLosApoyosColocadosConTipo) {
  DatosEje d = EjeEscalonado();
  EstadoApoyos e;
  e.hayApoyo = true;
  d.apoyos = {A(0, APOYO_FIJO), A(-1), A(150, APOYO_SIN_TIPO), A(250)};
  AnadirHuecoApoyo(d, e);
  DatosEje c = ApoyosParaDibujar(d, e);
  ASSERT_EQ(c.apoyos.size(), 2u);
  EXPECT_FLOAT_EQ(c.apoyos[0].distancia, 0);
  EXPECT_FLOAT_EQ(c.apoyos[1].distancia, 250);
  // Sin apoyos aceptados (p. ej. tras borrar el único), nada.
  e = EstadoApoyos{};
  d.apoyos = {A(0, APOYO_FIJO)};
  c = ApoyosParaDibujar(d, e);
  ASSERT_EQ(c.apoyos.size(), 1u);
  LienzoGrabado g;
  DibujarApoyos(g, c);
  EXPECT_TRUE(g.LineasVisibles().empty());
}

// Un apoyo en un cambio de sección se dibuja bajo la mayor de las dos.
TEST(EdicionApoyos, ApoyoEnUnHombroBajoLaSeccionMayor) {
  for (float p : {100.0f, 200.0f}) {
    DatosEje d = EjeEscalonado();
    EstadoApoyos e;
    d.apoyos = {A(0)};
    ASSERT_TRUE(ComprobarPosicionApoyo(d, 0, false, p, e).aceptada);
    prueba::DialogoGuion sinGuion;
    ASSERT_TRUE(AplicarTipoApoyo(d, 0, TipoElegido::Fijo, true, e, sinGuion).aceptado);
    e.hayApoyo = true;
    LienzoGrabado g;
    DibujarApoyos(g, ApoyosParaDibujar(d, e));
    const double y0 = -30;  // bajo el Ø60
    bool ladoIzquierdo = false, ladoDerecho = false;
    for (const Primitiva& l : g.LineasVisibles()) {
      if (l.x1 == p && l.y1 == y0 && l.x2 == p - 5 && l.y2 == y0 - 8.5) ladoIzquierdo = true;
      if (l.x1 == p && l.y1 == y0 && l.x2 == p + 5 && l.y2 == y0 - 8.5) ladoDerecho = true;
      EXPECT_GE(l.y1, y0 - 11.5 - 1e-9);
      EXPECT_LE(l.y1, y0 + 1e-9);
    }
    EXPECT_TRUE(ladoIzquierdo) << p;
    EXPECT_TRUE(ladoDerecho) << p;
  }
}

}  // namespace
}  // namespace ejes
