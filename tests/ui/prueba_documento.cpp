// El documento del programa: abrir un proyecto lleva a la misma pantalla y a los mismos
// resultados que teclear el eje en las pantallas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/Calculo.h"
#include "proyecto/EscrituraProyecto.h"
#include "soporte/Ayudas.h"
#include "ui/Controles.h"

namespace ejes {
namespace {

using namespace prueba;

const QString EJEMPLOS = QStringLiteral(EJES_EJEMPLOS);

// A hidden screen counts as absent, so a non-null result means that the program has really reached
// it.
Pantalla* Visible(Entorno& e, IdPantalla id) {
  Pantalla* p = e.app.Buscar(id);
  return p && p->isVisible() ? p : nullptr;
}

// Pulsa el botón contestando a la pregunta que pueda hacer (y sólo a ella).
void PulsarContestando(Entorno& e, QWidget* v, const char* boton, bool respuesta) {
  // Cleared before, so that an old answer is not used here, and again after, so that an answer
  // nobody asked for does not reach a later question.
  e.avisos.respuestas.clear();
  e.avisos.Responder({respuesta});
  Pulsar(v, boton);
  e.avisos.respuestas.clear();
}

// Teclea el eje de ejemplos/tres_apoyos.json pantalla a pantalla, con el diámetro dado para
// la segunda sección, y pasa a resultados.
void TeclearTresApoyos(Entorno& e, const QString& diametro2 = QStringLiteral("45")) {
  // Goes through the screens in the assistant's order, checking that each one is on view before
  // typing. A rejected step therefore stops at the next screen and not somewhere later.
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  Pulsar(inicio, "cmdPrograma");
  Pantalla* m = Visible(e, IdPantalla::Medidas);
  ASSERT_NE(m, nullptr);
  // Diameter and length of each section; the lengths add up to 500, the same as the hollow typed
  // below.
  const QString ext[][2] = {{"35", "50"}, {diametro2, "200"}, {"55", "20"}, {"45", "180"}, {"35", "50"}};
  for (int k = 0; k < 5; ++k) {
    Escribir(m, "txtDiamExt", ext[k][0]);
    Escribir(m, "txtLongExt", ext[k][1]);
    // "Yes" while sections remain and "no" after the fifth. The other lists below are ended in the
    // same way.
    PulsarContestando(e, m, "cmdEnviarExt", k < 4);
  }
  Escribir(m, "txtDiamInt", "15");
  Escribir(m, "txtLongInt", "500");
  PulsarContestando(e, m, "cmdEnviarInt", false);
  Pulsar(m, "cmdSiguiente");

  Pantalla* r = Visible(e, IdPantalla::Redondeos);
  ASSERT_NE(r, nullptr);
  // Five sections have four changes between them, so four radii.
  for (int k = 0; k < 4; ++k) {
    Escribir(r, "txtRadioExt", "1.5");
    Pulsar(r, "cmdEnviarExt");
  }
  Pulsar(r, "cmdSiguiente");

  Pantalla* c = Visible(e, IdPantalla::Chaveteros);
  ASSERT_NE(c, nullptr);
  const char* campos[][2] = {{"txtX", "80"}, {"txtL", "56"}, {"txtB", "14"}, {"txtT", "5.5"},
                             {"txtR1", "0.3"}};
  for (auto& f : campos) Escribir(c, f[0], f[1]);
  PulsarContestando(e, c, "cmdEnviarCha", false);
  Pulsar(c, "cmdSiguiente");

  Pantalla* a = Visible(e, IdPantalla::Apoyos);
  ASSERT_NE(a, nullptr);
  const char* apoyos[][2] = {{"25", "optFijo"}, {"260", "optMovil"}, {"475", "optMovil"}};
  for (int k = 0; k < 3; ++k) {
    Escribir(a, "txtDistancia", apoyos[k][0]);
    Pulsar(a, apoyos[k][1]);
    PulsarContestando(e, a, "cmdEnviar", k < 2);
  }
  Pulsar(a, "cmdSiguiente");

  Pantalla* g = Visible(e, IdPantalla::Cargas);
  ASSERT_NE(g, nullptr);
  Pulsar(g, "optPolea");
  // Power and speed are typed just with this first element; the gears below do not enter them
  // again. For a pulley, txtRad takes the radius and txtBet the coefficient.
  for (auto& f : {std::pair{"txtDist", "10"}, {"txtPot", "15"}, {"txtRev", "-1450"},
                  {"txtRad", "80"}, {"txtTit", "180"}, {"txtBet", "2.5"}})
    Escribir(g, f.first, f.second);
  PulsarContestando(e, g, "cmdEnviar", true);
  // Here m goes into txtRad, the field that held the radius for the pulley, and bet goes into
  // txtBet.
  struct Engranaje {
    const char *dist, *m, *z, *tit, *bet, *papel, *helice;
  } engranajes[] = {{"150", "3", "30", "30", "15", "optConducido", "optIzquierda"},
                    {"380", "2.5", "40", "270", "0", "optConductor", "optDerecha"}};
  for (int k = 0; k < 2; ++k) {
    const Engranaje& x = engranajes[k];
    // The pulley was the last type chosen, so the type is selected before filling in the fields.
    Pulsar(g, "optEngranaje");
    for (auto& f : {std::pair{"txtDist", x.dist}, {"txtRad", x.m}, {"txtZet", x.z},
                    {"txtAlf", "20"}, {"txtTit", x.tit}, {"txtBet", x.bet}})
      Escribir(g, f.first, f.second);
    Pulsar(g, x.papel);
    // El engranaje recto no tiene hélice que elegir.
    if (k == 0) Pulsar(g, x.helice);
    PulsarContestando(e, g, "cmdEnviar", k == 0);
  }
  Pulsar(g, "cmdSiguiente");
  Procesar();
}

// Compares the data with exact equality, without tolerance: both routes must give the same floats,
// not merely close ones.
void EsperarIguales(const DatosEje& a, const DatosEje& b) {
  // Flattens the sections into one list of diameter and end, so one comparison covers both the
  // number of sections and their values.
  auto tramos = [](const std::vector<Seccion>& s) {
    std::vector<float> v;
    for (const Seccion& x : s) v.insert(v.end(), {x.diametro, x.fin});
    return v;
  };
  EXPECT_EQ(tramos(a.seccionesExt), tramos(b.seccionesExt));
  EXPECT_EQ(tramos(a.seccionesInt), tramos(b.seccionesInt));
  EXPECT_EQ(a.radiosExt, b.radiosExt);
  EXPECT_EQ(a.radiosInt, b.radiosInt);
  // The sizes must match before the loop, which indexes both lists with the same j.
  ASSERT_EQ(a.apoyos.size(), b.apoyos.size());
  for (size_t j = 0; j < a.apoyos.size(); ++j) {
    EXPECT_EQ(a.apoyos[j].distancia, b.apoyos[j].distancia);
    EXPECT_EQ(a.apoyos[j].fijo, b.apoyos[j].fijo);
  }
  ASSERT_EQ(a.elementos.size(), b.elementos.size());
  for (size_t i = 0; i < a.elementos.size(); ++i) {
    const ElementoTransmision &x = a.elementos[i], &y = b.elementos[i];
    EXPECT_EQ(std::vector<float>({x.distancia, x.radio, x.theta, x.ft, x.fr, x.fa, x.fp}),
              std::vector<float>({y.distancia, y.radio, y.theta, y.ft, y.fr, y.fa, y.fp}))
        << "elemento " << i;
  }
  EXPECT_EQ(a.momentoTorsor, b.momentoTorsor);
}

// Los resultados que muestran las vistas, del documento.
void EsperarMismosResultados(const DatosEje& a, const DatosEje& b) {
  // Calculates both shafts anew from their data and compares a selection: reactions in both
  // planes, one side of the bending moments in each plane, and the shear in XY.
  const ResultadosEstaticos ra = CalcularEstatico(a), rb = CalcularEstatico(b);
  EXPECT_EQ(ra.reaccionesXY, rb.reaccionesXY);
  EXPECT_EQ(ra.reaccionesXZ, rb.reaccionesXZ);
  EXPECT_EQ(ra.mfXYIzq, rb.mfXYIzq);
  EXPECT_EQ(ra.mfXZDer, rb.mfXZDer);
  EXPECT_EQ(ra.cortanteXY, rb.cortanteXY);
}

// Empty if the results are not on view, so a test that compares two of these also needs to know
// that one of them has text.
QString Critica(Entorno& e) {
  Pantalla* r = Visible(e, IdPantalla::Resultados);
  return r ? Hallar<QLabel>(r, "lblCritica")->text() : QString();
}

// Two independent programs, one typed into and one opening the file, are compared by data, by
// results and by the text each would save.
TEST(Documento, AbrirUnProyectoLlegaAlMismoSitioQueTeclearlo) {
  Entorno tecleado;
  TeclearTresApoyos(tecleado);
  ASSERT_NE(Visible(tecleado, IdPantalla::Resultados), nullptr)
      << tecleado.avisos.Textos().join("\n").toStdString();

  Entorno abierto;
  abierto.app.Mostrar(IdPantalla::Inicio);
  ASSERT_TRUE(abierto.app.AbrirProyecto(EJEMPLOS + "/tres_apoyos.json"));
  Procesar();
  ASSERT_NE(Visible(abierto, IdPantalla::Resultados), nullptr);
  EXPECT_TRUE(abierto.avisos.mensajes.empty());

  EsperarIguales(tecleado.app.datos, abierto.app.datos);
  EsperarMismosResultados(tecleado.app.datos, abierto.app.datos);
  EXPECT_EQ(Critica(tecleado), Critica(abierto));
  // Without this, two empty labels would pass the comparison above.
  EXPECT_FALSE(Critica(abierto).isEmpty());
  // Lo que se guardaría es lo mismo: el estado de cada editor también.
  EXPECT_EQ(EscribirProyecto(tecleado.app.documento), EscribirProyecto(abierto.app.documento));
  // Cada pantalla anterior está creada, oculta, con su parte del documento.
  for (IdPantalla id : {IdPantalla::Medidas, IdPantalla::Redondeos, IdPantalla::Chaveteros,
                        IdPantalla::Apoyos, IdPantalla::Cargas}) {
    // The screen must exist before isVisible is asked of it; a plain null check through Visible
    // could not tell hidden from never created.
    ASSERT_NE(abierto.app.Buscar(id), nullptr);
    EXPECT_FALSE(abierto.app.Buscar(id)->isVisible());
  }
  EXPECT_EQ(Texto(abierto.app.Buscar(IdPantalla::Chaveteros), "txtL"), "56");
}

// Opening returns true although the shaft is not valid: the file is read, and the rejection shows
// up as one message on the sections screen, with the accepted outer section still there.
TEST(Documento, UnProyectoRechazadoSeDetieneEnLaPantallaDelEditorQueLoRechaza) {
  // Un hueco más ancho que su sección: el editor de secciones lo rechaza con su mensaje.
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("hueco.json");
  {
    // The inner block destroys the QFile, which closes it and writes out its buffer before the
    // program opens the path.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"seccionesExt": [{"diametro": 30, "longitud": 100}],
      "seccionesInt": [{"diametro": 40, "longitud": 100}], "apoyos": [], "elementos": []})");
  }
  Entorno e;
  e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_TRUE(e.app.AbrirProyecto(ruta));
  Procesar();
  Pantalla* medidas = Visible(e, IdPantalla::Medidas);
  ASSERT_NE(medidas, nullptr);
  // The load stopped at the sections, so the later keyway screen was not even created.
  EXPECT_EQ(e.app.Buscar(IdPantalla::Chaveteros), nullptr);
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].texto, Q(MensajeDiametroInterior(3)));
  EXPECT_EQ(Texto(medidas, "txtDiamExt"), "30");
}

// "Modificar datos" sobre el ejemplo de tres apoyos abierto.
class Modificar : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. The data, text and label are copied
  // now, before any edit, as the reference to go back to.
  void SetUp() override {
    e.app.Mostrar(IdPantalla::Inicio);
    ASSERT_TRUE(e.app.AbrirProyecto(EJEMPLOS + "/tres_apoyos.json"));
    Procesar();
    original = e.app.datos;
    textoOriginal = EscribirProyecto(e.app.documento);
    criticaOriginal = Critica(e);
  }
  QWidget* Ventana() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmModificar" && w->isVisible()) return w;
    return nullptr;
  }
  // Needs the results on view, and returns nullptr if the window did not open, so the tests check
  // the result before using it.
  QWidget* AbrirVentana() {
    Pulsar(Visible(e, IdPantalla::Resultados), "cmdModificar");
    Procesar();
    return Ventana();
  }
  // The key is sent to the results screen, which must be visible at that moment.
  void Atajo(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::ControlModifier) {
    QTest::keyClick(Visible(e, IdPantalla::Resultados), tecla, mod);
    Procesar();
  }
  QString Titulo() { return Visible(e, IdPantalla::Resultados)->windowTitle(); }

  Entorno e;
  DatosEje original;
  std::string textoOriginal;
  QString criticaOriginal;
};

// Changes the second section from 45 to 48 in the window and compares with a shaft typed from
// scratch with 48, so an edit cannot leave behind anything calculated with the old diameter.
TEST_F(Modificar, UnDiametroCambiadoSeCalculaComoSiSeHubieraTecleado) {
  QWidget* v = AbrirVentana();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->windowTitle(), "Modificar datos");
  EXPECT_EQ(Hallar<QTableWidget>(v, "tblSecciones")->item(1, 0)->text(), "45");
  EXPECT_EQ(Hallar<QLineEdit>(v, "txtRevoluciones")->text(), "-1450");
  EditarCelda(v, "tblSecciones", 1, 0, "48");
  Pulsar(v, "cmdAceptar");
  Procesar();
  EXPECT_EQ(Ventana(), nullptr);
  ASSERT_NE(Visible(e, IdPantalla::Resultados), nullptr);
  EXPECT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("\n").toStdString();
  EXPECT_EQ(Titulo(), Q("Resultados — tres_apoyos.json*"));

  Entorno tecleado;
  TeclearTresApoyos(tecleado, "48");
  EsperarIguales(e.app.datos, tecleado.app.datos);
  EsperarMismosResultados(e.app.datos, tecleado.app.datos);
  EXPECT_EQ(Critica(e), Critica(tecleado));
  // The label must also differ from the original one; otherwise an edit that was ignored on both
  // sides could go unnoticed.
  EXPECT_NE(Critica(e), criticaOriginal);
  // Las pantallas del asistente tienen el eje nuevo.
  EXPECT_EQ(Texto(e.app.Buscar(IdPantalla::Medidas), "txtDiamExt"), "35");
  EXPECT_EQ(Elementos(e.app.Buscar(IdPantalla::Cargas), "cboCargas").size(), 3);
}

TEST_F(Modificar, UnHuecoMasAnchoQueSuSeccionSeRechazaSinTocarElEje) {
  QWidget* v = AbrirVentana();
  ASSERT_NE(v, nullptr);
  // A hollow of 40 does not fit in the end sections, which have a diameter of 35.
  EditarCelda(v, "tblHuecos", 0, 0, "40");
  Pulsar(v, "cmdAceptar");
  Procesar();
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  // Looks for the text inside the message, since the full message may say more than this constant.
  EXPECT_NE(e.avisos.mensajes[0].texto.indexOf(Q(MSG_DIAMETRO_INT_MAYOR)), -1);
  EXPECT_EQ(e.avisos.mensajes[0].titulo, "¡Cuidado!");
  // La ventana sigue, con la celda culpable elegida; el eje y el título no cambian.
  ASSERT_EQ(Ventana(), v);
  auto* huecos = Hallar<QTableWidget>(v, "tblHuecos");
  EXPECT_EQ(huecos->currentRow(), 0);
  EXPECT_EQ(huecos->currentColumn(), 0);
  EXPECT_EQ(EscribirProyecto(e.app.documento), textoOriginal);
  EsperarIguales(e.app.datos, original);
  EXPECT_EQ(Critica(e), criticaOriginal);
  EXPECT_EQ(Titulo(), Q("Resultados — tres_apoyos.json"));

  Pulsar(v, "cmdCancelar");
  Procesar();
  EXPECT_EQ(Ventana(), nullptr);
  EXPECT_EQ(EscribirProyecto(e.app.documento), textoOriginal);
}

// Goes back and forth over one accepted change. The data, the label and the asterisk in the title
// must move together with the document.
TEST_F(Modificar, DeshacerVuelveALosResultadosDeAntesYRehacerLosRepite) {
  QWidget* v = AbrirVentana();
  ASSERT_NE(v, nullptr);
  EditarCelda(v, "tblSecciones", 1, 0, "48");
  Pulsar(v, "cmdAceptar");
  Procesar();
  // A copy, because undoing changes e.app.datos itself.
  const DatosEje modificado = e.app.datos;
  const QString criticaModificada = Critica(e);

  Atajo(Qt::Key_Z);
  EsperarIguales(e.app.datos, original);
  EsperarMismosResultados(e.app.datos, original);
  EXPECT_EQ(Critica(e), criticaOriginal);
  EXPECT_EQ(EscribirProyecto(e.app.documento), textoOriginal);
  // Vuelta a lo abierto: sin asterisco.
  EXPECT_EQ(Titulo(), Q("Resultados — tres_apoyos.json"));

  Atajo(Qt::Key_Y);
  EsperarIguales(e.app.datos, modificado);
  EXPECT_EQ(Critica(e), criticaModificada);
  EXPECT_EQ(Titulo(), Q("Resultados — tres_apoyos.json*"));
  // Ctrl+Mayús+Z también rehace; sin nada más que rehacer, no cambia nada.
  Atajo(Qt::Key_Z);
  // The undo just before leaves one step to redo, and this takes it. The second press finds
  // nothing ahead and must leave the shaft as it is, without any message.
  Atajo(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EsperarIguales(e.app.datos, modificado);
  Atajo(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EsperarIguales(e.app.datos, modificado);
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

}  // namespace
}  // namespace ejes
