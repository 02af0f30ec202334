// Pantalla de fatiga manejada como un usuario: apertura, listas de materiales, constante de
// Neuber, "Añadir", "Modificar", "Eliminar", "Calcular" con el orden de las pantallas de
// resultados, "Ratios/Ciclos", "Atrás" y "Salir".
#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <cmath>

#include "data/BibliotecaMateriales.h"
#include "data/CarpetaTemporal.h"
#include "soporte/Ayudas.h"
#include "soporte/EjesPrueba.h"
#include "fatigue/CalculoFatiga.h"
#include "ui/Controles.h"
#include "ui/PiezasCurvas.h"
#include "ui/VisorReferencia.h"
#include "ui/frm12Fatiga.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

// Campos de la biblioteca por sufijo, en el orden de la tabla de la pantalla.
const char* const SUFIJOS[] = {"Nombre",      "Rotura",     "Elastico",    "a",
                               "Desviacion",  "Ratio",      "Ciclos",      "Nprima",
                               "Kprima",      "Exponenteb", "Sigmaprimaf", "Exponentec",
                               "Epsilonprimaf", "Young"};

// Works the fatigue screen by typing, choosing and pressing, with the materials library in a
// temporary folder, and checks fields, lists, messages and the screens that open. Accion empties
// the record of messages, queues the answers and presses a button, so what is read afterwards
// belongs to that press alone. Bib and Mat build the names of the twin fields of the two frames
// from one table of suffixes. The focus checks need the window to be active, which is why SetUp
// ends by activating it. Tests that close and reopen the screen must assign f again.
class Fatiga : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the folder is still there while the application
  // closes its database.
  CarpetaTemporal carpeta;  // antes que la aplicación: la base de datos va en ella
  Entorno e;
  Pantalla* f = nullptr;

  void SetUp() override {
    f = AbrirFatiga(e);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    // The results screen is still open behind this one, just hidden; "Atrás" shows it again.
    EXPECT_FALSE(e.app.Buscar(IdPantalla::Resultados)->isVisible());
    Activar(f);
  }
  static void Activar(QWidget* w) {
    w->activateWindow();
    // Activation is a request to the window system and takes effect later. Without the wait,
    // hasFocus could be false for the field that does have the focus inside its window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
  // La pantalla que queda delante es la ventana activa.
  static void Delante(QWidget* w, QWidget* detras) {
    Procesar();
    // The wait gives the window system up to two seconds, since the order in which two new windows
    // become active isn't settled when the click returns.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w, 2000));
    EXPECT_EQ(QApplication::activeWindow(), w);
    EXPECT_FALSE(detras->isActiveWindow());
  }
  // The suffix "Rotura" gives "txtAñadirRotura" here and "txtRotura" in Mat, so both frames are
  // walked with the same table.
  static QString Bib(const char* sufijo) { return QStringLiteral("txtAñadir") + QString::fromUtf8(sufijo); }
  static QString Mat(const char* sufijo) { return QStringLiteral("txt") + QString::fromUtf8(sufijo); }
  // Escribe los catorce campos de la biblioteca (vacío no escribe nada).
  void Biblioteca(const QStringList& t) {
    // The position in the list picks the field, so t follows the order of SUFIJOS and can't have
    // more than its fourteen entries. Each field is cleared first; an empty value therefore leaves
    // it empty instead of keeping the previous text.
    for (int i = 0; i < t.size(); ++i) {
      Hallar<QLineEdit>(f, Bib(SUFIJOS[i]))->clear();
      if (!t[i].isEmpty()) Escribir(f, Bib(SUFIJOS[i]), t[i]);
    }
  }
  QStringList CamposBiblioteca() const {
    QStringList r;
    for (const char* s : SUFIJOS) r << Texto(f, Bib(s));
    return r;
  }
  QStringList CamposMaterial() const {
    QStringList r;
    // Starts at 1 because in this frame the name is chosen in "cboNombre" and has no text field.
    // That leaves thirteen values, in the order of SUFIJOS from "Rotura" on.
    for (int i = 1; i < CAMPOS_MATERIAL; ++i) r << Texto(f, Mat(SUFIJOS[i]));
    return r;
  }
  void Accion(const char* boton, std::initializer_list<bool> respuestas = {}) {
    // Emptying comes before queuing and pressing: messages left from an earlier step would
    // otherwise mix with those of this one.
    e.avisos.Vaciar();
    e.avisos.Responder(respuestas);
    Pulsar(f, boton);
  }
  int Indice(const char* lista, const QString& texto) {
    // findText gives -1 when the text isn't in the list, which is how the tests check that a
    // material has gone.
    return Hallar<QComboBox>(f, lista)->findText(texto);
  }
};

// The values follow the order of SUFIJOS: position 9 is the exponent b and position 13 Young's
// modulus. The apostrophe and the double quotes in the name check that it goes through the
// database unchanged.
const QStringList NUEVO = {"Acero d'Ejemplo \"A\"", "500", "300", "0.3", "0.08", "0.5", "6",
                           "0.2", "1100", "-0.09", "900", "-0.5", "0.5", "205"};

}  // namespace

TEST_F(Fatiga, AperturaConListasLlenasYCamposVacios) {
  EXPECT_EQ(f->windowTitle(), "Fatiga");
  EXPECT_TRUE(e.avisos.mensajes.empty());
  auto* fatiga = dynamic_cast<frm12Fatiga*>(f);
  ASSERT_NE(fatiga, nullptr);
  EXPECT_TRUE(fatiga->BibliotecaAbierta());
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);
  EXPECT_EQ(Elementos(f, "cboAcabado"),
            QStringList({"Pulido", "Rectificado", "Mecanizado o estirado en frío",
                         "Laminado en caliente", "Forjado"}));
  const QStringList nombres = Elementos(f, "cboNombre");
  ASSERT_EQ(nombres.size(), 10);
  EXPECT_EQ(nombres[0], "(Material definido por el usuario)");
  EXPECT_EQ(Elementos(f, "cboModificarMaterial"), nombres);
  EXPECT_EQ(Hallar<QComboBox>(f, "cboNombre")->currentIndex(), 0);
  EXPECT_EQ(CamposMaterial(), QStringList(13, QString()));
  EXPECT_EQ(CamposBiblioteca(), QStringList(14, QString()));
  EXPECT_EQ(Texto(f, "txtTemperatura"), "20");
  EXPECT_EQ(Texto(f, "txtProbabilidad"), "90");
  EXPECT_EQ(Texto(f, "txtEfectosDiversos"), "1");
  EXPECT_EQ(Texto(f, "txtDistancia"), "");
  // Símbolos y ayudas de las etiquetas, en los dos marcos.
  for (QString prefijo : {QString(), QStringLiteral("Añadir")}) {
    EXPECT_EQ(Hallar<QLabel>(f, "lbl" + prefijo + "Desviacion")->text(), "σ");
    EXPECT_EQ(Hallar<QLabel>(f, "lbl" + prefijo + "Desviacion")->toolTip(), "Desviación Típica");
    EXPECT_EQ(Hallar<QLabel>(f, "lbl" + prefijo + "Sigmaprimaf")->text(), "σ′<sub>f</sub>");
    EXPECT_EQ(Hallar<QLabel>(f, "lbl" + prefijo + "Epsilonprimaf")->text(), "ε′<sub>f</sub>");
    EXPECT_EQ(Hallar<QLabel>(f, "lbl" + prefijo + "Nprima")->text(), "n′");
    EXPECT_EQ(Hallar<QLabel>(f, "lbl" + prefijo + "Young")->toolTip(),
              "Módulo de Young o Módulo de Elasticidad");
  }
  // La lista de materiales lleva la etiqueta del nombre, como en la biblioteca.
  auto* lblNombre = Hallar<QLabel>(f, "lblNombre");
  EXPECT_EQ(lblNombre->text(), "Nombre");
  EXPECT_EQ(lblNombre->parentWidget(), Hallar<QWidget>(f, "fraMaterial"));
  EXPECT_LT(lblNombre->geometry().right(), Hallar<QWidget>(f, "cboNombre")->geometry().left());
  for (const char* m : {"fraFatiga", "fraSeccion", "fraCondiciones", "fraMaterial", "fraModificar"})
    EXPECT_NE(Hallar<QWidget>(f, m), nullptr);
  EXPECT_EQ(Hallar<QGroupBox>(f, "fraAñadir")->title(), " Añadir nuevo material a la biblioteca ");
  // Los exponentes y la temperatura admiten el menos; los demás no.
  Escribir(f, "txtExponenteb", "-0.085");
  Escribir(f, "txtTemperatura", "-10");
  Escribir(f, "txtRotura", "-600");
  EXPECT_EQ(Texto(f, "txtExponenteb"), "-0.085");
  EXPECT_EQ(Texto(f, "txtTemperatura"), "-10");
  EXPECT_EQ(Texto(f, "txtRotura"), "600");
}

TEST_F(Fatiga, SeleccionLlenaLosCamposConPuntoYLaPrimeraLosVacia) {
  Elegir(f, "cboNombre", Indice("cboNombre", SAE1045));
  EXPECT_EQ(CamposMaterial(), QStringList({"621", "382", "0.2183", "0.08", "0.5", "6", "0.208",
                                           "1258", "-0.092", "948", "-0.445", "0.26", "202"}));
  // Position 0 holds no material; choosing it empties the fields and doesn't leave the values of
  // the previous one.
  Elegir(f, "cboNombre", 0);
  EXPECT_EQ(CamposMaterial(), QStringList(13, QString()));
  // This list fills the library frame, name included, whereas "cboNombre" fills the thirteen
  // values of the other frame.
  Elegir(f, "cboModificarMaterial", Indice("cboModificarMaterial", SAE1045));
  EXPECT_EQ(CamposBiblioteca()[0], SAE1045);
  EXPECT_EQ(CamposBiblioteca()[1], "621");
}

TEST_F(Fatiga, ConstanteDeNeuberAlSalirDeLaTensionDeRotura) {
  Escribir(f, "txtRotura", "600");
  // Moving the focus away is what triggers the proposal; typing the tensile strength alone isn't
  // the event under test.
  Hallar<QLineEdit>(f, "txtElastico")->setFocus();
  EXPECT_EQ(Texto(f, "txta"), "0.2323");
  Escribir(f, "txtAñadirRotura", "2070");
  Hallar<QLineEdit>(f, "txtAñadirElastico")->setFocus();
  EXPECT_EQ(Texto(f, "txtAñadira"), "0.025");
  // Con un material de la biblioteca no se propone nada.
  Elegir(f, "cboNombre", Indice("cboNombre", SAE1045));
  Escribir(f, "txtRotura", "600");
  Hallar<QLineEdit>(f, "txtElastico")->setFocus();
  // The same 600 gave 0.2323 above; here the value 0.2183 loaded with the material stays.
  EXPECT_EQ(Texto(f, "txta"), "0.2183");
}

TEST_F(Fatiga, AnadirComprobacionesNombreRepetidoMismosValoresYAlta) {
  // Campos vacíos: el primero que falta, con el foco en él.
  Accion("cmdAñadir");
  EXPECT_EQ(e.avisos.Textos(), QStringList({"El material a añadir a la biblioteca debe tener un nombre"}));
  QStringList sinB = NUEVO;
  // Two fields are emptied, b and Young's modulus, to check that a single message comes out and
  // that it is for the first one in the table.
  sinB[9].clear();
  sinB[13].clear();
  Biblioteca(sinB);
  Accion("cmdAñadir");
  EXPECT_EQ(e.avisos.Textos(),
            QStringList({"Debe indicar el exponente de resistencia a fatiga (b) de este material"}));
  EXPECT_TRUE(Hallar<QLineEdit>(f, "txtAñadirExponenteb")->hasFocus());

  // Nombre que ya existe.
  QStringList repetido = NUEVO;
  repetido[0] = SAE1045;
  Biblioteca(repetido);
  Accion("cmdAñadir");
  EXPECT_EQ(e.avisos.Textos(), QStringList({Q(MSG_NOMBRE_REPETIDO)}));

  // Mismos valores que SAE 1045 con otro nombre: aviso con título "¡Atención!".
  QStringList iguales = {"Otro", "621", "382", "0.2183", "0.08", "0.5", "6", "0.208",
                         "1258", "-0.092", "948", "-0.445", "0.26", "202"};
  Biblioteca(iguales);
  Accion("cmdAñadir");
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].texto, Q(MSG_MISMAS_CARACTERISTICAS));
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_ATENCION);
  // Still ten entries: none of the attempts so far has added anything.
  EXPECT_EQ(Elementos(f, "cboNombre").size(), 10);

  // Alta con apóstrofo y comillas: al final de las dos listas y los campos vacíos.
  Biblioteca(NUEVO);
  Accion("cmdAñadir");
  EXPECT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("|").toStdString();
  EXPECT_EQ(Elementos(f, "cboNombre").last(), NUEVO[0]);
  EXPECT_EQ(Elementos(f, "cboModificarMaterial").last(), NUEVO[0]);
  EXPECT_EQ(CamposBiblioteca(), QStringList(14, QString()));
  EXPECT_EQ(Hallar<QComboBox>(f, "cboModificarMaterial")->currentIndex(), 0);
  // Se lee igual que se escribió.
  Elegir(f, "cboModificarMaterial", 10);
  // The list had positions 0 to 9, so the new material is at 10. The texts must come back exactly
  // as typed, decimals included.
  EXPECT_EQ(CamposBiblioteca(), NUEVO);
  Elegir(f, "cboNombre", 10);
  // mid(1) drops the name, which this frame doesn't show as a field.
  EXPECT_EQ(CamposMaterial(), NUEVO.mid(1));
}

TEST_F(Fatiga, ModificarRechazosPreguntaYCambio) {
  Accion("cmdModificar");
  EXPECT_EQ(e.avisos.Textos(), QStringList({Q(MSG_ESCOGER_MODIFICAR)}));

  const int i = Indice("cboModificarMaterial", SAE1045);
  Elegir(f, "cboModificarMaterial", i);
  // Sólo el ratio y los ciclos: no cuenta como cambio.
  Escribir(f, "txtAñadirRatio", "0.45");
  Escribir(f, "txtAñadirCiclos", "7");
  Accion("cmdModificar");
  EXPECT_EQ(e.avisos.Textos(), QStringList({Q(MSG_SIN_CAMBIOS)}));
  Hallar<QLineEdit>(f, "txtAñadirKprima")->clear();
  Accion("cmdModificar");
  EXPECT_EQ(e.avisos.Textos(),
            QStringList({"Debe indicar el coeficiente de resistencia cíclica de este material"}));

  // Respuesta No: campos vacíos y la primera entrada elegida; nada cambia.
  Escribir(f, "txtAñadirKprima", "1258");
  Escribir(f, "txtAñadirRotura", "630");
  Accion("cmdModificar", {false});
  EXPECT_EQ(e.avisos.Textos(), QStringList({Q(PREGUNTA_MODIFICAR)}));
  EXPECT_EQ(CamposBiblioteca(), QStringList(14, QString()));
  EXPECT_EQ(Hallar<QComboBox>(f, "cboModificarMaterial")->currentIndex(), 0);
  Elegir(f, "cboNombre", i);
  EXPECT_EQ(Texto(f, "txtRotura"), "621");

  // Respuesta Sí, con un nombre nuevo con apóstrofo.
  Elegir(f, "cboModificarMaterial", i);
  Escribir(f, "txtAñadirNombre", "SAE 1045 d'ensayo");
  Escribir(f, "txtAñadirRotura", "630");
  Accion("cmdModificar", {true});
  EXPECT_EQ(e.avisos.Textos(), QStringList({Q(PREGUNTA_MODIFICAR)}));
  EXPECT_EQ(Elementos(f, "cboNombre")[i], "SAE 1045 d'ensayo");
  EXPECT_EQ(Elementos(f, "cboModificarMaterial")[i], "SAE 1045 d'ensayo");
  // El material de trabajo era el modificado: sigue elegido, con su nombre nuevo, y sus
  // campos como estaban.
  EXPECT_EQ(Hallar<QComboBox>(f, "cboNombre")->currentIndex(), i);
  EXPECT_EQ(Texto(f, "txtRotura"), "621");
  EXPECT_EQ(Hallar<QComboBox>(f, "cboModificarMaterial")->currentIndex(), 0);
  EXPECT_EQ(CamposBiblioteca(), QStringList(14, QString()));
  Elegir(f, "cboNombre", i);
  EXPECT_EQ(Texto(f, "txtRotura"), "630");
  EXPECT_EQ(Texto(f, "txtRatio"), "0.5");
}

TEST_F(Fatiga, EliminarNoTragaLaSiguienteSeleccionYSiBorra) {
  Accion("cmdEliminar");
  EXPECT_EQ(e.avisos.Textos(), QStringList({Q(MSG_ESCOGER_ELIMINAR)}));
  const int i = Indice("cboModificarMaterial", SAE1045);
  Elegir(f, "cboModificarMaterial", i);
  Accion("cmdEliminar", {false});
  EXPECT_EQ(e.avisos.Textos(), QStringList({Q(PREGUNTA_ELIMINAR)}));
  EXPECT_EQ(CamposBiblioteca(), QStringList(14, QString()));
  EXPECT_EQ(Elementos(f, "cboNombre").size(), 10);
  // La siguiente selección sólo se sitúa; la otra llena los campos.
  Elegir(f, "cboNombre", i);
  EXPECT_EQ(CamposMaterial(), QStringList(13, QString()));
  Elegir(f, "cboNombre", i);
  EXPECT_EQ(Texto(f, "txtRotura"), "621");

  Elegir(f, "cboModificarMaterial", i);
  Accion("cmdEliminar", {true});
  // Era el material de trabajo: sus valores salen de los campos.
  EXPECT_EQ(CamposMaterial(), QStringList(13, QString()));
  EXPECT_EQ(Elementos(f, "cboNombre").size(), 9);
  EXPECT_EQ(Indice("cboNombre", SAE1045), -1);
  EXPECT_EQ(Indice("cboModificarMaterial", SAE1045), -1);
  EXPECT_EQ(Hallar<QComboBox>(f, "cboNombre")->currentIndex(), 0);
  EXPECT_EQ(Hallar<QComboBox>(f, "cboModificarMaterial")->currentIndex(), 0);
  // Tras el Sí, la siguiente selección llena.
  Elegir(f, "cboNombre", 1);
  EXPECT_EQ(Texto(f, "txtRotura"), "415");

  // Un nombre con apóstrofo y comillas se borra como cualquier otro; la biblioteca persiste.
  Biblioteca(NUEVO);
  Accion("cmdAñadir");
  Pulsar(f, "cmdAtras");
  Procesar();
  Pulsar(e.app.Buscar(IdPantalla::Resultados), "cmdFatiga");
  f = e.app.Buscar(IdPantalla::Fatiga);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Elementos(f, "cboNombre").last(), NUEVO[0]);
  Elegir(f, "cboModificarMaterial", static_cast<int>(Elementos(f, "cboModificarMaterial").size()) - 1);
  Accion("cmdEliminar", {true});
  EXPECT_EQ(Indice("cboNombre", NUEVO[0]), -1);
}

TEST_F(Fatiga, ModificarYEliminarOtroMaterialDejanElDeTrabajoComoEstaba) {
  const int trabajo = Indice("cboNombre", "SAE 1015 (normalizado)");
  Elegir(f, "cboNombre", trabajo);
  Escribir(f, "txtRotura", "400");  // un valor cambiado a mano
  const QStringList campos = CamposMaterial();
  ASSERT_EQ(campos[0], "400");

  Elegir(f, "cboModificarMaterial", Indice("cboModificarMaterial", SAE1045));
  Escribir(f, "txtAñadirRotura", "630");
  Accion("cmdModificar", {true});
  EXPECT_EQ(e.avisos.Textos(), QStringList({Q(PREGUNTA_MODIFICAR)}));
  EXPECT_EQ(Hallar<QComboBox>(f, "cboNombre")->currentText(), "SAE 1015 (normalizado)");
  EXPECT_EQ(CamposMaterial(), campos);

  Elegir(f, "cboModificarMaterial", Indice("cboModificarMaterial", SAE1045));
  Accion("cmdEliminar", {true});
  EXPECT_EQ(Indice("cboNombre", SAE1045), -1);
  EXPECT_EQ(Hallar<QComboBox>(f, "cboNombre")->currentText(), "SAE 1015 (normalizado)");
  EXPECT_EQ(CamposMaterial(), campos);
  // La selección sigue siendo la del usuario: elegir otro llena como siempre.
  Elegir(f, "cboNombre", 0);
  EXPECT_EQ(CamposMaterial(), QStringList(13, QString()));
}

TEST_F(Fatiga, CalcularRechazaYAbreLasDosPantallasConLaRecomendadaDelante) {
  Accion("cmdCalcular");
  EXPECT_EQ(e.avisos.Textos(), QStringList({"No ha determinado ninguna sección para estudiar"}));
  EXPECT_TRUE(Hallar<QLineEdit>(f, "txtDistancia")->hasFocus());
  // A rejected calculation opens no results screen.
  EXPECT_EQ(e.app.Buscar(IdPantalla::ResultadosSN), nullptr);

  Escribir(f, "txtDistancia", "180");
  Elegir(f, "cboNombre", Indice("cboNombre", SAE1045));
  Elegir(f, "cboAcabado", 2);
  // 10 is below the lowest temperature accepted, 20. The section, material and finish are already
  // filled in, so the temperature is what stops the calculation.
  Escribir(f, "txtTemperatura", "10");
  Accion("cmdCalcular");
  EXPECT_EQ(e.avisos.Textos(),
            QStringList({"La temperatura de trabajo está fuera de la tabla de temperaturas: debe "
                         "estar entre 20 y 600 ºC"}));
  EXPECT_TRUE(Hallar<QLineEdit>(f, "txtTemperatura")->hasFocus());

  // Carga ligera: se recomienda S-N y su pantalla queda delante. La probabilidad se lee con
  // sus decimales.
  Escribir(f, "txtTemperatura", "20");
  Escribir(f, "txtProbabilidad", "99.9");
  Accion("cmdCalcular");
  ASSERT_FALSE(e.avisos.mensajes.empty());
  EXPECT_EQ(e.avisos.mensajes[0].texto, Q(MENSAJE_RECOMIENDA_SN));
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_ATENCION);
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Informacion);
  // r is a reference to the result held by the application, so it shows the calculation just made.
  const ResultadoFatiga& r = e.app.resultadoFatiga;
  EXPECT_FLOAT_EQ(r.distanciaSeccion, 180);
  EXPECT_FLOAT_EQ(r.tensionRotura, 621);
  EXPECT_GT(r.tensionFlexion, 0);
  // 3.09 is the standard normal quantile for 99.9 %, and 0.08 the deviation of SAE 1045: 1 -
  // 0.2472 = 0.7528. Had the probability been cut to 99, the factor would be different.
  EXPECT_NEAR(r.factorConfiabilidad, 1 - 0.08 * 3.09, 1e-6);
  // Finish 2 is machined or cold drawn. With a tensile strength of 621 the factor is about 0.82.
  EXPECT_NEAR(r.factorAcabado, 4.51 * std::pow(621.0, -0.265), 1e-6);
  Pantalla* sn = e.app.Buscar(IdPantalla::ResultadosSN);
  Pantalla* en = e.app.Buscar(IdPantalla::ResultadosEN);
  ASSERT_NE(sn, nullptr);
  ASSERT_NE(en, nullptr);
  EXPECT_TRUE(sn->isVisible() && en->isVisible() && f->isVisible());
  Delante(sn, en);
  // Both results screens are closed so that the next calculation opens them anew; one that stays
  // open keeps the result it was opened with.
  Pulsar(sn, "cmdCerrar");
  Pulsar(en, "cmdCerrar");
  Procesar();
  // The results screens had taken the active window, and typing goes on in this one.
  Activar(f);

  // Límite elástico muy bajo: se recomienda E-N y su pantalla queda delante.
  Escribir(f, "txtElastico", "1");
  Accion("cmdCalcular");
  ASSERT_FALSE(e.avisos.mensajes.empty());
  EXPECT_EQ(e.avisos.mensajes[0].texto, Q(MENSAJE_RECOMIENDA_EN));
  ASSERT_NE(e.app.Buscar(IdPantalla::ResultadosEN), nullptr);
  Delante(e.app.Buscar(IdPantalla::ResultadosEN), e.app.Buscar(IdPantalla::ResultadosSN));
}

TEST_F(Fatiga, RatiosConLosMaterialesDeLaBiblioteca) {
  Pulsar(f, "cmdRatios");
  auto* ratios = static_cast<VisorReferencia*>(e.app.Buscar(IdPantalla::Ratios));
  ASSERT_NE(ratios, nullptr);
  EXPECT_TRUE(ratios->Nota().isEmpty());
  const int alto = ratios->Imagen()->height();
  ASSERT_GT(alto, 0);
  const QImage antes = ratios->Imagen()->pixmap().toImage();
  Pulsar(ratios, "cmdCerrar");

  // Un material propio con un ratio que no tiene ningún otro: una curva y su nombre más.
  QStringList propio = NUEVO;
  propio[5] = "0.42";
  Biblioteca(propio);
  Accion("cmdAñadir");
  ASSERT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("|").toStdString();
  Pulsar(f, "cmdRatios");
  EXPECT_EQ(e.app.Buscar(IdPantalla::Ratios), ratios);
  EXPECT_EQ(ratios->Imagen()->height(), alto + 2 * 22 + 8);
  Pulsar(ratios, "cmdCerrar");

  // Borrado, la gráfica vuelve a ser la de antes.
  Elegir(f, "cboModificarMaterial", Indice("cboModificarMaterial", propio[0]));
  Accion("cmdEliminar", {true});
  Pulsar(f, "cmdRatios");
  EXPECT_EQ(ratios->Imagen()->pixmap().toImage(), antes);
}

TEST_F(Fatiga, RatiosAtrasYSalir) {
  Pulsar(f, "cmdRatios");
  Pantalla* ratios = e.app.Buscar(IdPantalla::Ratios);
  ASSERT_NE(ratios, nullptr);
  EXPECT_TRUE(ratios->isVisible() && f->isVisible());
  ratios->hide();

  Escribir(f, "txtTemperatura", "80");
  Pulsar(f, "cmdAtras");
  Procesar();
  EXPECT_TRUE(e.avisos.mensajes.empty());  // sin pregunta
  EXPECT_EQ(e.app.Buscar(IdPantalla::Fatiga), nullptr);
  // La conexión es la de la aplicación: no se cierra ni se abre otra vez en la otra visita.
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);
  const int aperturas = e.app.baseDatos.Aperturas();
  Pantalla* res = e.app.Buscar(IdPantalla::Resultados);
  ASSERT_NE(res, nullptr);
  EXPECT_TRUE(res->isVisible());
  // Otra visita empieza de nuevo.
  Pulsar(res, "cmdFatiga");
  f = e.app.Buscar(IdPantalla::Fatiga);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Texto(f, "txtTemperatura"), "20");
  EXPECT_EQ(e.app.baseDatos.Aperturas(), aperturas);
  e.avisos.Vaciar();
  e.avisos.Responder({true});
  Pulsar(f, "cmdSalir");
  EXPECT_TRUE(e.app.Terminando());
  EXPECT_EQ(e.avisos.mensajes.size(), 1u);
}

TEST_F(Fatiga, SalirYCerrarLaVentanaPreguntanLoMismo) {
  // Con datos del eje, "Salir" y la cruz de la ventana preguntan antes; "No" deja todo como
  // estaba.
  for (const bool conBoton : {false, true}) {
    SCOPED_TRACE(conBoton ? "Salir" : "cruz");
    Entorno otro;
    Pantalla* g = AbrirFatiga(otro);
    ASSERT_NE(g, nullptr);
    otro.avisos.Vaciar();
    const auto Salir = [&] {
      if (conBoton)
        Pulsar(g, "cmdSalir");
      else
        g->close();
    };
    otro.avisos.Responder({false});
    Salir();
    EXPECT_FALSE(otro.app.Terminando());
    EXPECT_TRUE(g->isVisible());
    otro.avisos.Responder({true});
    Salir();
    EXPECT_TRUE(otro.app.Terminando());
    ASSERT_EQ(otro.avisos.mensajes.size(), 2u);
    for (const auto& m : otro.avisos.mensajes)
      EXPECT_TRUE(m.texto.startsWith(QStringLiteral("¿Desea salir del programa?")));
  }
}

TEST_F(Fatiga, ValoresSinSentidoSeRechazanConElFocoEnSuCampo) {
  const struct {
    const char* campo;
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {"txtEfectosDiversos", "0", "El factor de efectos diversos (Kg) debe ser mayor que cero: "
                                  "con 0 el límite de fatiga sería nulo"},
      {"txtRatio", "1", "El Ratio de Fatiga del material debe ser menor que 1: el límite de "
                        "fatiga de la probeta no puede alcanzar la tensión de rotura"},
      {"txtCiclos", "3", "«Log (ciclos)», el logaritmo de los ciclos del límite de fatiga, debe "
                         "estar entre 4 y 8: con 3 o menos la curva S-N se doblaría hacia atrás "
                         "y con más de 8 saldría del dibujo"},
      {"txtCiclos", "12", "«Log (ciclos)», el logaritmo de los ciclos del límite de fatiga, debe "
                          "estar entre 4 y 8: con 3 o menos la curva S-N se doblaría hacia atrás "
                          "y con más de 8 saldría del dibujo"},
      {"txtElastico", "0", "El límite elástico del material debe ser mayor que cero"},
      {"txtElastico", "700", "El límite elástico del material no puede ser mayor que su tensión "
                             "de rotura"},
  };
  for (const auto& k : casos) {
    Escribir(f, "txtDistancia", "180");
    ElegirMaterial(f);
    Escribir(f, "txtEfectosDiversos", "1");
    Escribir(f, k.campo, QString::fromUtf8(k.texto));
    Accion("cmdCalcular");
    EXPECT_EQ(e.avisos.Textos(), QStringList({QString::fromUtf8(k.mensaje)})) << k.campo;
    EXPECT_TRUE(Hallar<QLineEdit>(f, k.campo)->hasFocus()) << k.campo << " " << k.texto;
    EXPECT_EQ(e.app.Buscar(IdPantalla::ResultadosSN), nullptr) << k.campo;
  }
}

TEST_F(Fatiga, CalcularEnOtraSeccionRehaceLasCurvasAbiertasConSuX) {
  Escribir(f, "txtDistancia", "180");
  ElegirMaterial(f);
  Accion("cmdCalcular");
  Pantalla* sn = e.app.Buscar(IdPantalla::ResultadosSN);
  Pantalla* en = e.app.Buscar(IdPantalla::ResultadosEN);
  ASSERT_NE(sn, nullptr);
  ASSERT_NE(en, nullptr);
  EXPECT_EQ(sn->windowTitle(), QStringLiteral("Curva S-N — x = 180 mm"));
  EXPECT_EQ(en->windowTitle(), QStringLiteral("Curva E-N — x = 180 mm"));
  const QString tension180 = Texto(sn, "txtResultadosCarga");

  // Con las dos abiertas, otra sección: las curvas son las de la nueva, no las de antes.
  Activar(f);
  Escribir(f, "txtDistancia", "120");
  Accion("cmdCalcular");
  Procesar();
  sn = e.app.Buscar(IdPantalla::ResultadosSN);
  en = e.app.Buscar(IdPantalla::ResultadosEN);
  ASSERT_NE(sn, nullptr);
  ASSERT_NE(en, nullptr);
  EXPECT_TRUE(sn->isVisible() && en->isVisible());
  EXPECT_EQ(sn->windowTitle(), QStringLiteral("Curva S-N — x = 120 mm"));
  EXPECT_EQ(en->windowTitle(), QStringLiteral("Curva E-N — x = 120 mm"));
  EXPECT_FLOAT_EQ(e.app.resultadoFatiga.distanciaSeccion, 120);
  EXPECT_EQ(Texto(sn, "txtResultadosCarga"),
            Redondeado(e.app.resultadoFatiga.tensionFlexion, 2));
  EXPECT_NE(Texto(sn, "txtResultadosCarga"), tension180);

  // "Atrás" deja la fatiga y con ella sus curvas.
  Accion("cmdAtras", {true});
  Procesar();
  EXPECT_EQ(e.app.Buscar(IdPantalla::ResultadosSN), nullptr);
  EXPECT_EQ(e.app.Buscar(IdPantalla::ResultadosEN), nullptr);
}
