// Pantalla de inicio: controles, "Instrucciones" y "Programa".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "soporte/Ayudas.h"
#include "ui/DibujoBmp.h"
#include "ui/frm1Inicio.h"

namespace ejes {
namespace {

using namespace prueba;

class PantallaInicio : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    e.app.carpetaPrograma = carpeta.path();
  }
  Pantalla* Abrir() { return e.app.Mostrar(IdPantalla::Inicio); }

  QTemporaryDir carpeta;
  Entorno e;
};

TEST_F(PantallaInicio, ControlesYAspecto) {
  Pantalla* v = Abrir();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Inicio"));
  EXPECT_EQ(v->objectName(), QStringLiteral("frm1Inicio"));
  EXPECT_EQ(v->size(), QSize(v->Tw(13455), v->Tw(7830)));

  auto* titulo = Hallar<QLabel>(v, "lblTitulo");
  ASSERT_NE(titulo, nullptr);
  EXPECT_EQ(titulo->text(), QStringLiteral("Cálculo de ejes de transmisión"));
  EXPECT_TRUE(titulo->font().bold());
  EXPECT_TRUE(titulo->font().underline());
  EXPECT_DOUBLE_EQ(titulo->font().pointSizeF(), 20.25);
  EXPECT_EQ(titulo->font().styleHint(), QFont::Serif);
  EXPECT_EQ(titulo->alignment(), Qt::AlignCenter);
  EXPECT_GT(titulo->frameWidth(), 0);
  EXPECT_EQ(titulo->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  // El título cabe entero en su etiqueta.
  EXPECT_LE(titulo->sizeHint().width(), titulo->width());

  struct Boton {
    const char* nombre;
    const char* texto;
  };
  for (Boton b : {Boton{"cmdInstrucciones", "Instrucciones"}, Boton{"cmdPrograma", "Programa"}}) {
    auto* w = Hallar<QPushButton>(v, b.nombre);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text(), QString::fromUtf8(b.texto));
    EXPECT_EQ(w->font().pointSize(), 12) << b.nombre;
    EXPECT_TRUE(w->font().bold()) << b.nombre;
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(v->rect().contains(w->geometry())) << b.nombre;
  }
  auto* imagen = Hallar<QLabel>(v, "imgInicio");
  ASSERT_NE(imagen, nullptr);
  EXPECT_TRUE(v->rect().contains(imagen->geometry()));
  EXPECT_FALSE(imagen->geometry().intersects(titulo->geometry()));
  // Los tres botones, a la misma altura y con el mismo hueco entre ellos, de un borde al otro
  // del dibujo.
  const QRect a = Hallar<QPushButton>(v, "cmdInstrucciones")->geometry();
  const QRect b = Hallar<QPushButton>(v, "cmdPrograma")->geometry();
  const QRect c = Hallar<QPushButton>(v, "cmdAbrirProyecto")->geometry();
  EXPECT_TRUE(a.top() == b.top() && b.top() == c.top());
  EXPECT_NEAR(b.left() - a.right(), c.left() - b.right(), 1);
  EXPECT_NEAR(a.left(), imagen->geometry().left(), 1);
  EXPECT_NEAR(c.right(), imagen->geometry().right(), 1);
}

TEST_F(PantallaInicio, MuestraElDibujoDeLaCarpetaDelPrograma) {
  QImage dibujo(400, 200, QImage::Format_RGB32);
  dibujo.fill(QColor(10, 120, 200));
  ASSERT_TRUE(QDir(carpeta.path()).mkpath("Imagenes"));
  ASSERT_TRUE(dibujo.save(carpeta.filePath("Imagenes/Inicio.bmp")));
  Pantalla* v = Abrir();
  ASSERT_NE(v, nullptr);
  auto* imagen = Hallar<QLabel>(v, "imgInicio");
  ASSERT_NE(imagen, nullptr);
  const QPixmap pm = imagen->pixmap();
  ASSERT_FALSE(pm.isNull());
  // Escalado al hueco sin deformarlo.
  const QSizeF tam = pm.deviceIndependentSize();
  EXPECT_NEAR(tam.width() / tam.height(), 2.0, 0.02);
  EXPECT_LE(tam.width(), imagen->width());
  EXPECT_LE(tam.height(), imagen->height());
  const QColor centro = pm.toImage().pixelColor(pm.width() / 2, pm.height() / 2);
  EXPECT_NEAR(centro.blue(), 200, 12);
}

// El dibujo que genera la compilación tiene justo el tamaño del hueco de su marco: se
// muestra sin reducirlo. Uno grande se lee ya reducido al hueco.
TEST_F(PantallaInicio, ElDibujoSeMuestraAlTamanoDelHueco) {
  struct Caso {
    const char* nombre;
    QString carpeta;
  };
  QImage grande(2400, 1200, QImage::Format_RGB32);
  grande.fill(QColor(200, 40, 40));
  ASSERT_TRUE(QDir(carpeta.path()).mkpath("Imagenes"));
  ASSERT_TRUE(grande.save(carpeta.filePath("Imagenes/Inicio.bmp")));
  for (const Caso& c : {Caso{"generado", QStringLiteral(EJES_BINARIOS)}, Caso{"grande", carpeta.path()}}) {
    SCOPED_TRACE(c.nombre);
    Entorno otro;
    otro.app.carpetaPrograma = c.carpeta;
    Pantalla* v = otro.app.Mostrar(IdPantalla::Inicio);
    ASSERT_NE(v, nullptr);
    auto* imagen = Hallar<QLabel>(v, "imgInicio");
    ASSERT_NE(imagen, nullptr);
    const QPixmap pm = imagen->pixmap();
    ASSERT_FALSE(pm.isNull());
    const QSize hueco = imagen->contentsRect().size();
    const QSizeF tam = pm.deviceIndependentSize();
    EXPECT_LE(tam.width(), hueco.width());
    EXPECT_LE(tam.height(), hueco.height());
    if (std::string(c.nombre) == "generado") {
      EXPECT_EQ(LeerBmp(c.carpeta + "/Imagenes/Inicio.bmp").size(), hueco);
      EXPECT_EQ(tam, QSizeF(hueco));
    } else {
      EXPECT_GE(tam.height(), hueco.height() - 1);  // ocupa el hueco a lo alto
      EXPECT_NEAR(tam.width() / tam.height(), 2.0, 0.02);
    }
  }
}

TEST_F(PantallaInicio, SinDibujoElMarcoQuedaVacio) {
  Pantalla* v = Abrir();
  ASSERT_NE(v, nullptr);
  auto* imagen = Hallar<QLabel>(v, "imgInicio");
  ASSERT_NE(imagen, nullptr);
  EXPECT_TRUE(imagen->pixmap().isNull());
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

// El dibujo de 32 bits que escribe la compilación y cualquier otro BMP (el de 24 bits de Qt,
// de abajo arriba) se ven igual, derechos; un fichero cortado o que no es un BMP deja el
// marco vacío, sin avisos.
TEST_F(PantallaInicio, DibujoBmpDerechoOMarcoVacioSiNoValeElFichero) {
  QImage dibujo(40, 20, QImage::Format_RGB32);
  dibujo.fill(QColor(0, 200, 0));
  for (int y = 10; y < 20; ++y)
    for (int x = 0; x < 40; ++x) dibujo.setPixelColor(x, y, QColor(0, 0, 200));
  const QString ruta = carpeta.filePath("Imagenes/Inicio.bmp");
  auto Contenido = [&]() {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  auto Poner = [&](const QByteArray& bytes) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
  };
  ASSERT_TRUE(QDir(carpeta.path()).mkpath("Imagenes"));
  ASSERT_TRUE(EscribirBmp32(dibujo, ruta));
  const QByteArray propio = Contenido();
  ASSERT_TRUE(dibujo.save(ruta, "BMP"));
  const QByteArray deQt = Contenido();
  ASSERT_NE(propio, deQt);
  const struct {
    const char* nombre;
    QByteArray contenido;
    bool dibujo;
  } casos[] = {
      {"de 32 bits", propio, true},
      {"de Qt", deQt, true},
      {"cortado", propio.left(propio.size() - 100), false},
      {"sólo la cabecera", propio.left(56), false},
      {"no es un BMP", "P6\n40 20\n255\n" + propio.mid(56), false},
      {"vacío", QByteArray(), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(Poner(c.contenido));
    Entorno otro;
    otro.app.carpetaPrograma = carpeta.path();
    Pantalla* v = otro.app.Mostrar(IdPantalla::Inicio);
    ASSERT_NE(v, nullptr);
    const QPixmap pm = Hallar<QLabel>(v, "imgInicio")->pixmap();
    EXPECT_EQ(!pm.isNull(), c.dibujo);
    if (c.dibujo) {
      const QImage img = pm.toImage();
      const QColor arriba = img.pixelColor(img.width() / 2, img.height() / 4);
      const QColor abajo = img.pixelColor(img.width() / 2, 3 * img.height() / 4);
      EXPECT_NEAR(arriba.green(), 200, 8);
      EXPECT_NEAR(arriba.blue(), 0, 8);
      EXPECT_NEAR(abajo.blue(), 200, 8);
      EXPECT_NEAR(abajo.green(), 0, 8);
      EXPECT_NEAR(pm.deviceIndependentSize().width() / pm.deviceIndependentSize().height(), 2.0,
                  0.02);
    }
    EXPECT_TRUE(otro.avisos.mensajes.empty());
  }
}

TEST_F(PantallaInicio, InstruccionesAbreLaGuiaDeLaCarpetaDelPrograma) {
  Pantalla* v = Abrir();
  ASSERT_NE(v, nullptr);
  Pulsar(v, "cmdInstrucciones");
  ASSERT_EQ(e.documentosAbiertos.size(), 1);
  EXPECT_EQ(e.documentosAbiertos[0], carpeta.path() + "/Guia_de_Usuario.pdf");
  // Nada más cambia: ni mensajes ni pantallas.
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(e.app.Buscar(IdPantalla::Medidas), nullptr);
}

TEST_F(PantallaInicio, InstruccionesSinGuiaNiVisorNoHaceNada) {
  // La apertura de documentos por defecto, con la guía ausente.
  AvisosGuion avisos;
  Aplicacion app(avisos);
  app.carpetaPrograma = carpeta.filePath("no-existe");
  Pantalla* v = app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(v, nullptr);
  Pulsar(v, "cmdInstrucciones");
  Procesar();
  EXPECT_TRUE(avisos.mensajes.empty());
  EXPECT_TRUE(v->isVisible());
  EXPECT_FALSE(app.Terminando());
}

TEST_F(PantallaInicio, InstruccionesSinVisorDePdfLoDiceConLaRutaDeLaGuia) {
  const QString guia = carpeta.path() + "/Guia_de_Usuario.pdf";
  const QString aviso = QStringLiteral(
                            "No se puede abrir la guía de usuario: no hay ningún programa para ver "
                            "documentos PDF. La guía está en «%1».")
                            .arg(guia);
  // Apertura grabada que no encuentra programa.
  e.hayVisorPdf = false;
  Pantalla* v = Abrir();
  ASSERT_NE(v, nullptr);
  Pulsar(v, "cmdInstrucciones");
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].texto, aviso);
  EXPECT_EQ(e.avisos.mensajes[0].titulo, QStringLiteral("¡Atención!"));
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Informacion);
  EXPECT_TRUE(v->isVisible());

  // La apertura por defecto, con la guía presente y sin ningún programa en el PATH.
  QFile f(guia);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("%PDF-1.4\n");
  f.close();
  const QByteArray path = qgetenv("PATH");
  QTemporaryDir vacia;
  qputenv("PATH", vacia.path().toLocal8Bit());
  AvisosGuion avisos;
  Aplicacion app(avisos);
  app.carpetaPrograma = carpeta.path();
  Pantalla* w = app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(w, nullptr);
  Pulsar(w, "cmdInstrucciones");
  Procesar();
  qputenv("PATH", path);
  EXPECT_EQ(avisos.Textos(), QStringList{aviso});
  EXPECT_FALSE(app.Terminando());
}

TEST_F(PantallaInicio, ProgramaAbreMedidasYOcultaElInicio) {
  Pantalla* v = Abrir();
  ASSERT_NE(v, nullptr);
  Pulsar(v, "cmdPrograma");
  Pantalla* medidas = e.app.Buscar(IdPantalla::Medidas);
  ASSERT_NE(medidas, nullptr);
  EXPECT_TRUE(medidas->isVisible());
  EXPECT_FALSE(v->isVisible());
  // El inicio queda oculto, no descartado.
  Procesar();
  EXPECT_EQ(e.app.Buscar(IdPantalla::Inicio), v);
}

}  // namespace
}  // namespace ejes
