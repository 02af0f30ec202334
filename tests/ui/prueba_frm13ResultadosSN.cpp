// Pantalla de resultados S-N: apertura, las dos calculadoras con sus rechazos, "Borrar" y
// "Cerrar", manejadas como un usuario.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fatigue/CurvaSN.h"
#include "soporte/Ayudas.h"
#include "soporte/ResultadoFatigaPrueba.h"
#include "numeros/Numeros.h"
#include "ui/Controles.h"
#include "ui/LienzoQt.h"
#include "ui/frm13ResultadosSN.h"

namespace ejes::prueba {
namespace {

struct PantallaSN : ::testing::Test {
  Entorno e;
  frm13ResultadosSN* v = nullptr;

  void Abrir(const ResultadoFatiga& r) {
    e.app.resultadoFatiga = r;
    e.app.Mostrar(IdPantalla::ResultadosSN);
    v = e.app.Buscar<frm13ResultadosSN>(IdPantalla::ResultadosSN);
    ASSERT_NE(v, nullptr);
  }
  void SetUp() override { Abrir(ResultadoAcero(450, 40)); }
  QImage Dibujo() { return v->Dibujo().Imagen(); }
  // Escribe en el campo y pulsa el botón; devuelve los mensajes y vacía el guion.
  QStringList Calcular(const char* campo, const QString& texto, const char* boton) {
    Escribir(v, campo, texto);
    Hallar<QWidget>(v, boton)->setFocus(Qt::MouseFocusReason);  // el clic se lleva el foco
    Pulsar(v, boton);
    const QStringList m = e.avisos.Textos();
    for (const auto& x : e.avisos.mensajes) EXPECT_EQ(x.titulo, TITULO_CUIDADO);
    e.avisos.Vaciar();
    return m;
  }
};

TEST_F(PantallaSN, AperturaConTodosSusControlesYResultados) {
  // El título nombra la sección estudiada.
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Curva S-N — x = %1 mm")
                                  .arg(Q(FormatoCorto(e.app.resultadoFatiga.distanciaSeccion))));
  EXPECT_EQ(v->size(), QSize(v->Tw(13455), v->Tw(6495)));
  EXPECT_EQ(Hallar<QLabel>(v, "lblTitulo")->text(), "Curva Tensión/Número de Ciclos");
  EXPECT_EQ(Hallar<QWidget>(v, "pctDibujo")->size(), QSize(v->Tw(10080), v->Tw(5040)));
  EXPECT_FALSE(Hallar<QWidget>(v, "pctDibujo")->isEnabled());
  EXPECT_FALSE(Hallar<QWidget>(v, "Picture1")->isVisible());
  const struct {
    const char* marco;
    const char* titulo;
  } marcos[] = {{"fraResultados", "Resultados "}, {"fraSN", "Otros Resultados "},
                {"fraCarga", "Carga/Ciclos "},    {"fraCiclos", "Ciclos/Carga "},
                {"Frame3", "Línea de Goodman "}};
  for (const auto& m : marcos) EXPECT_EQ(Hallar<QGroupBox>(v, m.marco)->title(), m.titulo);
  const struct {
    const char* boton;
    const char* texto;
    bool activo;
  } botones[] = {{"cmdCalcularCiclos", "Calcular", true}, {"cmdBorrarCarga", "Borrar", true},
                 {"cmdCalcularCarga", "Calcular", true},  {"cmdBorrarCiclos", "Borrar", true},
                 {"cmdImprimir", "Imprimir", true},       {"cmdGuardar", "Guardar", true},
                 {"cmdCerrar", "Cerrar", true}};
  for (const auto& b : botones) {
    auto* w = Hallar<QPushButton>(v, b.boton);
    EXPECT_EQ(w->text(), b.texto);
    EXPECT_EQ(w->isEnabled(), b.activo) << b.boton;
  }
  QStringList rotulos;
  for (QLabel* l : v->findChildren<QLabel*>()) rotulos << l->text();
  for (const char* t : {" S", "MPa", " N", "S", " ---> N", "N", " ---> S", "Coef. Seguridad"})
    EXPECT_TRUE(rotulos.contains(QString::fromUtf8(t))) << t;

  // σ = 450 MPa, τ = 40 MPa con Se = 280 MPa.
  const ResultadoFatiga& r = e.app.resultadoFatiga;
  EXPECT_FLOAT_EQ(r.limiteFatiga, 280);
  EXPECT_EQ(Texto(v, "txtResultadosCarga"), "450");
  EXPECT_EQ(Texto(v, "txtResultadosCiclos"), QString::number(r.ciclosSN, 'f', 0));
  EXPECT_GT(r.ciclosSN, 1000);
  EXPECT_EQ(Texto(v, "txtSeguridad"), "0.62");  // 1 / √((450/280)² + 3 (40/700)²)
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_GT(Pixeles(Dibujo(), AZUL), 200);
  EXPECT_EQ(Pixeles(Dibujo(), VERDE) + Pixeles(Dibujo(), ROJO), 0);
}

TEST_F(PantallaSN, LosCamposDeResultadosNoSeEscriben) {
  for (const char* campo : {"txtResultadosCarga", "txtResultadosCiclos", "txtSeguridad",
                            "txtCalculaCiclos", "txtCalculaCarga"}) {
    const QString antes = Texto(v, campo);
    Escribir(v, campo, "123");
    EXPECT_EQ(Texto(v, campo), antes) << campo;
  }
  Escribir(v, "txtCarga", "4x5,5.");
  EXPECT_EQ(Texto(v, "txtCarga"), "45.5");
}

TEST(PantallaSNApertura, VidaInfinitaYAvisoSinMomentos) {
  struct Caso {
    float sigma, tau;
    const char* seguridad;
    bool aviso;
  } casos[] = {{200, 0, "1.4", false}, {0, 50, "8.08", false}, {0, 0, "", true}};
  for (const Caso& k : casos) {
    Entorno e;
    e.app.resultadoFatiga = ResultadoAcero(k.sigma, k.tau);
    QWidget* v = e.app.Mostrar(IdPantalla::ResultadosSN);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Texto(v, "txtResultadosCiclos"), "Vida Infinita") << k.sigma;
    EXPECT_EQ(Texto(v, "txtSeguridad"), k.seguridad) << k.sigma << " " << k.tau;
    if (k.aviso) {
      ASSERT_EQ(e.avisos.mensajes.size(), 1u);
      EXPECT_EQ(e.avisos.mensajes[0].texto, AVISO_SN_SIN_MOMENTOS);
      EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Advertencia);
    } else {
      EXPECT_TRUE(e.avisos.mensajes.empty());
    }
  }
}

TEST_F(PantallaSN, CargaACiclosEnVerdeYSuBorrado) {
  Calcular("txtCiclos", "100000", "cmdCalcularCarga");  // una lectura roja que se queda
  const int rojos = Pixeles(Dibujo(), ROJO);
  ASSERT_GT(rojos, 50);
  EXPECT_EQ(Calcular("txtCarga", "280", "cmdCalcularCiclos"), QStringList{});
  EXPECT_EQ(Texto(v, "txtCalculaCiclos"), "1000000");
  EXPECT_EQ(ColorTitulo(v, "fraCarga"), QColor(0, 255, 0));
  EXPECT_GT(Pixeles(Dibujo(), VERDE), 50);

  // Por encima del límite elástico: el resultado se queda con su aviso.
  EXPECT_EQ(Calcular("txtCarga", "630", "cmdCalcularCiclos"),
            QStringList{Q(AVISO_SN_CARGA_PLASTICA)});
  EXPECT_EQ(Texto(v, "txtCalculaCiclos"), "1000");
  EXPECT_TRUE(v->Lecturas().mostrarCargaCiclos);

  Pulsar(v, "cmdBorrarCarga");
  EXPECT_EQ(Texto(v, "txtCarga"), "");
  EXPECT_EQ(Texto(v, "txtCalculaCiclos"), "");
  EXPECT_EQ(ColorTitulo(v, "fraCarga"), QColor(Qt::black));
  EXPECT_EQ(Pixeles(Dibujo(), VERDE), 0);
  // "Borrar" quita sólo su lectura.
  EXPECT_EQ(Pixeles(Dibujo(), ROJO), rojos);
  EXPECT_EQ(ColorTitulo(v, "fraCiclos"), QColor(255, 0, 0));
  EXPECT_FALSE(Texto(v, "txtCalculaCarga").isEmpty());
}

TEST_F(PantallaSN, LosResultadosSeVenDesdeSuPrincipio) {
  // Un número largo en un campo estrecho enseña su comienzo, no su final.
  Calcular("txtCarga", "281", "cmdCalcularCiclos");
  Calcular("txtCiclos", "100000", "cmdCalcularCarga");
  for (const char* campo : {"txtResultadosCarga", "txtResultadosCiclos", "txtSeguridad",
                            "txtCalculaCiclos", "txtCalculaCarga"}) {
    auto* c = Hallar<QLineEdit>(v, campo);
    EXPECT_FALSE(c->text().isEmpty()) << campo;
    EXPECT_EQ(c->cursorPosition(), 0) << campo << " " << c->text().toStdString();
  }
}

TEST_F(PantallaSN, CiclosACargaEnRojo) {
  EXPECT_EQ(Calcular("txtCiclos", "1000000", "cmdCalcularCarga"), QStringList{});
  EXPECT_EQ(Texto(v, "txtCalculaCarga"), "280");
  EXPECT_EQ(ColorTitulo(v, "fraCiclos"), QColor(255, 0, 0));
  EXPECT_GT(Pixeles(Dibujo(), ROJO), 50);
  EXPECT_EQ(Calcular("txtCiclos", "1", "cmdCalcularCarga"),
            QStringList{Q(AVISO_SN_CICLOS_PLASTICA)});
  EXPECT_EQ(Texto(v, "txtCalculaCarga"), "700");
}

TEST_F(PantallaSN, RechazosVacianSuCalculadoraYDejanElDibujo) {
  // Una lectura roja a la vista, que ningún rechazo de la otra calculadora toca.
  Calcular("txtCiclos", "500000", "cmdCalcularCarga");
  ASSERT_GT(Pixeles(Dibujo(), ROJO), 0);
  struct Caso {
    const char* campo;
    const char* texto;
    const char* boton;
    const char* resultado;
    const char* mensaje;
  } casos[] = {
      {"txtCarga", "", "cmdCalcularCiclos", "txtCalculaCiclos", AVISO_SN_SIN_CARGA},
      {"txtCarga", "700.5", "cmdCalcularCiclos", "txtCalculaCiclos", AVISO_SN_CARGA_SOBRE_ROTURA},
      {"txtCarga", "279", "cmdCalcularCiclos", "txtCalculaCiclos", AVISO_SN_CARGA_BAJO_LIMITE},
      {"txtCiclos", "", "cmdCalcularCarga", "txtCalculaCarga", AVISO_SIN_CICLOS},
      {"txtCiclos", "1000001", "cmdCalcularCarga", "txtCalculaCarga",
       AVISO_SN_CICLOS_SOBRE_LIMITE},
      {"txtCiclos", "0", "cmdCalcularCarga", "txtCalculaCarga", AVISO_SN_CICLOS_BAJO_UNO},
  };
  for (const Caso& k : casos) {
    // La calculadora con una lectura válida antes del rechazo.
    if (QString(k.campo) == "txtCarga")
      Calcular("txtCarga", "400", "cmdCalcularCiclos");
    else
      Calcular("txtCiclos", "500000", "cmdCalcularCarga");
    const QString otra = Texto(v, QString(k.campo) == "txtCarga" ? "txtCalculaCarga"
                                                                 : "txtCalculaCiclos");
    const QImage antes = Dibujo();
    EXPECT_EQ(Calcular(k.campo, k.texto, k.boton), QStringList{Q(k.mensaje)}) << k.texto;
    EXPECT_EQ(Texto(v, k.campo), "") << k.texto;
    EXPECT_EQ(Texto(v, k.resultado), "") << k.texto;
    EXPECT_EQ(v->focusWidget(), Hallar<QWidget>(v, k.campo)) << k.texto;
    EXPECT_EQ(Dibujo(), antes) << k.texto;
    EXPECT_EQ(Texto(v, QString(k.campo) == "txtCarga" ? "txtCalculaCarga" : "txtCalculaCiclos"),
              otra)
        << k.texto;
  }
  EXPECT_TRUE(v->Lecturas().mostrarCiclosCarga);
  EXPECT_TRUE(v->Lecturas().mostrarCargaCiclos);
}

TEST_F(PantallaSN, CerrarLaDescartaYSeAbreDeNuevoSinLecturas) {
  Calcular("txtCarga", "400", "cmdCalcularCiclos");
  // Otra vez "Calcular" en la pantalla de fatiga con la pantalla abierta: sólo se muestra.
  e.app.resultadoFatiga = ResultadoAcero(100);
  EXPECT_EQ(e.app.Mostrar(IdPantalla::ResultadosSN), v);
  EXPECT_EQ(Texto(v, "txtResultadosCarga"), "450");
  EXPECT_TRUE(v->Lecturas().mostrarCargaCiclos);

  Pulsar(v, "cmdCerrar");
  Procesar();
  EXPECT_EQ(e.app.Buscar(IdPantalla::ResultadosSN), nullptr);
  auto* nueva = static_cast<frm13ResultadosSN*>(e.app.Mostrar(IdPantalla::ResultadosSN));
  ASSERT_NE(nueva, nullptr);
  EXPECT_EQ(Texto(nueva, "txtResultadosCarga"), "100");
  EXPECT_EQ(Texto(nueva, "txtCalculaCiclos"), "");
  EXPECT_FALSE(nueva->Lecturas().mostrarCargaCiclos);
}

}  // namespace
}  // namespace ejes::prueba
