// La entrada de la pantalla de fatiga y el material del modelo exacto en el documento: cada
// "Calcular" aceptado que cambia la entrada y cada cambio del material se deshacen y rehacen,
// se guardan con el proyecto y vuelven al abrirlo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QTest>
#include <nlohmann/json.hpp>

#include "proyecto/EscrituraProyecto.h"
#include "soporte/Ayudas.h"
#include "ui/Controles.h"

namespace ejes {
namespace {

using namespace prueba;
using nlohmann::json;

const QString EJEMPLOS = QStringLiteral(EJES_EJEMPLOS);

// Campos de la entrada de fatiga, en el orden de la pantalla.
const char* const CAMPOS[] = {"txtDistancia",  "txtTemperatura", "txtProbabilidad",
                              "txtEfectosDiversos", "txtRotura", "txtElastico",
                              "txta",          "txtDesviacion",  "txtRatio",
                              "txtCiclos",     "txtNprima",      "txtKprima",
                              "txtExponenteb", "txtSigmaprimaf", "txtExponentec",
                              "txtEpsilonprimaf", "txtYoung"};

Pantalla* Visible(Entorno& e, IdPantalla id) {
  Pantalla* p = e.app.Buscar(id);
  return p && p->isVisible() ? p : nullptr;
}

// Lo que muestra la pantalla de fatiga: cada campo y las dos listas, en un texto.
std::string Campos(QWidget* f) {
  QStringList r;
  for (const char* c : CAMPOS) r << QString::fromUtf8(c) + "=" + Texto(f, c);
  r << Hallar<QComboBox>(f, "cboAcabado")->currentText() << Hallar<QComboBox>(f, "cboNombre")->currentText();
  return r.join(" | ").toStdString();
}

std::string TituloCurva(Entorno& e, IdPantalla id) {
  Pantalla* p = Visible(e, id);
  return p ? p->windowTitle().toStdString() : std::string();
}

std::string Titulo(QWidget* v) { return v->windowTitle().toStdString(); }

void Atajo(QWidget* v, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::ControlModifier) {
  v->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(v));
  QTest::keyClick(v, tecla, mod);
  Procesar();
}

std::string Leer(const QString& ruta) {
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
  return f.readAll().toStdString();
}

// El ejemplo de tres apoyos con el bloque de fatiga dado, en un fichero de la carpeta.
QString ConFatiga(const QTemporaryDir& carpeta, const json& bloque) {
  json eje = json::parse(Leer(EJEMPLOS + "/tres_apoyos.json"));
  eje["fatiga"] = bloque;
  const QString ruta = carpeta.filePath("con_fatiga.json");
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray::fromStdString(eje.dump(2)));
  return ruta;
}

// El ejemplo de tres apoyos abierto y su pantalla de fatiga.
class FatigaDocumento : public ::testing::Test {
 protected:
  void SetUp() override {
    e.app.Mostrar(IdPantalla::Inicio);
    ASSERT_TRUE(e.app.AbrirProyecto(EJEMPLOS + "/tres_apoyos.json"));
    Procesar();
    Pantalla* r = Visible(e, IdPantalla::Resultados);
    ASSERT_NE(r, nullptr);
    Pulsar(r, "cmdFatiga");
    f = Visible(e, IdPantalla::Fatiga);
    ASSERT_NE(f, nullptr);
    inicial = Campos(f);
  }
  void Calcular() {
    e.avisos.Vaciar();
    Pulsar(f, "cmdCalcular");
    Procesar();
  }
  // Sección, material de la biblioteca y acabado: lo primero que teclea el usuario.
  void TeclearPrimera() {
    Escribir(f, "txtDistancia", "120");
    ElegirMaterial(f);
    Elegir(f, "cboAcabado", 2);
    Calcular();
    ASSERT_EQ(e.avisos.mensajes.size(), 1u) << e.avisos.Textos().join("\n").toStdString();
    EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_ATENCION);  // la recomendación
  }

  Entorno e;
  Pantalla* f = nullptr;
  std::string inicial;
};

TEST_F(FatigaDocumento, DeshacerYRehacerCadaCalcularQueCambiaLaEntrada) {
  EXPECT_EQ(Titulo(f), "Fatiga — tres_apoyos.json");
  TeclearPrimera();
  const std::string primeros = Campos(f);
  const ResultadoFatiga primero = e.app.resultadoFatiga;
  EXPECT_EQ(Titulo(f), "Fatiga — tres_apoyos.json*");
  EXPECT_EQ(TituloCurva(e, IdPantalla::ResultadosSN), "Curva S-N — x = 120 mm");

  Escribir(f, "txtDistancia", "200");
  Escribir(f, "txtTemperatura", "150");
  Escribir(f, "txtEfectosDiversos", "0.8");
  Calcular();
  const std::string segundos = Campos(f);
  const ResultadoFatiga segundo = e.app.resultadoFatiga;
  ASSERT_NE(primero, segundo);
  // Repetir la misma entrada o una rechazada no son pasos nuevos.
  Calcular();
  Escribir(f, "txtCiclos", "3");
  Calcular();
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].titulo, "¡Cuidado!");

  Atajo(f, Qt::Key_Z);
  EXPECT_EQ(Visible(e, IdPantalla::Fatiga), f);
  EXPECT_EQ(Campos(f), primeros);
  EXPECT_EQ(e.app.resultadoFatiga, primero);
  // Las curvas abiertas muestran el resultado devuelto.
  EXPECT_EQ(TituloCurva(e, IdPantalla::ResultadosSN), "Curva S-N — x = 120 mm");
  EXPECT_EQ(TituloCurva(e, IdPantalla::ResultadosEN), "Curva E-N — x = 120 mm");
  EXPECT_EQ(Titulo(f), "Fatiga — tres_apoyos.json*");

  Atajo(f, Qt::Key_Y);
  EXPECT_EQ(Campos(f), segundos);
  EXPECT_EQ(e.app.resultadoFatiga, segundo);
  EXPECT_EQ(TituloCurva(e, IdPantalla::ResultadosSN), "Curva S-N — x = 200 mm");

  // Hasta lo abierto: la pantalla como recién abierta, sin curvas y sin asterisco.
  Atajo(f, Qt::Key_Z);
  Atajo(f, Qt::Key_Z);
  EXPECT_EQ(Campos(f), inicial);
  EXPECT_EQ(e.app.Buscar(IdPantalla::ResultadosSN), nullptr);
  EXPECT_EQ(e.app.Buscar(IdPantalla::ResultadosEN), nullptr);
  EXPECT_EQ(Titulo(f), "Fatiga — tres_apoyos.json");
  EXPECT_FALSE(e.app.HayCambiosSinGuardar());
  Atajo(f, Qt::Key_Z);
  EXPECT_EQ(Campos(f), inicial);

  Atajo(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Campos(f), primeros);
  EXPECT_EQ(e.app.resultadoFatiga, primero);
  EXPECT_EQ(Titulo(f), "Fatiga — tres_apoyos.json*");
  EXPECT_TRUE(e.avisos.mensajes.size() <= 1u) << e.avisos.Textos().join("\n").toStdString();
}

TEST_F(FatigaDocumento, VolverGuardarYAbrirDanLosMismosCamposYResultado) {
  TeclearPrimera();
  const std::string campos = Campos(f);
  const ResultadoFatiga resultado = e.app.resultadoFatiga;

  // "Atrás" y otra vez "Fatiga": la entrada sigue en el documento.
  Pulsar(f, "cmdAtras");
  Procesar();
  Pantalla* r = Visible(e, IdPantalla::Resultados);
  ASSERT_NE(r, nullptr);
  Pulsar(r, "cmdFatiga");
  f = Visible(e, IdPantalla::Fatiga);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Campos(f), campos);
  EXPECT_EQ(e.app.resultadoFatiga, resultado);

  Pulsar(f, "cmdAtras");
  Procesar();
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("guardado.json");
  e.app.pedirFicheroGuardar = [&](QWidget*, const QString&, const QString&, const QString&) { return ruta; };
  Pulsar(r, "cmdGuardarComo");
  Procesar();
  EXPECT_EQ(Titulo(r), "Resultados — guardado.json");
  const std::string guardado = Leer(ruta);
  // Lo guardado es lo que lee la calculadora: la sección y el material por sus valores.
  const json bloque = json::parse(guardado)["fatiga"];
  EXPECT_EQ(bloque["distancia"], 120);
  EXPECT_EQ(bloque["material"]["Nombre"], SAE1045.toStdString());
  EXPECT_EQ(bloque["material"]["Tension de rotura"], 621);

  Entorno otro;
  otro.app.Mostrar(IdPantalla::Inicio);
  ASSERT_TRUE(otro.app.AbrirProyecto(ruta));
  Procesar();
  Pantalla* g = Visible(otro, IdPantalla::Fatiga);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Visible(otro, IdPantalla::Resultados), nullptr);
  EXPECT_TRUE(otro.avisos.mensajes.empty()) << otro.avisos.Textos().join("\n").toStdString();
  EXPECT_EQ(Campos(g), campos);
  EXPECT_EQ(otro.app.resultadoFatiga, resultado);
  EXPECT_EQ(Titulo(g), "Fatiga — guardado.json");
  EXPECT_EQ(EscribirProyecto(otro.app.documento), guardado);
}

TEST_F(FatigaDocumento, UnBloqueDeLaCalculadoraSeAbreComoSiSeHubieraTecleado) {
  TeclearPrimera();
  QTemporaryDir carpeta;
  // El material por su nombre en la biblioteca y lo demás con el texto inicial, como lo
  // escribiría el usuario de la calculadora.
  const QString ruta = ConFatiga(carpeta, {{"distancia", 120},
                                           {"acabado", Hallar<QComboBox>(f, "cboAcabado")->currentText().toStdString()},
                                           {"material", SAE1045.toStdString()}});
  Entorno otro;
  otro.app.Mostrar(IdPantalla::Inicio);
  ASSERT_TRUE(otro.app.AbrirProyecto(ruta));
  Procesar();
  Pantalla* g = Visible(otro, IdPantalla::Fatiga);
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(otro.avisos.mensajes.empty()) << otro.avisos.Textos().join("\n").toStdString();
  EXPECT_EQ(Campos(g), Campos(f));
  EXPECT_EQ(otro.app.resultadoFatiga, e.app.resultadoFatiga);
  EXPECT_EQ(EscribirProyecto(otro.app.documento), EscribirProyecto(e.app.documento));
  // Abierto, no hay nada que guardar.
  EXPECT_FALSE(otro.app.HayCambiosSinGuardar());
}

TEST_F(FatigaDocumento, ConOtroEjeLaEntradaYElRecorridoSeCalculanComoAlAbrirlo) {
  TeclearPrimera();
  const std::string campos = Campos(f);
  const ResultadoFatiga con45 = e.app.resultadoFatiga;
  Pulsar(f, "cmdRecorrer");
  Procesar();
  ASSERT_NE(Visible(e, IdPantalla::Recorrido), nullptr);
  const Recorrido recorrido45 = e.app.documento.recorrido;
  // La segunda sección de Ø45 a Ø48 con "Modificar datos", y otra vez a la fatiga.
  Pulsar(f, "cmdAtras");
  Procesar();
  Pulsar(Visible(e, IdPantalla::Resultados), "cmdModificar");
  Procesar();
  QWidget* v = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmModificar" && w->isVisible()) v = w;
  ASSERT_NE(v, nullptr);
  EditarCelda(v, "tblSecciones", 1, 0, "48");
  Pulsar(v, "cmdAceptar");
  Procesar();
  Pulsar(Visible(e, IdPantalla::Resultados), "cmdFatiga");
  f = Visible(e, IdPantalla::Fatiga);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Campos(f), campos);
  EXPECT_NE(e.app.resultadoFatiga, con45);
  EXPECT_NE(e.app.documento.recorrido, recorrido45);

  // Lo mismo que abrir el eje de Ø48 con esos datos de fatiga y recorrerlo.
  json eje = json::parse(Leer(EJEMPLOS + "/tres_apoyos.json"));
  eje["seccionesExt"][1]["diametro"] = 48;
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("diametro48.json");
  {
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    eje["fatiga"] = json::parse(EscribirProyecto(e.app.documento))["fatiga"];
    fichero.write(QByteArray::fromStdString(eje.dump()));
  }
  Entorno otro;
  otro.app.Mostrar(IdPantalla::Inicio);
  ASSERT_TRUE(otro.app.AbrirProyecto(ruta));
  Procesar();
  Pantalla* g = Visible(otro, IdPantalla::Fatiga);
  ASSERT_NE(g, nullptr);
  Pulsar(g, "cmdRecorrer");
  Procesar();
  EXPECT_EQ(otro.app.resultadoFatiga, e.app.resultadoFatiga);
  EXPECT_EQ(otro.app.documento.recorrido, e.app.documento.recorrido);
}

TEST(FatigaProyecto, UnBloqueRechazadoSeAvisaYSeGuardaComoSeLeyo) {
  const struct {
    const char* caso;
    json bloque;
    const char* mensaje;
    const char* distancia;  // lo que muestra el campo
  } casos[] = {
      {"sin material", {{"distancia", 120}}, "Debe indicar la tensión de rotura del material", "120"},
      {"material inexistente", {{"distancia", 120}, {"material", "Acero inventado"}},
       "No se pueden leer los datos de fatiga del proyecto: No hay ningún material «Acero "
       "inventado» en la biblioteca de materiales.",
       ""},
      {"tipo equivocado", {{"distancia", "120"}},
       "No se pueden leer los datos de fatiga del proyecto: \"fatiga.distancia\" debe ser un "
       "número.",
       ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    QTemporaryDir carpeta;
    const QString ruta = ConFatiga(carpeta, k.bloque);
    Entorno e;
    e.app.Mostrar(IdPantalla::Inicio);
    ASSERT_TRUE(e.app.AbrirProyecto(ruta));
    Procesar();
    Pantalla* f = Visible(e, IdPantalla::Fatiga);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(e.avisos.Textos(), QStringList({QString::fromUtf8(k.mensaje)}));
    EXPECT_EQ(Texto(f, "txtDistancia"), k.distancia);
    EXPECT_EQ(e.app.Buscar(IdPantalla::ResultadosSN), nullptr);
    // Nada se pierde: se guardaría el mismo bloque, y abierto no hay cambios.
    EXPECT_EQ(json::parse(EscribirProyecto(e.app.documento))["fatiga"], k.bloque);
    EXPECT_FALSE(e.app.HayCambiosSinGuardar());
  }
}

TEST_F(FatigaDocumento, CambiarElMaterialDelModeloExactoSeDeshaceYSeRehace) {
  Pulsar(f, "cmdAtras");
  Procesar();
  auto resultados = [&] { return Visible(e, IdPantalla::Resultados); };
  ASSERT_NE(resultados(), nullptr);
  Pulsar(resultados(), "optExacto");
  const QString critica = Texto(resultados(), "txtE") + Hallar<QLabel>(resultados(), "lblCritica")->text();
  Escribir(resultados(), "txtE", "105");
  QTest::keyClick(Hallar<QWidget>(resultados(), "txtE"), Qt::Key_Return);
  Procesar();
  const QString cambiada = Texto(resultados(), "txtE") + Hallar<QLabel>(resultados(), "lblCritica")->text();
  ASSERT_NE(cambiada, critica);
  EXPECT_EQ(Titulo(resultados()), "Resultados — tres_apoyos.json*");

  Atajo(resultados(), Qt::Key_Z);
  ASSERT_NE(resultados(), nullptr);
  EXPECT_EQ(Texto(resultados(), "txtE") + Hallar<QLabel>(resultados(), "lblCritica")->text(), critica);
  EXPECT_EQ(Titulo(resultados()), "Resultados — tres_apoyos.json");

  Atajo(resultados(), Qt::Key_Y);
  EXPECT_EQ(Texto(resultados(), "txtE") + Hallar<QLabel>(resultados(), "lblCritica")->text(), cambiada);
  EXPECT_EQ(Titulo(resultados()), "Resultados — tres_apoyos.json*");
  // Un valor igual al que hay no es otro paso: deshacer vuelve al de antes.
  Escribir(resultados(), "txtE", "105");
  QTest::keyClick(Hallar<QWidget>(resultados(), "txtE"), Qt::Key_Return);
  Procesar();
  Atajo(resultados(), Qt::Key_Z);
  EXPECT_EQ(Texto(resultados(), "txtE"), "210");
  EXPECT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("\n").toStdString();
}

TEST_F(FatigaDocumento, DeshacerUnCambioDelModeloExactoLoDejaALaVista) {
  // Quien mira la deformada o el modelo exacto y deshace un cambio de su marco sigue viendo
  // esa vista con el valor de antes, no la vista de apertura.
  struct Caso {
    const char* opcion;
    const char* titulo;
  };
  const Caso casos[] = {{"optDeformada", "Deformada (mm, mrad)"},
                        {"optExacto", "Modelo Exacto (Kg, Kg·mm)"}};
  Pulsar(f, "cmdAtras");
  Procesar();
  auto resultados = [&] { return Visible(e, IdPantalla::Resultados); };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.opcion);
    ASSERT_NE(resultados(), nullptr);
    Pulsar(resultados(), k.opcion);
    Pulsar(resultados(), "cmdVer");
    Escribir(resultados(), "txtE", "105");
    QTest::keyClick(Hallar<QWidget>(resultados(), "txtE"), Qt::Key_Return);
    Procesar();
    for (Qt::Key tecla : {Qt::Key_Z, Qt::Key_Y, Qt::Key_Z}) {
      Atajo(resultados(), tecla);
      ASSERT_NE(resultados(), nullptr);
      EXPECT_TRUE(Hallar<QWidget>(resultados(), "fraExacto")->isVisible());
      EXPECT_TRUE(Hallar<QRadioButton>(resultados(), k.opcion)->isChecked());
      EXPECT_EQ(Hallar<QLabel>(resultados(), "lblPlano")->text(), QString::fromUtf8(k.titulo));
    }
    EXPECT_EQ(Texto(resultados(), "txtE"), "210");
  }
  EXPECT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("\n").toStdString();
}

}  // namespace
}  // namespace ejes
