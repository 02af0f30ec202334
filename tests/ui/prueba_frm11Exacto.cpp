// Pantalla de resultados: opciones "Deformada" y "Modelo exacto", el marco de sus datos y
// la velocidad crítica, con el eje escalonado de tres apoyos.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "soporte/Ayudas.h"
#include "soporte/EjesPrueba.h"
#include "ui/LienzoQt.h"
#include "ui/frm11Resultados.h"

namespace ejes::prueba {
namespace {

struct Exacto : ::testing::Test {
  Entorno e;
  frm11Resultados* v = nullptr;
  const QString capturas = qEnvironmentVariable("EJES_CAPTURAS");

  void Abrir(void (*preparar)(DatosEje&)) {
    e.app.Mostrar(IdPantalla::Cargas);
    preparar(e.app.datos);
    e.app.Avanzar(IdPantalla::Cargas, IdPantalla::Resultados);
    v = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
    ASSERT_NE(v, nullptr);
  }
  void SetUp() override { Abrir(PrepararEjeTresApoyos); }

  QString Titulo() { return Hallar<QLabel>(v, "lblPlano")->text(); }
  QString Rotulo(const char* n) { return Hallar<QLabel>(v, n)->text(); }
  bool PanelVisible() { return Hallar<QWidget>(v, "fraExacto")->isVisible(); }
  // Escribe en un campo del marco y pulsa Intro.
  void Teclear(const char* campo, const QString& texto) {
    Escribir(v, campo, texto);
    QTest::keyClick(Hallar<QWidget>(v, campo), Qt::Key_Return);
    Procesar();
  }
  void Capturar(const QString& nombre) {
    if (capturas.isEmpty()) return;
    Procesar();
    v->grab().save(QStringLiteral("%1/%2.png").arg(capturas, nombre));
  }
};

TEST_F(Exacto, OpcionesYMarcoEnSuSitio) {
  v->show();
  struct Control {
    const char* nombre;
    const char* texto;
    int x, y, ancho, alto;
  };
  const Control controles[] = {
      {"optDeformada", "Deformada", 840, 2700, 1500, 285},
      {"optExacto", "Modelo exacto", 2400, 2700, 2000, 285},
      {"fraExacto", "Modelo exacto", 10080, 3840, 3240, 3360},
  };
  for (const Control& c : controles) {
    QWidget* w = Hallar<QWidget>(v, c.nombre);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(v->Tw(c.x), v->Tw(c.y), v->Tw(c.ancho), v->Tw(c.alto)));
    if (auto* o = qobject_cast<QRadioButton*>(w)) {
      EXPECT_EQ(o->text(), QString::fromUtf8(c.texto));
    }
  }
  EXPECT_FALSE(PanelVisible());
  EXPECT_EQ(Texto(v, "txtE"), "210");
  EXPECT_EQ(Texto(v, "txtDensidad"), "7850");
  EXPECT_EQ(Elementos(v, "cboMasa"), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(Texto(v, "txtMasa"), "0");
  // Las opciones de siempre siguen igual.
  EXPECT_EQ(Titulo(), "Eje Plano XY");
  EXPECT_TRUE(Hallar<QRadioButton>(v, "optEje")->isChecked());
}

TEST_F(Exacto, DeformadaYModeloConSusBotones) {
  v->show();
  ASSERT_TRUE(v->Exacto().definido);
  struct Paso {
    const char* opcion;
    const char* boton;
    const char* titulo;
    Plano plano;
    bool panel;
  };
  const Paso pasos[] = {
      {"optDeformada", "cmdVer", "Deformada (mm, mrad)", PLANO_TOTAL, true},
      {"optDeformada", "cmdXY", "Deformada Plano XY (mm, mrad)", PLANO_XY, true},
      {"optExacto", "cmdXZ", "Modelo Exacto Plano XZ (Kg, Kg·mm)", PLANO_XZ, true},
      {"optExacto", "cmdTotal", "Modelo Exacto (Kg, Kg·mm)", PLANO_TOTAL, true},
      {"optFlectores", "cmdVer", "Momentos Flectores (Kg·mm)", PLANO_TOTAL, false},
      {"optExacto", "cmdVer", "Modelo Exacto (Kg, Kg·mm)", PLANO_TOTAL, true},
      {"optEje", "cmdVer", "Eje Plano XY", PLANO_XY, false},
  };
  QImage antes = v->Dibujo().Imagen();
  for (const Paso& p : pasos) {
    SCOPED_TRACE(std::string(p.opcion) + " " + p.boton);
    Pulsar(v, p.opcion);
    Pulsar(v, p.boton);
    EXPECT_EQ(Titulo(), QString::fromUtf8(p.titulo));
    EXPECT_EQ(e.app.planoVista, p.plano);
    EXPECT_EQ(PanelVisible(), p.panel);
    EXPECT_NE(v->Dibujo().Imagen(), antes);
    antes = v->Dibujo().Imagen();
    Capturar(QString(p.opcion) + "_" + p.boton);
    if (std::string(p.boton) == "cmdVer" && p.panel) {
      EXPECT_TRUE(Hallar<QPushButton>(v, "cmdTotal")->isEnabled());
      EXPECT_TRUE(Hallar<QPushButton>(v, "cmdXY")->isEnabled());
    }
  }
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

TEST_F(Exacto, CambiarLosDatosRecalculaYRedibuja) {
  v->show();
  Pulsar(v, "optDeformada");
  Pulsar(v, "cmdVer");
  Capturar("deformada");
  const double flecha = v->Exacto().flechaMaxima.valor;
  const double critica = v->Exacto().velocidadCritica;
  EXPECT_EQ(Rotulo("lblCritica"),
            QStringLiteral("Velocidad crítica: %1 rpm").arg(QString::number(critica, 'f', 0)));
  EXPECT_EQ(Rotulo("lblAvisoCritica"), "");
  const QImage antes = v->Dibujo().Imagen();

  // E a la mitad: el doble de flecha, y el dibujo cambia.
  Teclear("txtE", "105");
  EXPECT_EQ(v->Exacto().material.E, 105);
  EXPECT_NEAR(v->Exacto().flechaMaxima.valor, 2 * flecha, 1e-9 * flecha);
  EXPECT_NE(v->Dibujo().Imagen(), antes);

  // Un valor inaceptable se avisa y el campo vuelve a lo aceptado.
  Teclear("txtE", "0");
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].texto, "El módulo de elasticidad E debe ser mayor que 0");
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_CUIDADO);
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Advertencia);
  EXPECT_EQ(Texto(v, "txtE"), "105");
  EXPECT_EQ(v->Exacto().material.E, 105);

  // Masa del segundo elemento: la crítica baja y, pesada, llega al aviso.
  Teclear("txtE", "210");
  Elegir(v, "cboMasa", 1);
  Teclear("txtMasa", "20000");
  EXPECT_EQ(v->Exacto().material.masas, (std::vector<double>{0, 20000, 0}));
  EXPECT_LT(v->Exacto().velocidadCritica, critica);
  EXPECT_EQ(Rotulo("lblAvisoCritica").toStdString(),
            AvisoVelocidadCritica(-1450, v->Exacto().velocidadCritica));
  EXPECT_FALSE(Rotulo("lblAvisoCritica").isEmpty());
  Elegir(v, "cboMasa", 0);
  EXPECT_EQ(Texto(v, "txtMasa"), "0");
  Elegir(v, "cboMasa", 1);
  EXPECT_EQ(Texto(v, "txtMasa"), "20000");
  Pulsar(v, "optExacto");
  Pulsar(v, "cmdVer");
  Capturar("modelo_exacto");
  EXPECT_EQ(e.avisos.mensajes.size(), 1u);
}

TEST_F(Exacto, UnCambioDelMarcoMarcaElTituloEnSeguida) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("exacto.json");
  e.app.pedirFicheroGuardar = [ruta](QWidget*, const QString&, const QString&, const QString&) {
    return ruta;
  };
  v->show();
  ASSERT_TRUE(e.app.GuardarProyecto(v, true));
  EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Resultados — exacto.json"));
  // Intro en el campo, sin pulsar ningún botón: el título ya lleva el asterisco.
  Teclear("txtE", "105");
  EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Resultados — exacto.json*"));
  // De vuelta a lo guardado, sin asterisco.
  Teclear("txtE", "210");
  EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Resultados — exacto.json"));
}

TEST_F(Exacto, CortanteYCoeficienteDePoisson) {
  v->show();
  Pulsar(v, "optDeformada");
  Pulsar(v, "cmdVer");
  // Por defecto, Timoshenko con ν = 0.3, y el marco dice cuánto añade el cortante.
  auto* chk = Hallar<QCheckBox>(v, "chkCortante");
  ASSERT_NE(chk, nullptr);
  EXPECT_TRUE(chk->isChecked());
  EXPECT_EQ(Texto(v, "txtPoisson"), "0.3");
  const ResultadoExacto con = v->Exacto();
  EXPECT_TRUE(con.material.cortante);
  EXPECT_GT(con.efectoCortante, 0);
  EXPECT_EQ(Rotulo("lblModelo"),
            QStringLiteral("Timoshenko: el cortante suma un %1 % a la mayor flecha")
                .arg(QString::number(con.efectoCortante * 100, 'f', 1)));
  const QImage antes = v->Dibujo().Imagen();

  // Sin cortante: Euler–Bernoulli, flecha menor, crítica mayor, ν sin uso.
  Pulsar(v, "chkCortante");
  Procesar();
  EXPECT_FALSE(v->Exacto().material.cortante);
  EXPECT_NEAR(v->Exacto().flechaMaxima.valor * (1 + con.efectoCortante), con.flechaMaxima.valor,
              1e-12 * con.flechaMaxima.valor);
  EXPECT_GT(v->Exacto().velocidadCritica, con.velocidadCritica);
  EXPECT_EQ(Rotulo("lblModelo"), "Euler-Bernoulli, sin deformación por cortante");
  EXPECT_FALSE(Hallar<QWidget>(v, "txtPoisson")->isEnabled());
  EXPECT_NE(v->Dibujo().Imagen(), antes);
  Capturar("sin_cortante");

  // Otra vez con cortante y otro ν: más rigidez a cortante con ν menor.
  Pulsar(v, "chkCortante");
  Teclear("txtPoisson", "0");
  EXPECT_EQ(v->Exacto().material.poisson, 0);
  EXPECT_LT(v->Exacto().efectoCortante, con.efectoCortante);
  // ν fuera de 0–0.5: se avisa y vuelve lo aceptado.
  Teclear("txtPoisson", "0.7");
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].texto, "El coeficiente de Poisson debe estar entre 0 y 0.5");
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_CUIDADO);
  EXPECT_EQ(Texto(v, "txtPoisson"), "0");
  EXPECT_EQ(v->Exacto().material.poisson, 0);
  // El documento guarda lo aceptado (el proyecto lo escribe de ahí).
  EXPECT_EQ(e.app.documento.material.poisson, 0);
  EXPECT_TRUE(e.app.documento.material.cortante);
}

TEST_F(Exacto, UnApoyoNoDefinido) {
  Entorno otro;
  otro.app.Mostrar(IdPantalla::Cargas);
  DatosEje& d = otro.app.datos;
  PrepararEjeCalculado(d);
  d.apoyos = {{0, 1}};
  otro.app.Avanzar(IdPantalla::Cargas, IdPantalla::Resultados);
  auto* r = otro.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->Exacto().definido);
  Pulsar(r, "optDeformada");
  Pulsar(r, "cmdVer");
  EXPECT_EQ(Hallar<QLabel>(r, "lblCritica")->text(), "Velocidad crítica: no definida");
  EXPECT_TRUE(otro.avisos.mensajes.empty());
}

}  // namespace
}  // namespace ejes::prueba
