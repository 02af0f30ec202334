// Ventana "Rodamientos de los apoyos": el ejemplo de tres apoyos tecleado da las cifras de
// ejes-calc, los campos se comprueban con su mensaje, lo que no cumple sale marcado, la
// biblioteca llena un apoyo y el proyecto guarda los rodamientos.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <nlohmann/json.hpp>

#include "numeros/FormatoResultado.h"
#include "proyecto/BloqueRodamientos.h"
#include "soporte/Ayudas.h"
#include "soporte/EjecucionCalc.h"
#include "soporte/RodamientosPrueba.h"
#include "ui/Controles.h"
#include "ui/VentanaRodamientos.h"
#include "ui/frm11Resultados.h"

using nlohmann::json;

namespace ejes::prueba {
namespace {

const QString EJEMPLOS = QStringLiteral(EJES_EJEMPLOS);

struct Rodamientos : ::testing::Test {
  Entorno e;
  QTemporaryDir carpeta;
  QString rutaGuardar;
  VentanaRodamientos* v = nullptr;
  const QString capturas = qEnvironmentVariable("EJES_CAPTURAS");

  void SetUp() override {
    e.app.pedirFicheroGuardar = [this](QWidget*, const QString&, const QString&, const QString&) {
      return rutaGuardar;
    };
    e.app.Mostrar(IdPantalla::Inicio);
    ASSERT_TRUE(e.app.AbrirProyecto(EJEMPLOS + "/tres_apoyos.json"));
    auto* r = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
    ASSERT_TRUE(r && r->isVisible());
    Pulsar(r, "cmdRodamientos");
    v = r->Rodamientos();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    e.avisos.Vaciar();
  }
  QTableWidget* Tabla() { return Hallar<QTableWidget>(v, "tblResultados"); }
  QString Celda(int fila, int col) {
    const QTableWidgetItem* i = Tabla()->item(fila, col);
    return i ? i->text() : QString();
  }
  // El rodamiento de un apoyo (desde 1) tecleado campo a campo.
  void Teclear(int apoyo, int tipo, std::initializer_list<std::pair<const char*, const char*>> campos) {
    const QString n = QString::number(apoyo);
    Elegir(v, "cboTipo" + n, tipo);
    for (auto [campo, texto] : campos) Escribir(v, QString::fromLatin1(campo) + n, QString::fromUtf8(texto));
  }
  // El ejemplo con un rodamiento en cada apoyo, como el bloque de la calculadora.
  void TeclearEjemplo() {
    Escribir(v, "txtVidaRequerida", "30000");
    Escribir(v, "txtConfiabilidad", "95");
    Escribir(v, "txtSeguridadEstatica", "1.5");
    Teclear(1, 1, {{"txtDesignacion", "B-35"}, {"txtC", "30"}, {"txtC0", "18"}, {"txtDiamInt", "35"},
                   {"txtDiamExt", "72"}, {"txtAnchura", "17"}});
    Teclear(2, 2, {{"txtC", "60"}, {"txtC0", "55"}, {"txtDiamInt", "55"}});
    Teclear(3, 3, {{"txtC", "20"}, {"txtC0", "12"}, {"txtX", "1"}, {"txtY", "0"}, {"txtP", "3"},
                   {"txtGiroAdmisible", "0.00005"}, {"txtDiamInt", "30"}});
  }
  void Capturar(const QString& nombre) {
    if (capturas.isEmpty()) return;
    Procesar();
    v->grab().save(QStringLiteral("%1/%2.png").arg(capturas, nombre));
  }
};

// Columnas de la tabla de resultados.
enum { R_APOYO, R_FR, R_FA, R_X, R_Y, R_E, R_P, R_P0, R_L10, R_L10H, R_LNM, R_S0, R_GIRO,
       R_VIDA, R_ESTATICA, R_DESALINEACION };

QString Cifra(const json& v) {
  if (v.is_string()) return QString::fromStdString(v.get<std::string>());
  if (v.is_null()) return QStringLiteral("—");
  return QString::fromStdString(FormatoResultado(v.get<double>()));
}

TEST_F(Rodamientos, ElEjemploTecleadoDaLasCifrasDeLaCalculadora) {
  // Sin rodamientos se ven los tres apoyos, con lo propuesto.
  EXPECT_EQ(Hallar<QTableWidget>(v, "tblRodamientos")->rowCount(), 3);
  EXPECT_EQ(Texto(v, "txtVidaRequerida"), "20000");
  EXPECT_EQ(Texto(v, "txtConfiabilidad"), "90");
  EXPECT_FALSE(Hallar<QLineEdit>(v, "txtC1")->isEnabled());
  Elegir(v, "cboTipo2", 2);
  EXPECT_EQ(Texto(v, "txtGiroAdmisible2"), "0.0008");
  EXPECT_FALSE(Hallar<QLineEdit>(v, "txtX2")->isEnabled());
  TeclearEjemplo();
  Capturar("rodamientos_datos");
  Pulsar(v, "cmdCalcular");
  // El diámetro interior del tercero no es el del eje: un aviso.
  ASSERT_EQ(e.avisos.Textos(),
            QStringList{Q("El diámetro interior del rodamiento del apoyo 3 (30 mm) no es el del eje "
                          "en ese apoyo (35 mm)")});
  Capturar("rodamientos_resultados");

  // ejes-calc con el mismo eje y el bloque de rodamientos.
  const QString entrada = carpeta.filePath("entrada.json");
  {
    QFile f(entrada);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(
        TresApoyosConRodamientos(Leer(EJES_EJEMPLOS "/tres_apoyos.json")).dump()));
  }
  const Ejecucion c = EjecutarOrden("'" EJES_BINARIOS "/ejes-calc' '" + entrada.toStdString() + "'");
  ASSERT_EQ(c.estado, 0) << c.errores;
  DatosRodamientos bloque;
  ASSERT_EQ(LeerBloqueRodamientos(json::parse(BLOQUE_RODAMIENTOS_TRES_APOYOS), bloque), "");
  EXPECT_EQ(e.app.rodamientos, bloque);
  const json b = json::parse(c.salida)["rodamientos"];
  ASSERT_EQ(Tabla()->rowCount(), 3);
  const std::pair<int, const char*> columnas[] = {
      {R_FR, "Fr"}, {R_FA, "Fa"}, {R_X, "X"},     {R_Y, "Y"},       {R_E, "e"},   {R_P, "P"},
      {R_P0, "P0"}, {R_L10, "L10"}, {R_L10H, "L10h"}, {R_LNM, "Lnm"}, {R_S0, "s0"}, {R_GIRO, "giro"}};
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(Celda(j, R_APOYO), QString::number(j + 1));
    for (auto [col, clave] : columnas) EXPECT_EQ(Celda(j, col), Cifra(b[static_cast<size_t>(j)][clave])) << clave;
    EXPECT_EQ(Celda(j, R_DESALINEACION).startsWith(Q("Sí")), b[static_cast<size_t>(j)]["cumpleGiro"].get<bool>());
    EXPECT_EQ(Celda(j, R_VIDA).startsWith(Q("Sí")), b[static_cast<size_t>(j)]["cumpleVida"].get<bool>());
  }
  // Lo que no cumple, en rojo: el giro del tercero (más de 5e-5), con lo que le falta.
  const double falta = std::round((1 - b[2]["margenGiro"].get<double>()) * 100);
  ASSERT_GT(falta, 0);
  EXPECT_EQ(Celda(2, R_DESALINEACION), Q("No (−") + QString::number(falta) + Q(" %)"));
  EXPECT_EQ(Tabla()->item(2, R_DESALINEACION)->background().color(), QColor(255, 190, 190));
  EXPECT_EQ(Tabla()->item(2, R_GIRO)->background().color(), QColor(255, 190, 190));
  EXPECT_EQ(Tabla()->item(0, R_DESALINEACION)->background().style(), Qt::NoBrush);
}

// Sin ningún rodamiento elegido no hay nada que calcular: se dice, en vez de dejar la tabla
// vacía sin más; con uno, se calcula sin esa nota.
TEST_F(Rodamientos, SinRodamientoElegidoLoDice) {
  Pulsar(v, "cmdCalcular");
  EXPECT_EQ(Tabla()->rowCount(), 0);
  ASSERT_EQ(e.avisos.Textos().size(), 1);
  EXPECT_TRUE(e.avisos.Textos().front().startsWith(QStringLiteral("Ningún apoyo tiene rodamiento")));
  e.avisos.Vaciar();
  Teclear(2, 2, {{"txtC", "60"}, {"txtC0", "55"}, {"txtDiamInt", "55"}});
  Pulsar(v, "cmdCalcular");
  EXPECT_EQ(Tabla()->rowCount(), 1);
  for (const QString& t : e.avisos.Textos())
    EXPECT_FALSE(t.startsWith(QStringLiteral("Ningún apoyo"))) << t.toStdString();
}

TEST_F(Rodamientos, CadaCampoSeCompruebaConSuMensaje) {
  struct Caso {
    const char* nombre;
    std::function<void(Rodamientos&)> teclear;
    const char* mensaje;
    const char* foco;
  } casos[] = {
      {"sin C", [](Rodamientos& t) { t.Teclear(1, 1, {{"txtC", ""}, {"txtC0", "10"}}); },
       "Debe indicar la capacidad de carga dinámica C del rodamiento del apoyo 1", "txtC1"},
      {"C 0", [](Rodamientos& t) { t.Teclear(2, 2, {{"txtC", "0"}, {"txtC0", "10"}}); },
       "La capacidad de carga dinámica C del rodamiento del apoyo 2 debe ser mayor que 0", "txtC2"},
      {"sin C0", [](Rodamientos& t) { t.Teclear(1, 1, {{"txtC", "10"}, {"txtC0", ""}}); },
       "Debe indicar la capacidad de carga estática C0 del rodamiento del apoyo 1", "txtC01"},
      {"sin X", [](Rodamientos& t) { t.Teclear(3, 3, {{"txtC", "10"}, {"txtC0", "10"}, {"txtX", ""}}); },
       "Debe indicar el factor X del rodamiento del apoyo 3", "txtX3"},
      {"giro 0",
       [](Rodamientos& t) { t.Teclear(1, 1, {{"txtC", "10"}, {"txtC0", "10"}, {"txtGiroAdmisible", "0"}}); },
       "El giro admisible del rodamiento del apoyo 1 debe ser mayor que 0", "txtGiroAdmisible1"},
      {"D menor que d",
       [](Rodamientos& t) {
         t.Teclear(1, 1, {{"txtC", "10"}, {"txtC0", "10"}, {"txtDiamInt", "35"}, {"txtDiamExt", "30"}});
       },
       "El diámetro exterior D del rodamiento del apoyo 1 debe ser mayor que el interior d", "txtDiamExt1"},
      {"confiabilidad", [](Rodamientos& t) { Escribir(t.v, "txtConfiabilidad", "99.5"); },
       "La confiabilidad de los rodamientos debe estar entre 90 y 99 %", "txtConfiabilidad"},
      {"sin vida", [](Rodamientos& t) { Escribir(t.v, "txtVidaRequerida", ""); },
       "Debe indicar la vida requerida de los rodamientos (h)", "txtVidaRequerida"},
      {"rodillos en el fijo", [](Rodamientos& t) { t.Teclear(1, 2, {{"txtC", "10"}, {"txtC0", "10"}}); },
       "Un rodamiento de rodillos cilíndricos no admite carga axial: póngalo en un apoyo móvil o "
       "elija otro tipo", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // La ventana como al abrirla: sin rodamientos y con lo propuesto.
    for (int k = 1; k <= 3; ++k) {
      const QString n = QString::number(k);
      Elegir(v, "cboTipo" + n, 3);
      for (const char* campo : {"txtC", "txtC0", "txtX", "txtY", "txtP", "txtGiroAdmisible",
                                "txtDiamInt", "txtDiamExt", "txtAnchura"})
        Escribir(v, QString::fromLatin1(campo) + n, "");
      Elegir(v, "cboTipo" + n, 0);
    }
    Escribir(v, "txtVidaRequerida", "20000");
    Escribir(v, "txtConfiabilidad", "90");
    c.teclear(*this);
    e.avisos.Vaciar();
    Pulsar(v, "cmdCalcular");
    EXPECT_EQ(e.avisos.Textos().join("\n").toStdString(), c.mensaje);
    if (c.foco) {
      EXPECT_EQ(v->focusWidget(), Hallar<QWidget>(v, c.foco));
    }
    EXPECT_EQ(Tabla()->rowCount(), 0);
  }
}

TEST_F(Rodamientos, LaBibliotecaLlenaUnApoyoDesdeSuDesignacion) {
  EXPECT_TRUE(Elementos(v, "cboBiblioteca").isEmpty());
  Pulsar(v, "cmdUsar");
  Pulsar(v, "cmdModificarBiblioteca");
  Pulsar(v, "cmdEliminarBiblioteca");
  EXPECT_EQ(e.avisos.Textos(),
            (QStringList{Q("Debe escoger un rodamiento de la lista para ponerlo en el apoyo"),
                         Q("Debe escoger un rodamiento de la lista para modificarlo"),
                         Q("Debe escoger un rodamiento de la lista para eliminarlo")}));
  e.avisos.Vaciar();
  // Añadir toma el rodamiento del apoyo elegido; sin designación no se añade.
  Teclear(1, 1, {{"txtC", "30"}, {"txtC0", "18"}, {"txtDiamInt", "35"}});
  Pulsar(v, "cmdAnadirBiblioteca");
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q("El rodamiento a añadir a la biblioteca debe tener una designación")});
  e.avisos.Vaciar();
  Escribir(v, "txtDesignacion1", "B-35 'prueba'");
  Pulsar(v, "cmdAnadirBiblioteca");
  EXPECT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("\n").toStdString();
  EXPECT_EQ(Elementos(v, "cboBiblioteca"), QStringList{"B-35 'prueba'"});
  Pulsar(v, "cmdAnadirBiblioteca");
  Escribir(v, "txtDesignacion1", "Otro nombre");
  Pulsar(v, "cmdAnadirBiblioteca");
  EXPECT_EQ(e.avisos.Textos(),
            (QStringList{Q("Ya existe un rodamiento con esa misma designación en la biblioteca"),
                         Q("Ya existe un rodamiento con estas mismas características en la biblioteca")}));
  e.avisos.Vaciar();
  // Modificar: sin cambios se rechaza; con cambios, pregunta.
  Escribir(v, "txtDesignacion1", "B-35 'prueba'");
  Pulsar(v, "cmdModificarBiblioteca");
  Escribir(v, "txtC1", "31");
  e.avisos.Responder({true});
  Pulsar(v, "cmdModificarBiblioteca");
  EXPECT_EQ(e.avisos.Textos(),
            (QStringList{Q("No ha variado ninguna característica o este rodamiento ya se encuentra en la biblioteca"),
                         Q("¿Está seguro de que desea modificar las características de este rodamiento?")}));
  e.avisos.Vaciar();
  // Poner en el apoyo 2 lo de la biblioteca.
  Elegir(v, "cboApoyoBiblioteca", 1);
  Pulsar(v, "cmdUsar");
  EXPECT_EQ(Hallar<QComboBox>(v, "cboTipo2")->currentIndex(), 1);
  EXPECT_EQ(Texto(v, "txtDesignacion2"), "B-35 'prueba'");
  EXPECT_EQ(Texto(v, "txtC2"), "31");
  EXPECT_EQ(Texto(v, "txtC02"), "18");
  EXPECT_EQ(Texto(v, "txtDiamInt2"), "35");
  EXPECT_EQ(Texto(v, "txtDiamExt2"), "");
  EXPECT_EQ(Texto(v, "txtGiroAdmisible2"), "0.001");
  // Eliminar: con "No" se queda, con "Sí" se va.
  e.avisos.Responder({false, true});
  Pulsar(v, "cmdEliminarBiblioteca");
  EXPECT_EQ(Elementos(v, "cboBiblioteca").size(), 1);
  Pulsar(v, "cmdEliminarBiblioteca");
  EXPECT_TRUE(Elementos(v, "cboBiblioteca").isEmpty());
  EXPECT_EQ(e.avisos.mensajes.size(), 2u);
}

TEST_F(Rodamientos, ElProyectoGuardaLosRodamientosYLosVuelveAMostrar) {
  TeclearEjemplo();
  EXPECT_FALSE(e.app.HayCambiosSinGuardar());
  Pulsar(v, "cmdCalcular");
  EXPECT_TRUE(e.app.HayCambiosSinGuardar());
  rutaGuardar = carpeta.filePath("con_rodamientos.json");
  ASSERT_TRUE(e.app.GuardarProyecto(v, true));
  const json guardado = json::parse(Leer(rutaGuardar.toStdString()));
  // El bloque guardado dice lo mismo que el de la calculadora (con los giros propuestos
  // escritos).
  DatosRodamientos leido, esperado;
  ASSERT_EQ(LeerBloqueRodamientos(guardado["rodamientos"], leido), "");
  ASSERT_EQ(LeerBloqueRodamientos(json::parse(BLOQUE_RODAMIENTOS_TRES_APOYOS), esperado), "");
  EXPECT_EQ(leido, esperado);
  EXPECT_EQ(guardado["rodamientos"]["apoyos"][1]["giroAdmisible"], 0.0008);

  Entorno otro;
  otro.app.Mostrar(IdPantalla::Inicio);
  ASSERT_TRUE(otro.app.AbrirProyecto(rutaGuardar));
  EXPECT_EQ(otro.app.rodamientos, e.app.rodamientos);
  EXPECT_FALSE(otro.app.HayCambiosSinGuardar());
  auto* r = otro.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
  ASSERT_NE(r, nullptr);
  Pulsar(r, "cmdRodamientos");
  VentanaRodamientos* w = r->Rodamientos();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Texto(w, "txtVidaRequerida"), "30000");
  EXPECT_EQ(Texto(w, "txtSeguridadEstatica"), "1.5");
  EXPECT_EQ(Hallar<QComboBox>(w, "cboTipo3")->currentIndex(), 3);
  EXPECT_EQ(Texto(w, "txtGiroAdmisible3"), "5E-05");
  EXPECT_EQ(Texto(w, "txtDesignacion1"), "B-35");
  // Calcular sin tocar nada da lo mismo y no cambia el proyecto.
  otro.avisos.Vaciar();
  Pulsar(w, "cmdCalcular");
  EXPECT_EQ(otro.avisos.mensajes.size(), 1u);
  EXPECT_FALSE(otro.app.HayCambiosSinGuardar());
}

TEST_F(Rodamientos, DeshacerYModificarDatosLlevanLosRodamientos) {
  TeclearEjemplo();
  Pulsar(v, "cmdCalcular");
  const DatosRodamientos calculados = e.app.rodamientos;
  ASSERT_EQ(calculados.rodamientos.size(), 3u);
  // "Modificar datos" aceptado sin cambios: el documento nuevo conserva los rodamientos.
  e.app.ModificarDatos();
  QWidget* m = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmModificar")) m = w;
  ASSERT_NE(m, nullptr);
  Pulsar(m, "cmdAceptar");
  Procesar();
  EXPECT_EQ(e.app.rodamientos, calculados);
  // Deshacer vuelve a antes de calcularlos (el "Modificar datos" sin cambios no es un
  // estado más); rehacer, a ellos.
  ASSERT_TRUE(e.app.Deshacer());
  EXPECT_TRUE(e.app.rodamientos.rodamientos.empty());
  ASSERT_TRUE(e.app.Rehacer());
  EXPECT_EQ(e.app.rodamientos, calculados);
  // La ventana que se abre de nuevo muestra los del documento.
  Procesar();
  auto* r = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
  ASSERT_NE(r, nullptr);
  Pulsar(r, "cmdRodamientos");
  ASSERT_NE(r->Rodamientos(), nullptr);
  EXPECT_EQ(Texto(r->Rodamientos(), "txtC3"), "20");
}

}  // namespace
}  // namespace ejes::prueba
