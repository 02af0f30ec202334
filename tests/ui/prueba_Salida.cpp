// Salida de la pantalla de resultados: "Guardar" en BMP, "Imprimir" en una página (a PDF),
// "Solid Edge" con su libro y "Exportar STEP", como los usaría un usuario.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "soporte/Ayudas.h"
#include "soporte/SinModulos.h"
#include "soporte/EjesPrueba.h"
#include "output/LibroCad.h"
#include "ui/Controles.h"
#include "ui/Salida.h"
#include "ui/frm11Resultados.h"

namespace ejes::prueba {
namespace {

struct Salida : ::testing::Test {
  Entorno e;
  QTemporaryDir programa;
  frm11Resultados* v = nullptr;
  // Lo que el usuario "escribe" en cada diálogo de guardar ("" cancela) y lo que se le ofreció.
  QStringList nombres;
  struct Dialogo {
    QString titulo, inicial, filtro;
  };
  std::vector<Dialogo> dialogos;
  QString pdf;
  bool hayImpresora = true;

  void SetUp() override {
    e.app.carpetaSalidas = programa.path();
    e.app.pedirFicheroGuardar = [this](QWidget*, const QString& t, const QString& i,
                                       const QString& f) {
      dialogos.push_back({t, i, f});
      return nombres.isEmpty() ? QString() : nombres.takeFirst();
    };
    pdf = programa.filePath("pagina.pdf");
    e.app.impresora = [this]() -> std::unique_ptr<QPrinter> {
      if (!hayImpresora) return nullptr;
      auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
      p->setOutputFormat(QPrinter::PdfFormat);
      p->setOutputFileName(pdf);
      return p;
    };
    e.app.Mostrar(IdPantalla::Cargas);
    PrepararEjeCalculado(e.app.datos);
    e.app.Avanzar(IdPantalla::Cargas, IdPantalla::Resultados);
    v = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
    ASSERT_NE(v, nullptr);
  }
  QString Resultados() const { return programa.filePath("Resultados"); }
  // Nombres de los ficheros de una carpeta.
  static QStringList Ficheros(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
  }
  static QString Orden(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(30000)) << programa.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
};

QImage Rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

TEST_F(Salida, GuardarCanceladoNoEscribeNada) {
  nombres = {QString()};
  Pulsar(v, "cmdGuardar");
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_EQ(dialogos[0].inicial, Resultados());
  EXPECT_EQ(dialogos[0].filtro, "Imagen (bmp) (*.bmp)");
  EXPECT_FALSE(QFileInfo::exists(Resultados()));  // sólo se propone: no se crea
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

TEST_F(Salida, LaCarpetaPropuestaSeCreaAlGuardarEnElla) {
  ASSERT_FALSE(QFileInfo::exists(Resultados()));
  nombres = {Resultados() + "/eje.bmp"};
  Pulsar(v, "cmdGuardar");
  EXPECT_EQ(Ficheros(Resultados()), QStringList{"eje.bmp"});
  // Otra carpeta que no existe no se crea: se avisa.
  nombres = {programa.filePath("otra/eje.bmp")};
  Pulsar(v, "cmdGuardar");
  ASSERT_EQ(e.avisos.Textos().size(), 1);
  EXPECT_TRUE(e.avisos.Textos()[0].contains("no existe")) << e.avisos.Textos()[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(programa.filePath("otra")));
}

TEST_F(Salida, GuardarSinExtensionEscribeUnBmpDeLaVentanaYLoDejaEnElPortapapeles) {
  Pulsar(v, "optFlectores");
  Pulsar(v, "cmdVer");
  nombres = {Resultados() + "/flectores"};
  Pulsar(v, "cmdGuardar");
  EXPECT_EQ(Ficheros(Resultados()), QStringList{"flectores.bmp"});
  QFile f(Resultados() + "/flectores.bmp");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(2), "BM");
  const QImage leida(Resultados() + "/flectores.bmp", "BMP");
  EXPECT_EQ(leida.size(), v->size());
  EXPECT_EQ(Rgb(leida), Rgb(QGuiApplication::clipboard()->image()));
  EXPECT_EQ(Rgb(leida), Rgb(v->grab().toImage()));
  const QPixmap picture1 = Hallar<QLabel>(v, "Picture1")->pixmap();
  EXPECT_EQ(Rgb(picture1.toImage()), Rgb(leida));
  EXPECT_FALSE(Hallar<QLabel>(v, "Picture1")->isVisible());
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

TEST_F(Salida, GuardarEncimaDeOtroFicheroPreguntaAntes) {
  const QString ruta = Resultados() + "/eje.bmp";
  QDir().mkpath(Resultados());
  struct Caso {
    bool respuesta;
    bool reemplazado;
  } casos[] = {{false, false}, {true, true}};
  for (const Caso& c : casos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("otro");
    f.close();
    e.avisos.Vaciar();
    e.avisos.Responder({c.respuesta});
    nombres = {ruta};
    Pulsar(v, "cmdGuardar");
    ASSERT_EQ(e.avisos.mensajes.size(), 1u);
    EXPECT_EQ(e.avisos.mensajes[0].texto,
              "El fichero \"" + QDir::toNativeSeparators(ruta) + "\" ya existe. ¿Desea reemplazarlo?");
    EXPECT_TRUE(e.avisos.mensajes[0].esPregunta);
    EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_ATENCION);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2) == "BM", c.reemplazado);
  }
}

TEST_F(Salida, GuardarDondeNoSePuedeEscribirAvisa) {
  nombres = {programa.filePath("no/existe/eje.bmp")};
  Pulsar(v, "cmdGuardar");
  ASSERT_EQ(e.avisos.Textos().size(), 1);
  EXPECT_TRUE(e.avisos.Textos()[0].startsWith("No se puede escribir la imagen")) << e.avisos.Textos()[0].toStdString();
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_CUIDADO);
}

TEST_F(Salida, SinCarpetaDelProgramaEscribibleSeOfreceLaDeDatosDelUsuario) {
  QFile bloqueo(programa.filePath("fichero"));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  e.app.carpetaSalidas = programa.filePath("fichero");  // bajo un fichero no hay carpetas
  Pulsar(v, "cmdGuardar");
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_EQ(dialogos[0].inicial, qEnvironmentVariable("XDG_DATA_HOME") + "/ejes/Resultados");
}

// Palabras del PDF con su caja, en puntos.
struct Palabra {
  QString texto;
  double x0, y0, x1, y1;
};
std::vector<Palabra> Palabras(const QString& html) {
  std::vector<Palabra> p;
  static const QRegularExpression re(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    p.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                 m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return p;
}

constexpr double PT_CM = 72 / 2.54;

TEST_F(Salida, ImprimirPoneLaPantallaEnUnaPaginaApaisadaBajoSuTituloCentrado) {
  Pulsar(v, "optFlectores");
  Pulsar(v, "cmdVer");
  Pulsar(v, "cmdImp");
  EXPECT_TRUE(e.avisos.mensajes.empty());
  ASSERT_TRUE(QFileInfo(pdf).isFile());
  const QString info = Orden("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page size: +84[12](\\.[0-9]+)? x 595(\\.[0-9]+)? pts"))) << info.toStdString();

  // Título: centrado en 29,7 cm y con su parte alta a 1,5 cm; el subrayado, justo debajo.
  const auto palabras = Palabras(Orden("pdftotext", {"-bbox", pdf, "-"}));
  ASSERT_GE(palabras.size(), 5u);
  EXPECT_EQ(palabras[0].texto, "Resultados:");
  EXPECT_EQ(palabras[3].texto, "eje");
  EXPECT_NEAR((palabras[0].x0 + palabras[3].x1) / 2, 29.7 / 2 * PT_CM, 1.0);
  EXPECT_NEAR(palabras[0].y0, 1.5 * PT_CM, 3.0);
  EXPECT_EQ(palabras[4].texto, QString(26, '_'));
  EXPECT_NEAR((palabras[4].x0 + palabras[4].x1) / 2, 29.7 / 2 * PT_CM, 1.0);

  // La instantánea: el fondo azul empieza en (3,5 cm, 3 cm) y mide lo que la ventana a 96 ppp.
  const QString png = programa.filePath("pagina");
  Orden("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, png});
  const QImage pagina(png + ".png");
  ASSERT_FALSE(pagina.isNull());
  int x0 = pagina.width(), y0 = pagina.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x) {
      const QColor c = pagina.pixelColor(x, y);
      if (c.red() < 30 && c.green() < 30 && std::abs(c.blue() - 192) < 30) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
  const double px = 100 / 2.54;
  EXPECT_NEAR(x0, 3.5 * px, 2);
  EXPECT_NEAR(y0, 3.0 * px, 2);
  EXPECT_NEAR(x1 - x0 + 1, v->width() / 96.0 * 100, 3);
  EXPECT_NEAR(y1 - y0 + 1, v->height() / 96.0 * 100, 3);
  // Lo impreso es la pantalla tal como se ve (con los flectores): se parece píxel a píxel a
  // la ventana reducida a ese tamaño, y no a la misma ventana mostrando el eje.
  auto Diferencia = [&](const QImage& ventana) {
    const QImage reducida = ventana.scaled(x1 - x0 + 1, y1 - y0 + 1, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
    double suma = 0;
    for (int y = 0; y < reducida.height(); ++y)
      for (int x = 0; x < reducida.width(); ++x)
        suma += std::abs(qGray(reducida.pixel(x, y)) - qGray(pagina.pixel(x0 + x, y0 + y)));
    return suma / (reducida.width() * reducida.height());
  };
  const double conFlectores = Diferencia(v->grab().toImage());
  Pulsar(v, "optEje");
  Pulsar(v, "cmdVer");
  const double conEje = Diferencia(v->grab().toImage());
  EXPECT_LT(conFlectores, 1.5);
  EXPECT_GT(conEje, conFlectores + 1.5) << conFlectores;
}

TEST_F(Salida, ImprimirGuardaLaInstantaneaSinPerdidas) {
  Pulsar(v, "optFlectores");
  Pulsar(v, "cmdVer");
  Pulsar(v, "cmdImp");
  ASSERT_TRUE(QFileInfo(pdf).isFile());
  // Una sola imagen, ni JPEG ni ningún otro formato con pérdidas, y con los píxeles de la
  // captura tal cual.
  const QStringList lineas = Orden("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lineas.size(), 3) << lineas.join('\n').toStdString();
  const QStringList campos = lineas[2].simplified().split(' ');
  ASSERT_GE(campos.size(), 9);
  EXPECT_EQ(campos[8], "image") << lineas[2].toStdString();
  const QString raiz = programa.filePath("imagen");
  Orden("pdfimages", {"-png", pdf, raiz});
  const QImage impresa = QImage(raiz + "-000.png").convertToFormat(QImage::Format_RGB32);
  const QImage captura = v->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(impresa.size(), captura.size());
  int distintos = 0;
  for (int y = 0; y < captura.height(); ++y)
    for (int x = 0; x < captura.width(); ++x)
      if (impresa.pixel(x, y) != captura.pixel(x, y)) ++distintos;
  EXPECT_EQ(distintos, 0);
}

TEST_F(Salida, UnTituloMasLargoEmpiezaMasALaIzquierdaYSigueCentrado) {
  double izquierda = 1e9;
  for (const QString& titulo : {TITULO_IMPRESION_SN, TITULO_IMPRESION_RESULTADOS}) {
    ImprimirPantalla(*v, e.app, titulo, SUBRAYADO_FATIGA);
    const auto p = Palabras(Orden("pdftotext", {"-bbox", pdf, "-"}));
    const int n = static_cast<int>(titulo.split(' ').size());
    ASSERT_GT(static_cast<int>(p.size()), n);
    EXPECT_NEAR((p[0].x0 + p[n - 1].x1) / 2, 29.7 / 2 * PT_CM, 1.0) << titulo.toStdString();
    EXPECT_LT(p[0].x0, izquierda);
    izquierda = p[0].x0;
  }
}

TEST_F(Salida, SinImpresoraOConUnErrorSoloAvisa) {
  hayImpresora = false;
  Pulsar(v, "cmdImp");
  EXPECT_EQ(e.avisos.Textos(), QStringList{TEXTO_SIN_IMPRESORA});
  hayImpresora = true;
  pdf = programa.filePath("no/existe/pagina.pdf");
  e.avisos.Vaciar();
  Pulsar(v, "cmdImp");
  EXPECT_EQ(e.avisos.Textos(), QStringList{TEXTO_ERROR_IMPRESORA});
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Celdas de la hoja del libro, con unzip.
QString Hoja(const QString& libro) {
  return Salida::Orden("unzip", {"-p", libro, "xl/worksheets/sheet1.xml"});
}

TEST_F(Salida, SolidEdgeEscribeElLibroYAbreLaPiezaOLaCarpeta) {
  const QString carpeta = programa.filePath("Programa base datos");
  const QString libro = carpeta + "/Libro1.xlsx";
  // "No": nada.
  e.avisos.Responder({false});
  Pulsar(v, "cmdSolidEdge");
  EXPECT_EQ(e.avisos.Textos(), QStringList{TEXTO_SOLID_EDGE});
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_ATENCION);
  EXPECT_FALSE(QFileInfo::exists(libro));
  EXPECT_TRUE(e.documentosAbiertos.isEmpty());
  // "Sí" sin pieza: el libro y la carpeta.
  e.avisos.Responder({true});
  Pulsar(v, "cmdSolidEdge");
  ASSERT_TRUE(QFileInfo(libro).isFile());
  EXPECT_TRUE(Hoja(libro).contains("<c r=\"C5\" s=\"0\"><v>40</v></c>") ||
              Hoja(libro).contains("<c r=\"C5\"><v>40</v></c>"))
      << Hoja(libro).left(400).toStdString();
  EXPECT_EQ(e.documentosAbiertos, QStringList{carpeta});
  // Con la pieza en su sitio, se abre la pieza.
  QDir().mkpath(programa.filePath("Solid Edge"));
  QFile pieza(programa.filePath("Solid Edge/Eje.par"));
  ASSERT_TRUE(pieza.open(QIODevice::WriteOnly));
  pieza.close();
  e.avisos.Responder({true});
  Pulsar(v, "cmdSolidEdge");
  EXPECT_EQ(e.documentosAbiertos.last(), pieza.fileName());
  EXPECT_EQ(e.avisos.mensajes.size(), 3u);  // sólo las tres preguntas
}

TEST_F(Salida, NadaSeEscribeEnLaCarpetaDeInstalacion) {
  QTemporaryDir instalacion;  // la guía y las imágenes, como /usr/share/ejes
  e.app.carpetaPrograma = instalacion.path();
  e.avisos.Responder({true});
  Pulsar(v, "cmdSolidEdge");
  nombres = {Resultados() + "/x.bmp", Resultados() + "/x.step"};
  Pulsar(v, "cmdGuardar");
  Pulsar(v, "cmdStep");
  EXPECT_TRUE(QDir(instalacion.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                  .isEmpty());
  EXPECT_TRUE(QFileInfo(programa.filePath("Programa base datos/Libro1.xlsx")).isFile());
  EXPECT_EQ(Ficheros(Resultados()), (QStringList{"x.bmp", "x.step"}));
}

TEST_F(Salida, SolidEdgeSinProgramaParaAbrirDiceDondeQuedaElLibro) {
  e.hayVisorPdf = false;  // ningún programa abre nada
  e.avisos.Responder({true});
  Pulsar(v, "cmdSolidEdge");
  const QString libro = QDir::toNativeSeparators(programa.filePath("Programa base datos/Libro1.xlsx"));
  ASSERT_EQ(e.avisos.Textos().size(), 2) << e.avisos.Textos().join("|").toStdString();
  EXPECT_TRUE(e.avisos.Textos()[1].contains(libro)) << e.avisos.Textos()[1].toStdString();
  EXPECT_EQ(e.avisos.mensajes[1].icono, Icono::Informacion);
}

TEST_F(Salida, SolidEdgeConMasDeVeinticincoSeccionesAvisaYDejaElLibroSinGeometria) {
  DatosEje& d = e.app.datos;
  d.seccionesExt.clear();
  for (int i = 0; i < 26; ++i) d.seccionesExt.push_back({40, 10.f * static_cast<float>(i + 1)});
  e.avisos.Responder({true});
  Pulsar(v, "cmdSolidEdge");
  ASSERT_EQ(e.avisos.Textos().size(), 2);
  EXPECT_EQ(e.avisos.Textos()[1], Q(AVISO_LIMITES_LIBRO));
  EXPECT_EQ(e.avisos.mensajes[1].icono, Icono::Informacion);
  const QString hoja = Hoja(programa.filePath("Programa base datos/Libro1.xlsx"));
  EXPECT_TRUE(hoja.contains("r=\"A5\""));
  EXPECT_FALSE(hoja.contains("r=\"C5\""));
  EXPECT_EQ(e.documentosAbiertos.size(), 1);
}

TEST_F(Salida, ExportarStepEscribeElSolidoOAvisaSinDejarFichero) {
  nombres = {Resultados() + "/eje"};
  Pulsar(v, "cmdStep");
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_EQ(dialogos[0].inicial, Resultados() + "/Eje.step");
  EXPECT_EQ(Hallar<QPushButton>(v, "cmdStep")->text(), "Exportar STEP");
  QFile f(Resultados() + "/eje.step");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readLine(), "ISO-10303-21;\n");
  EXPECT_TRUE(e.avisos.mensajes.empty());

  e.app.datos.radiosExt[0] = 20;  // no cabe en el escalón de 5 mm
  nombres = {Resultados() + "/roto.step"};
  Pulsar(v, "cmdStep");
  ASSERT_EQ(e.avisos.Textos().size(), 1);
  EXPECT_TRUE(e.avisos.Textos()[0].startsWith("No se puede modelar el eje: el radio de redondeo "
                                              "exterior del cambio 1"));
  EXPECT_FALSE(QFileInfo::exists(Resultados() + "/roto.step"));
  // La carpeta propuesta que hubo que crear para un sólido que no se escribe no se queda.
  ASSERT_TRUE(QDir(Resultados()).removeRecursively());
  e.avisos.Vaciar();
  nombres = {Resultados() + "/roto.step"};
  Pulsar(v, "cmdStep");
  EXPECT_EQ(e.avisos.Textos().size(), 1);
  EXPECT_FALSE(QFileInfo::exists(Resultados()));
}

TEST_F(Salida, SinElModuloDelSolidoSeAvisaYLaPantallaSigue) {
  {
    SinModulos sin;
    nombres = {Resultados() + "/eje.step"};
    Pulsar(v, "cmdStep");
    ASSERT_EQ(e.avisos.Textos().size(), 1);
    EXPECT_TRUE(e.avisos.Textos()[0].startsWith("No está instalado el módulo del sólido STEP "
                                                "(«ejes_step.so»)"))
        << e.avisos.Textos()[0].toStdString();
    EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_CUIDADO);
    EXPECT_FALSE(QFileInfo::exists(Resultados() + "/eje.step"));
  }
  // Con el módulo de vuelta, el mismo botón lo escribe.
  nombres = {Resultados() + "/eje.step"};
  Pulsar(v, "cmdStep");
  EXPECT_EQ(e.avisos.Textos().size(), 1);
  EXPECT_TRUE(QFileInfo(Resultados() + "/eje.step").isFile());
}

// El libro y la impresión, como el sólido: sin su módulo, un aviso y nada escrito ni impreso;
// con el módulo de vuelta, el mismo botón funciona.
TEST_F(Salida, SinSuModuloElLibroYLaImpresionSeAvisanYLaPantallaSigue) {
  const QString libro = programa.filePath("Programa base datos/Libro1.xlsx");
  const struct {
    const char* boton;
    QString fichero;
    QString mensaje;
  } casos[] = {
      {"cmdSolidEdge", libro,
       "No está instalado el módulo del libro de cálculo («ejes_libro.so»): no se ha escrito el "
       "fichero; lo demás sigue igual."},
      {"cmdImp", pdf,
       "No está instalado el módulo de la impresión («ejes_impresion.so»): no se ha impreso la "
       "pantalla; lo demás sigue igual."},
  };
  for (const auto& c : casos) {
    e.avisos.Vaciar();
    const QString carpeta = QFileInfo(c.fichero).path();
    const bool habia = QFileInfo::exists(carpeta);
    {
      SinModulos sin;
      e.avisos.Responder({true});  // la pregunta de "Solid Edge"
      Pulsar(v, c.boton);
      ASSERT_FALSE(e.avisos.mensajes.empty()) << c.boton;
      EXPECT_EQ(e.avisos.Textos().last(), c.mensaje);
      EXPECT_EQ(e.avisos.mensajes.back().titulo, TITULO_CUIDADO);
      EXPECT_FALSE(QFileInfo::exists(c.fichero)) << c.boton;
    }
    EXPECT_EQ(QFileInfo::exists(carpeta), habia) << c.boton;  // ni la carpeta del libro
    e.avisos.Vaciar();
    e.avisos.Responder({true});
    Pulsar(v, c.boton);
    EXPECT_TRUE(QFileInfo(c.fichero).isFile()) << c.boton;
    EXPECT_FALSE(e.avisos.Textos().contains(c.mensaje)) << c.boton;
  }
}

}  // namespace
}  // namespace ejes::prueba
