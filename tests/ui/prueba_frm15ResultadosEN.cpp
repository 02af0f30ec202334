// Pantalla de resultados E-N: apertura, las dos calculadoras con sus rechazos, "Borrar" y
// "Cerrar", manejadas como un usuario.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <limits>

#include "fatigue/CurvaEN.h"
#include "fatigue/CurvaSN.h"
#include "numeros/Numeros.h"
#include "soporte/Ayudas.h"
#include "soporte/ResultadoFatigaPrueba.h"
#include "ui/Controles.h"
#include "ui/CampoNumerico.h"
#include "ui/LienzoQt.h"
#include "ui/PiezasCurvas.h"
#include "ui/frm15ResultadosEN.h"

namespace ejes::prueba {
namespace {

// Texto de un valor redondeado a n decimales, como lo escribe la pantalla.
QString Redondeo(double x, int n) {
  return Q(FormatoCampo(static_cast<float>(RedondearPar(x, n))));
}

struct PantallaEN : ::testing::Test {
  Entorno e;
  frm15ResultadosEN* v = nullptr;

  void SetUp() override {
    e.app.resultadoFatiga = ResultadoAcero(300, 0, 250000);
    e.app.Mostrar(IdPantalla::ResultadosEN);
    v = e.app.Buscar<frm15ResultadosEN>(IdPantalla::ResultadosEN);
    ASSERT_NE(v, nullptr);
  }
  QImage Dibujo() { return v->Dibujo().Imagen(); }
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

// El texto del campo se ve entero: cabe entre sus bordes.
bool Cabe(QLineEdit* c) {
  const int bordes = 2 * c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
  return QFontMetrics(c->font()).horizontalAdvance(c->text()) <= c->width() - bordes;
}

TEST_F(PantallaEN, AperturaConTodosSusControlesYResultados) {
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Curva E-N — x = %1 mm")
                                  .arg(Q(FormatoCorto(e.app.resultadoFatiga.distanciaSeccion))));
  EXPECT_EQ(v->size(), QSize(v->Tw(13455), v->Tw(6495)));
  EXPECT_EQ(Hallar<QLabel>(v, "lblTitulo")->text(), "Curva Deformación/Número de Ciclos");
  EXPECT_EQ(Hallar<QWidget>(v, "pctDibujo")->size(), QSize(v->Tw(10080), v->Tw(5025)));
  EXPECT_FALSE(Hallar<QWidget>(v, "Picture1")->isVisible());
  const struct {
    const char* marco;
    const char* titulo;
  } marcos[] = {{"fraResultados", "Resultados "},
                {"fraEN", "Otros Resultados "},
                {"fraDeformacion", "Deformación/Ciclos "},
                {"fraCiclos", "Ciclos/Deformacion "}};
  for (const auto& m : marcos) EXPECT_EQ(Hallar<QGroupBox>(v, m.marco)->title(), m.titulo);
  const struct {
    const char* boton;
    const char* texto;
    bool activo;
  } botones[] = {{"cmdCalculaCiclos", "Calcular", true},
                 {"cmdBorrarDeformacion", "Borrar", true},
                 {"cmdCalculaDeformacion", "Calcular", true},
                 {"cmdBorrarCiclos", "Borrar", true},
                 {"cmdImprimir", "Imprimir", true},
                 {"cmdGuardar", "Guardar", true},
                 {"cmdCerrar", "Cerrar", true}};
  for (const auto& b : botones) {
    auto* w = Hallar<QPushButton>(v, b.boton);
    EXPECT_EQ(w->text(), b.texto);
    EXPECT_EQ(w->isEnabled(), b.activo) << b.boton;
  }
  QStringList rotulos;
  for (QLabel* l : v->findChildren<QLabel*>()) rotulos << l->text();
  for (const char* t : {"ε", "N<sub>f</sub>", " ---> N", "N", " ---> ε"})
    EXPECT_TRUE(rotulos.contains(QString::fromUtf8(t))) << t;
  // Una deformación no tiene unidad.
  EXPECT_FALSE(rotulos.contains("mm"));

  const ResultadoFatiga& r = e.app.resultadoFatiga;
  EXPECT_EQ(Texto(v, "txtResultadosCiclos"), "250000");
  // Entera, no 0.00154 (ni 6E-05 para una pequeña).
  EXPECT_EQ(Texto(v, "txtResultadosDeformacion"), Q(FormatoCorto(r.deformacionAmplitud)));
  EXPECT_EQ(v->Curva().decadasVida, 7);
  EXPECT_EQ(v->Curva().decadasDeformacion, 4);
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_GT(Pixeles(Dibujo(), AZUL), 200);
  EXPECT_EQ(Pixeles(Dibujo(), VERDE) + Pixeles(Dibujo(), ROJO), 0);
}

TEST(PantallaENApertura, VidaInfinitaONoPositivaSinNumero) {
  struct Caso {
    float ciclos;
    bool infinita;
    const char* texto;
  } casos[] = {{std::numeric_limits<float>::infinity(), true, "Vida Infinita"},
               {0, true, "Vida Infinita"},  // sin flexión
               {-40, false, ""}};
  for (const Caso& k : casos) {
    Entorno e;
    e.app.resultadoFatiga = ResultadoAcero(300, 0, 1000);
    e.app.resultadoFatiga.ciclosEN = k.ciclos;
    e.app.resultadoFatiga.vidaInfinitaEN = k.infinita;
    QWidget* v = e.app.Mostrar(IdPantalla::ResultadosEN);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Texto(v, "txtResultadosCiclos"), k.texto) << k.ciclos;
    EXPECT_TRUE(e.avisos.mensajes.empty());
    for (const char* campo : {"txtResultadosCiclos", "txtResultadosDeformacion"}) {
      EXPECT_FALSE(Texto(v, campo).contains("nan", Qt::CaseInsensitive));
      EXPECT_FALSE(Texto(v, campo).contains("inf"));  // "Vida Infinita" sí
    }
  }
}

TEST(PantallaENApertura, ConstantesSinCurvaNoRompenNiMuestranNoNumeros) {
  for (float E : {0.0f, -200000.0f, 1e-30f}) {
    Entorno e;
    e.app.resultadoFatiga = ResultadoAcero(300, 0, 1000);
    e.app.resultadoFatiga.moduloYoung = E;
    e.app.resultadoFatiga.vidaInfinitaEN = true;
    auto* v = static_cast<frm15ResultadosEN*>(e.app.Mostrar(IdPantalla::ResultadosEN));
    ASSERT_NE(v, nullptr);
    for (const char* n : {"0.001", "1", "0.5"}) {
      Escribir(v, "txtDeformacion", n);
      Pulsar(v, "cmdCalculaCiclos");
      Escribir(v, "txtCiclos", QString(n) + "00");
      Pulsar(v, "cmdCalculaDeformacion");
    }
    for (QLineEdit* c : v->findChildren<QLineEdit*>()) {
      EXPECT_FALSE(c->text().contains("nan", Qt::CaseInsensitive)) << E;
      EXPECT_FALSE(c->text().contains("inf")) << E;
    }
    EXPECT_GE(v->Curva().decadasDeformacion, 1);
  }
}

TEST_F(PantallaEN, DeformacionACiclosDevuelveLaVidaDeLaSeccion) {
  const ResultadoFatiga& r = e.app.resultadoFatiga;
  EXPECT_EQ(Calcular("txtDeformacion", Redondeo(r.deformacionAmplitud, 7), "cmdCalculaCiclos"),
            QStringList{});
  const double N = Texto(v, "txtCalculaCiclos").toDouble();
  EXPECT_NEAR(N / 250000, 1, 2e-3) << Texto(v, "txtCalculaCiclos").toStdString();
  EXPECT_EQ(ColorTitulo(v, "fraDeformacion"), QColor(0, 255, 0));
  EXPECT_GT(Pixeles(Dibujo(), VERDE), 50);

  Pulsar(v, "cmdBorrarDeformacion");
  EXPECT_EQ(Texto(v, "txtDeformacion"), "");
  EXPECT_EQ(Texto(v, "txtCalculaCiclos"), "");
  EXPECT_EQ(ColorTitulo(v, "fraDeformacion"), QColor(Qt::black));
  EXPECT_EQ(Pixeles(Dibujo(), VERDE), 0);
}

TEST_F(PantallaEN, LosResultadosSeVenDesdeSuPrincipio) {
  // Un número largo en un campo estrecho enseña su comienzo, no su final.
  Calcular("txtDeformacion", Redondeo(e.app.resultadoFatiga.deformacionAmplitud, 7),
           "cmdCalculaCiclos");
  Calcular("txtCiclos", "4", "cmdCalculaDeformacion");
  for (const char* campo : {"txtResultadosCiclos", "txtResultadosDeformacion",
                            "txtCalculaCiclos", "txtCalculaDeformacion"}) {
    auto* c = Hallar<QLineEdit>(v, campo);
    EXPECT_FALSE(c->text().isEmpty()) << campo;
    EXPECT_EQ(c->cursorPosition(), 0) << campo << " " << c->text().toStdString();
    EXPECT_TRUE(Cabe(c)) << campo << " " << c->text().toStdString();
  }
  // Un número largo en el campo más estrecho se ve entero, con una letra más pequeña.
  auto* estrecho = Hallar<CampoNumerico>(v, "txtCalculaCiclos");
  const double letra = estrecho->font().pointSizeF();
  MostrarResultado(estrecho, QStringLiteral("2.841043E+09"));
  EXPECT_TRUE(Cabe(estrecho));
  EXPECT_LT(estrecho->font().pointSizeF(), letra);
  MostrarResultado(estrecho, QStringLiteral("25"));
  EXPECT_EQ(estrecho->font().pointSizeF(), letra);
}

TEST_F(PantallaEN, CiclosADeformacionEnRojo) {
  EXPECT_EQ(Calcular("txtCiclos", "4", "cmdCalculaDeformacion"), QStringList{});
  EXPECT_EQ(Texto(v, "txtCalculaDeformacion"),
            Q(FormatoCorto(Float32(DeformacionDeVida(e.app.resultadoFatiga, 4)))));
  EXPECT_EQ(ColorTitulo(v, "fraCiclos"), QColor(255, 0, 0));
  EXPECT_GT(Pixeles(Dibujo(), ROJO), 50);
  Pulsar(v, "cmdBorrarCiclos");
  EXPECT_EQ(Pixeles(Dibujo(), ROJO), 0);
  EXPECT_EQ(ColorTitulo(v, "fraCiclos"), QColor(Qt::black));
}

TEST_F(PantallaEN, RechazosConSusMensajesYCamposVaciados) {
  Calcular("txtCiclos", "100000", "cmdCalculaDeformacion");  // lectura roja a la vista
  struct Caso {
    const char* campo;
    const char* texto;
    const char* boton;
    const char* resultado;
    const char* mensaje;
    bool seQuedaElTexto;
  } casos[] = {
      {"txtDeformacion", "", "cmdCalculaCiclos", "txtCalculaCiclos", AVISO_EN_SIN_DEFORMACION,
       true},
      {"txtDeformacion", "0.2", "cmdCalculaCiclos", "txtCalculaCiclos", AVISO_EN_DEFORMACION_ALTA,
       true},
      {"txtDeformacion", "0.0001", "cmdCalculaCiclos", "txtCalculaCiclos",
       AVISO_EN_DEFORMACION_BAJA, true},
      {"txtCiclos", "", "cmdCalculaDeformacion", "txtCalculaDeformacion", AVISO_SIN_CICLOS, false},
      {"txtCiclos", "3", "cmdCalculaDeformacion", "txtCalculaDeformacion", AVISO_EN_CICLOS_BAJOS,
       false},
      {"txtCiclos", "10000001", "cmdCalculaDeformacion", "txtCalculaDeformacion",
       AVISO_EN_CICLOS_ALTOS, false},
  };
  for (const Caso& k : casos) {
    if (QString(k.campo) == "txtDeformacion")
      Calcular("txtDeformacion", "0.003", "cmdCalculaCiclos");
    else
      Calcular("txtCiclos", "100000", "cmdCalculaDeformacion");
    const QImage antes = Dibujo();
    EXPECT_EQ(Calcular(k.campo, k.texto, k.boton), QStringList{Q(k.mensaje)}) << k.texto;
    EXPECT_EQ(Texto(v, k.campo), k.seQuedaElTexto ? QString(k.texto) : QString()) << k.texto;
    EXPECT_EQ(Texto(v, k.resultado), "") << k.texto;
    EXPECT_EQ(v->focusWidget(), Hallar<QWidget>(v, k.campo)) << k.texto;
    EXPECT_EQ(Dibujo(), antes) << k.texto;
  }
  EXPECT_TRUE(v->Lecturas().mostrarDeformacionCiclos);
  EXPECT_TRUE(v->Lecturas().mostrarCiclosDeformacion);
}

TEST_F(PantallaEN, CerrarLaDescarta) {
  Pulsar(v, "cmdCerrar");
  Procesar();
  EXPECT_EQ(e.app.Buscar(IdPantalla::ResultadosEN), nullptr);
}

}  // namespace
}  // namespace ejes::prueba
