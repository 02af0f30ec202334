// Guía de usuario: el PDF que genera la compilación y el generador con fragmentos sueltos.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ostream>
#include <utility>
#include <vector>

namespace ejes {
namespace {

const QString BINARIOS = QStringLiteral(EJES_BINARIOS);

// Salida de una herramienta de poppler; falla la prueba si no puede ejecutarse.
QString Ejecutar(const QString& programa, const QStringList& args) {
  QProcess p;
  p.start(programa, args);
  const bool fin = p.waitForFinished(120000);
  EXPECT_TRUE(fin && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
      << programa.toStdString() << " " << args.join(' ').toStdString() << ": "
      << p.readAllStandardError().toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

int Paginas(const QString& pdf) {
  auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
               .match(Ejecutar(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString TextoPagina(const QString& pdf, int pagina) {
  const QString n = QString::number(pagina);
  // Las ligaduras de la letra («ﬁ») vuelven a sus dos letras.
  return Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), n,
                                                QStringLiteral("-l"), n, pdf, QStringLiteral("-")})
      .replace(QChar(0xFB01), QStringLiteral("fi"));
}

QString Texto(const QString& pdf) {
  return Ejecutar(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

// Imágenes de las páginas dadas (0: todas), según pdfimages -list.
int Imagenes(const QString& pdf, int pagina = 0) {
  QStringList args{QStringLiteral("-list")};
  if (pagina > 0) args << "-f" << QString::number(pagina) << "-l" << QString::number(pagina);
  args << pdf;
  const QStringList lineas = Ejecutar(QStringLiteral("pdfimages"), args).split('\n');
  int n = 0;
  for (const QString& l : lineas)
    if (QRegularExpression(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\b")).match(l).hasMatch())
      ++n;
  return n;
}

bool EsPdf(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

TEST(GuiaGenerada, EsUnPdfConPortadaIndiceYCapitulos) {
  const QString pdf = BINARIOS + "/Guia_de_Usuario.pdf";
  ASSERT_TRUE(QFile::exists(pdf)) << "falta " << pdf.toStdString();
  ASSERT_TRUE(EsPdf(pdf));
  const int paginas = Paginas(pdf);
  ASSERT_GE(paginas, 4);

  const QString portada = TextoPagina(pdf, 1);
  EXPECT_TRUE(portada.contains(QStringLiteral("Cálculo de ejes de transmisión")));
  EXPECT_TRUE(portada.contains(QStringLiteral("Guía de usuario")));
  EXPECT_GE(Imagenes(pdf, 1), 1) << "la portada lleva el dibujo de presentación";

  // El índice da, para cada capítulo, una página en la que el capítulo empieza de verdad.
  const QString indice = TextoPagina(pdf, 2);
  ASSERT_TRUE(indice.contains(QStringLiteral("Contenido")));
  struct Capitulo {
    const char* titulo;
    bool conCaptura;
  };
  for (Capitulo c : {Capitulo{"Introducción", false}, Capitulo{"Pantalla de inicio", true},
                     Capitulo{"Resultados S-N", true}, Capitulo{"Resultados E-N", true},
                     Capitulo{"Coeficiente de seguridad a lo largo del eje", true}}) {
    const QString titulo = QString::fromUtf8(c.titulo);
    auto m = QRegularExpression(QStringLiteral("\\d+\\.\\s+%1[ .]*\\s(\\d+)\\s*$")
                                    .arg(QRegularExpression::escape(titulo)),
                                QRegularExpression::MultilineOption)
                 .match(indice);
    ASSERT_TRUE(m.hasMatch()) << "el índice no lista " << c.titulo;
    const int pagina = m.captured(1).toInt();
    ASSERT_GE(pagina, 3);
    ASSERT_LE(pagina, paginas);
    const QString texto = TextoPagina(pdf, pagina);
    EXPECT_TRUE(texto.contains(titulo)) << c.titulo << " no está en la página " << pagina;
    EXPECT_TRUE(texto.contains(QStringLiteral("Página %1").arg(pagina)));
    if (c.conCaptura) {
      EXPECT_GE(Imagenes(pdf, pagina), 1) << "falta la captura de " << c.titulo;
    }
  }

  // Cada capítulo del índice empieza, con su número y su título, en la página que dice.
  auto lineas = QRegularExpression(QStringLiteral("^\\s*(\\d+)\\.\\s+(.+?)[ .]*\\s(\\d+)\\s*$"),
                                   QRegularExpression::MultilineOption)
                    .globalMatch(indice);
  int capitulos = 0;
  while (lineas.hasNext()) {
    const auto m = lineas.next();
    const QString cabecera = m.captured(1) + QStringLiteral(". ") + m.captured(2).trimmed();
    const QString texto = TextoPagina(pdf, m.captured(3).toInt());
    EXPECT_TRUE(texto.contains(cabecera)) << cabecera.toStdString() << " no está en la página "
                                          << m.captured(3).toStdString();
    // Con algo de texto además del título y el pie.
    EXPECT_GT(texto.simplified().size(), cabecera.size() + 80) << cabecera.toStdString();
    ++capitulos;
  }
  EXPECT_GE(capitulos, 15);

  const QString todo = Texto(pdf).simplified();
  for (const char* frase : {"Instrucciones", "Programa", "Abrir proyecto", "Kg·mm", "plano XY",
                            "Siguiente", "¿Está seguro de querer retroceder?",
                            "diámetro 0", "rotura en el primer ciclo"})
    EXPECT_TRUE(todo.contains(QString::fromUtf8(frase))) << "falta: " << frase;
  // Nada de lo que el programa ya hace se describe como pendiente o imposible.
  for (const char* frase : {"Aún no", "no se guardan al salir", "no ocurre nada",
                            "sólo la trae delante"})
    EXPECT_FALSE(todo.contains(QString::fromUtf8(frase))) << "sobra: " << frase;
}

// El generador sólo con la guía, con un juego de fragmentos propio.
struct CasoFragmentos {
  const char* nombre;
  std::vector<std::pair<const char*, const char*>> fragmentos;  // fichero, contenido
  const char* textoEsperado;
  int imagenesCuerpo;  // imágenes fuera de la portada
};

void PrintTo(const CasoFragmentos& c, std::ostream* os) { *os << c.nombre; }

class GuiaConFragmentos : public ::testing::TestWithParam<CasoFragmentos> {};

TEST_P(GuiaConFragmentos, SeGeneraIgualmente) {
  const CasoFragmentos& caso = GetParam();
  QTemporaryDir fuente, salida;
  ASSERT_TRUE(fuente.isValid() && salida.isValid());
  ASSERT_TRUE(QDir(fuente.path()).mkpath("assets/guia"));
  for (const auto& [fichero, contenido] : caso.fragmentos) {
    QFile f(fuente.filePath(QStringLiteral("assets/guia/") + fichero));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(BINARIOS + "/generar_recursos",
          {"--solo", "Guia_de_Usuario.pdf", salida.path(), fuente.path()});
  ASSERT_TRUE(p.waitForFinished(300000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);

  const QString pdf = salida.filePath("Guia_de_Usuario.pdf");
  ASSERT_TRUE(EsPdf(pdf));
  EXPECT_GE(Paginas(pdf), 3);
  EXPECT_TRUE(Texto(pdf).contains(QString::fromUtf8(caso.textoEsperado)));
  // Sin Imagenes/Inicio.bmp en la salida, la portada no lleva dibujo.
  EXPECT_EQ(Imagenes(pdf), caso.imagenesCuerpo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GuiaConFragmentos,
    ::testing::Values(CasoFragmentos{"SinFragmentos", {}, "Esta guía aún no tiene contenido", 0},
                      CasoFragmentos{
                          "ImagenesQueFaltan",
                          {{"03_medidas.html",
                            "<h2>Medidas de prueba</h2><p>Párrafo único de la prueba.</p>"
                            "<img src=\"pantalla:frmNoExiste\"><img src=\"Imagenes/Falta.jpg\">"
                            "<p><img src=\"pantalla:frm1Inicio\" width=\"300\"></p>"},
                           {"07_cargas.html", "<h2>Segundo capítulo</h2><p>Fin.</p>"}},
                          "Párrafo único de la prueba",
                          1}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

}  // namespace
}  // namespace ejes
