// Proyectos en el programa: abrir un fichero en el asistente, guardar, títulos con
// asterisco, la pregunta de salida con "Guardar" y ficheros que no se pueden abrir.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

#include "editores/EdicionApoyos.h"
#include "soporte/Ayudas.h"
#include "ui/Controles.h"

namespace ejes {
namespace {

using namespace prueba;
using nlohmann::json;

const QString EJEMPLOS = QStringLiteral(EJES_EJEMPLOS);

json LeerJson(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return json();
  return json::parse(f.readAll().toStdString(), nullptr, false);
}

class Proyecto : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    qputenv("XDG_DATA_HOME", carpeta.path().toLocal8Bit());
    e.app.pedirFicheroAbrir = [this](QWidget*, const QString&, const QString& filtro) {
      filtroAbrir = filtro;
      return rutaAbrir;
    };
    e.app.pedirFicheroGuardar = [this](QWidget*, const QString&, const QString&,
                                       const QString& filtro) {
      filtroGuardar = filtro;
      return rutaGuardar;
    };
    inicio = e.app.Mostrar(IdPantalla::Inicio);
  }

  // "Abrir proyecto" en la pantalla de inicio, eligiendo la ruta.
  void Abrir(const QString& ruta) {
    rutaAbrir = ruta;
    Pulsar(inicio, "cmdAbrirProyecto");
    Procesar();
  }
  Pantalla* Visible(IdPantalla id) {
    Pantalla* p = e.app.Buscar(id);
    return p && p->isVisible() ? p : nullptr;
  }
  QString Escribir(const QString& nombre, const QByteArray& texto) {
    const QString ruta = carpeta.filePath(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
    return ruta;
  }

  QTemporaryDir carpeta;
  Entorno e;
  Pantalla* inicio = nullptr;
  QString rutaAbrir, rutaGuardar, filtroAbrir, filtroGuardar;
};

TEST_F(Proyecto, EjeCompletoLlegaAResultadosYAtrasMuestraLosDatos) {
  Abrir(EJEMPLOS + "/tres_apoyos.json");
  EXPECT_EQ(filtroAbrir, "Proyecto de eje (*.json)");
  Pantalla* resultados = Visible(IdPantalla::Resultados);
  ASSERT_NE(resultados, nullptr);
  EXPECT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("\n").toStdString();
  EXPECT_EQ(resultados->windowTitle(), Q("Resultados — tres_apoyos.json"));
  EXPECT_FALSE(inicio->isVisible());

  e.avisos.Responder({true});
  Pulsar(resultados, "cmdAtras");
  Procesar();
  Pantalla* cargas = Visible(IdPantalla::Cargas);
  ASSERT_NE(cargas, nullptr);
  EXPECT_EQ(Elementos(cargas, "cboCargas"), QStringList({"1", "2", "3"}));
  EXPECT_EQ(Texto(cargas, "txtDist"), "380");
  EXPECT_EQ(Texto(cargas, "txtTit"), "270");
  EXPECT_EQ(Texto(cargas, "txtRad"), "2.5");
  EXPECT_EQ(Texto(cargas, "txtPot"), "15");
  EXPECT_EQ(Texto(cargas, "txtRev"), "-1450");
  EXPECT_TRUE(Hallar<QRadioButton>(cargas, "optEngranaje")->isChecked());
  // Volver de resultados no cambia el eje.
  EXPECT_EQ(cargas->windowTitle(), Q("Elementos de Transmisión — tres_apoyos.json"));
  // El estado del editor es el de lo enviado: "Siguiente" vuelve a resultados.
  Pulsar(cargas, "cmdSiguiente");
  Procesar();
  ASSERT_NE(Visible(IdPantalla::Resultados), nullptr);
  e.avisos.Responder({true});
  Pulsar(e.app.Buscar(IdPantalla::Resultados), "cmdAtras");
  Procesar();
  ASSERT_EQ(Visible(IdPantalla::Cargas), cargas);

  e.avisos.Responder({true});
  Pulsar(cargas, "cmdAtras");
  Procesar();
  Pantalla* apoyos = Visible(IdPantalla::Apoyos);
  ASSERT_NE(apoyos, nullptr);
  EXPECT_EQ(Elementos(apoyos, "cboApoyos"), QStringList({"1", "2", "3"}));
  EXPECT_EQ(Texto(apoyos, "txtDistancia"), "475");
  EXPECT_TRUE(Hallar<QRadioButton>(apoyos, "optMovil")->isChecked());
  // "Atrás" en elementos borró los elementos: hay cambios sin guardar.
  EXPECT_EQ(apoyos->windowTitle(), Q("Apoyos — tres_apoyos.json*"));
  // Las pantallas anteriores siguen vivas con sus datos.
  Pantalla* medidas = e.app.Buscar(IdPantalla::Medidas);
  ASSERT_NE(medidas, nullptr);
  EXPECT_EQ(Elementos(medidas, "cboExt").size(), 5);
  EXPECT_EQ(Texto(medidas, "txtDiamExt"), "35");
  EXPECT_EQ(Texto(medidas, "txtDiamInt"), "15");
  ASSERT_NE(e.app.Buscar(IdPantalla::Chaveteros), nullptr);
  EXPECT_EQ(Texto(e.app.Buscar(IdPantalla::Chaveteros), "txtB"), "14");
}

TEST_F(Proyecto, RechazoEnApoyosSeDetieneAhiConSuMensaje) {
  const QString ruta = Escribir("apoyo_fuera.json", R"({"seccionesExt": [
      {"diametro": 40, "longitud": 300}],
    "apoyos": [{"distancia": 0, "tipo": "fijo"}, {"distancia": 350, "tipo": "movil"}],
    "elementos": []})");
  Abrir(ruta);
  Pantalla* apoyos = Visible(IdPantalla::Apoyos);
  ASSERT_NE(apoyos, nullptr);
  EXPECT_EQ(e.avisos.Textos(), QStringList({Q(AVISO_APOYO_FUERA_DEL_EJE)}));
  EXPECT_EQ(e.app.Buscar(IdPantalla::Cargas), nullptr);
  // Lo anterior se queda: la sección y el primer apoyo.
  EXPECT_EQ(e.app.datos.seccionesExt.size(), 1u);
  EXPECT_EQ(e.app.datos.seccionesExt[0].fin, 300.0f);
  EXPECT_EQ(e.app.datos.apoyos[0].fijo, APOYO_FIJO);
  EXPECT_EQ(Elementos(apoyos, "cboApoyos"), QStringList({"1", "2"}));
  // Lo que tiene el programa no es el fichero.
  EXPECT_TRUE(apoyos->windowTitle().endsWith("apoyo_fuera.json*"));
  EXPECT_NE(e.app.Buscar(IdPantalla::Medidas), nullptr);
  EXPECT_NE(e.app.Buscar(IdPantalla::Chaveteros), nullptr);
}

TEST_F(Proyecto, GuardarComoYGuardarQuitanElAsterisco) {
  Pulsar(inicio, "cmdPrograma");
  Pantalla* medidas = Visible(IdPantalla::Medidas);
  ASSERT_NE(medidas, nullptr);
  EXPECT_EQ(medidas->windowTitle(), "Medidas");
  prueba::Escribir(medidas, "txtDiamExt", "30");
  prueba::Escribir(medidas, "txtLongExt", "120.5");
  e.avisos.Responder({false});
  Pulsar(medidas, "cmdEnviarExt");
  EXPECT_EQ(medidas->windowTitle(), Q("Medidas — Sin título*"));

  rutaGuardar = carpeta.filePath("eje1");  // sin extensión: se añade .json
  Pulsar(medidas, "cmdGuardarComo");
  EXPECT_EQ(filtroGuardar, "Proyecto de eje (*.json)");
  EXPECT_EQ(medidas->windowTitle(), Q("Medidas — eje1.json"));
  json g = LeerJson(carpeta.filePath("eje1.json"));
  EXPECT_EQ(g["formato"], "ejes-proyecto");
  EXPECT_EQ(g["seccionesExt"], json::parse(R"([{"diametro": 30, "longitud": 120.5}])"));

  // Otro cambio y "Guardar proyecto": mismo fichero, sin volver a preguntar la ruta.
  rutaGuardar.clear();
  prueba::Escribir(medidas, "txtDiamExt", "32");
  Pulsar(medidas, "cmdEnviarExt");
  EXPECT_EQ(medidas->windowTitle(), Q("Medidas — eje1.json*"));
  Pulsar(medidas, "cmdGuardarProyecto");
  EXPECT_EQ(medidas->windowTitle(), Q("Medidas — eje1.json"));
  EXPECT_EQ(LeerJson(carpeta.filePath("eje1.json"))["seccionesExt"][0]["diametro"], 32);

  // Ctrl+S hace lo mismo.
  prueba::Escribir(medidas, "txtDiamExt", "34");
  Pulsar(medidas, "cmdEnviarExt");
  EXPECT_TRUE(medidas->windowTitle().endsWith("*"));
  medidas->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(medidas));
  QTest::keyClick(Hallar<QWidget>(medidas, "txtDiamExt"), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(medidas->windowTitle(), Q("Medidas — eje1.json"));
  EXPECT_EQ(LeerJson(carpeta.filePath("eje1.json"))["seccionesExt"][0]["diametro"], 34);
}

TEST_F(Proyecto, EjeAMediasLlegaSinAvisosAdondeFaltanDatos) {
  Pulsar(inicio, "cmdPrograma");
  Pantalla* medidas = Visible(IdPantalla::Medidas);
  ASSERT_NE(medidas, nullptr);
  prueba::Escribir(medidas, "txtDiamExt", "30");
  prueba::Escribir(medidas, "txtLongExt", "100");
  e.avisos.Responder({false});
  Pulsar(medidas, "cmdEnviarExt");
  Pulsar(medidas, "cmdSiguiente");
  Pantalla* chaveteros = Visible(IdPantalla::Chaveteros);
  ASSERT_NE(chaveteros, nullptr);
  rutaGuardar = carpeta.filePath("medias.json");
  Pulsar(chaveteros, "cmdGuardarComo");
  const json g = LeerJson(rutaGuardar);
  EXPECT_EQ(g["apoyos"], json::array());
  EXPECT_EQ(g["elementos"], json::array());
  EXPECT_FALSE(g.contains("potencia"));

  Entorno otro;
  otro.app.Mostrar(IdPantalla::Inicio);
  ASSERT_TRUE(otro.app.AbrirProyecto(rutaGuardar));
  Pantalla* apoyos = otro.app.Buscar(IdPantalla::Apoyos);
  ASSERT_TRUE(apoyos && apoyos->isVisible());
  EXPECT_TRUE(otro.avisos.mensajes.empty()) << otro.avisos.Textos().join("\n").toStdString();
  EXPECT_EQ(apoyos->windowTitle(), Q("Apoyos — medias.json"));
  EXPECT_EQ(otro.app.datos.seccionesExt[0].fin, 100.0f);
}

TEST_F(Proyecto, PreguntaDeSalidaConCambiosSinGuardar) {
  struct Caso {
    RespuestaSalida respuesta;
    bool cierra;
    bool guardado;
  } casos[] = {{RespuestaSalida::Cancelar, false, false},
               {RespuestaSalida::Guardar, true, true},
               {RespuestaSalida::Salir, true, false}};
  for (const Caso& c : casos) {
    Entorno otro;
    const QString ruta = carpeta.filePath(QString("salida%1.json").arg(int(c.respuesta)));
    otro.app.pedirFicheroGuardar = [ruta](QWidget*, const QString&, const QString&,
                                          const QString&) { return ruta; };
    Pulsar(otro.app.Mostrar(IdPantalla::Inicio), "cmdPrograma");
    Pantalla* medidas = otro.app.Buscar(IdPantalla::Medidas);
    prueba::Escribir(medidas, "txtDiamExt", "30");
    prueba::Escribir(medidas, "txtLongExt", "100");
    otro.avisos.Responder({false});
    Pulsar(medidas, "cmdEnviarExt");
    otro.avisos.Vaciar();
    otro.avisos.respuestasSalida = {c.respuesta};
    medidas->close();
    Procesar();
    ASSERT_EQ(otro.avisos.mensajes.size(), 1u);
    EXPECT_TRUE(otro.avisos.mensajes[0].conGuardar);
    EXPECT_EQ(otro.avisos.mensajes[0].texto, TEXTO_SALIR);
    EXPECT_EQ(otro.app.Terminando(), c.cierra);
    EXPECT_EQ(QFile::exists(ruta), c.guardado);
  }
}

TEST_F(Proyecto, GuardadoSinCambiosPreguntaComoSiempre) {
  Abrir(EJEMPLOS + "/dos_apoyos.json");
  Pantalla* resultados = Visible(IdPantalla::Resultados);
  ASSERT_NE(resultados, nullptr);
  e.avisos.Vaciar();
  e.avisos.Responder({false});
  resultados->close();
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_FALSE(e.avisos.mensajes[0].conGuardar);
  EXPECT_FALSE(e.app.Terminando());
}

TEST_F(Proyecto, AbrirYGuardarComoDaElMismoEje) {
  for (const char* nombre : {"dos_apoyos.json", "tres_apoyos.json"}) {
    Entorno otro;
    otro.app.Mostrar(IdPantalla::Inicio);
    ASSERT_TRUE(otro.app.AbrirProyecto(EJEMPLOS + "/" + nombre));
    const QString ruta = carpeta.filePath(QString("copia_") + nombre);
    otro.app.pedirFicheroGuardar = [ruta](QWidget*, const QString&, const QString&,
                                          const QString&) { return ruta; };
    Pantalla* resultados = otro.app.Buscar(IdPantalla::Resultados);
    ASSERT_NE(resultados, nullptr);
    Pulsar(resultados, "cmdGuardarComo");
    json esperado = LeerJson(EJEMPLOS + "/" + nombre);
    esperado["formato"] = "ejes-proyecto";
    esperado["version"] = 1;
    EXPECT_EQ(LeerJson(ruta), esperado) << nombre;
  }
}

TEST_F(Proyecto, MaterialDelModeloExactoSeAbreYSeGuarda) {
  json eje = LeerJson(EJEMPLOS + "/dos_apoyos.json");
  eje["exacto"] = json::parse(R"({"E": 200.5, "densidad": 7800, "masas": [1.5, 0.1]})");
  Abrir(Escribir("exacto.json", QByteArray::fromStdString(eje.dump())));
  Pantalla* resultados = Visible(IdPantalla::Resultados);
  ASSERT_NE(resultados, nullptr);
  EXPECT_EQ(Texto(resultados, "txtE"), "200.5");
  EXPECT_EQ(Texto(resultados, "txtDensidad"), "7800");
  EXPECT_FALSE(e.app.HayCambiosSinGuardar());
  rutaGuardar = carpeta.filePath("exacto_copia.json");
  Pulsar(resultados, "cmdGuardarComo");
  EXPECT_EQ(LeerJson(rutaGuardar)["exacto"], eje["exacto"]);
  // Un cambio en el marco se guarda con la forma corta del campo.
  prueba::Escribir(resultados, "txtE", "190.1");
  QTest::keyClick(Hallar<QWidget>(resultados, "txtE"), Qt::Key_Return);
  EXPECT_TRUE(e.app.HayCambiosSinGuardar());
  Pulsar(resultados, "cmdGuardarProyecto");
  EXPECT_EQ(LeerJson(rutaGuardar)["exacto"],
            json::parse(R"({"E": 190.1, "densidad": 7800, "masas": [1.5, 0.1]})"));
  // Sin cortante y otro ν: el proyecto los guarda y, al abrirlo, el marco los muestra.
  prueba::Escribir(resultados, "txtPoisson", "0.28");
  QTest::keyClick(Hallar<QWidget>(resultados, "txtPoisson"), Qt::Key_Return);
  Pulsar(resultados, "chkCortante");
  Pulsar(resultados, "cmdGuardarProyecto");
  const json guardado = json::parse(
      R"({"E": 190.1, "densidad": 7800, "masas": [1.5, 0.1], "cortante": false, "poisson": 0.28})");
  EXPECT_EQ(LeerJson(rutaGuardar)["exacto"], guardado);
  EXPECT_FALSE(e.app.HayCambiosSinGuardar());
  Abrir(rutaGuardar);
  resultados = Visible(IdPantalla::Resultados);
  ASSERT_NE(resultados, nullptr);
  EXPECT_FALSE(Hallar<QCheckBox>(resultados, "chkCortante")->isChecked());
  EXPECT_EQ(Texto(resultados, "txtPoisson"), "0.28");
  EXPECT_FALSE(e.app.documento.material.cortante);
  EXPECT_FALSE(e.app.HayCambiosSinGuardar());
}

TEST_F(Proyecto, FicherosQueNoSeAbrenNoTocanElEje) {
  Abrir(EJEMPLOS + "/tres_apoyos.json");
  ASSERT_NE(Visible(IdPantalla::Resultados), nullptr);
  const DatosEje antes = e.app.datos;
  QByteArray grande = R"({"seccionesExt": [)";
  for (int i = 0; i < 1001; ++i) grande += R"({"diametro": 30, "longitud": 1},)";
  grande += R"({"diametro": 30, "longitud": 1}], "apoyos": [], "elementos": []})";
  // Lo que hay en la ruta cuando el texto está vacío.
  enum Hay { NADA, TUBERIA, CARPETA };
  struct Caso {
    const char* nombre;
    QByteArray texto;  // vacío: no se crea el fichero
    const char* motivo;
    Hay hay = NADA;
  } casos[] = {
      {"no_json.json", "{\"seccionesExt\": [", "no es JSON válido"},
      {"otro_formato.json", R"({"formato": "hoja", "version": 1, "apoyos": [], "elementos": []})",
       "no es un proyecto de eje"},
      {"version_nueva.json",
       R"({"formato": "ejes-proyecto", "version": 7, "seccionesExt": [], "apoyos": [],
           "elementos": []})",
       "versión más reciente"},
      {"tipos.json", R"({"seccionesExt": [{"diametro": "treinta"}], "apoyos": [],
           "elementos": []})",
       "debe ser un número"},
      {"enorme.json", grande, "demasiadas entradas"},
      {"no_existe.json", "", "no existe"},
      // Abrir una tubería esperaría a quien escriba en ella: se rechaza sin abrirla.
      {"tuberia.json", "", "es una tubería (FIFO), no un fichero", TUBERIA},
      {"carpeta.json", "", "es una carpeta, no un fichero", CARPETA},
  };
  for (const Caso& c : casos) {
    const QString ruta =
        c.texto.isEmpty() ? carpeta.filePath(c.nombre) : Escribir(c.nombre, c.texto);
    if (c.hay == TUBERIA) {
      ASSERT_EQ(mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    }
    if (c.hay == CARPETA) {
      ASSERT_TRUE(QDir().mkpath(ruta));
    }
    e.avisos.Vaciar();
    EXPECT_FALSE(e.app.AbrirProyecto(ruta)) << c.nombre;
    Procesar();
    ASSERT_EQ(e.avisos.mensajes.size(), 1u) << c.nombre;
    EXPECT_TRUE(e.avisos.mensajes[0].texto.contains(Q(c.motivo)))
        << c.nombre << ": " << e.avisos.mensajes[0].texto.toStdString();
    EXPECT_TRUE(e.avisos.mensajes[0].texto.contains(c.nombre));
    EXPECT_NE(Visible(IdPantalla::Resultados), nullptr) << c.nombre;
    EXPECT_EQ(e.app.datos.seccionesExt.size(), antes.seccionesExt.size());
    EXPECT_EQ(e.app.datos.elementos.size(), antes.elementos.size());
    EXPECT_EQ(e.app.datos.momentoTorsor, antes.momentoTorsor);
    EXPECT_EQ(e.app.RutaProyecto(), EJEMPLOS + "/tres_apoyos.json");
    EXPECT_FALSE(e.app.HayCambiosSinGuardar());
  }
}

}  // namespace
}  // namespace ejes
