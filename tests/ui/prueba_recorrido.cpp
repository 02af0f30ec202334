// El asistente completo recorrido como un usuario, pantalla tras pantalla, desde el inicio
// hasta los resultados, con idas y vueltas, comprobando en cada paso qué pantalla se ve y
// qué mensajes aparecen.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/CarpetaTemporal.h"
#include "editores/EdicionApoyos.h"
#include "editores/EdicionSecciones.h"
#include "soporte/Ayudas.h"
#include "ui/LienzoQt.h"
#include "ui/frm11Resultados.h"
#include "ui/frm5Chaveteros.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

const QString OTRA_SECCION = QString::fromUtf8(MSG_OTRA_SECCION);
const QString PULSE_SIGUIENTE = QString::fromUtf8(MSG_PULSE_SIGUIENTE);
const QString OTRO_CHAVETERO = QStringLiteral("¿Desea añadir otro chavetero?");
const QString NOTA_SIGUIENTE =
    QStringLiteral("Si los datos son correctos, pulse 'Siguiente' para continuar");
const QString OTRO_APOYO = QString::fromUtf8(PREGUNTA_OTRO_APOYO);
const QString OTRA_CARGA = QStringLiteral("¿Desea colocar otra carga?");
const QString Q3_LONGITUD = QStringLiteral(
    "La longitud de este chavetero está dentro de los márgenes indicados por la norma UNE "
    "17102, pero no es una de las longitudes recomendadas. Aún así, ¿desea continuar?");
const QString AVISO_POLEA_INICIO = QStringLiteral("Cuando una transmisión se realiza por medio");

constexpr IdPantalla ASISTENTE[] = {IdPantalla::Inicio,     IdPantalla::Medidas,
                                    IdPantalla::Redondeos,  IdPantalla::Chaveteros,
                                    IdPantalla::Tabla,      IdPantalla::Apoyos,
                                    IdPantalla::Cargas,     IdPantalla::Resultados};

// Fuerzas de los elementos del recorrido, calculadas a mano:
// P = 10 C.V., n = 1000 rpm -> T = 716200 · 10 / 1000 = 7162 Kg·mm.
// Engranaje recto m = 2, z = 20 -> r = 20 mm, ft = 358.1 Kg, fr = ft · tan 20º = 130.34 Kg;
// conductor con T > 0 y θ = 0: plano XY fr hacia arriba, plano XZ +ft.
// Polea r = 100 mm, coeficiente 3, θ = 0: fp = 71.62 Kg, plano XY −3 · 71.62 = −214.86 Kg.
constexpr double FT = 358.1;
constexpr double FR = 130.3387;
constexpr double FP_XY = -214.86;

// Reacciones de una viga sobre dos apoyos (a0, a1) con cargas F en x.
struct Reacciones2 {
  double r0, r1;
};
Reacciones2 DosApoyos(double a0, double a1, std::initializer_list<std::pair<double, double>> cargas) {
  double s = 0, suma = 0;
  for (auto [x, f] : cargas) {
    s += f * (a0 - x);
    suma += f;
  }
  const double r1 = s / (a1 - a0);
  return {-suma - r1, r1};
}

// Píxeles distintos del fondo (el del rincón) en el dibujo.
int Trazos(const QImage& img) {
  const QRgb fondo = img.pixel(0, 0);
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != fondo;
  return n;
}

bool Finitos(const std::vector<float>& v) {
  for (float x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

class RecorridoPantalla : public ::testing::Test {
 protected:
  CarpetaTemporal carpeta;  // antes que la aplicación: la base de datos se crea en ella
  Entorno e;

  // Con EJES_CAPTURAS=carpeta cada paso deja una imagen de la pantalla, con las imágenes
  // generadas junto al programa.
  QString capturas = qEnvironmentVariable("EJES_CAPTURAS");
  void SetUp() override {
    const QString programa = QCoreApplication::applicationDirPath() + "/..";
    if (!capturas.isEmpty() && QDir(programa + "/Imagenes").exists())
      e.app.carpetaPrograma = QDir(programa).absolutePath();
  }
  void Capturar(QWidget* w, const QString& nombre) {
    static int n = 0;
    if (capturas.isEmpty() || !w) return;
    Procesar();
    w->grab().save(QStringLiteral("%1/recorrido_%2_%3.png")
                       .arg(capturas)
                       .arg(n++, 2, 10, QLatin1Char('0'))
                       .arg(nombre));
  }

  Pantalla* P(IdPantalla id) const { return e.app.Buscar(id); }
  const DatosEje& d() const { return e.app.datos; }

  // Sólo la pantalla dada está a la vista, y activa como la ve el usuario.
  Pantalla* EnPantalla(IdPantalla id) {
    Procesar();
    Pantalla* p = P(id);
    EXPECT_NE(p, nullptr) << NombrePantalla(id).toStdString();
    if (!p) return nullptr;
    for (IdPantalla otra : ASISTENTE) {
      Pantalla* q = P(otra);
      EXPECT_EQ(q && q->isVisible(), otra == id)
          << NombrePantalla(otra).toStdString() << " en lugar de " << NombrePantalla(id).toStdString();
    }
    p->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(p));
    return p;
  }

  // Los mensajes aparecidos desde la última comprobación son exactamente estos.
  void Mensajes(const QStringList& esperados, const char* paso) {
    const QStringList vistos = e.avisos.Textos();
    EXPECT_TRUE(vistos == esperados) << paso << ": " << vistos.join(" | ").toStdString()
                                     << "\nen lugar de: " << esperados.join(" | ").toStdString();
    EXPECT_EQ(e.avisos.preguntasSinGuion, 0) << paso;
    e.avisos.Vaciar();
    e.avisos.respuestas.clear();
    e.avisos.preguntasSinGuion = 0;
  }
  void SinMensajes(const char* paso) { Mensajes({}, paso); }

  void Responder(std::initializer_list<bool> r) { e.avisos.Responder(r); }

  // --- Pasos del usuario ---

  Pantalla* Empezar() {
    Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
    EXPECT_NE(inicio, nullptr);
    EnPantalla(IdPantalla::Inicio);
    Capturar(inicio, "inicio");
    Pulsar(inicio, "cmdPrograma");
    SinMensajes("Programa");
    return EnPantalla(IdPantalla::Medidas);
  }

  void Exterior(Pantalla* p, const QString& diam, const QString& lon, bool otra) {
    Escribir(p, "txtDiamExt", diam);
    Escribir(p, "txtLongExt", lon);
    Responder({otra});
    Pulsar(p, "cmdEnviarExt");
    Mensajes(otra ? QStringList{OTRA_SECCION} : QStringList{OTRA_SECCION, PULSE_SIGUIENTE},
             "sección exterior");
  }

  void Chavetero(Pantalla* p, const QString& x, const QString& l, const QString& b,
                 const QString& t, const QString& r1) {
    Escribir(p, "txtX", x);
    Escribir(p, "txtL", l);
    Escribir(p, "txtB", b);
    Escribir(p, "txtT", t);
    Escribir(p, "txtR1", r1);
  }

  void Apoyo(Pantalla* p, const QString& dist, bool fijo, const QStringList& mensajes,
             std::initializer_list<bool> respuestas) {
    Escribir(p, "txtDistancia", dist);
    Pulsar(p, fijo ? "optFijo" : "optMovil");
    Responder(respuestas);
    Pulsar(p, "cmdEnviar");
    Mensajes(mensajes, "apoyo");
  }

  // Engranaje recto conductor; con potencia y velocidad sólo si es el primero.
  void Engranaje(Pantalla* p, const QString& dist, bool primero) {
    Escribir(p, "txtDist", dist);
    if (primero) {
      Escribir(p, "txtPot", "10");
      Escribir(p, "txtRev", "1000");
    }
    Escribir(p, "txtRad", "2");
    Escribir(p, "txtZet", "20");
    Escribir(p, "txtAlf", "20");
    Escribir(p, "txtTit", "0");
    Escribir(p, "txtBet", "0");
  }

  // Eje hueco de tres secciones (Ø40 × 60, Ø50 × 100, Ø40 × 60; hueco Ø20) con sus
  // redondeos: deja al usuario en la pantalla de chaveteros.
  Pantalla* HastaChaveteros() {
    Pantalla* m = Empezar();
    Exterior(m, "40", "60", true);
    Exterior(m, "50", "100", true);
    Exterior(m, "40", "60", false);
    EXPECT_FLOAT_EQ(LongitudEje(d()), 220);
    Escribir(m, "txtDiamInt", "20");
    Escribir(m, "txtLongInt", "300");  // se queda en la longitud del eje
    Pulsar(m, "cmdEnviarInt");
    SinMensajes("hueco");
    EXPECT_EQ(Texto(m, "txtLongInt"), "220");
    Capturar(m, "medidas");
    Pulsar(m, "cmdSiguiente");
    SinMensajes("Siguiente de medidas");

    Pantalla* r = EnPantalla(IdPantalla::Redondeos);
    EXPECT_EQ(Elementos(r, "cboExt"), (QStringList{"1", "2"}));
    EXPECT_FALSE(Hallar<QWidget>(r, "txtRadioInt")->isEnabled());
    Escribir(r, "txtRadioExt", "2");
    Pulsar(r, "cmdEnviarExt");
    SinMensajes("radio 1");
    Escribir(r, "txtRadioExt", "1.5");
    Pulsar(r, "cmdEnviarExt");
    SinMensajes("radio 2");
    EXPECT_EQ(d().radiosExt, (std::vector<float>{2, 1.5f, 0}));  // una por sección
    Capturar(r, "redondeos");
    Pulsar(r, "cmdSiguiente");
    SinMensajes("Siguiente de redondeos");
    return EnPantalla(IdPantalla::Chaveteros);
  }

  // Chavetero de la norma en la primera sección (Ø40: fila 38–44, b 12, t 5, L 28–140,
  // 40 es longitud recomendada) y paso a los apoyos.
  Pantalla* HastaApoyos() {
    Pantalla* c = HastaChaveteros();
    auto* ch = static_cast<frm5Chaveteros*>(c);
    EXPECT_TRUE(ch->ConNorma());
    // La base de datos se ha creado en la carpeta temporal, nunca en la del usuario.
    EXPECT_EQ(e.app.baseDatos.Ruta().rfind(carpeta.Raiz(), 0), 0u) << e.app.baseDatos.Ruta();
    Chavetero(c, "10", "40", "12", "5", "0.3");
    Responder({false});
    Pulsar(c, "cmdEnviarCha");
    Mensajes({OTRO_CHAVETERO, NOTA_SIGUIENTE}, "chavetero");
    EXPECT_FLOAT_EQ(d().chaveteros[0].l, 40);
    EXPECT_FLOAT_EQ(d().chaveteros[0].b, 12);
    Capturar(c, "chaveteros");
    Pulsar(c, "cmdTabla");
    Pantalla* tabla = P(IdPantalla::Tabla);
    EXPECT_TRUE(tabla && tabla->isVisible());
    Capturar(tabla, "tabla");
    if (tabla) Pulsar(tabla, "cmdCerrar");
    SinMensajes("tabla de la norma");
    EnPantalla(IdPantalla::Chaveteros);
    Pulsar(c, "cmdSiguiente");
    SinMensajes("Siguiente de chaveteros");
    return EnPantalla(IdPantalla::Apoyos);
  }

  // Apoyo fijo en 20 y móvil en 200.
  Pantalla* HastaCargas() {
    Pantalla* a = HastaApoyos();
    Apoyo(a, "20", true, {OTRO_APOYO}, {true});
    Apoyo(a, "200", false, {OTRO_APOYO, NOTA_SIGUIENTE}, {false});
    EXPECT_EQ(d().apoyos.size(), 2u);
    Capturar(a, "apoyos");
    Pulsar(a, "cmdSiguiente");
    SinMensajes("Siguiente de apoyos");
    return EnPantalla(IdPantalla::Cargas);
  }

  // Engranaje en 110 y polea en 220, el final del eje, más allá del apoyo móvil.
  frm11Resultados* HastaResultados() {
    Pantalla* c = HastaCargas();
    Engranaje(c, "110", true);
    Responder({true});
    Pulsar(c, "cmdEnviar");
    Mensajes({OTRA_CARGA}, "engranaje");
    EXPECT_FALSE(Hallar<QWidget>(c, "txtPot")->isEnabled());
    EXPECT_EQ(Texto(c, "txtPot"), "10");

    Pulsar(c, "optPolea");
    AvisoPolea();
    Escribir(c, "txtDist", "220");
    Escribir(c, "txtRad", "100");
    Escribir(c, "txtTit", "0");
    Escribir(c, "txtBet", "3");
    Pulsar(c, "cmdEnviar");
    Mensajes({NOTA_SIGUIENTE}, "polea");
    EXPECT_EQ(d().elementos.size(), 2u);
    EXPECT_NEAR(d().momentoTorsor, 7162, 0.01);
    EXPECT_NEAR(d().elementos[0].ft, FT, 0.01);
    EXPECT_NEAR(d().elementos[0].fr, FR, 0.01);
    EXPECT_NEAR(d().elementos[1].fp, 71.62, 0.001);
    Capturar(c, "cargas_xy");
    Pulsar(c, "cmdXZ");
    Capturar(c, "cargas_xz");
    Pulsar(c, "cmdXY");
    SinMensajes("planos de cargas");
    Pulsar(c, "cmdSiguiente");
    SinMensajes("Siguiente de cargas");
    return static_cast<frm11Resultados*>(EnPantalla(IdPantalla::Resultados));
  }

  // Elegir la polea explica una vez qué es el coeficiente de la correa.
  void AvisoPolea() {
    ASSERT_EQ(e.avisos.mensajes.size(), 1u) << e.avisos.Textos().join(" | ").toStdString();
    EXPECT_TRUE(e.avisos.mensajes[0].texto.startsWith(AVISO_POLEA_INICIO));
    EXPECT_EQ(e.avisos.mensajes[0].titulo, QStringLiteral("Recuerde"));
    EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Informacion);
    e.avisos.Vaciar();
  }

  // Reacciones y flector de los dos planos con el engranaje en xg y la polea en 220.
  void ComprobarDosApoyos(const ResultadosEstaticos& r, double xg) {
    const Reacciones2 xy = DosApoyos(20, 200, {{xg, FR}, {220, FP_XY}});
    const Reacciones2 xz = DosApoyos(20, 200, {{xg, FT}});
    ASSERT_EQ(r.reaccionesXY.size(), 2u);
    ASSERT_EQ(r.reaccionesXZ.size(), 2u);
    EXPECT_NEAR(r.reaccionesXY[0], xy.r0, 0.05);
    EXPECT_NEAR(r.reaccionesXY[1], xy.r1, 0.05);
    EXPECT_NEAR(r.reaccionesXZ[0], xz.r0, 0.05);
    EXPECT_NEAR(r.reaccionesXZ[1], xz.r1, 0.05);
    // Las reacciones equilibran las cargas.
    EXPECT_NEAR(r.reaccionesXY[0] + r.reaccionesXY[1], -(FR + FP_XY), 0.05);
    EXPECT_NEAR(r.reaccionesXZ[0] + r.reaccionesXZ[1], -FT, 0.05);
    // Puntos: apoyo 20, engranaje, apoyo 200, polea 220.
    ASSERT_EQ(r.xPuntos.size(), 4u);
    EXPECT_FLOAT_EQ(r.xPuntos[1], static_cast<float>(xg));
    // Flector bajo el engranaje: R0 · (xg − 20); en el apoyo móvil, el voladizo de la polea.
    EXPECT_NEAR(r.mfXYIzq[1], xy.r0 * (xg - 20), 0.5);
    EXPECT_NEAR(r.mfXYDer[1], xy.r0 * (xg - 20), 0.5);
    EXPECT_NEAR(r.mfXZIzq[1], xz.r0 * (xg - 20), 0.5);
    EXPECT_NEAR(r.mfXYIzq[2], -FP_XY * -20, 0.5);
    EXPECT_NEAR(r.mfXYDer[3], 0, 0.5);
    for (const auto* v : {&r.mfXYIzq, &r.mfXYDer, &r.mfXZIzq, &r.mfXZDer, &r.reaccionesXY,
                          &r.reaccionesXZ, &r.xPuntos, &r.inerciaTramo})
      EXPECT_TRUE(Finitos(*v));
  }

  // Cada opción con "Ver" y los botones de plano que queden activos dibuja algo, sin
  // mensajes; los planos XY y XZ dan dibujos distintos.
  void RecorrerVistas(frm11Resultados* r) {
    const char* opciones[] = {"optEje",      "optAxiales",  "optCortantes",
                              "optFlectores", "optTorsores", "OptReac"};
    auto* lbl = Hallar<QLabel>(r, "lblPlano");
    for (const char* o : opciones) {
      SCOPED_TRACE(o);
      Pulsar(r, o);
      Pulsar(r, "cmdVer");
      Procesar();
      Capturar(r, QStringLiteral("%1_ver").arg(QLatin1String(o)));
      EXPECT_GT(Trazos(r->Dibujo().Imagen()), 200);
      EXPECT_FALSE(lbl->text().isEmpty());
      QImage xy, xz;
      for (const char* b : {"cmdXY", "cmdXZ", "cmdTotal"}) {
        auto* boton = Hallar<QPushButton>(r, b);
        if (!boton->isEnabled()) continue;
        Pulsar(r, b);
        Procesar();
        Capturar(r, QStringLiteral("%1_%2").arg(QLatin1String(o), QLatin1String(b)));
        const QImage& img = r->Dibujo().Imagen();
        EXPECT_GT(Trazos(img), 200) << b;
        if (std::string(b) == "cmdXY") xy = img.copy();
        if (std::string(b) == "cmdXZ") xz = img.copy();
      }
      if (!xy.isNull() && !xz.isNull()) {
        EXPECT_NE(xy, xz) << "mismo dibujo en XY y XZ";
      }
    }
    SinMensajes("vistas de resultados");
  }
};

}  // namespace

// (a) Eje hueco de tres secciones, redondeos, chavetero de la norma, dos apoyos, engranaje
// y polea: resultados de mano y todas las vistas.
TEST_F(RecorridoPantalla, EjeHuecoCompletoHastaResultados) {
  frm11Resultados* r = HastaResultados();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Hallar<QLabel>(r, "lblPlano")->text(), "Eje Plano XY");
  EXPECT_FALSE(Hallar<QPushButton>(r, "cmdTotal")->isEnabled());
  EXPECT_GT(Trazos(r->Dibujo().Imagen()), 200);
  ComprobarDosApoyos(r->Resultados(), 110);
  // Tramo entre apoyos: 40 mm de Ø40, 100 de Ø50, 40 de Ø40, hueco de Ø20.
  const double V = 3.141592654 / 4 * (40 * 40 * 80 + 50 * 50 * 100);
  const double de = 2 * std::sqrt(V / (3.141592654 * 180));
  const double I = 3.141592654 * (std::pow(de, 4) - std::pow(20.0, 4)) / 64;
  ASSERT_EQ(r->Resultados().inerciaTramo.size(), 1u);
  EXPECT_NEAR(r->Resultados().inerciaTramo[0], I, I * 1e-5);
  RecorrerVistas(r);
  // Tras todas las vistas los valores de los planos siguen siendo los mismos.
  ComprobarDosApoyos(r->Resultados(), 110);
}

// (b) Eje macizo de una sección: sin redondeos; "Atrás" en chaveteros vuelve a medidas
// con las secciones intactas, y se puede seguir otra vez.
TEST_F(RecorridoPantalla, UnaSeccionSaltaRedondeosYVuelveAMedidas) {
  Pantalla* m = Empezar();
  Exterior(m, "40", "200", false);
  Pulsar(m, "cmdSiguiente");
  SinMensajes("Siguiente de medidas");
  Pantalla* c = EnPantalla(IdPantalla::Chaveteros);
  EXPECT_EQ(P(IdPantalla::Redondeos), nullptr);
  EXPECT_EQ(d().radiosExt, std::vector<float>{0});
  Capturar(c, "chaveteros_macizo");

  Responder({true});
  Pulsar(c, "cmdAtras");
  Mensajes({TEXTO_RETROCEDER}, "Atrás de chaveteros");
  m = EnPantalla(IdPantalla::Medidas);
  EXPECT_EQ(P(IdPantalla::Chaveteros), nullptr);
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);  // la de la aplicación, abierta una vez
  EXPECT_EQ(e.app.baseDatos.Aperturas(), 1);
  ASSERT_EQ(d().seccionesExt.size(), 1u);
  EXPECT_FLOAT_EQ(d().seccionesExt[0].fin, 200);
  EXPECT_EQ(Texto(m, "txtDiamExt"), "40");

  Pulsar(m, "cmdSiguiente");
  SinMensajes("Siguiente otra vez");
  c = EnPantalla(IdPantalla::Chaveteros);
  EXPECT_TRUE(static_cast<frm5Chaveteros*>(c)->ConNorma());
  EXPECT_EQ(e.app.baseDatos.Aperturas(), 1);
  EXPECT_EQ(P(IdPantalla::Redondeos), nullptr);
}

// (c) "Atrás" de apoyos a chaveteros: las tablas de la norma vuelven a abrirse y la
// comprobación funciona; después se avanza de nuevo a unos apoyos nuevos.
TEST_F(RecorridoPantalla, DeApoyosAChaveterosYOtraVezAdelante) {
  Pantalla* a = HastaApoyos();
  Apoyo(a, "20", true, {OTRO_APOYO, NOTA_SIGUIENTE}, {false});
  Responder({true});
  Pulsar(a, "cmdAtras");
  Mensajes({TEXTO_RETROCEDER}, "Atrás de apoyos");
  Pantalla* c = EnPantalla(IdPantalla::Chaveteros);
  EXPECT_EQ(P(IdPantalla::Apoyos), nullptr);
  EXPECT_EQ(d().apoyos.size(), 1u);
  EXPECT_FLOAT_EQ(d().apoyos[0].distancia, 0);
  auto* ch = static_cast<frm5Chaveteros*>(c);
  EXPECT_TRUE(ch->ConNorma());
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);
  // El chavetero sigue ahí; una longitud fuera de la lista recomendada se pregunta.
  ASSERT_EQ(d().chaveteros.size(), 1u);
  Elegir(c, "cboCha", 0);
  EXPECT_EQ(Texto(c, "txtL"), "40");
  Escribir(c, "txtL", "42");
  Responder({false});
  Pulsar(c, "cmdEnviarCha");
  Mensajes({Q3_LONGITUD}, "longitud no recomendada");
  EXPECT_EQ(Texto(c, "txtL"), "");
  Escribir(c, "txtL", "45");
  Responder({false});
  Pulsar(c, "cmdEnviarCha");
  Mensajes({OTRO_CHAVETERO, NOTA_SIGUIENTE}, "longitud 45");
  EXPECT_FLOAT_EQ(d().chaveteros[0].l, 45);
  Capturar(c, "chaveteros_vuelta");

  Pulsar(c, "cmdSiguiente");
  SinMensajes("Siguiente de chaveteros");
  a = EnPantalla(IdPantalla::Apoyos);
  EXPECT_EQ(Elementos(a, "cboApoyos"), QStringList{"1"});
  EXPECT_EQ(Texto(a, "txtDistancia"), "");
  Apoyo(a, "20", true, {OTRO_APOYO}, {true});
  Apoyo(a, "200", false, {OTRO_APOYO, NOTA_SIGUIENTE}, {false});
  Pulsar(a, "cmdSiguiente");
  SinMensajes("Siguiente de apoyos");
  EnPantalla(IdPantalla::Cargas);
}

// (d) De resultados a elementos, se mueve el engranaje y los resultados nuevos lo siguen.
TEST_F(RecorridoPantalla, ResultadosAtrasCambiarElementoYVolver) {
  frm11Resultados* r = HastaResultados();
  ASSERT_NE(r, nullptr);
  Pulsar(r, "optFlectores");
  Pulsar(r, "cmdVer");
  Responder({true});
  Pulsar(r, "cmdAtras");
  Mensajes({TEXTO_RETROCEDER}, "Atrás de resultados");
  Pantalla* c = EnPantalla(IdPantalla::Cargas);
  Capturar(c, "cargas_vuelta");
  EXPECT_EQ(P(IdPantalla::Resultados), nullptr);
  EXPECT_EQ(Elementos(c, "cboCargas"), (QStringList{"1", "2"}));
  EXPECT_EQ(Hallar<QLabel>(c, "lblPlano")->text(), "Plano  XY");
  EXPECT_GT(Trazos(Hallar<LienzoQt>(c, "pctDibujo")->Imagen()), 200);

  Elegir(c, "cboCargas", 0);
  EXPECT_EQ(Texto(c, "txtDist"), "110");
  EXPECT_TRUE(Hallar<QRadioButton>(c, "optEngranaje")->isChecked());
  EXPECT_TRUE(Hallar<QWidget>(c, "txtPot")->isEnabled());
  Escribir(c, "txtDist", "80");
  Pulsar(c, "cmdEnviar");
  Mensajes({NOTA_SIGUIENTE}, "engranaje movido");
  EXPECT_FLOAT_EQ(d().elementos[0].distancia, 80);
  Pulsar(c, "cmdSiguiente");
  SinMensajes("Siguiente de cargas");
  r = static_cast<frm11Resultados*>(EnPantalla(IdPantalla::Resultados));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Hallar<QLabel>(r, "lblPlano")->text(), "Eje Plano XY");
  EXPECT_TRUE(Hallar<QRadioButton>(r, "optEje")->isChecked());
  ComprobarDosApoyos(r->Resultados(), 80);
  RecorrerVistas(r);
}

// (e) Eje sobre tres apoyos: viga continua hasta los resultados.
TEST_F(RecorridoPantalla, TresApoyosHastaResultados) {
  Pantalla* m = Empezar();
  Exterior(m, "40", "300", false);
  Pulsar(m, "cmdSiguiente");
  SinMensajes("Siguiente de medidas");
  Pantalla* c = EnPantalla(IdPantalla::Chaveteros);
  Pulsar(c, "cmdSiguiente");
  SinMensajes("Siguiente de chaveteros");
  Pantalla* a = EnPantalla(IdPantalla::Apoyos);
  Apoyo(a, "10", true, {OTRO_APOYO}, {true});
  Apoyo(a, "150", false, {OTRO_APOYO}, {true});
  Apoyo(a, "290", false, {OTRO_APOYO, NOTA_SIGUIENTE}, {false});
  EXPECT_EQ(d().apoyos.size(), 3u);
  Capturar(a, "apoyos_tres");
  Pulsar(a, "cmdSiguiente");
  SinMensajes("Siguiente de apoyos");
  Pantalla* k = EnPantalla(IdPantalla::Cargas);
  // Engranaje en el centro del primer tramo.
  Engranaje(k, "80", true);
  Responder({false});
  Pulsar(k, "cmdEnviar");
  Mensajes({OTRA_CARGA, NOTA_SIGUIENTE}, "engranaje");
  Capturar(k, "cargas_tres");
  Pulsar(k, "cmdSiguiente");
  SinMensajes("Siguiente de cargas");
  auto* r = static_cast<frm11Resultados*>(EnPantalla(IdPantalla::Resultados));
  ASSERT_NE(r, nullptr);
  const ResultadosEstaticos& res = r->Resultados();
  // Dos tramos iguales de 140 con la carga en el centro del primero: en el apoyo central
  // M = −3 · P · L / 32 con P la carga hacia abajo (aquí hacia arriba: signo contrario).
  ASSERT_EQ(res.xPuntos.size(), 4u);
  EXPECT_NEAR(res.mfXYIzq[2], 3 * FR * 140 / 32, 0.5);
  EXPECT_NEAR(res.mfXZIzq[2], 3 * FT * 140 / 32, 0.5);
  // Bajo la carga: R0 · 70 con R0 = −P/2 + M/L.
  EXPECT_NEAR(res.mfXYIzq[1], (-FR / 2 + 3 * FR / 32) * 70, 0.5);
  EXPECT_NEAR(res.mfXYIzq[3], 0, 0.5);
  RecorrerVistas(r);
  ASSERT_EQ(res.reaccionesXY.size(), 3u);
  EXPECT_NEAR(res.reaccionesXY[0] + res.reaccionesXY[1] + res.reaccionesXY[2], -FR, 0.05);
  EXPECT_NEAR(res.reaccionesXZ[0] + res.reaccionesXZ[1] + res.reaccionesXZ[2], -FT, 0.05);
  EXPECT_TRUE(Finitos(res.reaccionesXY));
  EXPECT_TRUE(Finitos(res.mfXZDer));
}

// Vuelta atrás hasta las medidas, pantalla a pantalla, una sección más corta y otra vez
// hasta los resultados: nada de lo anterior queda en las pantallas nuevas.
TEST_F(RecorridoPantalla, AtrasHastaMedidasYOtraVezHastaResultados) {
  frm11Resultados* r = HastaResultados();
  ASSERT_NE(r, nullptr);
  const IdPantalla camino[] = {IdPantalla::Resultados, IdPantalla::Cargas, IdPantalla::Apoyos,
                               IdPantalla::Chaveteros, IdPantalla::Redondeos,
                               IdPantalla::Medidas};
  for (size_t i = 0; i + 1 < std::size(camino); ++i) {
    SCOPED_TRACE(NombrePantalla(camino[i]).toStdString());
    Responder({true});
    Pulsar(P(camino[i]), "cmdAtras");
    Mensajes({TEXTO_RETROCEDER}, "Atrás");
    EnPantalla(camino[i + 1]);
    EXPECT_EQ(P(camino[i]), nullptr);
    // La conexión con la base de datos es la de la aplicación, abierta una sola vez.
    EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);
    EXPECT_EQ(e.app.baseDatos.Aperturas(), 1);
  }
  EXPECT_EQ(d().elementos.size(), 1u);
  EXPECT_EQ(d().apoyos.size(), 1u);
  EXPECT_FLOAT_EQ(d().chaveteros[0].l, 0);
  EXPECT_EQ(d().radiosExt, std::vector<float>{0});

  // La última sección pasa de 60 a 40: el eje mide 200 y el hueco, que medía 220, se
  // recorta con su aviso.
  Pantalla* m = P(IdPantalla::Medidas);
  Elegir(m, "cboExt", 2);
  EXPECT_EQ(Texto(m, "txtLongExt"), "60");
  Escribir(m, "txtLongExt", "40");
  Responder({false});
  Pulsar(m, "cmdEnviarExt");
  Mensajes({QString::fromUtf8(MSG_LONGITUD_INT_MAYOR), OTRA_SECCION, PULSE_SIGUIENTE},
           "sección acortada");
  EXPECT_FLOAT_EQ(LongitudEje(d()), 200);
  ASSERT_EQ(d().seccionesInt.size(), 1u);
  EXPECT_FLOAT_EQ(d().seccionesInt[0].fin, 200);
  Pulsar(m, "cmdSiguiente");
  SinMensajes("Siguiente de medidas");
  Pantalla* rd = EnPantalla(IdPantalla::Redondeos);
  EXPECT_EQ(d().radiosExt, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(Texto(rd, "txtRadioExt"), "");
  for (const char* radio : {"2", "1.5"}) {
    Escribir(rd, "txtRadioExt", radio);
    Pulsar(rd, "cmdEnviarExt");
  }
  SinMensajes("radios");
  Pulsar(rd, "cmdSiguiente");
  SinMensajes("Siguiente de redondeos");
  Pantalla* c = EnPantalla(IdPantalla::Chaveteros);
  EXPECT_EQ(Texto(c, "txtL"), "");
  EXPECT_TRUE(static_cast<frm5Chaveteros*>(c)->ConNorma());
  EXPECT_EQ(BaseDatos::ConexionesAbiertas(), 1);
  Pulsar(c, "cmdSiguiente");
  SinMensajes("Siguiente de chaveteros");
  Pantalla* a = EnPantalla(IdPantalla::Apoyos);
  Apoyo(a, "20", true, {OTRO_APOYO}, {true});
  // El eje acaba ahora en el apoyo: ya no se pregunta por otro.
  Apoyo(a, "200", false, {NOTA_SIGUIENTE}, {});
  Pulsar(a, "cmdSiguiente");
  SinMensajes("Siguiente de apoyos");
  Pantalla* k = EnPantalla(IdPantalla::Cargas);
  EXPECT_EQ(Elementos(k, "cboCargas"), QStringList{"1"});
  EXPECT_EQ(Texto(k, "txtPot"), "");
  Engranaje(k, "110", true);
  Responder({false});
  Pulsar(k, "cmdEnviar");
  Mensajes({OTRA_CARGA, NOTA_SIGUIENTE}, "engranaje");
  Pulsar(k, "cmdSiguiente");
  SinMensajes("Siguiente de cargas");
  r = static_cast<frm11Resultados*>(EnPantalla(IdPantalla::Resultados));
  ASSERT_NE(r, nullptr);
  const Reacciones2 xy = DosApoyos(20, 200, {{110, FR}});
  ASSERT_EQ(r->Resultados().reaccionesXY.size(), 2u);
  EXPECT_NEAR(r->Resultados().reaccionesXY[0], xy.r0, 0.05);
  EXPECT_NEAR(r->Resultados().reaccionesXY[1], xy.r1, 0.05);
  ASSERT_EQ(r->Resultados().xPuntos.size(), 3u);
  EXPECT_NEAR(r->Resultados().mfXYIzq[1], xy.r0 * 90, 0.5);
  RecorrerVistas(r);
}

// Un engranaje helicoidal: el signo de su fuerza axial lo fija el dibujo; ir y volver de
// los resultados, y mirar el eje una y otra vez, no cambia nada.
TEST_F(RecorridoPantalla, HelicoidalIdaYVueltaDaLoMismo) {
  Pantalla* m = Empezar();
  Exterior(m, "40", "200", false);
  Pulsar(m, "cmdSiguiente");
  Pulsar(EnPantalla(IdPantalla::Chaveteros), "cmdSiguiente");
  SinMensajes("hasta apoyos");
  Pantalla* a = EnPantalla(IdPantalla::Apoyos);
  Apoyo(a, "10", true, {OTRO_APOYO}, {true});
  Apoyo(a, "190", false, {OTRO_APOYO, NOTA_SIGUIENTE}, {false});
  Pulsar(a, "cmdSiguiente");
  SinMensajes("Siguiente de apoyos");
  Pantalla* k = EnPantalla(IdPantalla::Cargas);
  Engranaje(k, "100", true);
  Escribir(k, "txtRad", "3");
  Escribir(k, "txtZet", "30");
  Escribir(k, "txtBet", "15");
  Pulsar(k, "optIzquierda");
  Responder({false});
  Pulsar(k, "cmdEnviar");
  Mensajes({OTRA_CARGA, NOTA_SIGUIENTE}, "helicoidal");
  const float fa = d().elementos[0].fa;
  EXPECT_NEAR(std::abs(fa), 41.19, 0.01);
  EXPECT_EQ(d().elementos[0].helice, 1);
  Pulsar(k, "cmdSiguiente");
  SinMensajes("Siguiente de cargas");
  auto* r = static_cast<frm11Resultados*>(EnPantalla(IdPantalla::Resultados));
  ASSERT_NE(r, nullptr);
  const ResultadosEstaticos antes = r->Resultados();
  // El par de la fuerza axial: fa · radio (θ = 0: −fa · R en XY).
  ASSERT_EQ(antes.mAxialXY.size(), 1u);
  EXPECT_NEAR(antes.mAxialXY[0], -fa * 46.587, 0.05);
  for (int i = 0; i < 3; ++i) {
    Pulsar(r, "optEje");
    Pulsar(r, "cmdXY");
    Pulsar(r, "cmdXZ");
  }
  RecorrerVistas(r);
  EXPECT_FLOAT_EQ(d().elementos[0].fa, fa);
  Responder({true});
  Pulsar(r, "cmdAtras");
  Mensajes({TEXTO_RETROCEDER}, "Atrás de resultados");
  k = EnPantalla(IdPantalla::Cargas);
  EXPECT_FLOAT_EQ(d().elementos[0].fa, fa);
  Pulsar(k, "cmdSiguiente");
  SinMensajes("Siguiente de cargas");
  r = static_cast<frm11Resultados*>(EnPantalla(IdPantalla::Resultados));
  ASSERT_NE(r, nullptr);
  const ResultadosEstaticos& despues = r->Resultados();
  EXPECT_EQ(despues, antes);
  // El salto del flector en el engranaje es el par de su fuerza axial.
  EXPECT_NEAR(despues.mfXYDer[1] - despues.mfXYIzq[1], despues.mAxialXY[0], 0.5);
}

// Casos raros que un usuario puede dar: un solo apoyo, o un elemento justo sobre el apoyo
// central de tres. Ninguna vista cuelga, avisa ni da valores no finitos, y las reacciones
// equilibran la carga.
class RecorridoRaro : public RecorridoPantalla, public ::testing::WithParamInterface<bool> {};

TEST_P(RecorridoRaro, TodasLasVistasSinAvisosNiValoresNoFinitos) {
  const bool unApoyo = GetParam();
  Pantalla* m = Empezar();
  Exterior(m, "40", "300", false);
  Pulsar(m, "cmdSiguiente");
  Pulsar(EnPantalla(IdPantalla::Chaveteros), "cmdSiguiente");
  SinMensajes("hasta apoyos");
  Pantalla* a = EnPantalla(IdPantalla::Apoyos);
  if (unApoyo) {
    Apoyo(a, "150", true, {OTRO_APOYO, NOTA_SIGUIENTE}, {false});
  } else {
    Apoyo(a, "10", true, {OTRO_APOYO}, {true});
    Apoyo(a, "150", false, {OTRO_APOYO}, {true});
    Apoyo(a, "290", false, {OTRO_APOYO, NOTA_SIGUIENTE}, {false});
  }
  Pulsar(a, "cmdSiguiente");
  SinMensajes("Siguiente de apoyos");
  Pantalla* k = EnPantalla(IdPantalla::Cargas);
  Engranaje(k, unApoyo ? "100" : "150", true);
  Responder({false});
  Pulsar(k, "cmdEnviar");
  Mensajes({OTRA_CARGA, NOTA_SIGUIENTE}, "engranaje");
  Pulsar(k, "cmdSiguiente");
  SinMensajes("Siguiente de cargas");
  auto* r = static_cast<frm11Resultados*>(EnPantalla(IdPantalla::Resultados));
  ASSERT_NE(r, nullptr);
  for (const char* o :
       {"optEje", "optAxiales", "optCortantes", "optFlectores", "optTorsores", "OptReac"}) {
    Pulsar(r, o);
    Pulsar(r, "cmdVer");
    for (const char* b : {"cmdXY", "cmdXZ", "cmdTotal"})
      if (Hallar<QPushButton>(r, b)->isEnabled()) Pulsar(r, b);
    Capturar(r, QStringLiteral("%1_%2").arg(unApoyo ? "un_apoyo" : "sobre_apoyo", o));
  }
  SinMensajes("vistas");
  const ResultadosEstaticos& res = r->Resultados();
  for (const auto* v : {&res.reaccionesXY, &res.reaccionesXZ, &res.mfXYIzq, &res.mfXYDer,
                        &res.mfXZIzq, &res.mfXZDer, &res.cortanteXY, &res.cortanteXZ})
    EXPECT_TRUE(Finitos(*v));
  double suma = 0;
  for (float x : res.reaccionesXY) suma += x;
  EXPECT_NEAR(suma, -FR, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Recorrido, RecorridoRaro, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? "UnApoyo" : "ElementoSobreApoyoCentral";
                         });

// Dos huecos con su redondeo interior hasta los resultados: el plano XZ del eje cargado
// dibuja los huecos, y la rigidez del tramo los descuenta.
TEST_F(RecorridoPantalla, DosHuecosConRedondeoInterior) {
  Pantalla* m = Empezar();
  Exterior(m, "40", "60", true);
  Exterior(m, "50", "100", true);
  Exterior(m, "40", "60", false);
  Escribir(m, "txtDiamInt", "20");
  Escribir(m, "txtLongInt", "100");
  Responder({true});
  Pulsar(m, "cmdEnviarInt");
  Mensajes({OTRA_SECCION}, "primer hueco");
  Escribir(m, "txtDiamInt", "25");
  Escribir(m, "txtLongInt", "120");
  Pulsar(m, "cmdEnviarInt");
  SinMensajes("segundo hueco, hasta el final");
  ASSERT_EQ(d().seccionesInt.size(), 2u);
  EXPECT_FLOAT_EQ(d().seccionesInt[1].fin, 220);
  Capturar(m, "medidas_dos_huecos");
  Pulsar(m, "cmdSiguiente");
  SinMensajes("Siguiente de medidas");
  Pantalla* rd = EnPantalla(IdPantalla::Redondeos);
  EXPECT_TRUE(Hallar<QWidget>(rd, "txtRadioInt")->isEnabled());
  EXPECT_EQ(Elementos(rd, "cboInt"), QStringList{"1"});
  for (const char* radio : {"2", "1.5"}) {
    Escribir(rd, "txtRadioExt", radio);
    Pulsar(rd, "cmdEnviarExt");
  }
  // El escalón del hueco es de 2.5 mm: un radio de 4 se rebaja en silencio.
  Escribir(rd, "txtRadioInt", "4");
  Pulsar(rd, "cmdEnviarInt");
  SinMensajes("radios");
  EXPECT_EQ(Texto(rd, "txtRadioInt"), "2.5");
  Capturar(rd, "redondeos_dos_huecos");
  Pulsar(rd, "cmdSiguiente");
  SinMensajes("Siguiente de redondeos");
  Pulsar(EnPantalla(IdPantalla::Chaveteros), "cmdSiguiente");
  SinMensajes("Siguiente de chaveteros");
  Pantalla* a = EnPantalla(IdPantalla::Apoyos);
  Apoyo(a, "20", true, {OTRO_APOYO}, {true});
  Apoyo(a, "200", false, {OTRO_APOYO, NOTA_SIGUIENTE}, {false});
  Pulsar(a, "cmdSiguiente");
  SinMensajes("Siguiente de apoyos");
  Pantalla* k = EnPantalla(IdPantalla::Cargas);
  Engranaje(k, "110", true);
  Responder({false});
  Pulsar(k, "cmdEnviar");
  Mensajes({OTRA_CARGA, NOTA_SIGUIENTE}, "engranaje");
  Pulsar(k, "cmdSiguiente");
  SinMensajes("Siguiente de cargas");
  auto* r = static_cast<frm11Resultados*>(EnPantalla(IdPantalla::Resultados));
  ASSERT_NE(r, nullptr);
  // Tramo 20–200: Ø40 40 mm, Ø50 100, Ø40 40; huecos Ø20 80 mm y Ø25 100 mm.
  const double pi = 3.141592654;
  const double de = 2 * std::sqrt((40.0 * 40 * 80 + 50.0 * 50 * 100) / 4 / 180);
  const double di = 2 * std::sqrt((20.0 * 20 * 80 + 25.0 * 25 * 100) / 4 / 180);
  const double I = pi * (std::pow(de, 4) - std::pow(di, 4)) / 64;
  ASSERT_EQ(r->Resultados().inerciaTramo.size(), 1u);
  EXPECT_NEAR(r->Resultados().inerciaTramo[0], I, I * 1e-5);
  Pulsar(r, "cmdXZ");
  Capturar(r, "eje_xz_dos_huecos");
  EXPECT_EQ(Hallar<QLabel>(r, "lblPlano")->text(), "Eje Plano XZ");
  RecorrerVistas(r);
}
