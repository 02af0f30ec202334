// Pantalla de chaveteros manejada como un usuario: carga, propuesta, envíos con sus avisos y
// preguntas, eliminar, la tabla de la norma, "Siguiente", "Atrás" y la vuelta desde apoyos.
#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "data/CarpetaTemporal.h"
#include "soporte/Ayudas.h"
#include "soporte/DiscoLleno.h"
#include "data/UbicacionBaseDatos.h"
#include "ui/frm5Chaveteros.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

const QString OTRO = QStringLiteral("¿Desea añadir otro chavetero?");
const QString NOTA_SIGUIENTE = QStringLiteral("Si los datos son correctos, pulse 'Siguiente' para continuar");
const QString CORRIJA = QStringLiteral("Corrija los datos de la última chaveta antes de continuar");

class PruebaChaveteros : public ::testing::Test {
 protected:
  CarpetaTemporal carpeta;  // antes que la aplicación: la base de datos va en ella
  Entorno e;
  frm5Chaveteros* p = nullptr;

  // Eje de las secciones dadas (diámetro, fin) y los huecos indicados.
  void Eje(std::vector<Seccion> ext, int huecos = 1) {
    e.app.datos.seccionesExt = std::move(ext);
    e.app.datos.seccionesInt.assign(static_cast<size_t>(huecos), Seccion{10, e.app.datos.seccionesExt.back().fin});
    float L = LongitudEje(e.app.datos), base = DiametroMaximo(e.app.datos);
    e.app.anchos.anchoDibujo = base < L / 4 ? L : 4 * base;
  }
  frm5Chaveteros* Abrir() {
    p = static_cast<frm5Chaveteros*>(e.app.Mostrar(IdPantalla::Chaveteros));
    EXPECT_NE(p, nullptr);
    p->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(p));
    return p;
  }
  // Escribe los cinco campos, X primero (al salir de X se proponen los demás).
  void Campos(const QString& x, const QString& l, const QString& b, const QString& t, const QString& r1) {
    Escribir(p, "txtX", x);
    Escribir(p, "txtL", l);
    Escribir(p, "txtB", b);
    Escribir(p, "txtT", t);
    Escribir(p, "txtR1", r1);
  }
  void Enviar(std::initializer_list<bool> respuestas = {}) {
    e.avisos.Vaciar();
    e.avisos.Responder(respuestas);
    Pulsar(p, "cmdEnviarCha");
  }
  std::vector<QString> Campos() const {
    return {Texto(p, "txtX"), Texto(p, "txtL"), Texto(p, "txtB"), Texto(p, "txtT"), Texto(p, "txtR1")};
  }
  const std::vector<Chavetero>& Ch() const { return e.app.datos.chaveteros; }
};

bool Visible(Entorno& e, IdPantalla id) {
  Pantalla* s = e.app.Buscar(id);
  return s && s->isVisible();
}

}  // namespace

TEST_F(PruebaChaveteros, CargaAbreLasTablasYDibujaElPerfil) {
  Eje({{40, 100}, {60, 200}});
  e.app.datos.chaveteros = {{5, 5, 5, 5, 5}, {7, 7, 7, 7, 7}};
  Abrir();
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_EQ(p->windowTitle(), "Chaveteros");
  EXPECT_TRUE(p->ConNorma());
  EXPECT_EQ(e.app.baseDatos.Aperturas(), 1);
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);
  ASSERT_EQ(Ch().size(), 1u);
  EXPECT_EQ(Ch()[0].x, 0);
  EXPECT_EQ(Elementos(p, "cboCha"), QStringList{"1"});
  EXPECT_FALSE(Hallar<QPushButton>(p, "cmdEliminarCha")->isEnabled());
  EXPECT_EQ(Hallar<QGroupBox>(p, "fraChavetero")->title(), "Chavetero");
  EXPECT_EQ(Hallar<QPushButton>(p, "cmdTabla")->text(), "UNE 17 102");
  EXPECT_NE(Hallar<QLabel>(p, "imgCha"), nullptr);
  // Se ha dibujado el contorno: la imagen no es sólo fondo.
  const QImage& img = p->Dibujo()->Imagen();
  const QRgb fondo = img.pixel(0, 0);
  int trazos = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) trazos += img.pixel(x, y) != fondo;
  EXPECT_GT(trazos, 200);
  // La base de datos se ha creado en la carpeta de datos temporal.
  EXPECT_EQ(e.app.baseDatos.Ruta(), carpeta.BaseUsuario());
}

TEST_F(PruebaChaveteros, AlSalirDeXSeProponenLasMedidasDeLaNorma) {
  Eje({{40, 100}, {60, 200}});
  Abrir();
  Escribir(p, "txtX", "120");
  // Que la ventana deje de estar activa no es salir del campo.
  QFocusEvent desactivada(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(Hallar<QWidget>(p, "txtX"), &desactivada);
  EXPECT_EQ(Texto(p, "txtB"), "");
  QTest::keyClick(Hallar<QWidget>(p, "txtX"), Qt::Key_Tab);
  // Diámetro 60 (fila 58-65): b 18, t 7, R1 (0.25 + 0.4) / 2, L = (50 + 200) / 2 = 125.
  EXPECT_EQ(Campos(), (std::vector<QString>{"120", "125", "18", "7", "0.325"}));
  EXPECT_TRUE(Hallar<QWidget>(p, "cmdEnviarCha")->hasFocus());
  // Sin fila para el diámetro (3) ni en las siguientes: nada cambia.
  e.app.datos.seccionesExt = {{3, 100}};
  Escribir(p, "txtB", "1");
  Escribir(p, "txtX", "10");
  QTest::keyClick(Hallar<QWidget>(p, "txtX"), Qt::Key_Tab);
  EXPECT_EQ(Texto(p, "txtB"), "1");
}

TEST_F(PruebaChaveteros, SalirSinChaveterosDejaLaConexionDeLaAplicacion) {
  Eje({{40, 200}});
  Abrir();
  Pulsar(p, "cmdSiguiente");
  Procesar();
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_FALSE(p->isVisible());
  EXPECT_TRUE(Visible(e, IdPantalla::Apoyos));
  // La conexión es la de la aplicación, para las demás pantallas que la usen.
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);
  EXPECT_EQ(e.app.baseDatos.Aperturas(), 1);
  // La pantalla sigue existiendo, con sus datos.
  EXPECT_EQ(e.app.Buscar(IdPantalla::Chaveteros), p);
}

TEST_F(PruebaChaveteros, PrimerChaveteroEnElInicioDelEje) {
  Eje({{40, 200}});
  Abrir();
  Campos("0", "90", "12", "5", "0.3");
  Enviar({false});
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  const auto& m = e.avisos.mensajes[0];
  EXPECT_EQ(m.texto, QStringLiteral("¿Está seguro de que el chavetero comienza al inicio del eje?"));
  EXPECT_EQ(m.titulo, QStringLiteral("¡Cuidado!"));
  EXPECT_EQ(m.icono, Icono::Advertencia);
  EXPECT_TRUE(m.esPregunta);
  EXPECT_FALSE(Hallar<QPushButton>(p, "cmdEliminarCha")->isEnabled());
  e.avisos.Vaciar();
  Pulsar(p, "cmdSiguiente");
  EXPECT_EQ(e.avisos.Textos(), QStringList{CORRIJA});
  EXPECT_EQ(e.avisos.mensajes[0].titulo, QStringLiteral("¡Cuidado!"));
  EXPECT_TRUE(p->isVisible());
  EXPECT_TRUE(p->ConNorma());
  // Con "Sí" se acepta: campos reescritos, "Eliminar" activo y la pregunta de otro.
  Enviar({true, false});
  EXPECT_EQ(e.avisos.Textos(),
            (QStringList{QStringLiteral("¿Está seguro de que el chavetero comienza al inicio del eje?"),
                         OTRO, NOTA_SIGUIENTE}));
  EXPECT_EQ(e.avisos.mensajes[1].icono, Icono::Pregunta);
  EXPECT_EQ(e.avisos.mensajes[1].titulo, QStringLiteral("¡Atención!"));
  EXPECT_EQ(e.avisos.mensajes[2].icono, Icono::Informacion);
  EXPECT_EQ(e.avisos.mensajes[2].titulo, QStringLiteral("¡Atención!"));
  EXPECT_TRUE(Hallar<QPushButton>(p, "cmdEliminarCha")->isEnabled());
  EXPECT_EQ(Campos(), (std::vector<QString>{"0", "90", "12", "5", "0.3"}));
}

TEST_F(PruebaChaveteros, SegundoChaveteroAntesDelFinalDelPrimero) {
  Eje({{40, 200}});
  Abrir();
  Campos("10", "50", "12", "5", "0.3");
  Enviar({true});
  EXPECT_EQ(e.avisos.Textos(), QStringList{OTRO});
  ASSERT_EQ(Elementos(p, "cboCha"), (QStringList{"1", "2"}));
  EXPECT_EQ(Hallar<QComboBox>(p, "cboCha")->currentIndex(), 1);
  EXPECT_EQ(Campos(), (std::vector<QString>{"", "", "", "", ""}));
  Campos("40", "32", "12", "5", "0.3");
  Enviar();
  EXPECT_EQ(e.avisos.Textos(),
            QStringList{QStringLiteral("Con esta distancia el chavetero quedaría situado antes o sobre el "
                                       "chavetero anterior. Recuerde que debe añadirlos por orden")});
  EXPECT_EQ(Texto(p, "txtX"), "");
  EXPECT_EQ(Texto(p, "txtL"), "32");
  EXPECT_EQ(Ch()[1].x, 0);  // conserva su comienzo anterior
  e.avisos.Vaciar();
  Pulsar(p, "cmdSiguiente");
  EXPECT_EQ(e.avisos.Textos(), QStringList{CORRIJA});
}

TEST_F(PruebaChaveteros, AcabaEnElCambioDeSeccionPreguntaUnaVez) {
  Eje({{40, 100}, {60, 200}});
  Abrir();
  Campos("10", "90", "12", "5", "0.3");
  Enviar({true, false});
  const QString pregunta = QStringLiteral("¿Está seguro de que el chavetero acaba justo al final de la sección?");
  EXPECT_EQ(e.avisos.Textos(), (QStringList{pregunta, OTRO, NOTA_SIGUIENTE}));
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Advertencia);
  // Con "No", no se acepta y se vacían X y L.
  Campos("10", "90", "12", "5", "0.3");
  Enviar({false});
  EXPECT_EQ(e.avisos.Textos(), QStringList{pregunta});
  EXPECT_EQ(Texto(p, "txtX"), "");
  EXPECT_EQ(Texto(p, "txtL"), "");
}

TEST_F(PruebaChaveteros, AnchuraMayorQueLaLongitud) {
  Eje({{40, 200}});
  Abrir();
  Campos("10", "10", "12", "5", "0.3");
  Enviar();
  EXPECT_EQ(e.avisos.Textos(),
            QStringList{QStringLiteral("La anchura del chavetero no puede ser mayor que su longitud")});
  EXPECT_EQ(Campos(), (std::vector<QString>{"10", "", "", "5", "0.3"}));
  EXPECT_EQ(Ch()[0].b, 12);  // lo guardado se queda en el modelo
}

TEST_F(PruebaChaveteros, ValoresQueFaltanConElTituloSinCierreParaLaProfundidad) {
  Eje({{40, 200}});
  Abrir();
  Campos("10", "", "", "", "");
  Enviar();
  EXPECT_EQ(e.avisos.Textos(),
            (QStringList{QStringLiteral("El chavetero debe tener una longitud"),
                         QStringLiteral("El chavetero debe tener una anchura"),
                         QStringLiteral("El chavetero debe tener una profundidad"),
                         QStringLiteral("Debe indicarse este radio (R1) para poder evaluar posteriormente la "
                                        "concentración de tensiones en ese punto")}));
  QStringList titulos;
  for (const auto& m : e.avisos.mensajes) {
    titulos << m.titulo;
    EXPECT_EQ(m.icono, Icono::Advertencia);
  }
  EXPECT_EQ(titulos, (QStringList{"¡Cuidado!", "¡Cuidado!", "¡Cuidado", "¡Cuidado!"}));
}

TEST_F(PruebaChaveteros, LaNormaPreguntaYUnNoVaciaElCampo) {
  Eje({{40, 200}});
  Abrir();
  Campos("10", "85", "12", "5", "0.3");
  Enviar({false});
  EXPECT_EQ(e.avisos.Textos(),
            QStringList{QStringLiteral("La longitud de este chavetero está dentro de los márgenes indicados "
                                       "por la norma UNE 17102, pero no es una de las longitudes "
                                       "recomendadas. Aún así, ¿desea continuar?")});
  EXPECT_EQ(Texto(p, "txtL"), "");
  EXPECT_FALSE(Hallar<QPushButton>(p, "cmdEliminarCha")->isEnabled());
}

TEST_F(PruebaChaveteros, CorregirElPrimeroDeTresYAnadirOtro) {
  Eje({{40, 300}});
  Abrir();
  const char* x[] = {"10", "100", "200"};
  for (int i = 0; i < 3; ++i) {
    Campos(x[i], "50", "12", "5", "0.3");
    Enviar({i < 2});
  }
  ASSERT_EQ(Ch().size(), 3u);
  Elegir(p, "cboCha", 0);
  EXPECT_EQ(Campos(), (std::vector<QString>{"10", "50", "12", "5", "0.3"}));
  Campos("20", "56", "12", "5", "0.4");
  Enviar({true});
  EXPECT_EQ(e.avisos.Textos(), QStringList{OTRO});
  ASSERT_EQ(Ch().size(), 4u);
  EXPECT_EQ(Ch()[0].x, 20);
  EXPECT_EQ(Ch()[0].l, 56);
  EXPECT_EQ(Ch()[0].r1, 0.4f);
  EXPECT_EQ(Ch()[1].x, 100);
  EXPECT_EQ(Ch()[2].x, 200);
  EXPECT_EQ(Ch()[3].l, 0);
  EXPECT_EQ(Elementos(p, "cboCha"), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(Hallar<QComboBox>(p, "cboCha")->currentIndex(), 3);
  EXPECT_EQ(Campos(), (std::vector<QString>{"", "", "", "", ""}));
}

TEST_F(PruebaChaveteros, EliminarChaveteros) {
  Eje({{40, 300}});
  Abrir();
  Campos("10", "50", "12", "5", "0.3");
  Enviar({true});
  Campos("100", "56", "12", "5", "0.35");
  Enviar({false});
  ASSERT_EQ(Ch().size(), 2u);
  // Quitar el segundo deja elegido el primero, con sus cinco valores.
  Pulsar(p, "cmdEliminarCha");
  EXPECT_EQ(Elementos(p, "cboCha"), QStringList{"1"});
  EXPECT_EQ(Campos(), (std::vector<QString>{"10", "50", "12", "5", "0.3"}));
  ASSERT_EQ(Ch().size(), 1u);
  // Quitar el único deja uno a cero y los campos vacíos.
  Pulsar(p, "cmdEliminarCha");
  ASSERT_EQ(Ch().size(), 1u);
  EXPECT_EQ(Ch()[0].x, 0);
  EXPECT_EQ(Ch()[0].l, 0);
  EXPECT_EQ(Ch()[0].b, 0);
  EXPECT_EQ(Campos(), (std::vector<QString>{"", "", "", "", ""}));
  EXPECT_FALSE(Hallar<QPushButton>(p, "cmdEliminarCha")->isEnabled());
}

TEST_F(PruebaChaveteros, SinChaveterosSePuedeSeguirTrasUnRechazo) {
  Eje({{40, 300}});
  Abrir();
  Campos("10", "50", "12", "5", "0.3");
  Enviar({false});
  Campos("10", "10", "12", "5", "0.3");
  Enviar();
  e.avisos.Vaciar();
  Pulsar(p, "cmdSiguiente");
  EXPECT_EQ(e.avisos.Textos(), QStringList{CORRIJA});
  Pulsar(p, "cmdEliminarCha");
  e.avisos.Vaciar();
  Pulsar(p, "cmdSiguiente");
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_FALSE(p->isVisible());
}

// Un chavetero rechazado queda guardado; reenviar bien otro no deja seguir con él.
TEST_F(PruebaChaveteros, UnRechazadoPendienteImpideSeguirAunqueOtroSeAcepte) {
  Eje({{40, 300}});
  Abrir();
  Campos("10", "50", "12", "5", "0.3");
  Enviar({true});
  Campos("100", "500", "12", "5", "0.3");  // termina más allá del eje
  Enviar();
  ASSERT_EQ(Ch().size(), 2u);
  EXPECT_EQ(Ch()[1].x + Ch()[1].l, 600);
  Elegir(p, "cboCha", 0);
  Campos("20", "50", "12", "5", "0.3");
  Enviar({false});
  EXPECT_EQ(e.avisos.Textos(), (QStringList{OTRO, NOTA_SIGUIENTE}));
  e.avisos.Vaciar();
  Pulsar(p, "cmdSiguiente");
  EXPECT_EQ(e.avisos.Textos(), QStringList{CORRIJA});
  EXPECT_TRUE(p->isVisible());
  // Corregido el segundo, se puede seguir.
  Elegir(p, "cboCha", 1);
  Campos("100", "50", "12", "5", "0.3");
  Enviar({false});
  e.avisos.Vaciar();
  Pulsar(p, "cmdSiguiente");
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_FALSE(p->isVisible());
}

// Eliminar el chavetero rechazado (no el último enviado) también deja seguir.
TEST_F(PruebaChaveteros, EliminarElRechazadoDejaSeguir) {
  Eje({{40, 300}});
  Abrir();
  Campos("10", "50", "12", "5", "0.3");
  Enviar({true});
  Campos("100", "500", "12", "5", "0.3");
  Enviar();
  Elegir(p, "cboCha", 0);
  Campos("20", "50", "12", "5", "0.3");
  Enviar({false});
  Elegir(p, "cboCha", 1);
  Pulsar(p, "cmdEliminarCha");
  ASSERT_EQ(Ch().size(), 1u);
  e.avisos.Vaciar();
  Pulsar(p, "cmdSiguiente");
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_FALSE(p->isVisible());
}

TEST_F(PruebaChaveteros, ElegirUnChaveteroMuestraSusValores) {
  Eje({{40, 300}});
  Abrir();
  Campos("10", "50", "12", "5", "0.3");
  Enviar({true});
  Campos("", "", "", "", "0.7");
  Elegir(p, "cboCha", 0);
  EXPECT_EQ(Campos(), (std::vector<QString>{"10", "50", "12", "5", "0.7"}));  // R1 no cambia
  Elegir(p, "cboCha", 1);
  EXPECT_EQ(Campos(), (std::vector<QString>{"", "", "", "", "0.7"}));
}

TEST_F(PruebaChaveteros, LaTablaDeLaNormaSeMuestraEncima) {
  Eje({{40, 200}});
  e.app.carpetaPrograma = EJES_BINARIOS;
  Abrir();
  Pulsar(p, "cmdTabla");
  EXPECT_TRUE(Visible(e, IdPantalla::Tabla));
  EXPECT_TRUE(p->isVisible());
  Pantalla* tabla = e.app.Buscar(IdPantalla::Tabla);
  Pulsar(tabla, "cmdCerrar");
  EXPECT_FALSE(tabla->isVisible());
  Pulsar(p, "cmdTabla");
  EXPECT_EQ(e.app.Buscar(IdPantalla::Tabla), tabla);  // la misma, ya cargada
  EXPECT_TRUE(tabla->isVisible());
}

TEST_F(PruebaChaveteros, AtrasVuelveALasMedidasOALosRedondeos) {
  struct Caso {
    std::vector<Seccion> ext;
    int huecos;
    IdPantalla destino;
  };
  const Caso casos[] = {{{{40, 200}}, 1, IdPantalla::Medidas},
                        {{{40, 200}}, 2, IdPantalla::Redondeos},
                        {{{40, 100}, {60, 200}}, 1, IdPantalla::Redondeos}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.destino));
    Eje(c.ext, c.huecos);
    Abrir();
    Campos("10", "50", "12", "5", "0.3");
    Enviar({false});
    e.avisos.Vaciar();
    e.avisos.Responder({false});
    Pulsar(p, "cmdAtras");
    EXPECT_EQ(e.avisos.Textos(), QStringList{TEXTO_RETROCEDER});
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(Ch()[0].x, 10);
    e.avisos.Vaciar();
    e.avisos.Responder({true});
    Pulsar(p, "cmdAtras");
    Procesar();
    EXPECT_EQ(e.app.Buscar(IdPantalla::Chaveteros), nullptr);
    EXPECT_TRUE(Visible(e, c.destino));
    ASSERT_EQ(Ch().size(), 1u);
    EXPECT_EQ(Ch()[0].x, 0);
    EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);  // la de la aplicación sigue
    e.app.Ocultar(c.destino);
  }
  // Al entrar otra vez no se abre otra conexión: la aplicación la abrió una sola vez.
  Abrir();
  EXPECT_EQ(e.app.baseDatos.Aperturas(), 1);
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);
  EXPECT_TRUE(p->ConNorma());
}

TEST_F(PruebaChaveteros, VolverDesdeApoyosSigueConLaNorma) {
  Eje({{40, 200}});
  Abrir();
  Campos("10", "50", "12", "5", "0.3");
  Enviar({false});
  Pulsar(p, "cmdSiguiente");
  Procesar();
  // El "Atrás" de los apoyos: la norma leída al principio sigue valiendo, sin otra apertura.
  e.avisos.Vaciar();
  e.app.Retroceder(IdPantalla::Apoyos, IdPantalla::Chaveteros);
  Procesar();
  EXPECT_TRUE(p->isVisible());
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_EQ(e.app.baseDatos.Aperturas(), 1);
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);
  EXPECT_EQ(Ch()[0].x, 10);  // conserva sus chaveteros
  // La norma se comprueba otra vez.
  Campos("10", "50", "10", "5", "0.3");
  Enviar({false});
  EXPECT_EQ(e.avisos.Textos(),
            QStringList{QStringLiteral("El ancho de este chavetero no se corresponde con el indicado por la "
                                       "norma UNE 17102. Aún así, ¿desea continuar?")});
  EXPECT_EQ(Texto(p, "txtB"), "");
}

TEST_F(PruebaChaveteros, BaseDeDatosAjenaSeAvisaYSeUsaLaNormaIncluida) {
  const std::string ruta = carpeta.Trabajo() + "/Proyecto.sqlite";
  struct Caso {
    const char* sql;
    const char* motivo;
  };
  const Caso casos[] = {{"DROP TABLE UNE17102", "falta la tabla «UNE17102»"},
                        {"ALTER TABLE LongitudesNormalizadas DROP COLUMN \"Siguiente\"",
                         "le falta la columna «Siguiente»"},
                        {"DELETE FROM UNE17102", "0 filas en vez de 26"},
                        {"PRAGMA user_version = 1", nullptr}};  // sano: sin aviso
  Eje({{40, 200}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    std::string error;
    std::filesystem::remove(ruta);
    ASSERT_TRUE(CrearBaseDatos(ruta, error)) << error;
    sqlite3* bd = nullptr;
    ASSERT_EQ(sqlite3_open(ruta.c_str(), &bd), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(bd, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(bd);
    e.avisos.Vaciar();
    e.app.baseDatos.Cerrar();  // como en otra ejecución del programa
    Abrir();
    if (c.motivo) {
      ASSERT_EQ(e.avisos.mensajes.size(), 1u);
      const auto& m = e.avisos.mensajes[0];
      EXPECT_TRUE(m.texto.contains(QString::fromUtf8(c.motivo))) << m.texto.toStdString();
      EXPECT_TRUE(m.texto.contains(QStringLiteral("datos de referencia incluidos")));
      EXPECT_EQ(m.titulo, QStringLiteral("¡Cuidado!"));
      EXPECT_TRUE(e.app.baseDatos.EnMemoria());
    } else {
      EXPECT_TRUE(e.avisos.mensajes.empty());
      EXPECT_FALSE(e.app.baseDatos.EnMemoria());
    }
    // La norma está disponible igualmente: se propone la anchura de Ø40.
    EXPECT_TRUE(p->ConNorma());
    Escribir(p, "txtX", "10");
    QTest::keyClick(Hallar<QWidget>(p, "txtX"), Qt::Key_Tab);
    EXPECT_EQ(Texto(p, "txtB"), "12");
    e.app.Descartar(IdPantalla::Chaveteros);
    Procesar();
    EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);
  }
}

TEST_F(PruebaChaveteros, BaseDeDatosDanadaSeAvisaUnaVezYSeSigueConLaNormaIncluida) {
  const std::string ruta = carpeta.Trabajo() + "/Proyecto.sqlite";
  std::ofstream(ruta, std::ios::binary) << std::string(3000, '#');
  Eje({{40, 200}});
  Abrir();
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  const QString aviso = e.avisos.mensajes[0].texto;
  EXPECT_TRUE(aviso.contains(QStringLiteral("dañado"))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(QString::fromStdString(ruta))) << aviso.toStdString();
  EXPECT_TRUE(p->ConNorma());
  Campos("10", "90", "12", "5", "0.3");
  Enviar({false});
  EXPECT_EQ(e.avisos.Textos(), (QStringList{OTRO, NOTA_SIGUIENTE}));
  Pulsar(p, "cmdSiguiente");
  Procesar();
  EXPECT_FALSE(p->isVisible());
  // Al volver sigue la norma incluida sin repetir el aviso; el fichero sigue como estaba.
  e.avisos.Vaciar();
  e.app.Retroceder(IdPantalla::Apoyos, IdPantalla::Chaveteros);
  Procesar();
  EXPECT_TRUE(p->isVisible());
  EXPECT_TRUE(p->ConNorma());
  EXPECT_TRUE(e.avisos.mensajes.empty());
  std::ifstream f(ruta, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), std::string(3000, '#'));
}

TEST_F(PruebaChaveteros, ConElDiscoLlenoSeDiceEnCastellanoYEnFrasesSeparadas) {
  DiscoLleno disco;
  if (!disco.Montado()) GTEST_SKIP() << "no se puede montar un disco pequeño (hace falta root)";
  std::filesystem::create_directories(disco.Ruta("datos/ejes"));
  disco.Llenar();
  setenv("XDG_DATA_HOME", disco.Ruta("datos").c_str(), 1);
  Eje({{40, 200}});
  Abrir();
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  const QString aviso = e.avisos.mensajes[0].texto;
  EXPECT_TRUE(aviso.contains(QStringLiteral("no queda espacio en el disco. Los chaveteros se comprobarán")))
      << aviso.toStdString();
  EXPECT_FALSE(aviso.contains(QStringLiteral("disk is full"))) << aviso.toStdString();
  EXPECT_FALSE(p->ConNorma());
}

TEST_F(PruebaChaveteros, SinBaseDeDatosSeAvisaYLaPantallaSigue) {
  // Ni fichero en la carpeta actual ni carpeta de datos donde crearlo.
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  Eje({{40, 200}});
  Abrir();
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  const QString aviso = e.avisos.mensajes[0].texto;
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("No se pueden comprobar los chaveteros con la norma UNE 17102.")))
      << aviso.toStdString();
  EXPECT_FALSE(p->ConNorma());
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 0);
  // Sin norma: no hay propuesta y el chavetero se juzga sólo con su sección.
  Escribir(p, "txtX", "10");
  QTest::keyClick(Hallar<QWidget>(p, "txtX"), Qt::Key_Tab);
  EXPECT_EQ(Texto(p, "txtB"), "");
  Campos("10", "85", "11", "4", "0.3");
  Enviar({false});
  EXPECT_EQ(e.avisos.Textos(), (QStringList{OTRO, NOTA_SIGUIENTE}));
  Pulsar(p, "cmdSiguiente");
  Procesar();
  EXPECT_FALSE(p->isVisible());
  // Al volver se intenta otra vez y se avisa otra vez.
  e.avisos.Vaciar();
  e.app.Retroceder(IdPantalla::Apoyos, IdPantalla::Chaveteros);
  Procesar();
  EXPECT_FALSE(p->ConNorma());
  EXPECT_EQ(e.avisos.Textos().size(), 1) << e.avisos.Textos().join("|").toStdString();
}
