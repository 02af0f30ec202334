// Navegación del asistente: avanzar, retroceder, ventanas laterales y cierre.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "soporte/Ayudas.h"

namespace ejes {

// Nombre legible de la pantalla en los casos parametrizados.
void PrintTo(IdPantalla id, std::ostream* os) { *os << NombrePantalla(id).toStdString(); }

namespace {

using namespace prueba;

// Screens whose closing ends the program; the list feeds both CierreConDatos and CierreDelGrupo.
// Tabla and Ratios are left out because closing them merely hides them while another screen is in
// view.
constexpr IdPantalla GRUPO_PRINCIPAL[] = {
    IdPantalla::Inicio, IdPantalla::Medidas, IdPantalla::Redondeos, IdPantalla::Chaveteros,
    IdPantalla::Apoyos, IdPantalla::Cargas,  IdPantalla::Resultados};

// Pantallas con "Atrás" que pregunta antes de tirar lo añadido.
constexpr IdPantalla CON_ATRAS[] = {IdPantalla::Medidas, IdPantalla::Redondeos,
                                    IdPantalla::Chaveteros, IdPantalla::Apoyos,
                                    IdPantalla::Cargas, IdPantalla::Resultados};

// Generic lambda, so the parameterised suites share one name generator. GoogleTest accepts
// letters, digits and underscores in these names and wants them distinct within a suite, so a new
// screen name has to respect that.
auto NombreDelCaso = [](const auto& info) { return NombrePantalla(info.param).toStdString(); };

// La base de datos que abra alguna pantalla se crea en una carpeta temporal.
class Navegacion : public ::testing::Test {
 protected:
  // Runs after carpeta and e are built but before a screen is shown, early enough for a database
  // that a screen opens. An invalid folder aborts SetUp, and GoogleTest then skips the test body.
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    // The variable belongs to the whole process and outlives the fixture; the next SetUp of this
    // kind replaces it with its own folder.
    qputenv("XDG_DATA_HOME", carpeta.path().toLocal8Bit());
  }

  // Looks the screen up again on each call instead of keeping a pointer, so a test gets null once
  // the screen has been discarded.
  Pantalla* Inicio() { return e.app.Buscar(IdPantalla::Inicio); }
  Pantalla* Medidas() { return e.app.Buscar(IdPantalla::Medidas); }

  // Arranque del programa y "Programa".
  Pantalla* AbrirMedidas() {
    Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
    // ASSERT macros need a function returning void, so this helper uses EXPECT plus an explicit
    // null return, and the tests ASSERT what they receive.
    EXPECT_NE(inicio, nullptr);
    if (!inicio) return nullptr;
    Pulsar(inicio, "cmdPrograma");
    return Medidas();
  }

  // Una sección exterior aceptada: Ø30, 20 mm, sin añadir otra.
  void EnviarSeccion(Pantalla* medidas) {
    Escribir(medidas, "txtDiamExt", "30");
    Escribir(medidas, "txtLongExt", "20");
    // The reply is queued before the click because the question about another section comes up
    // while the click is handled. Vaciar then drops that message, so later counts start from zero.
    e.avisos.Responder({false});
    Pulsar(medidas, "cmdEnviarExt");
    e.avisos.Vaciar();
  }

  // Ejecuta el bucle de sucesos con la acción pendiente; devuelve si terminó por sí solo.
  bool EjecutarBucle(const std::function<void()>& accion) {
    // Set by the watchdog timer. Without it a program that fails to end would leave the test stuck
    // in exec() instead of failing.
    bool vigilante = false;
    QTimer seguridad;
    seguridad.setSingleShot(true);
    QObject::connect(&seguridad, &QTimer::timeout, [&] {
      vigilante = true;
      QCoreApplication::exit(1);
    });
    // 30000 ms is the limit for the whole run. On expiry the lambda sets vigilante and leaves the
    // loop with code 1, so both halves of the final condition become false.
    seguridad.start(30000);
    // A zero timer delivers the action once exec() is running. Closing the window directly here
    // would ask the loop to quit before it had started, and that request would be lost.
    QTimer::singleShot(0, qApp, accion);
    const int r = QApplication::exec();
    seguridad.stop();
    return !vigilante && r == 0;
  }

  // QPointer turns null when its object is destroyed, so a list taken before closing can later
  // prove that the screens were really deleted and not just forgotten by the application.
  std::vector<QPointer<Pantalla>> Vivas() {
    std::vector<QPointer<Pantalla>> v;
    // Walks the enumeration by number: it relies on consecutive values from 0 with Cantidad last.
    for (int i = 0; i < static_cast<int>(IdPantalla::Cantidad); ++i)
      if (Pantalla* p = e.app.Buscar(static_cast<IdPantalla>(i))) v.emplace_back(p);
    return v;
  }

  void EsperarTodasDestruidas(const std::vector<QPointer<Pantalla>>& antes) {
    // Discarded screens are deleted when control returns to the event loop, so pending events must
    // run before the pointers are examined.
    Procesar();
    for (int i = 0; i < static_cast<int>(IdPantalla::Cantidad); ++i)
      EXPECT_EQ(e.app.Buscar(static_cast<IdPantalla>(i)), nullptr) << "pantalla " << i;
    // Complements the loop above: Buscar shows that the application no longer knows the screens,
    // these pointers show that the objects are gone.
    for (const auto& p : antes) EXPECT_TRUE(p.isNull()) << "una pantalla sigue viva";
    EXPECT_TRUE(e.app.Terminando());
  }

  // Declared before e: members are destroyed in reverse order, so the application goes first and
  // the folder with its files is removed afterwards.
  QTemporaryDir carpeta;
  Entorno e;
};

TEST_F(Navegacion, ProgramaMuestraMedidasYOcultaElInicio) {
  Pantalla* medidas = AbrirMedidas();
  ASSERT_NE(medidas, nullptr);
  EXPECT_TRUE(medidas->isVisible());
  ASSERT_NE(Inicio(), nullptr);
  EXPECT_FALSE(Inicio()->isVisible());
  EXPECT_EQ(medidas->windowTitle(), QStringLiteral("Medidas"));
  // Como mucho una instancia: mostrarla otra vez da la misma.
  EXPECT_EQ(e.app.Mostrar(IdPantalla::Medidas), medidas);
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

// Answering "No" must leave three things alone: which screen is visible, the stored section and
// the text still in the form.
TEST_F(Navegacion, AtrasDesdeMedidasConNoNoCambiaNada) {
  Pantalla* medidas = AbrirMedidas();
  ASSERT_NE(medidas, nullptr);
  EnviarSeccion(medidas);
  // fin is the position where a section ends, measured from the start of the shaft; for the first
  // section, 0 + 20 = 20, the same as its length.
  ASSERT_FLOAT_EQ(e.app.datos.seccionesExt[0].fin, 20);

  e.avisos.Responder({false});
  Pulsar(medidas, "cmdAtras");
  Procesar();

  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  const auto& m = e.avisos.mensajes[0];
  EXPECT_EQ(m.texto, TEXTO_RETROCEDER);
  EXPECT_EQ(m.titulo, QStringLiteral("¡Cuidado!"));
  EXPECT_EQ(m.icono, Icono::Pregunta);
  EXPECT_TRUE(m.esPregunta);
  EXPECT_EQ(Medidas(), medidas);
  EXPECT_TRUE(medidas->isVisible());
  EXPECT_FALSE(Inicio()->isVisible());
  ASSERT_EQ(e.app.datos.seccionesExt.size(), 1u);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesExt[0].diametro, 30);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesExt[0].fin, 20);
  EXPECT_EQ(Texto(medidas, "txtDiamExt"), QStringLiteral("30"));
}

TEST_F(Navegacion, AtrasDesdeMedidasConSiVuelveAlInicioYLaProximaEmpiezaDeNuevo) {
  Pantalla* medidas = AbrirMedidas();
  ASSERT_NE(medidas, nullptr);
  EnviarSeccion(medidas);
  // Taken before the click, since Buscar stops returning the screen as soon as it is discarded and
  // this is then the one way to follow its destruction.
  QPointer<Pantalla> vieja(medidas);

  e.avisos.Responder({true});
  Pulsar(medidas, "cmdAtras");
  // La pantalla se descarta desde su propio manejador: sigue viva hasta volver al bucle.
  EXPECT_EQ(Medidas(), nullptr);
  ASSERT_NE(Inicio(), nullptr);
  EXPECT_TRUE(Inicio()->isVisible());
  Procesar();
  EXPECT_TRUE(vieja.isNull());
  // Discarding does not leave the list empty: one section with zeros remains as the blank entry,
  // which is why the new screen offers just "1" in its combo box.
  ASSERT_EQ(e.app.datos.seccionesExt.size(), 1u);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesExt[0].diametro, 0);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesExt[0].fin, 0);
  ASSERT_EQ(e.app.datos.seccionesInt.size(), 1u);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesInt[0].fin, 0);

  e.avisos.Vaciar();
  Pulsar(Inicio(), "cmdPrograma");
  Pantalla* nueva = Medidas();
  ASSERT_NE(nueva, nullptr);
  EXPECT_TRUE(nueva->isVisible());
  EXPECT_FALSE(Inicio()->isVisible());
  EXPECT_TRUE(Texto(nueva, "txtDiamExt").isEmpty());
  EXPECT_TRUE(Texto(nueva, "txtLongExt").isEmpty());
  EXPECT_EQ(Elementos(nueva, "cboExt"), QStringList{QStringLiteral("1")});
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

// Calls Avanzar and Retroceder directly, without buttons or questions, to fix the asymmetry: going
// forward keeps the old instance hidden, going back drops the one being left.
TEST_F(Navegacion, AvanzarOcultaSinDescartarYRetrocederDescarta) {
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(inicio, nullptr);
  ASSERT_TRUE(e.app.Avanzar(IdPantalla::Inicio, IdPantalla::Ratios));
  Pantalla* ratios = e.app.Buscar(IdPantalla::Ratios);
  ASSERT_NE(ratios, nullptr);
  EXPECT_FALSE(inicio->isVisible());
  EXPECT_EQ(e.app.Buscar(IdPantalla::Inicio), inicio);

  QPointer<Pantalla> r(ratios);
  ASSERT_TRUE(e.app.Retroceder(IdPantalla::Ratios, IdPantalla::Inicio));
  EXPECT_EQ(e.app.Buscar(IdPantalla::Inicio), inicio);
  EXPECT_TRUE(inicio->isVisible());
  EXPECT_EQ(e.app.Buscar(IdPantalla::Ratios), nullptr);
  Procesar();
  EXPECT_TRUE(r.isNull());
}

TEST_F(Navegacion, SiLaPantallaNuevaNoPuedeMostrarseLaActualSigueALaVista) {
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(inicio, nullptr);
  // Cantidad is the number of identifiers and not a screen, so there is nothing to show. Both
  // calls must report false before hiding or discarding the current screen.
  EXPECT_FALSE(e.app.Avanzar(IdPantalla::Inicio, IdPantalla::Cantidad));
  EXPECT_FALSE(e.app.Retroceder(IdPantalla::Inicio, IdPantalla::Cantidad));
  EXPECT_TRUE(inicio->isVisible());
  EXPECT_EQ(e.app.Buscar(IdPantalla::Inicio), inicio);
}

// Los dos visores se abren encima de la pantalla y cerrarlos solo los oculta.
class VisorLateral : public Navegacion, public ::testing::WithParamInterface<IdPantalla> {};

TEST_P(VisorLateral, EncimaSinOcultarLaDeDebajoYCerrarloSoloLoOculta) {
  Pantalla* medidas = AbrirMedidas();
  ASSERT_NE(medidas, nullptr);
  EnviarSeccion(medidas);  // con datos del eje: cerrar el visor no pregunta nada
  Pantalla* visor = e.app.Mostrar(GetParam());
  ASSERT_NE(visor, nullptr);
  EXPECT_TRUE(medidas->isVisible());
  EXPECT_TRUE(visor->isVisible());
  // Con su control de ventana: sigue cargado y el programa sigue, con sus datos.
  EXPECT_TRUE(visor->close());
  // Lets deferred deletions happen; if closing had scheduled one, the comparison that follows
  // would find the viewer missing.
  Procesar();
  EXPECT_EQ(e.app.Buscar(GetParam()), visor);
  EXPECT_FALSE(visor->isVisible());
  EXPECT_TRUE(medidas->isVisible());
  EXPECT_FALSE(e.app.Terminando());
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_FLOAT_EQ(e.app.datos.seccionesExt[0].fin, 20);
  EXPECT_EQ(e.app.Mostrar(GetParam()), visor);
  EXPECT_TRUE(visor->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Visores, VisorLateral,
                         ::testing::Values(IdPantalla::Tabla, IdPantalla::Ratios), NombreDelCaso);

// Cerrar una ventana del asistente con datos del eje pregunta antes de terminar.
class CierreConDatos : public Navegacion, public ::testing::WithParamInterface<IdPantalla> {};

TEST_P(CierreConDatos, PreguntaYConNoSigueTodoComoEstaba) {
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(inicio, nullptr);
  Pantalla* v = e.app.Mostrar(GetParam());
  ASSERT_NE(v, nullptr);
  // Each entry is diameter and end position, not length: Ø30 from 0 to 20 and Ø40 from 20 to 60,
  // so the second one is 40 mm long.
  e.app.datos.seccionesExt = {{30, 20}, {40, 60}};
  e.avisos.Vaciar();

  e.avisos.Responder({false});
  // close() returns false when the window refuses the close event, which is how the "No" reaches
  // the caller. For the Inicio case v and inicio are the same window.
  EXPECT_FALSE(v->close());
  Procesar();
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  const auto& m = e.avisos.mensajes[0];
  EXPECT_EQ(m.texto, QStringLiteral(
                         "¿Desea salir del programa? Se perderán los datos del eje que no haya guardado"));
  EXPECT_EQ(m.titulo, QStringLiteral("¡Atención!"));
  EXPECT_EQ(m.icono, Icono::Pregunta);
  EXPECT_TRUE(m.esPregunta);
  EXPECT_EQ(m.porDefecto, PorDefecto::No);
  EXPECT_FALSE(e.app.Terminando());
  EXPECT_EQ(e.app.Buscar(GetParam()), v);
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(inicio->isVisible());
  ASSERT_EQ(e.app.datos.seccionesExt.size(), 2u);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesExt[1].fin, 60);

  // Con "Sí" termina, una sola pregunta.
  e.avisos.Vaciar();
  e.avisos.Responder({true});
  // Collected just before closing, so that it includes every screen alive at that point;
  // afterwards Buscar would return none of them.
  const auto antes = Vivas();
  EXPECT_TRUE(EjecutarBucle([v] { v->close(); }));
  EXPECT_EQ(e.avisos.mensajes.size(), 1u);
  EsperarTodasDestruidas(antes);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, CierreConDatos, ::testing::ValuesIn(GRUPO_PRINCIPAL),
                         NombreDelCaso);

// La pregunta de "Atrás" tiene "No" por defecto en todas las pantallas.
class AtrasPorDefecto : public Navegacion, public ::testing::WithParamInterface<IdPantalla> {};

// The screens are shown directly with no data entered, so this also fixes that "Atrás" asks even
// when nothing has been added.
TEST_P(AtrasPorDefecto, LaPreguntaTieneNoPorDefecto) {
  ASSERT_NE(e.app.Mostrar(IdPantalla::Inicio), nullptr);
  Pantalla* v = e.app.Mostrar(GetParam());
  ASSERT_NE(v, nullptr);
  e.avisos.Vaciar();
  e.avisos.Responder({false});
  Pulsar(v, "cmdAtras");
  Procesar();
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].texto, TEXTO_RETROCEDER);
  EXPECT_EQ(e.avisos.mensajes[0].porDefecto, PorDefecto::No);
  EXPECT_EQ(e.app.Buscar(GetParam()), v);
  EXPECT_TRUE(v->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Pantallas, AtrasPorDefecto, ::testing::ValuesIn(CON_ATRAS), NombreDelCaso);

// Las cajas de mensaje de verdad: Intro contesta con el botón por defecto.
struct CajasDeVerdad : Navegacion {
  // Shows real message boxes, unlike the scripted ones in e.avisos, which record the default
  // button but take their answers from a queue.
  AvisosQt qt;
  // Pulsa Intro en la caja modal en cuanto aparezca; su texto queda en textos.
  void IntroEnLaCaja() {
    // Shared between the timer callback, which fills it later, and textos, which the test reads;
    // neither depends on the other's lifetime.
    auto texto = std::make_shared<QString>();
    auto* t = new QTimer(qApp);
    QObject::connect(t, &QTimer::timeout, [t, texto] {
      // Null while there is no modal window or it is not a message box; the callback then returns
      // and tries again 10 ms later.
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!caja) return;
      *texto = caja->text();
      // The text is copied first because this key closes the box, which may not exist afterwards.
      QTest::keyClick(caja, Qt::Key_Return);
      // The timer is running its own callback here, so it is released through the event loop
      // rather than deleted on the spot.
      t->deleteLater();
    });
    t->start(10);
    textos.push_back(texto);
  }
  std::vector<std::shared_ptr<QString>> textos;
};

TEST_F(CajasDeVerdad, IntroContestaConElBotonPorDefecto) {
  // Must come before the question: the modal box blocks this function until the timer, fired from
  // the box's own event loop, presses Enter.
  IntroEnLaCaja();
  EXPECT_FALSE(qt.Pregunta(TEXTO_RETROCEDER, TITULO_CUIDADO, Icono::Pregunta, PorDefecto::No));
  IntroEnLaCaja();
  EXPECT_TRUE(qt.Pregunta(QStringLiteral("¿Desea añadir otra sección?"), TITULO_ATENCION,
                          Icono::Pregunta, PorDefecto::Si));
  IntroEnLaCaja();
  EXPECT_FALSE(qt.ConfirmarSalida());
  ASSERT_EQ(textos.size(), 3u);
  EXPECT_EQ(*textos[0], TEXTO_RETROCEDER);
  EXPECT_EQ(*textos[2], TEXTO_SALIR);
}

TEST_F(CajasDeVerdad, IntroEnAtrasOAlCerrarConservaLaPantallaYLosDatos) {
  // A second application wired to the real boxes; e.app is not used here. qt is a fixture member
  // and therefore outlives this local object.
  Aplicacion app(qt);
  app.abrirDocumento = [](const QString&) { return true; };
  ASSERT_NE(app.Mostrar(IdPantalla::Inicio), nullptr);
  Pantalla* medidas = app.Mostrar(IdPantalla::Medidas);
  ASSERT_NE(medidas, nullptr);
  app.datos.seccionesExt = {{30, 20}};

  IntroEnLaCaja();
  Pulsar(medidas, "cmdAtras");
  Procesar();
  EXPECT_EQ(app.Buscar(IdPantalla::Medidas), medidas);
  EXPECT_TRUE(medidas->isVisible());
  EXPECT_FLOAT_EQ(app.datos.seccionesExt[0].fin, 20);

  IntroEnLaCaja();
  EXPECT_FALSE(medidas->close());
  Procesar();
  EXPECT_FALSE(app.Terminando());
  EXPECT_TRUE(medidas->isVisible());
  EXPECT_FLOAT_EQ(app.datos.seccionesExt[0].fin, 20);
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(*textos[0], TEXTO_RETROCEDER);
  EXPECT_EQ(*textos[1], TEXTO_SALIR);
}

TEST_F(Navegacion, LasPantallasNuevasSeAbrenCentradas) {
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(inicio, nullptr);
  // Compares opposite margins. With an area of 1001 pixels and a window of 500 placed at 250,
  // right() gives 1000 and 749, so the margins are 250 and 251: a difference of 1, within the
  // tolerance of 2.
  const QRect zona = inicio->screen()->availableGeometry();
  const QRect g = inicio->geometry();
  // Mismo margen a cada lado (salvo el redondeo de la mitad).
  EXPECT_LE(std::abs((g.left() - zona.left()) - (zona.right() - g.right())), 2);
  EXPECT_LE(std::abs((g.top() - zona.top()) - (zona.bottom() - g.bottom())), 2);
}

TEST_F(Navegacion, CerrarLaVentanaVisibleTerminaAunqueHayaOcultas) {
  Pantalla* medidas = AbrirMedidas();
  ASSERT_NE(medidas, nullptr);
  ASSERT_FALSE(Inicio()->isVisible());
  const auto antes = Vivas();
  // Inicio, hidden, and Medidas, visible. Fixing the count ensures that the later check really
  // covers a hidden screen.
  ASSERT_EQ(antes.size(), 2u);
  EXPECT_TRUE(EjecutarBucle([medidas] { medidas->close(); }));
  EsperarTodasDestruidas(antes);
}

TEST_F(Navegacion, CerrarUnaVentanaOcultaDelGrupoTambienTermina) {
  ASSERT_NE(AbrirMedidas(), nullptr);
  Pantalla* inicio = Inicio();
  const auto antes = Vivas();
  // Qt sends the close event to hidden widgets as well, so the screen's handler runs although
  // nobody can see the window.
  EXPECT_TRUE(EjecutarBucle([inicio] { inicio->close(); }));
  EsperarTodasDestruidas(antes);
}

TEST_F(Navegacion, CerrarSinVentanaALaVistaTermina) {
  // Solo queda a la vista el visor de ratios: al cerrarlo no puede seguir el programa oculto.
  ASSERT_NE(AbrirMedidas(), nullptr);
  // AbrirMedidas already hid Inicio; hiding Medidas too leaves no wizard screen in view. That is
  // the difference from VisorLateral, where the same close just hides the viewer.
  e.app.Ocultar(IdPantalla::Medidas);
  Pantalla* ratios = e.app.Mostrar(IdPantalla::Ratios);
  ASSERT_NE(ratios, nullptr);
  const auto antes = Vivas();
  EXPECT_TRUE(EjecutarBucle([ratios] { ratios->close(); }));
  EsperarTodasDestruidas(antes);
}

// Cada una de las ocho pantallas del grupo, al cerrar su ventana, cierra todas las demás.
class CierreDelGrupo : public Navegacion, public ::testing::WithParamInterface<IdPantalla> {};

TEST_P(CierreDelGrupo, CierraTodasYTerminaElBucle) {
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(inicio, nullptr);
  Pantalla* v = e.app.Mostrar(GetParam());
  ASSERT_NE(v, nullptr) << "no se pudo crear " << NombrePantalla(GetParam()).toStdString();
  e.app.Mostrar(IdPantalla::Ratios);  // una pantalla fuera del grupo también se cierra
  // Holds Inicio, the screen under test and Ratios, with Inicio counted once when it is itself the
  // parameter.
  const auto antes = Vivas();
  EXPECT_TRUE(EjecutarBucle([v] { v->close(); }));
  EsperarTodasDestruidas(antes);
  // Terminado, no se crean más pantallas.
  EXPECT_EQ(e.app.Mostrar(IdPantalla::Inicio), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, CierreDelGrupo, ::testing::ValuesIn(GRUPO_PRINCIPAL),
                         NombreDelCaso);

}  // namespace
}  // namespace ejes
