// "Modificar datos": filas añadidas y eliminadas en las tablas. Lo editado pasa por las
// mismas comprobaciones que las pantallas y da el eje que daría su descripción abierta.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <nlohmann/json.hpp>

#include "data/NormaChaveteros.h"
#include "editores/EdicionApoyos.h"
#include "editores/EdicionChaveteros.h"
#include "editores/EdicionElementos.h"
#include "editores/EdicionRedondeos.h"
#include "editores/EdicionSecciones.h"
#include "proyecto/EscrituraProyecto.h"
#include "soporte/Ayudas.h"
#include "soporte/EjecucionCalc.h"
#include "soporte/RodamientosPrueba.h"
#include "ui/Controles.h"

namespace ejes {
namespace {

using namespace prueba;
using nlohmann::json;

// Each call parses the example file again, so a caller can edit the returned JSON without touching
// what another caller gets.
json TresApoyos() { return json::parse(Leer(EJES_EJEMPLOS "/tres_apoyos.json")); }

// Gives nullptr both for a screen that was never created and for one that exists but is hidden, so
// a single null check covers the two.
Pantalla* Visible(Entorno& e, IdPantalla id) {
  Pantalla* p = e.app.Buscar(id);
  return p && p->isVisible() ? p : nullptr;
}

// The text is empty when the results screen is not on view. Two empty texts would compare equal,
// so the tests also check that the screen is visible.
QString Critica(Entorno& e) {
  Pantalla* r = Visible(e, IdPantalla::Resultados);
  return r ? Hallar<QLabel>(r, "lblCritica")->text() : QString();
}

// La ventana de "Modificar datos" sobre un proyecto abierto.
class Filas : public ::testing::Test {
 public:
  // Abre la descripción como proyecto en el entorno dado.
  void Abrir(Entorno& en, const json& descripcion) {
    // The counter goes up before use: the first file is eje1.json and a second Abrir in the same
    // test writes eje2.json, so a project already open in another Entorno keeps its own file.
    const QString ruta = carpeta.filePath(QStringLiteral("eje%1.json").arg(++ficheros));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(descripcion.dump()));
    // Closing flushes the buffered bytes to disk. Without it AbrirProyecto could read a file that
    // is still empty or cut short.
    f.close();
    en.app.Mostrar(IdPantalla::Inicio);
    ASSERT_TRUE(en.app.AbrirProyecto(ruta));
    Procesar();
    // The description must be complete enough to reach the results, because "Modificar datos" is
    // opened from there. On failure the messages collected on the way are printed.
    ASSERT_NE(Visible(en, IdPantalla::Resultados), nullptr) << en.avisos.Textos().join("\n").toStdString();
  }
  // Opens the description in the fixture's own Entorno, keeps its serialised text as the reference
  // for "nothing changed", and only then opens the window and stores it in v.
  void AbrirVentana(const json& descripcion = TresApoyos()) {
    Abrir(e, descripcion);
    textoOriginal = EscribirProyecto(e.app.documento);
    Pulsar(Visible(e, IdPantalla::Resultados), "cmdModificar");
    Procesar();
    v = Ventana();
    ASSERT_NE(v, nullptr);
  }
  // Searches the top-level widgets by object name and skips hidden ones, so nullptr means that the
  // window is closed, even if the widget itself still exists.
  QWidget* Ventana() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmModificar" && w->isVisible()) return w;
    return nullptr;
  }
  QTableWidget* Tabla(const char* nombre) { return Hallar<QTableWidget>(v, nombre); }
  // Pincha la celda con el ratón.
  void Pinchar(const char* tabla, int fila, int columna) {
    // The cell is scrolled into view first, since visualRect could otherwise lie outside the
    // visible area. The rectangle is in viewport coordinates, which is why the click goes to the
    // viewport and not to the table.
    QTableWidget* t = Tabla(tabla);
    const QModelIndex i = t->model()->index(fila, columna);
    ASSERT_TRUE(i.isValid());
    t->scrollTo(i);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(i).center());
    // Adding and removing work relative to the current row, so a click that did not select the
    // intended row must stop here.
    ASSERT_EQ(t->currentRow(), fila);
  }
  // The prueba:: prefix is needed: inside the class this member hides the helper of the same name,
  // and an unqualified call would look no further than the member.
  void EditarCelda(const char* tabla, int fila, int columna, const QString& texto) {
    prueba::EditarCelda(v, tabla, fila, columna, texto);
  }
  // Pulsa "Añadir fila" o "Eliminar fila" de la tabla (tblApoyos → cmdAnadirApoyos).
  void Anadir(const char* tabla) { Pulsar(v, QStringLiteral("cmdAnadir") + QString(tabla).mid(3)); }
  // Removes the current row, so a test normally calls Pinchar first. mid(3) drops "tbl" from the
  // table name: tblHuecos gives cmdEliminarHuecos.
  void Eliminar(const char* tabla) { Pulsar(v, QStringLiteral("cmdEliminar") + QString(tabla).mid(3)); }
  void Aceptar() {
    Pulsar(v, "cmdAceptar");
    Procesar();
  }
  // Baja una posición en la lista de la celda con el teclado.
  void Bajar(const char* tabla, int fila, int columna) {
    // The cast gives nullptr if the cell has no widget or has one that is not a list, and the
    // check below stops before it is used.
    auto* c = qobject_cast<QComboBox*>(Tabla(tabla)->cellWidget(fila, columna));
    ASSERT_NE(c, nullptr);
    c->setFocus();
    // On a closed list the Down key picks the next entry, as a user would do it, so the window
    // reacts to the change. In a new element row this goes from "engranaje" to "polea".
    QTest::keyClick(c, Qt::Key_Down);
    Procesar();
  }
  // False for a disabled list and also for a cell without a widget. The tests pair it with a row
  // where the list must be active, so that a wrong column does not pass unnoticed.
  bool ListaActiva(const char* tabla, int fila, int columna) {
    QWidget* c = Tabla(tabla)->cellWidget(fila, columna);
    return c && c->isEnabled();
  }
  QString Lista(const char* tabla, int fila, int columna) {
    auto* c = qobject_cast<QComboBox*>(Tabla(tabla)->cellWidget(fila, columna));
    return c ? c->currentText() : QString();
  }

  // Con EJES_CAPTURAS, la ventana como se ve, en esa carpeta.
  void Capturar(const QString& nombre) {
    // With the variable unset the text is empty and the function returns before doing any work.
    if (capturas.isEmpty()) return;
    Procesar();
    // Both arguments are replaced in one pass, so a "%2" inside the folder name would not be taken
    // for the second placeholder.
    v->grab().save(QStringLiteral("%1/%2.png").arg(capturas, nombre));
  }

  const QString capturas = qEnvironmentVariable("EJES_CAPTURAS");
  // Declared before e, so it is destroyed after it: the project files stay on disk for as long as
  // the program that opened them exists.
  QTemporaryDir carpeta;
  int ficheros = 0;
  Entorno e;
  // Null until AbrirVentana. It is kept after the window closes, and the tests compare it with
  // Ventana() to check that reopening shows the same widget.
  QWidget* v = nullptr;
  // The document as EscribirProyecto gives it before any edit. Rejection, cancelling and undo must
  // all lead back to exactly this text.
  std::string textoOriginal;
};

// Row 0 is clicked again on every turn, so the loop does not depend on which row is left selected
// after a removal. With an empty table it does nothing.
void EliminarTodas(Filas& f, const char* tabla) {
  while (f.Tabla(tabla)->rowCount() > 0) {
    f.Pinchar(tabla, 0, 0);
    f.Eliminar(tabla);
  }
}

// Lo que se hace en la ventana y la descripción que debe quedar.
struct CasoFilas {
  // Also becomes part of the test name, so it must be unique in its table and use only characters
  // that GoogleTest accepts there, with no spaces.
  const char* nombre;
  // Acts on the open window through the fixture; the test itself presses "Aceptar" afterwards.
  std::function<void(Filas&)> editar;
  // Makes the same change on the JSON of the example. Both functions must describe the same shaft,
  // or the two documents will differ.
  std::function<void(json&)> esperado;
};

// GoogleTest finds this by the argument's type and prints the name on failure. Without it the
// structure would be shown as raw bytes.
void PrintTo(const CasoFilas& c, std::ostream* os) { *os << c.nombre; }

// Filas already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class FilasAceptadas : public Filas, public ::testing::WithParamInterface<CasoFilas> {};

// Reaches the same shaft by two routes: editing the example in the window, and opening a
// description that already has the change. The saved text and the critical section label must
// agree exactly.
TEST_P(FilasAceptadas, DanElEjeDeSuDescripcion) {
  AbrirVentana();
  GetParam().editar(*this);
  Aceptar();
  EXPECT_EQ(Ventana(), nullptr) << e.avisos.Textos().join("\n").toStdString();
  ASSERT_NE(Visible(e, IdPantalla::Resultados), nullptr);
  EXPECT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("\n").toStdString();
  // The asterisk marks a document that differs from the opened file.
  EXPECT_TRUE(Visible(e, IdPantalla::Resultados)->windowTitle().endsWith("*"));

  json d = TresApoyos();
  GetParam().esperado(d);
  // A second, separate program, so that opening the expected description does not disturb the
  // edited document it is compared with.
  Entorno abierto;
  Abrir(abierto, d);
  EXPECT_EQ(EscribirProyecto(e.app.documento), EscribirProyecto(abierto.app.documento));
  EXPECT_EQ(Critica(e), Critica(abierto));
}

const CasoFilas FILAS_ACEPTADAS[] = {
    {"ApoyoTrasElSegundo",
     [](Filas& f) {
       // Row 1 is the support at 260. The new row goes in at index 2, and the one at 475 moves
       // from row 2 to row 3.
       f.Pinchar("tblApoyos", 1, 0);
       f.Anadir("tblApoyos");
       ASSERT_EQ(f.Tabla("tblApoyos")->rowCount(), 4);
       // La fila nueva va tras la elegida, vacía y con el tipo móvil.
       EXPECT_EQ(f.Tabla("tblApoyos")->item(2, 0)->text(), "");
       EXPECT_EQ(f.Lista("tblApoyos", 2, 1), Q("móvil"));
       EXPECT_EQ(f.Tabla("tblApoyos")->item(3, 0)->text(), "475");
       f.EditarCelda("tblApoyos", 2, 0, "400");
     },
     [](json& d) {
       // Position 2 matches the table row. The file writes "movil" without the accent that the
       // list shows.
       d["apoyos"].insert(d["apoyos"].begin() + 2, json{{"distancia", 400}, {"tipo", "movil"}});
     }},
    {"ChaveteroEliminado",
     [](Filas& f) {
       f.Pinchar("tblChaveteros", 0, 2);
       f.Eliminar("tblChaveteros");
       EXPECT_EQ(f.Tabla("tblChaveteros")->rowCount(), 0);
     },
     [](json& d) { d["chaveteros"] = json::array(); }},
    {"PoleaEliminada",
     [](Filas& f) {
       f.Pinchar("tblElementos", 0, 1);
       f.Eliminar("tblElementos");
       ASSERT_EQ(f.Tabla("tblElementos")->rowCount(), 2);
       // With the pulley gone, the gear at 150 has moved up from row 1 to row 0.
       EXPECT_EQ(f.Tabla("tblElementos")->item(0, 1)->text(), "150");
     },
     [](json& d) { d["elementos"].erase(0); }},
    {"SegundoChaveteroAlFinal",
     [](Filas& f) {
       f.Pinchar("tblChaveteros", 0, 0);
       f.Anadir("tblChaveteros");
       // In column order: x, l, b, t and r1, the same keys as in the expected description.
       const char* valores[] = {"330", "50", "14", "5.5", "0.3"};
       for (int c = 0; c < 5; ++c) f.EditarCelda("tblChaveteros", 1, c, valores[c]);
     },
     [](json& d) {
       d["chaveteros"].push_back(json{{"x", 330}, {"l", 50}, {"b", 14}, {"t", 5.5}, {"r1", 0.3}});
     }},
    {"EngranajeEntreLosDos",
     [](Filas& f) {
       f.Pinchar("tblElementos", 1, 1);
       f.Anadir("tblElementos");
       ASSERT_EQ(f.Tabla("tblElementos")->rowCount(), 4);
       EXPECT_EQ(f.Lista("tblElementos", 2, 0), "engranaje");
       // Column 9 is the mass, which starts at 0 and is left so here.
       EXPECT_EQ(f.Tabla("tblElementos")->item(2, 9)->text(), "0");
       // Columns 1 to 6 of a gear: distance, module, teeth, alfa, theta and beta. The lists in
       // columns 7 and 8 are not touched, so the expected description must carry their initial
       // values, "conductor" and "derecha".
       const std::pair<int, const char*> celdas[] = {
           {1, "300"}, {2, "2"}, {3, "25"}, {4, "20"}, {5, "90"}, {6, "0"}};
       for (auto [c, t] : celdas) f.EditarCelda("tblElementos", 2, c, t);
     },
     [](json& d) {
       d["elementos"].insert(d["elementos"].begin() + 2,
                             json{{"tipo", "engranaje"}, {"distancia", 300}, {"modulo", 2},
                                  {"dientes", 25}, {"alfa", 20}, {"theta", 90}, {"beta", 0},
                                  {"papel", "conductor"}, {"helice", "derecha"}});
     }},
    {"SeccionAlFinalConSuRadio",
     [](Filas& f) {
       // Row 4 is the last of five sections. The new one, 20 long, takes the shaft from 500 to
       // 520; the hollow is lengthened to match, and the fifth change of section needs a fifth
       // radius.
       f.Pinchar("tblSecciones", 4, 0);
       f.Anadir("tblSecciones");
       f.EditarCelda("tblSecciones", 5, 0, "30");
       f.EditarCelda("tblSecciones", 5, 1, "20");
       f.EditarCelda("tblHuecos", 0, 1, "520");
       f.Pinchar("tblRadiosExt", 3, 0);
       f.Anadir("tblRadiosExt");
       f.EditarCelda("tblRadiosExt", 4, 0, "1");
     },
     [](json& d) {
       d["seccionesExt"].push_back(json{{"diametro", 30}, {"longitud", 20}});
       d["seccionesInt"][0]["longitud"] = 520;
       d["radiosExt"].push_back(1);
     }},
    {"PoleaEntreLosEngranajes",
     [](Filas& f) {
       f.Pinchar("tblElementos", 1, 1);
       f.Anadir("tblElementos");
       // The new row starts as a gear, so one step down the list makes it a pulley and the cells
       // that do not apply are switched off.
       f.Bajar("tblElementos", 2, 0);
       ASSERT_EQ(f.Lista("tblElementos", 2, 0), "polea");
       // Sin dientes, ángulo de presión, papel ni hélice.
       EXPECT_FALSE(f.Tabla("tblElementos")->item(2, 3)->flags() & Qt::ItemIsEditable);
       EXPECT_FALSE(f.Tabla("tblElementos")->item(2, 4)->flags() & Qt::ItemIsEditable);
       EXPECT_FALSE(f.ListaActiva("tblElementos", 2, 7));
       EXPECT_FALSE(f.ListaActiva("tblElementos", 2, 8));
       // The gear in the row above keeps its list active: the switch-off affects the changed row
       // and not the whole column.
       EXPECT_TRUE(f.ListaActiva("tblElementos", 1, 7));
       // The columns are shared between types: for a pulley, column 2 is the radius and column 6
       // the coefficient, where a gear has its module and beta.
       const std::pair<int, const char*> celdas[] = {{1, "300"}, {2, "60"}, {5, "90"}, {6, "2"}};
       for (auto [c, t] : celdas) f.EditarCelda("tblElementos", 2, c, t);
     },
     [](json& d) {
       d["elementos"].insert(d["elementos"].begin() + 2,
                             json{{"tipo", "polea"}, {"distancia", 300}, {"radio", 60},
                                  {"theta", 90}, {"coeficiente", 2}});
     }},
    {"SinHuecos", [](Filas& f) { EliminarTodas(f, "tblHuecos"); },
     [](json& d) { d.erase("seccionesInt"); }},
    {"HuecoPartidoConSuRadio",
     [](Filas& f) {
       // Sin cambio de hueco no hay radios interiores: la tabla empieza vacía.
       ASSERT_EQ(f.Tabla("tblRadiosInt")->rowCount(), 0);
       // The hollow of 500 is split into 250 + 250. Going from diameter 15 to 10 makes one
       // interior change, which takes one radius.
       f.EditarCelda("tblHuecos", 0, 1, "250");
       f.Pinchar("tblHuecos", 0, 0);
       f.Anadir("tblHuecos");
       f.EditarCelda("tblHuecos", 1, 0, "10");
       f.EditarCelda("tblHuecos", 1, 1, "250");
       // Dos radios; fuera el primero: queda elegido el otro.
       f.Anadir("tblRadiosInt");
       f.EditarCelda("tblRadiosInt", 0, 0, "1");
       f.Anadir("tblRadiosInt");
       f.EditarCelda("tblRadiosInt", 1, 0, "2");
       // The radius of value 1 is removed, so the one of value 2 must move up to row 0 and become
       // the current row.
       f.Pinchar("tblRadiosInt", 0, 0);
       f.Eliminar("tblRadiosInt");
       ASSERT_EQ(f.Tabla("tblRadiosInt")->rowCount(), 1);
       EXPECT_EQ(f.Tabla("tblRadiosInt")->currentRow(), 0);
       EXPECT_EQ(f.Tabla("tblRadiosInt")->item(0, 0)->text(), "2");
     },
     [](json& d) {
       d["seccionesInt"] = json::array({json{{"diametro", 15}, {"longitud", 250}},
                                        json{{"diametro", 10}, {"longitud", 250}}});
       d["radiosInt"] = json::array({2});
     }},
};

// The generator puts the case name in place of the index, so a single case can be picked by name
// in a test filter.
INSTANTIATE_TEST_SUITE_P(Modificar, FilasAceptadas, ::testing::ValuesIn(FILAS_ACEPTADAS),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Lo que se hace, el mensaje del editor y la celda que queda elegida (fila -1: ninguna, la
// tabla se queda vacía).
struct CasoRechazo {
  const char* nombre;
  std::function<void(Filas&)> editar;
  // A std::string because some texts are built by a function, such as ElementoVacio(). The whole
  // message is compared, not just a part of it.
  std::string mensaje;
  const char* tabla;
  int fila, columna;
};

void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }

class FilasRechazadas : public Filas, public ::testing::WithParamInterface<CasoRechazo> {};

// After the edit, the single message must match, the window must stay open with the culprit cell
// selected, and the document, label and title must be as before. Cancelling and reopening then
// shows that the edits were discarded.
TEST_P(FilasRechazadas, SeDiceElMotivoSeEligeLaCeldaYElEjeNoCambia) {
  const CasoRechazo& c = GetParam();
  AbrirVentana();
  // Counted before the edit, to compare with the rows shown when the window is opened again.
  const int filas = Tabla(c.tabla)->rowCount();
  const QString critica = Critica(e);
  c.editar(*this);
  // El cursor se queda en otro campo antes de aceptar.
  Hallar<QLineEdit>(v, "txtPotencia")->setFocus();
  Aceptar();
  Capturar(QStringLiteral("modificar_rechazo_") + c.nombre);
  ASSERT_EQ(e.avisos.mensajes.size(), 1u) << e.avisos.Textos().join("\n").toStdString();
  EXPECT_EQ(e.avisos.mensajes[0].texto, Q(c.mensaje));
  EXPECT_EQ(e.avisos.mensajes[0].titulo, Q("¡Cuidado!"));
  ASSERT_EQ(Ventana(), v);
  QTableWidget* t = Tabla(c.tabla);
  // The focus was on the power field before accepting, so finding it on the table proves that the
  // rejection moved it.
  EXPECT_TRUE(t->hasFocus());
  if (c.fila >= 0) {
    EXPECT_EQ(t->currentRow(), c.fila);
    EXPECT_EQ(t->currentColumn(), c.columna);
  } else {
    EXPECT_EQ(t->rowCount(), 0);
  }
  EXPECT_EQ(EscribirProyecto(e.app.documento), textoOriginal);
  EXPECT_EQ(Critica(e), critica);
  EXPECT_FALSE(Visible(e, IdPantalla::Resultados)->windowTitle().endsWith("*"));

  // "Cancelar" tampoco cambia nada; al volver a abrirla, las filas son las del eje.
  Pulsar(v, "cmdCancelar");
  Procesar();
  EXPECT_EQ(Ventana(), nullptr);
  EXPECT_EQ(EscribirProyecto(e.app.documento), textoOriginal);
  Pulsar(Visible(e, IdPantalla::Resultados), "cmdModificar");
  Procesar();
  ASSERT_EQ(Ventana(), v);
  EXPECT_EQ(Tabla(c.tabla)->rowCount(), filas);
}

// Una orden de elemento sólo con la potencia y la velocidad del eje.
std::string ElementoVacio() {
  // The window has its own fields for power and speed, so a blank element row still has those two
  // values. The expected text comes from the editor's own check on such an order.
  OrdenElemento o;
  o.potencia = 15;
  o.revoluciones = -1450;
  return ComprobarCompletoElemento(o);
}

// The last three values of each case are the table, row and column that must be selected, which
// need not be the cell that was edited.
const CasoRechazo FILAS_RECHAZADAS[] = {
    {"SeccionVaciaTrasLaSegunda",
     [](Filas& f) {
       f.Pinchar("tblSecciones", 1, 1);
       f.Anadir("tblSecciones");
     },
     MSG_INDIQUE_DIAMETRO_EXT, "tblSecciones", 2, 0},
    {"ApoyoVacioAlFinal",
     [](Filas& f) {
       f.Pinchar("tblApoyos", 2, 0);
       f.Anadir("tblApoyos");
     },
     AVISO_APOYO_SIN_DISTANCIA, "tblApoyos", 3, 0},
    {"ElementoVacioTrasLaPolea",
     [](Filas& f) {
       f.Pinchar("tblElementos", 0, 1);
       f.Anadir("tblElementos");
     },
     ElementoVacio(), "tblElementos", 1, 1},
    {"SeccionAlFinalSinSuRadio",
     [](Filas& f) {
       // Six sections have five changes but only four radii are given. The missing one has no row,
       // so the last existing radius, row 3, is selected.
       f.Pinchar("tblSecciones", 4, 0);
       f.Anadir("tblSecciones");
       f.EditarCelda("tblSecciones", 5, 0, "30");
       f.EditarCelda("tblSecciones", 5, 1, "20");
       f.EditarCelda("tblHuecos", 0, 1, "520");
     },
     AVISO_RADIOS_INCOMPLETOS, "tblRadiosExt", 3, 0},
    {"HuecoMasAnchoQueLasSecciones", [](Filas& f) { f.EditarCelda("tblHuecos", 0, 0, "40"); },
     MensajeDiametroInterior(5), "tblHuecos", 0, 0},
    {"HuecoAnadidoSinLongitud",
     [](Filas& f) {
       // The first hollow is cut to 250 and the second gets a diameter but no length, so column 1
       // of row 1 is the cell to point at.
       f.EditarCelda("tblHuecos", 0, 1, "250");
       f.Pinchar("tblHuecos", 0, 0);
       f.Anadir("tblHuecos");
       f.EditarCelda("tblHuecos", 1, 0, "10");
     },
     MSG_INDIQUE_LONGITUD_INT, "tblHuecos", 1, 1},
    {"RadiosInterioresSinCambioDeHueco",
     [](Filas& f) {
       // Blank rows count as radii: two are reported although just the second has a value. Row 1
       // must end up selected even though row 0 was clicked last.
       f.Anadir("tblRadiosInt");
       f.Anadir("tblRadiosInt");
       f.EditarCelda("tblRadiosInt", 1, 0, "1");
       f.Pinchar("tblRadiosInt", 0, 0);
     },
     "\"radiosInt\" tiene 2 radios, pero el eje sólo tiene 0 cambios de sección interior",
     "tblRadiosInt", 1, 0},
    {"RadioExteriorDeMas",
     [](Filas& f) {
       // The extra radius goes in at row 2, but the one pointed at is the last, row 4: with four
       // changes of section, the fifth radius is the one left over.
       f.Pinchar("tblRadiosExt", 1, 0);
       f.Anadir("tblRadiosExt");
       f.EditarCelda("tblRadiosExt", 2, 0, "1");
     },
     "\"radiosExt\" tiene 5 radios, pero el eje sólo tiene 4 cambios de sección exterior",
     "tblRadiosExt", 4, 0},
    // La columna es la del sujeto del mensaje, aunque nombre otra.
    {"ChaveteroMasAnchoQueLargo", [](Filas& f) { f.EditarCelda("tblChaveteros", 0, 1, "12"); },
     textos_chavetero::ANCHURA_MAYOR_QUE_LONGITUD, "tblChaveteros", 0, 2},
    {"ChaveteroAnadidoSinRadio",
     [](Filas& f) {
       f.Pinchar("tblChaveteros", 0, 4);
       f.Anadir("tblChaveteros");
       // Four of the five values; r1, in column 4, stays blank.
       const char* valores[] = {"330", "50", "14", "5.5"};
       for (int c = 0; c < 4; ++c) f.EditarCelda("tblChaveteros", 1, c, valores[c]);
     },
     textos_chavetero::SIN_RADIO, "tblChaveteros", 1, 4},
    {"SinSecciones", [](Filas& f) { EliminarTodas(f, "tblSecciones"); }, MSG_FALTA_SECCION,
     "tblSecciones", -1, 0},
    {"SinApoyos", [](Filas& f) { EliminarTodas(f, "tblApoyos"); }, AVISO_EJE_SIN_APOYOS,
     "tblApoyos", -1, 0},
    {"SinRadiosExteriores", [](Filas& f) { EliminarTodas(f, "tblRadiosExt"); },
     AVISO_RADIOS_INCOMPLETOS, "tblRadiosExt", -1, 0},
    {"SinElementos", [](Filas& f) { EliminarTodas(f, "tblElementos"); },
     "El eje debe tener al menos un elemento de transmisión", "tblElementos", -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Modificar, FilasRechazadas, ::testing::ValuesIn(FILAS_RECHAZADAS),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Una pregunta de un editor contestada con "No": el rechazo no nombra la casilla, pero la
// pregunta sí, y ésa es la que queda elegida.
struct CasoNegada {
  const char* nombre;
  std::function<void(Filas&)> editar;
  std::string pregunta;
  const char* tabla;
  int fila, columna;
};

void PrintTo(const CasoNegada& c, std::ostream* os) { *os << c.nombre; }

class PreguntasNegadas : public Filas, public ::testing::WithParamInterface<CasoNegada> {};

// The question comes first and the rejection last, and the selected cell must be the one the
// question was about.
TEST_P(PreguntasNegadas, EligenLaCasillaPreguntadaYElEjeNoCambia) {
  const CasoNegada& c = GetParam();
  AbrirVentana();
  c.editar(*this);
  Hallar<QLineEdit>(v, "txtPotencia")->setFocus();
  // A single scripted answer, "No", for the question that accepting will raise.
  e.avisos.Responder({false});
  Aceptar();
  ASSERT_GE(e.avisos.mensajes.size(), 2u) << e.avisos.Textos().join("\n").toStdString();
  EXPECT_TRUE(e.avisos.mensajes.front().esPregunta);
  EXPECT_EQ(e.avisos.mensajes.front().texto, Q(c.pregunta));
  EXPECT_FALSE(e.avisos.mensajes.back().esPregunta);
  EXPECT_EQ(e.avisos.mensajes.back().titulo, Q("¡Cuidado!"));
  EXPECT_EQ(e.avisos.preguntasSinGuion, 0);
  ASSERT_EQ(Ventana(), v);
  QTableWidget* t = Tabla(c.tabla);
  EXPECT_TRUE(t->hasFocus());
  EXPECT_EQ(t->currentRow(), c.fila);
  EXPECT_EQ(t->currentColumn(), c.columna);
  EXPECT_EQ(EscribirProyecto(e.app.documento), textoOriginal);
}

// Each case edits one cell of the keyway and expects that same cell to be selected. In the last
// one the keyway starts at 80, so a length of 170 ends it at 250, exactly where the second section
// ends (50 + 200).
const CasoNegada PREGUNTAS_NEGADAS[] = {
    {"ChaveteroFueraDeLaNorma", [](Filas& f) { f.EditarCelda("tblChaveteros", 0, 2, "12"); },
     preguntas_norma::Q1, "tblChaveteros", 0, 2},
    {"ChaveteroDeLongitudNoRecomendada",
     [](Filas& f) { f.EditarCelda("tblChaveteros", 0, 1, "57"); }, preguntas_norma::Q3,
     "tblChaveteros", 0, 1},
    {"ChaveteroHastaElFinalDeLaSeccion",
     [](Filas& f) { f.EditarCelda("tblChaveteros", 0, 1, "170"); },
     textos_chavetero::ACABA_AL_FINAL_DE_LA_SECCION, "tblChaveteros", 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Modificar, PreguntasNegadas, ::testing::ValuesIn(PREGUNTAS_NEGADAS),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Bearings refer to supports by index. Removing support 1 drops its bearing and brings the last
// one from 2 to 1; the row added after the first support sends it back to 2. The new support has
// no bearing, so two remain.
TEST_F(Filas, LosRodamientosSiguenASusApoyosYSeVanConElApoyoEliminado) {
  AbrirVentana(TresApoyosConRodamientos(Leer(EJES_EJEMPLOS "/tres_apoyos.json")));
  // Fuera el apoyo central (el de rodillos); uno nuevo tras el primero.
  Pinchar("tblApoyos", 1, 0);
  Eliminar("tblApoyos");
  Pinchar("tblApoyos", 0, 0);
  Anadir("tblApoyos");
  EditarCelda("tblApoyos", 1, 0, "150");
  Capturar("modificar_filas");
  Aceptar();
  ASSERT_EQ(Ventana(), nullptr) << e.avisos.Textos().join("\n").toStdString();
  const std::vector<Rodamiento>& r = e.app.rodamientos.rodamientos;
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].apoyo, 0);
  EXPECT_EQ(r[0].designacion, "B-35");
  EXPECT_EQ(r[1].apoyo, 2);
  EXPECT_EQ(r[1].tipo, TipoRodamiento::Otro);
}

TEST_F(Filas, LasMasasSiguenASusElementos) {
  AbrirVentana();
  // The masses 1, 2 and 3 mark each element, so the one left at the end shows which row it came
  // from.
  for (int f = 0; f < 3; ++f) EditarCelda("tblElementos", f, 9, QString::number(f + 1));
  Pinchar("tblElementos", 0, 1);
  Eliminar("tblElementos");
  // Queda elegida la fila que ocupa su sitio: otra vez, y sólo queda el último.
  Eliminar("tblElementos");
  Aceptar();
  ASSERT_EQ(Ventana(), nullptr) << e.avisos.Textos().join("\n").toStdString();
  ASSERT_EQ(e.app.datos.elementos.size(), 1u);
  // The gear at 380 was the third element, so it must keep the mass of 3 and the list must have
  // shrunk with the rows.
  EXPECT_EQ(e.app.datos.elementos[0].distancia, 380.0f);
  EXPECT_EQ(e.app.documento.material.masas, std::vector<double>{3.0});
}

TEST_F(Filas, UnCampoDeTextoConAlgoQueDeshacerSeQuedaConCtrlZ) {
  AbrirVentana();
  // A first accepted change, so that the document has a step to undo when the window is opened
  // again.
  EditarCelda("tblSecciones", 1, 0, "48");
  Aceptar();
  ASSERT_EQ(Ventana(), nullptr) << e.avisos.Textos().join("\n").toStdString();
  const std::string modificado = EscribirProyecto(e.app.documento);
  Pulsar(Visible(e, IdPantalla::Resultados), "cmdModificar");
  Procesar();
  ASSERT_EQ(Ventana(), v);
  auto* potencia = Hallar<QLineEdit>(v, "txtPotencia");
  potencia->setFocus();
  // Puts the cursor at the end with nothing selected, so typing "7" turns "15" into "157" and does
  // not replace it.
  potencia->end(false);
  QTest::keyClicks(potencia, "7");
  ASSERT_EQ(potencia->text(), "157");
  // Lo escrito se deshace en el campo; después, el cambio del documento.
  QTest::keyClick(potencia, Qt::Key_Z, Qt::ControlModifier);
  Procesar();
  EXPECT_EQ(potencia->text(), "15");
  EXPECT_EQ(EscribirProyecto(e.app.documento), modificado);
  QTest::keyClick(potencia, Qt::Key_Z, Qt::ControlModifier);
  Procesar();
  EXPECT_EQ(EscribirProyecto(e.app.documento), textoOriginal);
  // La ventana abierta muestra el eje de antes.
  EXPECT_EQ(Tabla("tblSecciones")->item(1, 0)->text(), "45");
}

}  // namespace
}  // namespace ejes
