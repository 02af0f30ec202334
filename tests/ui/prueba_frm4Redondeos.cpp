// Pantalla de redondeos manejada como un usuario: listas, campos, avisos y navegación.
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <ostream>

#include "editores/EdicionRedondeos.h"
#include "soporte/Ayudas.h"
#include "soporte/EjesPrueba.h"
#include "ui/LienzoQt.h"
#include "ui/frm4Redondeos.h"

namespace ejes {
namespace {

using namespace prueba;

const QString ESCALON = QString::fromStdString(AVISO_RADIO_ESCALON);
const QString LONGITUD = QString::fromStdString(AVISO_RADIO_LONGITUD);
const QString CERO = QString::fromStdString(AVISO_RADIO_CERO);
const QString INCOMPLETOS = QString::fromStdString(AVISO_RADIOS_INCOMPLETOS);

class PantallaRedondeos : public ::testing::Test {
 protected:
  // Abre la pantalla como lo hace la de secciones, con el eje ya descrito.
  QWidget* Abrir(std::vector<Seccion> ext, std::vector<Seccion> in = {Seccion{}}) {
    entorno.app.Mostrar(IdPantalla::Medidas);
    DatosEje& d = entorno.app.datos;
    d.seccionesExt = std::move(ext);
    d.seccionesInt = std::move(in);
    d.radiosExt = {7, 7, 7, 7, 7};  // restos que la carga debe borrar
    d.radiosInt = {7};
    entorno.app.Avanzar(IdPantalla::Medidas, IdPantalla::Redondeos);
    return entorno.app.Buscar(IdPantalla::Redondeos);
  }
  QImage Dibujo(QWidget* w) { return Hallar<LienzoQt>(w, "pctDibujo")->Imagen(); }
  QStringList Mensajes() { return entorno.avisos.Textos(); }

  Entorno entorno;
  DatosEje& datos = entorno.app.datos;
};

TEST_F(PantallaRedondeos, CargaListasCamposYMarcos) {
  QWidget* w = Abrir(Tramos({{30, 20}, {40, 50}, {20, 30}}), Tramos({{10, 30}, {20, 40}}));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Redondeos en cambios de sección"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(datos.radiosExt, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(datos.radiosInt, (std::vector<float>{0, 0}));
  EXPECT_EQ(Elementos(w, "cboExt"), (QStringList{"1", "2"}));
  EXPECT_EQ(Elementos(w, "cboInt"), (QStringList{"1"}));
  EXPECT_EQ(Texto(w, "txtRadioExt"), "");
  EXPECT_EQ(Texto(w, "txtRadioInt"), "");
  EXPECT_EQ(Hallar<QGroupBox>(w, "fraRedondeos")->title(), "Redondeo");
  EXPECT_EQ(Hallar<QGroupBox>(w, "fraExterior")->title(), "Exterior");
  EXPECT_EQ(Hallar<QGroupBox>(w, "fraInterior")->title(), "Interior");
  for (const char* n : {"cmdEnviarExt", "cmdEnviarInt", "cmdAtras", "cmdSiguiente"})
    EXPECT_TRUE(Hallar<QWidget>(w, n)->isEnabled()) << n;
  QStringList etiquetas;
  for (QLabel* l : w->findChildren<QLabel*>()) etiquetas << l->text();
  EXPECT_EQ(etiquetas.count("Sección"), 2);
  EXPECT_EQ(etiquetas.count("Radio"), 2);
  EXPECT_EQ(etiquetas.count("mm"), 2);
  EXPECT_NE(Hallar<QLabel>(w, "imgRed"), nullptr);
  // El perfil simple ya está dibujado.
  QImage img = Dibujo(w);
  QImage vacia(img.size(), img.format());
  vacia.fill(img.pixel(0, 0));
  EXPECT_NE(img, vacia);
}

TEST_F(PantallaRedondeos, MarcoSinCambiosDesactivado) {
  struct Caso {
    std::vector<Seccion> ext, in;
    bool exterior, interior;
  };
  for (const Caso& c : {Caso{Tramos({{30, 20}, {40, 50}}), {Seccion{}}, true, false},
                        Caso{Tramos({{60, 100}}), Tramos({{10, 30}, {20, 40}}), false, true}}) {
    QWidget* w = Abrir(c.ext, c.in);
    ASSERT_NE(w, nullptr);
    for (const char* n : {"fraExterior", "cboExt", "txtRadioExt", "cmdEnviarExt"})
      EXPECT_EQ(Hallar<QWidget>(w, n)->isEnabled(), c.exterior) << n;
    for (const char* n : {"fraInterior", "cboInt", "txtRadioInt", "cmdEnviarInt"})
      EXPECT_EQ(Hallar<QWidget>(w, n)->isEnabled(), c.interior) << n;
    // La etiqueta "Radio" del marco desactivado se ve en gris; la del otro, en negro.
    for (const char* marco : {"fraExterior", "fraInterior"}) {
      QLabel* radio = nullptr;
      for (QLabel* l : Hallar<QWidget>(w, marco)->findChildren<QLabel*>())
        if (l->text() == "Radio") radio = l;
      ASSERT_NE(radio, nullptr) << marco;
      const bool activo = (marco[3] == 'E') ? c.exterior : c.interior;
      if (activo) {
        EXPECT_LT(GrisMasOscuro(radio), 80) << marco;
      } else {
        EXPECT_GT(GrisMasOscuro(radio), 100) << marco;
      }
    }
    EXPECT_EQ(Elementos(w, c.exterior ? "cboInt" : "cboExt"), QStringList{"1"});
    entorno.app.Descartar(IdPantalla::Redondeos);
    Procesar();
  }
}

struct CasoAviso {
  const char* nombre;
  std::vector<Seccion> secciones;
  QString radio;
  QStringList avisos;
  float guardado;
};

// Los casos se leen por su nombre en los mensajes de la prueba.
void PrintTo(const CasoAviso& c, std::ostream* os) { *os << c.nombre; }

class AvisosExterior : public PantallaRedondeos,
                       public ::testing::WithParamInterface<CasoAviso> {};

TEST_P(AvisosExterior, AvisaYGuardaOAcepta) {
  const CasoAviso& c = GetParam();
  QWidget* w = Abrir(c.secciones);
  ASSERT_NE(w, nullptr);
  const QImage antes = Dibujo(w);
  Escribir(w, "txtRadioExt", c.radio);
  Pulsar(w, "cmdEnviarExt");
  EXPECT_EQ(Mensajes(), c.avisos);
  for (const auto& m : entorno.avisos.mensajes) {
    EXPECT_EQ(m.titulo, TITULO_CUIDADO);
    EXPECT_EQ(m.icono, Icono::Advertencia);
  }
  EXPECT_FLOAT_EQ(datos.radiosExt[0], c.guardado);
  if (c.avisos.isEmpty()) {
    EXPECT_NE(Dibujo(w), antes);  // redibujado con el redondeo
  } else {
    EXPECT_EQ(Dibujo(w), antes);  // rechazado: ni se redibuja ni cambia la selección
    EXPECT_EQ(Texto(w, "txtRadioExt"), c.radio);
    EXPECT_EQ(Hallar<QComboBox>(w, "cboExt")->currentIndex(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ejemplos, AvisosExterior,
    ::testing::Values(
        CasoAviso{"escalon_de_5_con_6", Tramos({{30, 20}, {40, 50}}), "6", {ESCALON}, 6},
        CasoAviso{"escalon_de_5_con_5", Tramos({{30, 20}, {40, 50}}), "5", {}, 5},
        CasoAviso{"seccion_de_3_con_4", Tramos({{30, 20}, {40, 3}}), "4", {LONGITUD}, 4},
        CasoAviso{"los_dos_avisos", Tramos({{30, 20}, {40, 3}}), "6", {ESCALON, LONGITUD}, 6},
        CasoAviso{"diametros_iguales", Tramos({{30, 20}, {30, 50}}), "1", {ESCALON}, 1},
        CasoAviso{"vacio", Tramos({{30, 20}, {40, 50}}), "", {CERO}, 0},
        CasoAviso{"solo_un_punto", Tramos({{30, 20}, {40, 50}}), ".", {CERO}, 0},
        CasoAviso{"coma_decimal", Tramos({{30, 20}, {40, 50}}), "2,5", {}, 2.5f}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(PantallaRedondeos, CeroNoBorraElRadioGuardado) {
  QWidget* w = Abrir(Tramos({{30, 20}, {40, 50}}));
  Escribir(w, "txtRadioExt", "3");
  Pulsar(w, "cmdEnviarExt");
  Escribir(w, "txtRadioExt", "0");
  Pulsar(w, "cmdEnviarExt");
  EXPECT_EQ(Mensajes(), QStringList{CERO});
  EXPECT_FLOAT_EQ(datos.radiosExt[0], 3);
}

TEST_F(PantallaRedondeos, LaSeleccionAvanzaTrasUnRadioAceptado) {
  QWidget* w = Abrir(Tramos({{30, 20}, {40, 50}, {20, 30}}));
  auto* cbo = Hallar<QComboBox>(w, "cboExt");
  Escribir(w, "txtRadioExt", "3");
  Pulsar(w, "cmdEnviarExt");
  EXPECT_TRUE(Mensajes().isEmpty());
  EXPECT_EQ(cbo->currentIndex(), 1);
  EXPECT_EQ(Texto(w, "txtRadioExt"), "");
  EXPECT_EQ(w->focusWidget(), Hallar<QWidget>(w, "txtRadioExt"));
  Escribir(w, "txtRadioExt", "4");
  Pulsar(w, "cmdEnviarExt");
  EXPECT_TRUE(Mensajes().isEmpty());
  EXPECT_EQ(cbo->currentIndex(), 1);  // era el último cambio
  EXPECT_EQ(Texto(w, "txtRadioExt"), "4");
  EXPECT_EQ(datos.radiosExt, (std::vector<float>{3, 4, 0}));
  // Elegir un cambio muestra su radio; uno sin radio vacía el campo.
  Elegir(w, "cboExt", 0);
  EXPECT_EQ(Texto(w, "txtRadioExt"), "3");
  datos.radiosExt[1] = 0;
  Elegir(w, "cboExt", 1);
  EXPECT_EQ(Texto(w, "txtRadioExt"), "");
}

TEST_F(PantallaRedondeos, UnRadioAvisadoSeRepiteEnCadaEnvio) {
  QWidget* w = Abrir(Tramos({{30, 20}, {40, 50}, {20, 30}}));
  Escribir(w, "txtRadioExt", "6");
  Pulsar(w, "cmdEnviarExt");
  Elegir(w, "cboExt", 1);
  Escribir(w, "txtRadioExt", "2");
  Pulsar(w, "cmdEnviarExt");
  EXPECT_EQ(Mensajes(), (QStringList{ESCALON, ESCALON}));
  EXPECT_EQ(Hallar<QComboBox>(w, "cboExt")->currentIndex(), 1);
  EXPECT_EQ(datos.radiosExt, (std::vector<float>{6, 2, 0}));
}

TEST_F(PantallaRedondeos, InteriorSeRebajaEnSilencio) {
  QWidget* w = Abrir(Tramos({{60, 100}}), Tramos({{10, 30}, {20, 40}, {30, 2}}));
  const QImage antes = Dibujo(w);
  Escribir(w, "txtRadioInt", "8");
  Pulsar(w, "cmdEnviarInt");
  EXPECT_TRUE(entorno.avisos.mensajes.empty());
  EXPECT_EQ(Texto(w, "txtRadioInt"), "5");
  EXPECT_FLOAT_EQ(datos.radiosInt[0], 5);
  EXPECT_EQ(Hallar<QComboBox>(w, "cboInt")->currentIndex(), 0);  // no se mueve
  EXPECT_NE(Dibujo(w), antes);
  // Rebaje a la longitud del hueco siguiente (2 mm); uno que cabe queda como se escribió.
  Elegir(w, "cboInt", 1);
  Escribir(w, "txtRadioInt", "1.5");
  Pulsar(w, "cmdEnviarInt");
  EXPECT_EQ(Texto(w, "txtRadioInt"), "1.5");
  Escribir(w, "txtRadioInt", "2.5");
  Pulsar(w, "cmdEnviarInt");
  EXPECT_EQ(Texto(w, "txtRadioInt"), "2");
  EXPECT_EQ(datos.radiosInt, (std::vector<float>{5, 2, 0}));
  // Un campo vacío guarda 0 sin aviso.
  Escribir(w, "txtRadioInt", "");
  Pulsar(w, "cmdEnviarInt");
  EXPECT_FLOAT_EQ(datos.radiosInt[1], 0);
  EXPECT_TRUE(entorno.avisos.mensajes.empty());
}

TEST_F(PantallaRedondeos, SiguientePideTodosLosRadiosExteriores) {
  QWidget* w = Abrir(Tramos({{30, 20}, {40, 50}, {20, 30}}), Tramos({{10, 30}, {20, 40}}));
  Escribir(w, "txtRadioExt", "3");
  Pulsar(w, "cmdEnviarExt");
  Pulsar(w, "cmdSiguiente");
  EXPECT_EQ(Mensajes(), QStringList{INCOMPLETOS});
  EXPECT_EQ(entorno.avisos.mensajes.back().titulo, TITULO_CUIDADO);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(entorno.app.Buscar(IdPantalla::Chaveteros), nullptr);
  // El segundo con un radio avisado (mayor que el escalón): no impide seguir; el interior
  // no hace falta.
  Escribir(w, "txtRadioExt", "12");
  Pulsar(w, "cmdEnviarExt");
  entorno.avisos.Vaciar();
  Pulsar(w, "cmdSiguiente");
  EXPECT_TRUE(Mensajes().isEmpty());
  ASSERT_NE(entorno.app.Buscar(IdPantalla::Chaveteros), nullptr);
  EXPECT_TRUE(entorno.app.Buscar(IdPantalla::Chaveteros)->isVisible());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(entorno.app.Buscar(IdPantalla::Redondeos), w);  // oculta, no descartada
  EXPECT_EQ(datos.radiosExt, (std::vector<float>{3, 12, 0}));
}

TEST_F(PantallaRedondeos, AtrasYVueltaDaUnaPantallaNueva) {
  QWidget* w = Abrir(Tramos({{30, 20}, {40, 50}, {20, 30}}), Tramos({{10, 30}, {20, 40}}));
  Escribir(w, "txtRadioExt", "3");
  Pulsar(w, "cmdEnviarExt");
  Escribir(w, "txtRadioInt", "2");
  Pulsar(w, "cmdEnviarInt");

  entorno.avisos.Responder({false});
  Pulsar(w, "cmdAtras");
  ASSERT_EQ(entorno.avisos.mensajes.size(), 1u);
  EXPECT_EQ(entorno.avisos.mensajes[0].texto, TEXTO_RETROCEDER);
  EXPECT_EQ(entorno.avisos.mensajes[0].titulo, TITULO_CUIDADO);
  EXPECT_EQ(entorno.avisos.mensajes[0].icono, Icono::Pregunta);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(datos.radiosExt, (std::vector<float>{3, 0, 0}));

  entorno.avisos.Responder({true});
  Pulsar(w, "cmdAtras");
  Procesar();
  EXPECT_EQ(entorno.app.Buscar(IdPantalla::Redondeos), nullptr);
  ASSERT_NE(entorno.app.Buscar(IdPantalla::Medidas), nullptr);
  EXPECT_TRUE(entorno.app.Buscar(IdPantalla::Medidas)->isVisible());
  EXPECT_EQ(datos.radiosExt, (std::vector<float>{0}));
  EXPECT_EQ(datos.radiosInt, (std::vector<float>{0}));
  EXPECT_EQ(Cantidad(datos.seccionesExt), 3);  // las secciones siguen

  // "Siguiente" de la pantalla de secciones: una pantalla de redondeos nueva.
  entorno.app.Avanzar(IdPantalla::Medidas, IdPantalla::Redondeos);
  QWidget* nueva = entorno.app.Buscar(IdPantalla::Redondeos);
  ASSERT_NE(nueva, nullptr);
  EXPECT_EQ(datos.radiosExt, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(datos.radiosInt, (std::vector<float>{0, 0}));
  EXPECT_EQ(Texto(nueva, "txtRadioExt"), "");
  EXPECT_EQ(Texto(nueva, "txtRadioInt"), "");
  EXPECT_EQ(Hallar<QComboBox>(nueva, "cboExt")->currentIndex(), 0);
  Pulsar(nueva, "cmdSiguiente");
  EXPECT_EQ(entorno.avisos.Textos().back(), INCOMPLETOS);
}

}  // namespace
}  // namespace ejes
