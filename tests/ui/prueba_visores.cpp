// Visores de la tabla de chaveteros y de los ratios de fatiga: barras, desplazamiento,
// imagen que falta y "Cerrar".
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "soporte/Ayudas.h"
#include "ui/frm14Ratios.h"
#include "ui/frm6Tabla.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

// Each test starts with its own empty Imagenes folder and writes the pictures it needs before
// opening a viewer, so a picture that was not written counts as missing.
class PruebaVisores : public ::testing::Test {
 protected:
  // Declared before the Entorno so that it is destroyed after it: the folder is still on disk
  // while the screens are torn down.
  QTemporaryDir carpeta;
  Entorno e;
  // A failed assertion here keeps the test body from running. The program folder has to be set
  // before the first Mostrar, because the viewers look for their pictures under it.
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    e.app.carpetaPrograma = carpeta.path();
    QDir().mkpath(carpeta.path() + "/Imagenes");
  }
  // Saving as JPG needs Qt's JPEG plugin. The assertion leaves only this helper, so the calling
  // test carries on after a failed save.
  void Imagen(const QString& nombre, int ancho, int alto) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    ASSERT_TRUE(img.save(carpeta.path() + "/Imagenes/" + nombre, "JPG"));
  }
  // The static_cast is unchecked, so pass only Tabla or Ratios, whose screens are VisorReferencia.
  VisorReferencia* Abrir(IdPantalla id) {
    auto* v = static_cast<VisorReferencia*>(e.app.Mostrar(id));
    EXPECT_NE(v, nullptr);
    return v;
  }
};

// Posición de la imagen dentro de la zona interior del visor.
QPoint Posicion(VisorReferencia* v) { return v->Imagen()->pos(); }

}  // namespace

TEST_F(PruebaVisores, TablaGrandeConLasDosBarras) {
  Imagen("Tabla Chaveteros.jpg", 900, 1200);
  auto* v = Abrir(IdPantalla::Tabla);
  EXPECT_EQ(v->windowTitle(), "Chaveteros Normalizados UNE 17 102");
  EXPECT_TRUE(v->Nota().isEmpty());
  EXPECT_EQ(v->Imagen()->size(), QSize(900, 1200));
  QScrollBar* vb = Hallar<QScrollBar>(v, "VScroll1");
  QScrollBar* hb = Hallar<QScrollBar>(v, "HScroll1");
  ASSERT_TRUE(vb && hb);
  EXPECT_TRUE(vb->isVisible());
  EXPECT_TRUE(hb->isVisible());
  EXPECT_EQ(vb->value(), 0);
  EXPECT_EQ(Posicion(v), QPoint(0, 0));
  // Pasos: una décima parte de la imagen, en twips.
  const int altoTw = static_cast<int>(std::lround(v->PxATw(1200)));
  const int anchoTw = static_cast<int>(std::lround(v->PxATw(900)));
  // The bars count in twips while the picture is placed in pixels. At 15 twips per pixel, for
  // example, 1200 px are 18000 twips and one step is 1800, or 120 px.
  EXPECT_EQ(vb->singleStep(), static_cast<int>(std::lround(altoTw / 10.0)));
  EXPECT_EQ(vb->pageStep(), vb->singleStep());
  EXPECT_EQ(hb->singleStep(), static_cast<int>(std::lround(anchoTw / 10.0)));

  // Una pulsación en la flecha baja la imagen una décima de su altura.
  vb->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(vb->value(), vb->singleStep());
  // The position is negative because scrolling down moves the picture up behind the inner area.
  EXPECT_EQ(Posicion(v), QPoint(0, -v->Tw(vb->singleStep())));
  hb->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Posicion(v).x(), -v->Tw(hb->singleStep()));

  // En el máximo, el borde inferior de la imagen llega al del visor (por dentro).
  vb->setValue(vb->maximum());
  hb->setValue(hb->maximum());
  QWidget* interior = v->Imagen()->parentWidget();
  // With an inner height of 500, say, the picture would sit at y = -700, and -700 + 1200 = 500.
  // The 1 px margin absorbs the rounding between twips and pixels.
  EXPECT_NEAR(Posicion(v).y() + 1200, interior->height(), 1);
  EXPECT_NEAR(Posicion(v).x() + 900, interior->width(), 1);
  // Las barras van por delante, dentro del visor, pegadas a su borde.
  EXPECT_EQ(vb->parentWidget(), interior);
  // QRect's right() and bottom() give the last pixel inside, hence the + 1 to get the edge.
  EXPECT_NEAR(vb->geometry().right() + 1, interior->width(), 1);
  EXPECT_NEAR(hb->geometry().bottom() + 1, interior->height(), 1);
  EXPECT_NEAR(vb->geometry().bottom() + 1, hb->geometry().top(), 1);
  // Qt stacks sibling widgets in child order, so the last child is drawn on top, above the
  // picture.
  EXPECT_EQ(interior->children().last(), hb);

  // "Cerrar" la oculta; al volver a abrirla está como se dejó.
  Pulsar(v, "cmdCerrar");
  EXPECT_FALSE(v->isVisible());
  // Getting the same pointer back shows that closing only hid the viewer, which also keeps vb
  // valid for the next check.
  EXPECT_EQ(Abrir(IdPantalla::Tabla), v);
  EXPECT_EQ(vb->value(), vb->maximum());
}

TEST_F(PruebaVisores, ImagenMenorQueElVisorSinBarras) {
  Imagen("Tabla Chaveteros.jpg", 300, 200);
  Imagen("Ratios de Fatiga.jpg", 300, 200);
  for (IdPantalla id : {IdPantalla::Tabla, IdPantalla::Ratios}) {
    auto* v = Abrir(id);
    // Del mismo tamaño que las demás pantallas.
    EXPECT_EQ(v->size(), QSize(v->Tw(ANCHO_PANTALLA_TW), v->Tw(ALTO_PANTALLA_TW)));
    EXPECT_FALSE(v->Vertical()->isVisible());
    // The ratios viewer has no horizontal bar, so the pointer can be null.
    if (v->Horizontal()) {
      EXPECT_FALSE(v->Horizontal()->isVisible());
    }
    EXPECT_EQ(v->Vertical()->maximum(), 0);
    EXPECT_EQ(Posicion(v), QPoint(0, 0));
  }
}

TEST_F(PruebaVisores, RatiosSoloConBarraVertical) {
  Imagen("Ratios de Fatiga.jpg", 560, 1000);
  auto* v = Abrir(IdPantalla::Ratios);
  EXPECT_EQ(v->windowTitle(), "Ratios de Fatiga / Ciclos");
  // Plain findChild, since not finding the bar is the expected result.
  EXPECT_EQ(v->findChild<QScrollBar*>("HScroll1"), nullptr);
  QScrollBar* vb = Hallar<QScrollBar>(v, "VScroll1");
  ASSERT_TRUE(vb);
  EXPECT_TRUE(vb->isVisible());
  QWidget* interior = v->Imagen()->parentWidget();
  EXPECT_EQ(vb->geometry().top(), 0);
  // With no horizontal bar below it, the vertical one takes the full inner height.
  EXPECT_NEAR(vb->geometry().bottom() + 1, interior->height(), 1);  // alto del visor - 60
  vb->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Posicion(v).y(), -v->Tw(vb->pageStep()));
  Pulsar(v, "cmdCerrar");
  EXPECT_FALSE(v->isVisible());
  EXPECT_NE(e.app.Buscar(IdPantalla::Ratios), nullptr);
}

TEST_F(PruebaVisores, ImagenQueFaltaOQueNoSeLee) {
  QFile f(carpeta.path() + "/Imagenes/Ratios de Fatiga.jpg");
  // This file exists but holds text, so decoding fails; the table picture is never written, so its
  // path is missing. The two cases must give different notes.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("esto no es una imagen");
  f.close();
  struct Caso {
    IdPantalla id;
    QString nota;
  };
  const Caso casos[] = {
      {IdPantalla::Tabla, QStringLiteral("No se encuentra la imagen «Imagenes/Tabla Chaveteros.jpg».")},
      {IdPantalla::Ratios, QStringLiteral("No se puede leer la imagen «Imagenes/Ratios de Fatiga.jpg».")},
  };
  for (const Caso& c : casos) {
    auto* v = Abrir(c.id);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Nota(), c.nota);
    EXPECT_TRUE(Hallar<QLabel>(v, "lblNota")->isVisible());
    EXPECT_FALSE(v->Vertical()->isVisible());
    EXPECT_EQ(v->Vertical()->maximum(), 0);
    // With a maximum of 0 the step has nowhere to go, so the picture stays at the origin.
    v->Vertical()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Posicion(v), QPoint(0, 0));
    Pulsar(v, "cmdCerrar");
    EXPECT_FALSE(v->isVisible());
  }
}

TEST(VisoresConImagenesGeneradas, LasDosImagenesSeCarganYSeDesplazan) {
  const QString carpeta = QStringLiteral(EJES_BINARIOS);
  // The pictures come from a separate build target, so the test is skipped if either is absent.
  if (!QFile::exists(carpeta + "/Imagenes/Tabla Chaveteros.jpg") ||
      !QFile::exists(carpeta + "/Imagenes/Ratios de Fatiga.jpg"))
    GTEST_SKIP() << "imágenes aún sin generar (objetivo recursos)";
  Entorno e;
  e.app.carpetaPrograma = carpeta;
  auto* tabla = static_cast<VisorReferencia*>(e.app.Mostrar(IdPantalla::Tabla));
  EXPECT_TRUE(tabla->Nota().isEmpty());
  EXPECT_TRUE(tabla->Vertical()->isVisible());
  EXPECT_TRUE(tabla->Horizontal()->isVisible());
  auto* ratios = static_cast<VisorReferencia*>(e.app.Mostrar(IdPantalla::Ratios));
  EXPECT_TRUE(ratios->Nota().isEmpty());
  EXPECT_TRUE(ratios->Vertical()->isVisible());
  // La gráfica cabe a lo ancho en el visor.
  EXPECT_LE(ratios->Imagen()->width(), ratios->Imagen()->parentWidget()->width());
}
