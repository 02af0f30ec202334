#include "ui/frm8Cargas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "analysis/Calculo.h"
#include "draw/VistaFuerzas.h"
#include "soporte/Ayudas.h"
#include "ui/Controles.h"
#include "ui/CampoNumerico.h"
#include "ui/LienzoQt.h"
#include "ui/frm11Resultados.h"

namespace ejes {
namespace {

using namespace prueba;

const char* const OTRA_CARGA = "¿Desea colocar otra carga?";
const char* const PULSE_SIGUIENTE = "Si los datos son correctos, pulse 'Siguiente' para continuar";

// Eje de 400 mm y Ø40 con un apoyo fijo en 50 y uno móvil en 350.
void PrepararEje(DatosEje& d) {
  d.seccionesExt = {{40, 400}};
  d.seccionesInt = {{0, 400}};
  d.radiosExt = {0};
  d.radiosInt = {0};
  d.apoyos = {{50, 1}, {350, 0}};
}

struct Engranaje {
  const char* dist;
  const char* m = "2";
  const char* z = "20";
  const char* alfa = "20";
  const char* theta = "0";
  const char* beta = "0";
  bool conducido = false;
  bool izquierda = false;
};

class PantallaCargas : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepararEje(e.app.datos);
    v = e.app.Mostrar(IdPantalla::Cargas);
    ASSERT_NE(v, nullptr);
  }

  void EscribirSiActivo(const char* campo, const char* texto) {
    if (Hallar<QLineEdit>(v, campo)->isEnabled()) Escribir(v, campo, Q(texto));
  }

  void EnviarEngranaje(const Engranaje& g, std::initializer_list<bool> respuestas = {false}) {
    if (!Marcada("optEngranaje")) Pulsar(v, "optEngranaje");
    Escribir(v, "txtDist", Q(g.dist));
    EscribirSiActivo("txtPot", "10");
    EscribirSiActivo("txtRev", "1000");
    Escribir(v, "txtRad", Q(g.m));
    Escribir(v, "txtZet", Q(g.z));
    Escribir(v, "txtAlf", Q(g.alfa));
    Escribir(v, "txtTit", Q(g.theta));
    Escribir(v, "txtBet", Q(g.beta));
    Pulsar(v, g.conducido ? "optConducido" : "optConductor");
    Pulsar(v, g.izquierda ? "optIzquierda" : "optDerecha");
    e.avisos.Responder(respuestas);
    Pulsar(v, "cmdEnviar");
  }

  void EnviarPolea(const char* dist, const char* r, const char* theta, const char* coef,
                   std::initializer_list<bool> respuestas = {false}) {
    if (!Marcada("optPolea")) Pulsar(v, "optPolea");
    Escribir(v, "txtDist", Q(dist));
    EscribirSiActivo("txtPot", "10");
    EscribirSiActivo("txtRev", "1000");
    Escribir(v, "txtRad", Q(r));
    Escribir(v, "txtTit", Q(theta));
    Escribir(v, "txtBet", Q(coef));
    e.avisos.Responder(respuestas);
    Pulsar(v, "cmdEnviar");
  }

  bool Marcada(const char* opcion) { return Hallar<QRadioButton>(v, opcion)->isChecked(); }
  bool Activo(const char* control) { return Hallar<QWidget>(v, control)->isEnabled(); }
  QString Rotulo(const char* etiqueta) { return Hallar<QLabel>(v, etiqueta)->text(); }
  int Elegido() { return Hallar<QComboBox>(v, "cboCargas")->currentIndex(); }
  const std::vector<ElementoTransmision>& Elementos_() { return e.app.datos.elementos; }
  frm8Cargas& Pantalla() { return *static_cast<frm8Cargas*>(v); }
  QStringList Textos() {
    QStringList t = e.avisos.Textos();
    e.avisos.Vaciar();
    return t;
  }

  Entorno e;
  QWidget* v = nullptr;
};

TEST_F(PantallaCargas, CargaConSusControles) {
  EXPECT_EQ(v->windowTitle(), Q("Elementos de Transmisión"));
  struct Par {
    const char* control;
    const char* texto;
  };
  for (const Par& p : {Par{"cmdXY", "Plano  XY"}, Par{"cmdXZ", "Plano  XZ"},
                       Par{"optPolea", "Polea"}, Par{"optEngranaje", "Engranaje"},
                       Par{"optConductor", "Conductor"}, Par{"optConducido", "Conducido"},
                       Par{"optDerecha", "Derecha"}, Par{"optIzquierda", "Izquierda"},
                       Par{"cmdEnviar", "Enviar"}, Par{"cmdEliminar", "Eliminar"},
                       Par{"cmdAtras", "Atrás"}, Par{"cmdSiguiente", "Siguiente"}}) {
    auto* b = Hallar<QAbstractButton>(v, p.control);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), Q(p.texto));
  }
  for (const Par& p : {Par{"frmCargas", "Datos de transimisón"},
                       Par{"frmTipo", "Elemento de transmisión"}, Par{"frmElemento", "Elemento"},
                       Par{"frmSentido", "Sentido de la hélice"}})
    EXPECT_EQ(Hallar<QGroupBox>(v, p.control)->title(), Q(p.texto));
  for (const Par& p : {Par{"lblPlano", "Plano  XY"}, Par{"lblCargasN(0)", "Elemento nº"},
                       Par{"lblDistancia", "Distancia"}, Par{"lblP", "P"}, Par{"lblFt", "n"},
                       Par{"lblM", "m"}, Par{"LblZ", "z"}, Par{"lblAlf", "α"},
                       Par{"lblTit", "θ"}, Par{"lblBet", "β"}, Par{"LblUnidad(0)", "mm"},
                       Par{"LblUnidad(1)", "rpm"}, Par{"LblUnidad(2)", "C.V."},
                       Par{"LblUnidad(3)", "mm/diente"}, Par{"LblUnidad(4)", "º"},
                       Par{"LblUnidad(5)", "º"}, Par{"LblUnidad(6)", "º"},
                       Par{"LblUnidad(7)", "dientes"}})
    EXPECT_EQ(Rotulo(p.control), Q(p.texto)) << p.control;
  QFont plano = Hallar<QLabel>(v, "lblPlano")->font();
  EXPECT_EQ(plano.family(), "Bookman Old Style");
  EXPECT_EQ(plano.pointSize(), 12);
  EXPECT_TRUE(plano.bold());
  for (const char* griega : {"lblAlf", "lblTit", "lblBet"}) {
    EXPECT_TRUE(Hallar<QLabel>(v, griega)->font().italic()) << griega;
  }
  for (const char* c : {"txtDist", "txtPot", "txtRad", "txtZet", "txtAlf", "txtTit", "txtBet"})
    EXPECT_EQ(Hallar<CampoNumerico>(v, c)->Clase(), ClaseCampo::Decimal) << c;
  EXPECT_EQ(Hallar<CampoNumerico>(v, "txtRev")->Clase(), ClaseCampo::Velocidad);

  EXPECT_EQ(Elementos(v, "cboCargas"), QStringList{"1"});
  EXPECT_FALSE(Hallar<QComboBox>(v, "cboCargas")->isEditable());
  EXPECT_TRUE(Marcada("optEngranaje"));
  EXPECT_TRUE(Marcada("optConductor"));
  EXPECT_TRUE(Marcada("optDerecha"));
  EXPECT_EQ(e.app.planoVista, PLANO_XY);
  EXPECT_TRUE(e.avisos.mensajes.empty());

  auto* dibujo = Hallar<LienzoQt>(v, "pctDibujo");
  auto* p = static_cast<ejes::Pantalla*>(v);
  EXPECT_EQ(dibujo->geometry(), QRect(p->Tw(720), p->Tw(480), p->Tw(12000), p->Tw(3000)));
  EXPECT_FALSE(dibujo->isEnabled());
  // Sin elementos: base = 40 + 45 = 85 < 100, W = L.
  EXPECT_FLOAT_EQ(AnchoCargas(e.app.datos), 400);
}

TEST_F(PantallaCargas, OpcionPoleaCambiaEtiquetasYAvisaHastaEnviar) {
  Pulsar(v, "optPolea");
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].titulo, "Recuerde");
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Informacion);
  EXPECT_TRUE(e.avisos.mensajes[0].texto.startsWith(
      Q("Cuando una transmisión se realiza por medio de poleas")));
  e.avisos.Vaciar();
  for (const char* c : {"lblAlf", "txtAlf", "LblUnidad(4)", "LblZ", "txtZet", "LblUnidad(7)",
                        "frmSentido", "frmElemento", "optConductor", "optConducido",
                        "optDerecha", "optIzquierda"})
    EXPECT_FALSE(Activo(c)) << c;
  for (const char* o : {"optConductor", "optConducido", "optDerecha", "optIzquierda"})
    EXPECT_FALSE(Marcada(o)) << o;
  EXPECT_EQ(Rotulo("lblBet"), " t");
  EXPECT_FALSE(Hallar<QLabel>(v, "lblBet")->font().italic());
  EXPECT_FALSE(Hallar<QLabel>(v, "LblUnidad(5)")->isVisibleTo(v));
  EXPECT_EQ(Rotulo("lblM"), " r");
  EXPECT_EQ(Rotulo("LblUnidad(3)"), "mm");

  // De vuelta a engranaje: todo activo, opciones por defecto.
  Pulsar(v, "optEngranaje");
  EXPECT_TRUE(Activo("txtZet"));
  EXPECT_TRUE(Marcada("optDerecha"));
  EXPECT_TRUE(Marcada("optConductor"));
  EXPECT_EQ(Rotulo("lblBet"), Q("β"));
  EXPECT_TRUE(Hallar<QLabel>(v, "LblUnidad(5)")->isVisibleTo(v));
  EXPECT_EQ(Rotulo("lblM"), "m");
  EXPECT_EQ(Rotulo("LblUnidad(3)"), "mm/diente");

  // Se avisa otra vez mientras no se pulse "Enviar" con la polea elegida, aunque se rechace.
  Pulsar(v, "optPolea");
  EXPECT_EQ(Textos().size(), 1);
  Pulsar(v, "cmdEnviar");
  EXPECT_EQ(Textos(), QStringList{Q("Debe indicar la distancia a la que se encuentra el centro "
                                    "del elemento de transmisión")});
  EXPECT_TRUE(Pantalla().PoleaAvisada());
  Pulsar(v, "optEngranaje");
  Pulsar(v, "optPolea");
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

TEST_F(PantallaCargas, EnviarGuardaFuerzasYOfreceOtra) {
  EnviarEngranaje({"100"}, {true});
  const ElementoTransmision& g = Elementos_()[0];
  EXPECT_FLOAT_EQ(e.app.datos.momentoTorsor, 7162);
  EXPECT_NEAR(g.ft, 358.1, 0.005);
  EXPECT_NEAR(g.fr, 130.34, 0.005);
  EXPECT_EQ(g.helice, 2);
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].texto, Q(OTRA_CARGA));
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_ATENCION);
  EXPECT_TRUE(e.avisos.mensajes[0].esPregunta);
  e.avisos.Vaciar();
  // Hueco nuevo: potencia y velocidad bloqueadas con lo guardado.
  EXPECT_EQ(Elementos(v, "cboCargas"), (QStringList{"1", "2"}));
  EXPECT_EQ(Elegido(), 1);
  EXPECT_EQ(Elementos_().size(), 2u);
  EXPECT_EQ(Texto(v, "txtDist"), "");
  EXPECT_EQ(Texto(v, "txtRad"), "");
  EXPECT_EQ(Texto(v, "txtPot"), "10");
  EXPECT_EQ(Texto(v, "txtRev"), "1000");
  EXPECT_FALSE(Activo("txtPot"));
  EXPECT_FALSE(Activo("txtRev"));
  EXPECT_TRUE(Pantalla().HayElemento());

  // Volver a elegir el primero muestra sus valores, ángulos en grados enteros.
  Elegir(v, "cboCargas", 0);
  EXPECT_EQ(Texto(v, "txtDist"), "100");
  EXPECT_EQ(Texto(v, "txtAlf"), "20");
  EXPECT_EQ(Texto(v, "txtZet"), "20");
  EXPECT_EQ(Texto(v, "txtBet"), "0");
  EXPECT_TRUE(Activo("txtPot"));
  // Un engranaje recto: hélice sin elegir y desactivada.
  EXPECT_FALSE(Activo("frmSentido"));
  EXPECT_FALSE(Marcada("optDerecha"));
  EXPECT_TRUE(Marcada("optConductor"));

  // De vuelta al hueco (que sigue siendo engranaje): papel y hélice otra vez elegibles,
  // para poder dar un helicoidal a izquierdas.
  Elegir(v, "cboCargas", 1);
  for (const char* c : {"frmSentido", "optDerecha", "optIzquierda", "frmElemento",
                        "optConductor", "optConducido", "txtAlf", "txtZet"})
    EXPECT_TRUE(Activo(c)) << c;
  EXPECT_TRUE(Marcada("optEngranaje"));
  EXPECT_TRUE(Marcada("optDerecha"));
  EXPECT_TRUE(Marcada("optConductor"));
  EnviarEngranaje({"200", "3", "30", "20", "0", "15", false, true});
  EXPECT_EQ(Elementos_()[1].helice, 1);
}

// Un engranaje recto ya enviado, vuelto a enviar con hélice: se puede elegir el sentido y la
// fuerza axial toma su signo.
TEST_F(PantallaCargas, RectoConvertidoEnHelicoidalEligeSentido) {
  EnviarEngranaje({"100"});
  ASSERT_EQ(e.app.datos.elementos[0].helice, 2);
  Elegir(v, "cboCargas", 0);  // al mostrarlo, la hélice queda desactivada
  EXPECT_FALSE(Hallar<QRadioButton>(v, "optIzquierda")->isEnabled());
  Escribir(v, "txtBet", Q("20"));
  ASSERT_TRUE(Hallar<QRadioButton>(v, "optIzquierda")->isEnabled());
  EXPECT_TRUE(Marcada("optDerecha"));
  Pulsar(v, "optIzquierda");
  e.avisos.Responder({false});
  Pulsar(v, "cmdEnviar");
  const ElementoTransmision& g = e.app.datos.elementos[0];
  EXPECT_EQ(g.helice, 1);
  // Conductor, T > 0, izquierda: ninguna de las tres condiciones, fa negativa.
  EXPECT_LT(g.fa, 0);
}

TEST_F(PantallaCargas, PosicionesDeLosElementos) {
  EnviarEngranaje({"100"}, {true});
  e.avisos.Vaciar();

  // Antes que el anterior.
  EnviarEngranaje({"90"});
  EXPECT_EQ(Textos(), QStringList{Q("Con esta distancia el elemento de transmisión quedaría "
                                    "situado antes que el anterior. Recuerde que debe "
                                    "añadirlos por orden")});
  EXPECT_EQ(Texto(v, "txtDist"), "");
  EXPECT_EQ(Elementos_()[1].distancia, 0);

  // Segundo en voladizo: rechazado, se vacía la casilla, la abscisa queda guardada.
  e.app.datos.apoyos = {{150, 1}, {350, 0}};
  EnviarEngranaje({"120"});
  EXPECT_EQ(Textos(), QStringList{Q("Sólo puede haber un elemento en voladizo; por favor, "
                                    "aumente la distancia")});
  EXPECT_EQ(Texto(v, "txtDist"), "");
  EXPECT_FLOAT_EQ(Elementos_()[1].distancia, 120);
  EXPECT_FALSE(Pantalla().PosicionValida());
  Pulsar(v, "cmdSiguiente");
  EXPECT_EQ(Textos(), QStringList{Q("Confirme la distancia correcta para el último elemento "
                                    "pulsando el botón 'Enviar'")});
  EXPECT_TRUE(v->isVisible());

  // Más allá del final: guardado en L y la casilla muestra L menos el anterior.
  EnviarEngranaje({"450"});
  EXPECT_EQ(Textos(), QStringList{Q("Este elemento quedaría fuera del eje; por favor, "
                                    "introduzca una distancia menor")});
  EXPECT_FLOAT_EQ(Elementos_()[1].distancia, 400);
  EXPECT_EQ(Texto(v, "txtDist"), "300");
  EXPECT_EQ(Elementos(v, "cboCargas"), (QStringList{"1", "2"}));

  // Aceptado en el último apoyo: no se ofrece otro.
  EnviarEngranaje({"350"});
  EXPECT_EQ(Textos(), QStringList{Q(PULSE_SIGUIENTE)});
  EXPECT_TRUE(Pantalla().PosicionValida());
  EXPECT_EQ(Elementos(v, "cboCargas"), (QStringList{"1", "2"}));
}

TEST_F(PantallaCargas, PrimeroFueraDelEjeMuestraL) {
  EnviarEngranaje({"500"});
  EXPECT_EQ(Textos(), QStringList{Q("Este elemento quedaría fuera del eje; por favor, "
                                    "introduzca una distancia menor")});
  EXPECT_EQ(Texto(v, "txtDist"), "400");
  EXPECT_FLOAT_EQ(Elementos_()[0].distancia, 400);
  // Las fuerzas ya están guardadas y el elemento cuenta para "Siguiente".
  EXPECT_NEAR(Elementos_()[0].ft, 358.1, 0.005);
  EXPECT_TRUE(Pantalla().HayElemento());
}

TEST_F(PantallaCargas, RechazosDeValoresNoGuardanNada) {
  EnviarEngranaje({"100", "2", "14"});
  EXPECT_EQ(Textos(), QStringList{Q("El número de dientes del engranaje debe ser mayor de 14")});
  EXPECT_EQ(Elementos_()[0].radio, 0);
  EXPECT_EQ(e.app.datos.potencia, 0);
  EXPECT_FALSE(Pantalla().HayElemento());
  EXPECT_FALSE(Pantalla().DatosValidos());
  EnviarEngranaje({"100", "2", "20", "20", "360"});
  EXPECT_EQ(Textos(), QStringList{Q("El ángulo 'theta' debe ser menor de 360º")});
  Pulsar(v, "cmdSiguiente");
  EXPECT_EQ(Textos(), QStringList{Q("El eje debe tener al menos un elemento de transmisión")});
  EXPECT_TRUE(v->isVisible());
}

TEST_F(PantallaCargas, VelocidadNegativaYPoleaConThetaSinLimite) {
  Pulsar(v, "optPolea");
  e.avisos.Vaciar();
  Escribir(v, "txtDist", "30");
  Escribir(v, "txtPot", "10");
  Escribir(v, "txtRev", "-1000");
  Escribir(v, "txtRad", "100");
  Escribir(v, "txtTit", "360");
  Escribir(v, "txtBet", "2,5");
  e.avisos.Responder({false});
  Pulsar(v, "cmdEnviar");
  EXPECT_EQ(Textos(), (QStringList{Q(OTRA_CARGA), Q(PULSE_SIGUIENTE)}));
  EXPECT_FLOAT_EQ(e.app.datos.revoluciones, -1000);
  EXPECT_FLOAT_EQ(e.app.datos.momentoTorsor, -7162);
  EXPECT_NEAR(Elementos_()[0].fp, 71.62, 0.0005);
  EXPECT_FLOAT_EQ(Elementos_()[0].coefPolea, 2.5f);
  EXPECT_EQ(Elementos_()[0].papel, 2);
}

TEST_F(PantallaCargas, EliminarDeTresMueveElTerceroConTodosSusCampos) {
  EnviarPolea("100", "100", "90", "3", {true});
  EnviarEngranaje({"200"}, {true});
  EnviarEngranaje({"300", "3", "30", "20", "45", "15", true, true}, {false});
  ASSERT_EQ(Elementos_().size(), 3u);
  const ElementoTransmision tercero = Elementos_()[2];
  ASSERT_EQ(tercero.papel, 1);
  ASSERT_EQ(tercero.helice, 1);
  e.avisos.Vaciar();

  Elegir(v, "cboCargas", 1);
  Pulsar(v, "cmdEliminar");
  EXPECT_TRUE(e.avisos.mensajes.empty());  // sin confirmación
  ASSERT_EQ(Elementos_().size(), 2u);
  EXPECT_EQ(Elementos(v, "cboCargas"), (QStringList{"1", "2"}));
  EXPECT_EQ(Elegido(), 0);
  const ElementoTransmision& movido = Elementos_()[1];
  EXPECT_EQ(movido.distancia, tercero.distancia);
  EXPECT_EQ(movido.radio, tercero.radio);
  EXPECT_EQ(movido.modulo, tercero.modulo);
  EXPECT_EQ(movido.dientes, tercero.dientes);
  EXPECT_EQ(movido.alfa, tercero.alfa);
  EXPECT_EQ(movido.beta, tercero.beta);
  EXPECT_EQ(movido.theta, tercero.theta);
  EXPECT_EQ(movido.ft, tercero.ft);
  EXPECT_EQ(movido.fr, tercero.fr);
  EXPECT_EQ(movido.fa, tercero.fa);
  EXPECT_EQ(movido.papel, 1);
  EXPECT_EQ(movido.helice, 1);
  // Se muestra el elemento anterior al borrado: la polea.
  EXPECT_TRUE(Marcada("optPolea"));
  EXPECT_EQ(Texto(v, "txtDist"), "100");
  EXPECT_EQ(Texto(v, "txtRad"), "100");
  EXPECT_EQ(Texto(v, "txtTit"), "90");
  EXPECT_EQ(Texto(v, "txtBet"), "3");
  EXPECT_EQ(Rotulo("lblM"), "r");

  // El segundo es ahora el helicoidal, con su papel y su hélice.
  Elegir(v, "cboCargas", 1);
  EXPECT_TRUE(Marcada("optEngranaje"));
  EXPECT_TRUE(Marcada("optConducido"));
  EXPECT_TRUE(Marcada("optIzquierda"));
  EXPECT_EQ(Texto(v, "txtDist"), "300");
  EXPECT_EQ(Texto(v, "txtBet"), "15");

  // Borrar el primero deja el segundo en su lugar y la selección en 0.
  Elegir(v, "cboCargas", 0);
  Pulsar(v, "cmdEliminar");
  EXPECT_EQ(Elementos(v, "cboCargas"), QStringList{"1"});
  EXPECT_EQ(Elegido(), 0);
  EXPECT_EQ(Elementos_()[0].distancia, 300);
  EXPECT_EQ(Texto(v, "txtDist"), "300");
  EXPECT_TRUE(Marcada("optIzquierda"));

  // Borrar el único: entrada a cero y "Siguiente" rechazado.
  Pulsar(v, "cmdEliminar");
  ASSERT_EQ(Elementos_().size(), 1u);
  EXPECT_EQ(Elementos_()[0].radio, 0);
  EXPECT_EQ(Texto(v, "txtDist"), "");
  EXPECT_EQ(Texto(v, "txtZet"), "30");  // txtZet conserva su texto
  EXPECT_FALSE(Pantalla().HayElemento());
  Pulsar(v, "cmdSiguiente");
  EXPECT_EQ(Textos(), QStringList{Q("El eje debe tener al menos un elemento de transmisión")});
}

TEST_F(PantallaCargas, PlanosYAngulosSinRedondear) {
  EnviarEngranaje({"100"}, {true});
  EnviarEngranaje({"200", "3", "30", "20", "45", "15", true, false}, {false});
  e.avisos.Vaciar();
  // El helicoidal conducido con hélice derecha y par positivo: sigma = -1.
  EXPECT_LT(Elementos_()[1].fa, 0);
  Escribir(v, "txtAlf", "33");
  Pulsar(v, "cmdXZ");
  EXPECT_EQ(e.app.planoVista, PLANO_XZ);
  EXPECT_EQ(Rotulo("lblPlano"), "Plano  XZ");
  EXPECT_EQ(Texto(v, "txtAlf"), "19.9999994155744");
  EXPECT_EQ(Texto(v, "txtBet"), "15.0000004154544");
  EXPECT_EQ(Texto(v, "txtDist"), "200");
  // Segunda pulsación en el mismo plano: no recarga.
  Escribir(v, "txtAlf", "33");
  Pulsar(v, "cmdXZ");
  EXPECT_EQ(Texto(v, "txtAlf"), "33");
  Pulsar(v, "cmdXY");
  EXPECT_EQ(e.app.planoVista, PLANO_XY);
  EXPECT_EQ(Rotulo("lblPlano"), "Plano  XY");
  EXPECT_EQ(Texto(v, "txtAlf"), "19.9999994155744");

  // De vuelta de resultados con el plano total: se muestra el plano XY.
  Pulsar(v, "cmdXZ");
  e.app.Ocultar(IdPantalla::Cargas);
  e.app.planoVista = PLANO_TOTAL;
  e.app.Mostrar(IdPantalla::Cargas);
  EXPECT_EQ(e.app.planoVista, PLANO_XY);
  EXPECT_EQ(Rotulo("lblPlano"), "Plano  XY");
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

TEST_F(PantallaCargas, AlCambiarDePlanoLosAngulosLargosSeVenDesdeSuComienzo) {
  EnviarEngranaje({"100"}, {true});
  EnviarPolea("200", "50", "90", "2", {true});
  EnviarEngranaje({"300", "2", "20", "20", "0", "15"}, {false});
  Elegir(v, "cboCargas", 1);
  auto* tit = Hallar<QLineEdit>(v, "txtTit");
  for (const char* boton : {"cmdXZ", "cmdXY"}) {
    SCOPED_TRACE(boton);
    tit->setFocus();  // el usuario venía de escribir en el campo
    Pulsar(v, boton);
    Procesar();
    // Se guarda el texto entero, pero se ve su comienzo.
    EXPECT_EQ(tit->text(), "90.0000024927266");
    EXPECT_EQ(tit->cursorPosition(), 0);
    EXPECT_LT(tit->fontMetrics().horizontalAdvance(tit->text()), 2 * tit->width())
        << "el campo debe mostrar al menos la mitad del número";
  }
  // Los de un engranaje, igual.
  Elegir(v, "cboCargas", 2);
  Pulsar(v, "cmdXZ");
  for (const char* campo : {"txtAlf", "txtBet"}) {
    auto* c = Hallar<QLineEdit>(v, campo);
    EXPECT_GT(c->text().size(), 10) << campo;
    EXPECT_EQ(c->cursorPosition(), 0) << campo;
  }
}

TEST_F(PantallaCargas, AtrasConfirmadoBorraLosElementos) {
  EnviarEngranaje({"100"}, {false});
  e.avisos.Vaciar();
  e.avisos.Responder({false});
  Pulsar(v, "cmdAtras");
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].texto, TEXTO_RETROCEDER);
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_CUIDADO);
  EXPECT_FLOAT_EQ(Elementos_()[0].distancia, 100);
  EXPECT_TRUE(v->isVisible());

  const float par = e.app.datos.momentoTorsor;
  e.avisos.Responder({true});
  Pulsar(v, "cmdAtras");
  Procesar();
  EXPECT_EQ(e.app.Buscar(IdPantalla::Cargas), nullptr);
  ASSERT_NE(e.app.Buscar(IdPantalla::Apoyos), nullptr);
  EXPECT_TRUE(e.app.Buscar(IdPantalla::Apoyos)->isVisible());
  EXPECT_EQ(Elementos_().size(), 1u);
  EXPECT_EQ(Elementos_()[0].radio, 0);
  EXPECT_EQ(e.app.datos.potencia, 0);
  EXPECT_EQ(e.app.datos.revoluciones, 0);
  EXPECT_EQ(e.app.datos.momentoTorsor, par);
}

TEST_F(PantallaCargas, SinRigidezCalculableNoPasaAResultados) {
  // Tres apoyos bajo un eje de diámetro diminuto: la inercia de los tramos es 0.
  e.app.datos.seccionesExt = {{1e-12f, 400}};
  e.app.datos.apoyos = {{50, 1}, {200, 0}, {350, 0}};
  EnviarPolea("100", "100", "0", "2");
  e.avisos.Vaciar();
  Pulsar(v, "cmdSiguiente");
  Procesar();
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].texto, Q(MSG_RIGIDEZ_NO_CALCULABLE));
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Advertencia);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(e.app.Buscar(IdPantalla::Resultados), nullptr);
}

TEST_F(PantallaCargas, SiguienteConElementoPasaAResultados) {
  // Tras "Sí" a otra carga, el hueco sin enviar sigue en la lista y se puede continuar.
  EnviarEngranaje({"100"}, {true});
  e.avisos.Vaciar();
  Pulsar(v, "cmdSiguiente");
  Procesar();
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_EQ(Elementos_().size(), 2u);
  EXPECT_FALSE(v->isVisible());
  ASSERT_NE(e.app.Buscar(IdPantalla::Resultados), nullptr);
  EXPECT_TRUE(e.app.Buscar(IdPantalla::Resultados)->isVisible());
  // La entrada sin enviar no carga el eje ni es un punto de los diagramas.
  const ResultadosEstaticos& r =
      e.app.Buscar<frm11Resultados>(IdPantalla::Resultados)->Resultados();
  EXPECT_EQ(r.fa.size(), 1u);
  ASSERT_EQ(r.xPuntos.size(), 3u);
  EXPECT_EQ(r.xPuntos, (std::vector<float>{50, 100, 350}));
  EXPECT_EQ(r.tipoPuntos[1], PUNTO_ELEMENTO);
  EXPECT_NEAR(r.reaccionesXZ[0] + r.reaccionesXZ[1], -r.ftXZ[0], 1e-3);
}

}  // namespace
}  // namespace ejes
