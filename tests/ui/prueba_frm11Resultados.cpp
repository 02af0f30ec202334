// Pantalla de resultados: apertura, opciones y botones, títulos y botones activos, "Atrás".
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "analysis/Fuerzas.h"
#include "soporte/Ayudas.h"
#include "soporte/EjesPrueba.h"
#include "ui/LienzoQt.h"
#include "ui/frm11Resultados.h"

namespace ejes::prueba {
namespace {


struct Resultados : ::testing::Test {
  Entorno e;
  frm11Resultados* v = nullptr;

  void SetUp() override {
    e.app.Mostrar(IdPantalla::Cargas);
    PrepararEjeCalculado(e.app.datos);
    e.app.Avanzar(IdPantalla::Cargas, IdPantalla::Resultados);
    v = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
    ASSERT_NE(v, nullptr);
  }

  QString Titulo() { return Hallar<QLabel>(v, "lblPlano")->text(); }
  bool Activo(const char* boton) { return Hallar<QPushButton>(v, boton)->isEnabled(); }
  QImage Dibujo() { return v->Dibujo().Imagen(); }
  // Estado visible: título, "Total", "Plano  XY", "Plano  XZ".
  void Esperar(const QString& titulo, bool total, bool planos, Plano plano) {
    EXPECT_EQ(Titulo(), titulo);
    EXPECT_EQ(Activo("cmdTotal"), total) << titulo.toStdString();
    EXPECT_EQ(Activo("cmdXY"), planos) << titulo.toStdString();
    EXPECT_EQ(Activo("cmdXZ"), planos) << titulo.toStdString();
    EXPECT_EQ(e.app.planoVista, plano) << titulo.toStdString();
  }
};

TEST_F(Resultados, ControlesEnSuSitio) {
  EXPECT_EQ(v->windowTitle(), "Resultados");
  EXPECT_EQ(v->size(), QSize(v->Tw(13455), v->Tw(7830)));
  struct Control {
    const char* nombre;
    const char* texto;  // "" si no tiene
    int x, y, ancho, alto;
  };
  const Control controles[] = {
      {"pctDibujo", "", 720, 480, 12000, 3000},
      {"lblPlano", "Eje Plano XY", 4020, 120, 5535, 375},
      {"cmdXY", "Plano  XY", 840, 4320, 1455, 495},
      {"cmdXZ", "Plano  XZ", 840, 5160, 1455, 495},
      {"cmdTotal", "Total", 840, 6000, 1455, 495},
      {"frmVer", "¿Qué desea examinar?", 3120, 3840, 4695, 3615},
      {"cmdVer", "Ver", 480, 3000, 855, 375},
      {"cmdGuardar", "Guardar", 1920, 3000, 855, 375},
      {"cmdImp", "Imprimir", 3360, 3000, 855, 375},
      {"img1", "", 8160, 3840, 13455 - 8160 - 120, 7830 - 3840 - 120},  // cabe en la ventana
      {"cmdSolidEdge", "Solid Edge", 8520, 4320, 1455, 495},
      {"cmdStep", "Exportar STEP", 8520, 5160, 1455, 495},
      {"cmdAtras", "Atrás", 120, 7320, 855, 375},
      {"cmdFatiga", "Fatiga", 12480, 7320, 855, 375},
  };
  for (const Control& c : controles) {
    QWidget* w = Hallar<QWidget>(v, c.nombre);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(v->Tw(c.x), v->Tw(c.y), v->Tw(c.ancho), v->Tw(c.alto)))
        << c.nombre;
    const QString texto = QString::fromUtf8(c.texto);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(b->text(), texto);
    }
    if (auto* l = qobject_cast<QLabel*>(w); l && !texto.isEmpty()) {
      EXPECT_EQ(l->text(), texto);
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      EXPECT_EQ(g->title(), texto);
    }
  }
  const struct {
    const char* nombre;
    const char* texto;
    int y;
  } opciones[] = {{"optEje", "Eje", 600},
                  {"optAxiales", "Diagrama de Esfuerzos Axiales", 960},
                  {"optCortantes", "Diagrama de Esfuerzos Cortantes", 1320},
                  {"optFlectores", "Diagrama de Momentos Flectores", 1680},
                  {"optTorsores", "Diagrama de Momentos Torsores", 2040},
                  {"OptReac", "Reacciones de los apoyos", 2400}};
  for (const auto& o : opciones) {
    auto* b = Hallar<QRadioButton>(v, o.nombre);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parentWidget()->objectName(), "frmVer");
    EXPECT_EQ(b->text(), QString::fromUtf8(o.texto));
    EXPECT_EQ(b->pos(), QPoint(v->Tw(840), v->Tw(o.y))) << o.nombre;
  }
  EXPECT_EQ(Hallar<QWidget>(v, "cmdVer")->parentWidget()->objectName(), "frmVer");
  auto* picture1 = Hallar<QWidget>(v, "Picture1");
  ASSERT_NE(picture1, nullptr);
  EXPECT_FALSE(picture1->isVisible());
  EXPECT_EQ(picture1->parentWidget()->objectName(), "pctDibujo");
  EXPECT_FALSE(Hallar<QWidget>(v, "pctDibujo")->isEnabled());
  // Salida, exportación y fatiga activas.
  for (const char* b : {"cmdGuardar", "cmdImp", "cmdSolidEdge", "cmdStep", "cmdFatiga"})
    EXPECT_TRUE(Activo(b)) << b;
}

// La decoración, con el dibujo que genera la compilación, se ve entera dentro de la ventana.
TEST(ResultadosDecoracion, SeVeEnteraDentroDeLaVentana) {
  Entorno e;
  e.app.carpetaPrograma = QStringLiteral(EJES_BINARIOS);
  e.app.Mostrar(IdPantalla::Cargas);
  PrepararEjeCalculado(e.app.datos);
  ASSERT_TRUE(e.app.Avanzar(IdPantalla::Cargas, IdPantalla::Resultados));
  auto* v = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
  ASSERT_NE(v, nullptr);
  auto* img1 = Hallar<QLabel>(v, "img1");
  ASSERT_NE(img1, nullptr);
  EXPECT_TRUE(v->rect().contains(img1->geometry())) << "la decoración se sale de la ventana";
  const QPixmap pm = img1->pixmap();
  ASSERT_FALSE(pm.isNull()) << "falta Imagenes/EjeResultados.jpg";
  const QSizeF dibujo = pm.deviceIndependentSize();
  EXPECT_LE(dibujo.width(), img1->contentsRect().width());
  EXPECT_LE(dibujo.height(), img1->contentsRect().height());
  // Ocupa el hueco (no se ha quedado diminuta) y no se deforma: 400 × 283 de origen.
  EXPECT_GE(dibujo.width(), img1->contentsRect().width() - 2);
  EXPECT_NEAR(dibujo.width() / dibujo.height(), 400.0 / 283, 0.02);
}

TEST_F(Resultados, AperturaCalculaTodoYMuestraElEjeEnXY) {
  EXPECT_TRUE(Hallar<QRadioButton>(v, "optEje")->isChecked());
  for (const char* o : {"optAxiales", "optCortantes", "optFlectores", "optTorsores", "OptReac"})
    EXPECT_FALSE(Hallar<QRadioButton>(v, o)->isChecked()) << o;
  Esperar("Eje Plano XY", false, true, PLANO_XY);
  // Los flectores de los dos planos quedan calculados para la fatiga.
  const ResultadosEstaticos& r = v->Resultados();
  ASSERT_EQ(r.xPuntos.size(), 4u);
  EXPECT_FLOAT_EQ(r.xPuntos[1], 100);
  EXPECT_NE(r.mfXYIzq[1], 0);
  EXPECT_NE(r.mfXZIzq[1], 0);
  ASSERT_EQ(r.reaccionesXY.size(), 2u);
  EXPECT_NE(r.reaccionesXY[0], 0);
  EXPECT_TRUE(e.avisos.mensajes.empty());
  // "Plano  XZ" con "Eje": el eje cargado en XZ.
  const QImage xy = Dibujo();
  Pulsar(v, "cmdXZ");
  Esperar("Eje Plano XZ", false, true, PLANO_XZ);
  EXPECT_NE(Dibujo(), xy);
  Pulsar(v, "cmdXY");
  Esperar("Eje Plano XY", false, true, PLANO_XY);
  EXPECT_EQ(Dibujo(), xy);
}

TEST_F(Resultados, VerSegunLaOpcion) {
  struct Caso {
    const char* opcion;
    const char* titulo;
    bool total, planos;
    Plano plano;
  };
  const Caso casos[] = {
      {"optAxiales", "Esfuerzos Axiales (Kg)", false, false, PLANO_TOTAL},
      {"optCortantes", "Esfuerzos Cortantes (Kg)", true, true, PLANO_TOTAL},
      {"optFlectores", "Momentos Flectores (Kg·mm)", true, true, PLANO_TOTAL},
      {"optTorsores", "Momentos Torsores (Kg·mm)", false, false, PLANO_TOTAL},
      {"OptReac", "Reacciones de los Apoyos (Kg)", true, true, PLANO_TOTAL},
      {"optEje", "Eje Plano XY", false, true, PLANO_XY},
  };
  const QImage eje = Dibujo();
  QImage anterior = eje;
  for (const Caso& c : casos) {
    Pulsar(v, c.opcion);
    Pulsar(v, "cmdVer");
    Esperar(QString::fromUtf8(c.titulo), c.total, c.planos, c.plano);
    EXPECT_NE(Dibujo(), anterior) << c.opcion;  // cada vista cambia el dibujo
    anterior = Dibujo();
  }
  EXPECT_EQ(Dibujo(), eje);  // "Ver" con "Eje" vuelve al eje cargado en XY
}

TEST_F(Resultados, PlanosYTotalSegunLaOpcion) {
  struct Caso {
    const char* opcion;
    const char* xy;
    const char* xz;
    const char* total;
  };
  const Caso casos[] = {
      {"optCortantes", "Esfuerzos Cortantes Plano XY (Kg)", "Esfuerzos Cortantes Plano XZ (Kg)",
       "Esfuerzos Cortantes(Kg)"},
      {"optFlectores", "Momentos Flectores Plano XY (Kg·mm)",
       "Momentos Flectores Plano XZ (Kg·mm)", "Momentos Flectores(Kg·mm)"},
      {"OptReac", "Reacciones de los Apoyos Plano XY (Kg)",
       "Reacciones de los Apoyos Plano XZ (Kg)", "Reacciones de los Apoyos (Kg)"},
  };
  for (const Caso& c : casos) {
    Pulsar(v, c.opcion);
    Pulsar(v, "cmdVer");
    const QImage total = Dibujo();
    Pulsar(v, "cmdXY");
    Esperar(QString::fromUtf8(c.xy), true, true, PLANO_XY);
    const QImage xy = Dibujo();
    EXPECT_NE(xy, total) << c.opcion;
    Pulsar(v, "cmdXZ");
    Esperar(QString::fromUtf8(c.xz), true, true, PLANO_XZ);
    EXPECT_NE(Dibujo(), xy) << c.opcion;
    Pulsar(v, "cmdTotal");
    Esperar(QString::fromUtf8(c.total), true, true, PLANO_TOTAL);
    EXPECT_EQ(Dibujo(), total) << c.opcion;  // la misma resultante que "Ver"
  }
  // "Total" con "Eje": sólo cambia el plano.
  const QImage antes = Dibujo();
  Pulsar(v, "optEje");
  Pulsar(v, "cmdTotal");
  Esperar("Reacciones de los Apoyos (Kg)", true, true, PLANO_TOTAL);
  EXPECT_EQ(Dibujo(), antes);
}

TEST_F(Resultados, LosBotonesLeenLaOpcionNoElUltimoDibujo) {
  // Flectores elegido sin "Ver": "Plano  XY" los muestra enseguida.
  const QImage eje = Dibujo();
  Pulsar(v, "optFlectores");
  EXPECT_EQ(Titulo(), "Eje Plano XY");
  EXPECT_EQ(Dibujo(), eje);  // elegir una opción no dibuja
  Pulsar(v, "cmdXY");
  Esperar(QString::fromUtf8("Momentos Flectores Plano XY (Kg·mm)"), false, true, PLANO_XY);
  EXPECT_NE(Dibujo(), eje);

  // Axiales elegido con los planos aún activos: "Plano  XY" sólo cambia el plano.
  Pulsar(v, "optAxiales");
  Pulsar(v, "cmdXZ");
  const QImage antes = Dibujo();
  Pulsar(v, "cmdXY");
  Esperar(QString::fromUtf8("Momentos Flectores Plano XY (Kg·mm)"), false, true, PLANO_XY);
  EXPECT_EQ(Dibujo(), antes);
}

TEST_F(Resultados, TorsoresDesactivaLosPlanosHastaOtroVer) {
  Pulsar(v, "optTorsores");
  Pulsar(v, "cmdVer");
  Esperar(QString::fromUtf8("Momentos Torsores (Kg·mm)"), false, false, PLANO_TOTAL);
  Pulsar(v, "optFlectores");
  EXPECT_FALSE(Activo("cmdXY"));
  EXPECT_FALSE(Activo("cmdXZ"));
  EXPECT_FALSE(Activo("cmdTotal"));
  Pulsar(v, "cmdVer");
  Esperar(QString::fromUtf8("Momentos Flectores (Kg·mm)"), true, true, PLANO_TOTAL);
}

TEST_F(Resultados, AtrasConfirmadoBorraYVuelveAElementos) {
  e.avisos.Responder({false});
  Pulsar(v, "cmdAtras");
  Procesar();
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  const auto& m = e.avisos.mensajes[0];
  EXPECT_EQ(m.texto, TEXTO_RETROCEDER);
  EXPECT_EQ(m.titulo, QString::fromUtf8("¡Cuidado!"));
  EXPECT_EQ(m.icono, Icono::Pregunta);
  ASSERT_EQ(e.app.Buscar(IdPantalla::Resultados), v);  // con No nada cambia
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->Resultados().xPuntos.size(), 4u);

  Pulsar(v, "optFlectores");
  Pulsar(v, "cmdVer");
  e.avisos.Responder({true});
  Pulsar(v, "cmdAtras");
  Procesar();
  EXPECT_EQ(e.app.Buscar(IdPantalla::Resultados), nullptr);
  Pantalla* cargas = e.app.Buscar(IdPantalla::Cargas);
  ASSERT_NE(cargas, nullptr);
  EXPECT_TRUE(cargas->isVisible());
  EXPECT_EQ(e.app.datos.elementos.size(), 2u);      // los elementos, como estaban

  // Volver a abrir recalcula desde los elementos actuales.
  e.app.datos.elementos[1].coefPolea *= 2;
  e.app.Avanzar(IdPantalla::Cargas, IdPantalla::Resultados);
  auto* nueva = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
  ASSERT_NE(nueva, nullptr);
  EXPECT_EQ(Hallar<QLabel>(nueva, "lblPlano")->text(), "Eje Plano XY");
  EXPECT_TRUE(Hallar<QRadioButton>(nueva, "optEje")->isChecked());
  EXPECT_EQ(e.app.planoVista, PLANO_XY);
  const ElementoTransmision& p = e.app.datos.elementos[1];
  EXPECT_NEAR(nueva->Resultados().fpXZ[1], p.coefPolea * p.fp, 1e-3);
}

}  // namespace
}  // namespace ejes::prueba

namespace ejes::prueba {
namespace {

// Datos mínimos (un apoyo, un elemento vacío, o ni siquiera secciones): todas las vistas se
// dibujan sin fallar y sin mensajes.
TEST(ResultadosSinDatos, TodasLasVistasConDatosMinimos) {
  for (int caso = 0; caso < 2; ++caso) {
    Entorno e;
    if (caso == 1) {
      e.app.datos.seccionesExt = {{40, 200}};
      e.app.datos.seccionesInt = {{0, 200}};
      e.app.datos.apoyos = {{100, 1}};
    }
    e.app.Mostrar(IdPantalla::Resultados);
    auto* v = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
    ASSERT_NE(v, nullptr);
    for (const char* o :
         {"optEje", "optAxiales", "optCortantes", "optFlectores", "optTorsores", "OptReac"}) {
      Pulsar(v, o);
      Pulsar(v, "cmdVer");
      for (const char* b : {"cmdXY", "cmdXZ", "cmdTotal"})
        if (Hallar<QPushButton>(v, b)->isEnabled()) Pulsar(v, b);
    }
    EXPECT_TRUE(e.avisos.mensajes.empty());
    EXPECT_EQ(Hallar<QLabel>(v, "lblPlano")->text(), "Reacciones de los Apoyos (Kg)");
  }
}

}  // namespace
}  // namespace ejes::prueba
