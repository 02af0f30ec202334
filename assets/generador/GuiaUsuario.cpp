// Guía de usuario: une los fragmentos assets/guia/*.html por orden de nombre en un PDF A4
// con portada, índice y pie de página, con las capturas de las pantallas.
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "Generador.h"
#include "ui/DibujoBmp.h"

namespace ejes::generador {

namespace {

constexpr int PPP = 300;                            // resolución del PDF
constexpr double MM = PPP / 25.4;                   // píxeles del PDF por milímetro
constexpr double ANCHO_TEXTO_96 = 166 / 25.4 * 96;  // ancho del texto en píxeles de 96 ppp
const QColor AZUL(0, 0, 192);
const QColor AZUL_TITULOS(0, 0, 128);
const QString TITULO = QStringLiteral("Cálculo de ejes de transmisión");
const QString SUBTITULO = QStringLiteral("Guía de usuario");

const char* ESTILO = R"(
  body { font-family: 'DejaVu Serif'; font-size: 10pt; color: #1a1a1a; }
  p { margin-top: 0px; margin-bottom: 7px; line-height: 125%; }
  h2 { font-family: 'DejaVu Sans'; font-size: 19pt; font-weight: bold; color: #000080;
       margin-top: 0px; margin-bottom: 14px; }
  h3 { font-family: 'DejaVu Sans'; font-size: 12.5pt; font-weight: bold; color: #0000a0;
       margin-top: 14px; margin-bottom: 6px; }
  h4 { font-family: 'DejaVu Sans'; font-size: 10.5pt; font-weight: bold; color: #202060;
       margin-top: 10px; margin-bottom: 4px; }
  ul, ol { margin-top: 0px; margin-bottom: 7px; }
  li { margin-bottom: 3px; line-height: 120%; }
  table { border-collapse: collapse; margin-top: 4px; margin-bottom: 10px; }
  th { font-family: 'DejaVu Sans'; font-size: 9pt; background-color: #dde3f3; color: #000060;
       border: 1px solid #8a94b0; padding: 4px; }
  td { font-size: 9.5pt; border: 1px solid #8a94b0; padding: 4px; }
  code, tt { font-family: 'DejaVu Sans Mono'; font-size: 9pt; }
  b, strong { color: #101040; }
)";

QString LeerTexto(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// Captura de una pantalla en un proceso aparte; imagen vacía si no puede hacerse.
QImage CapturaEnProceso(const QString& nombre, const QString& carpetaPrograma,
                        const QString& temporal) {
  const QString png = temporal + QLatin1Char('/') + nombre + QStringLiteral(".png");
  QProcess proc;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
  // Cualquier base de datos que abra la pantalla se crea en la carpeta temporal.
  env.insert(QStringLiteral("XDG_DATA_HOME"), temporal);
  proc.setProcessEnvironment(env);
  proc.setWorkingDirectory(temporal);
  proc.setStandardOutputFile(QProcess::nullDevice());
  proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  proc.start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--pantalla"), nombre, png, carpetaPrograma});
  if (!proc.waitForFinished(180000)) {
    proc.kill();
    proc.waitForFinished();
  }
  if (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
    std::fprintf(stderr, "guía: sin captura de %s\n", qPrintable(nombre));
    return {};
  }
  return QImage(png);
}

QString Atributo(const QString& etiqueta, const QString& nombre) {
  QRegularExpression re(
      QStringLiteral("\\b%1\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(nombre),
      QRegularExpression::CaseInsensitiveOption);
  auto m = re.match(etiqueta);
  if (!m.hasMatch()) return {};
  for (int i = 2; i <= 4; ++i)
    if (m.capturedStart(i) >= 0) return m.captured(i);
  return {};
}

// Cambia cada <img> por un recurso del documento con su tamaño en la página; quita las
// imágenes que no pueden obtenerse.
QString ResolverImagenes(const QString& html, QTextDocument& doc, const EntornoGenerador& e,
                         const QString& temporal) {
  static const QRegularExpression reImg(QStringLiteral("<img\\b[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
  QString salida;
  qsizetype desde = 0;
  int n = 0;
  auto it = reImg.globalMatch(html);
  while (it.hasNext()) {
    auto m = it.next();
    salida += html.mid(desde, m.capturedStart() - desde);
    desde = m.capturedEnd();
    const QString etiqueta = m.captured();
    const QString src = Atributo(etiqueta, QStringLiteral("src"));
    QImage img;
    if (src.startsWith(QLatin1String("pantalla:")))
      img = CapturaEnProceso(src.mid(9), e.salida, temporal);
    else if (!src.isEmpty() && !src.contains(QLatin1String("://")))
      img = QImage(QDir(e.salida).filePath(src));
    if (img.isNull()) {
      if (!src.startsWith(QLatin1String("pantalla:")))
        std::fprintf(stderr, "guía: no se encuentra la imagen %s\n", qPrintable(src));
      continue;
    }
    // Tamaño en píxeles de 96 ppp: el pedido o el natural, sin pasar del ancho del texto.
    const QSizeF natural = QSizeF(img.size()) / img.devicePixelRatio();
    double ancho = Atributo(etiqueta, QStringLiteral("width")).toDouble();
    if (ancho <= 0) ancho = natural.width();
    ancho = std::min(ancho, ANCHO_TEXTO_96);
    double alto = ancho * natural.height() / natural.width();
    if (alto > 820) {
      ancho *= 820 / alto;
      alto = 820;
    }
    const QString nombre = QStringLiteral("imagen-guia-%1").arg(++n);
    img.setDevicePixelRatio(1);
    doc.addResource(QTextDocument::ImageResource, QUrl(nombre), img);
    // En su propio bloque: suelta tras un párrafo, Qt la uniría a ese párrafo.
    salida +=
        QStringLiteral("<div align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"></div>")
            .arg(nombre)
            .arg(qRound(ancho))
            .arg(qRound(alto));
  }
  salida += html.mid(desde);
  return salida;
}

// Capítulos (h2) numerados; párrafos que solo tienen una imagen, centrados. Cada capítulo
// es un documento aparte que empieza en página nueva (un salto de página dentro de un
// documento, tras una tabla, dejaba el título y el comienzo del capítulo sin dibujar).
void AjustarBloques(QTextDocument& doc, int& capitulo) {
  QTextCursor c(&doc);
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat f = b.blockFormat();
    bool cambiar = false;
    if (f.headingLevel() == 2 && !b.text().trimmed().isEmpty()) {
      c.setPosition(b.position());
      c.insertText(QStringLiteral("%1. ").arg(++capitulo), b.begin().fragment().charFormat());
      cambiar = true;
    }
    bool soloImagen = false, hayTexto = false;
    for (auto fr = b.begin(); !fr.atEnd(); ++fr) {
      const QTextFragment t = fr.fragment();
      if (t.charFormat().isImageFormat())
        soloImagen = true;
      else if (!t.text().trimmed().isEmpty())
        hayTexto = true;
    }
    if (soloImagen && !hayTexto) {
      f.setAlignment(Qt::AlignHCenter);
      // Sin el interlineado del texto: la línea mide lo que la imagen.
      f.setLineHeight(100, QTextBlockFormat::SingleHeight);
      f.setTopMargin(std::max(f.topMargin(), 6.0));
      f.setBottomMargin(std::max(f.bottomMargin(), 12.0));
      cambiar = true;
    }
    if (cambiar) {
      c.setPosition(b.position());
      c.setBlockFormat(f);
    }
  }
}

// Un título (h3, h4) que quedaría al pie de la página, sin texto detrás, pasa a la
// siguiente. Un salto solo mueve lo que le sigue, así que basta una pasada.
void EvitarTitulosAlPie(QTextDocument& doc, double altoPagina) {
  const double hueco = 0.6 * PPP;  // unas tres líneas de texto
  QTextCursor c(&doc);
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat f = b.blockFormat();
    if (f.headingLevel() < 3 || f.pageBreakPolicy() != QTextFormat::PageBreak_Auto) continue;
    const QRectF r = doc.documentLayout()->blockBoundingRect(b);
    const double finPagina = (std::floor(r.top() / altoPagina) + 1) * altoPagina;
    if (finPagina - r.bottom() >= hueco) continue;
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setPosition(b.position());
    c.setBlockFormat(f);
  }
}

struct Capitulo {
  QString titulo;
  int pagina;  // página física, desde 1
};

void Portada(QPainter& p, const QRect& hoja, const EntornoGenerador& e) {
  const QRectF banda(0, 0, hoja.width(), 92 * MM);
  p.fillRect(banda, AZUL);
  p.fillRect(QRectF(0, banda.bottom(), hoja.width(), 2.2 * MM), QColor(255, 200, 40));
  QFont ft(QStringLiteral("DejaVu Serif"));
  ft.setPointSizeF(28);
  ft.setBold(true);
  p.setFont(ft);
  p.setPen(Qt::white);
  p.drawText(QRectF(20 * MM, 26 * MM, hoja.width() - 40 * MM, 30 * MM), Qt::AlignCenter, TITULO);
  QFont fs(QStringLiteral("DejaVu Sans"));
  fs.setPointSizeF(17);
  p.setFont(fs);
  p.setPen(QColor(220, 228, 255));
  p.drawText(QRectF(20 * MM, 56 * MM, hoja.width() - 40 * MM, 16 * MM), Qt::AlignCenter, SUBTITULO);
  QImage dibujo = LeerBmp(e.salida + QStringLiteral("/Imagenes/Inicio@2x.bmp"));
  if (dibujo.isNull()) dibujo = LeerBmp(e.salida + QStringLiteral("/Imagenes/Inicio.bmp"));
  double y = banda.bottom() + 24 * MM;
  if (!dibujo.isNull()) {
    const double ancho = hoja.width() - 40 * MM;
    const double alto = ancho * dibujo.height() / dibujo.width();
    const QRectF r(20 * MM, y, ancho, alto);
    p.drawImage(r, dibujo);
    p.setPen(QPen(QColor(120, 130, 150), 0.3 * MM));
    p.drawRect(r);
    y = r.bottom() + 16 * MM;
  }
  QFont fr(QStringLiteral("DejaVu Serif"));
  fr.setPointSizeF(12);
  p.setFont(fr);
  p.setPen(QColor(40, 40, 60));
  p.drawText(QRectF(28 * MM, y, hoja.width() - 56 * MM, 60 * MM),
             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
             QStringLiteral("Comprobación de ejes escalonados de transmisión: secciones, "
                            "redondeos, chaveteros según UNE 17 102, apoyos, poleas y "
                            "engranajes; esfuerzos, diagramas y fatiga."));
  p.setPen(QPen(AZUL, 0.4 * MM));
  p.drawLine(QPointF(20 * MM, hoja.height() - 24 * MM),
             QPointF(hoja.width() - 20 * MM, hoja.height() - 24 * MM));
  QFont fp(QStringLiteral("DejaVu Sans"));
  fp.setPointSizeF(9);
  p.setFont(fp);
  p.setPen(QColor(60, 60, 90));
  p.drawText(QRectF(20 * MM, hoja.height() - 22 * MM, hoja.width() - 40 * MM, 8 * MM),
             Qt::AlignRight | Qt::AlignTop, QStringLiteral("Programa ejes"));
}

void Indice(QPainter& p, const QRectF& cuerpo, const std::vector<Capitulo>& capitulos) {
  QFont ft(QStringLiteral("DejaVu Sans"));
  ft.setPointSizeF(19);
  ft.setBold(true);
  p.setFont(ft);
  p.setPen(AZUL_TITULOS);
  p.drawText(QRectF(cuerpo.left(), cuerpo.top(), cuerpo.width(), 14 * MM),
             Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Contenido"));
  QFont fl(QStringLiteral("DejaVu Serif"));
  fl.setPointSizeF(11.5);
  p.setFont(fl);
  const QFontMetricsF fm(fl, p.device());
  double y = cuerpo.top() + 22 * MM;
  for (const Capitulo& c : capitulos) {
    const QString& izquierda = c.titulo;
    const QString derecha = QString::number(c.pagina);
    const double wi = fm.horizontalAdvance(izquierda), wd = fm.horizontalAdvance(derecha);
    p.setPen(QColor(20, 20, 40));
    p.drawText(QPointF(cuerpo.left(), y), izquierda);
    p.drawText(QPointF(cuerpo.right() - wd, y), derecha);
    // Puntos guía entre el título y la página.
    p.setPen(QColor(140, 140, 160));
    const double paso = fm.horizontalAdvance(QStringLiteral(". "));
    for (double x = cuerpo.left() + wi + 2 * MM; x < cuerpo.right() - wd - 2 * MM; x += paso)
      p.drawText(QPointF(x, y), QStringLiteral("."));
    y += 9 * MM;
  }
}

void Pie(QPainter& p, const QRect& hoja, const QRectF& cuerpo, int pagina) {
  const double y = hoja.height() - 16 * MM;
  p.setPen(QPen(QColor(150, 156, 180), 0.25 * MM));
  p.drawLine(QPointF(cuerpo.left(), y), QPointF(cuerpo.right(), y));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(8.5);
  p.setFont(f);
  p.setPen(QColor(70, 74, 100));
  const QRectF linea(cuerpo.left(), y + 1.5 * MM, cuerpo.width(), 6 * MM);
  p.drawText(linea, Qt::AlignLeft | Qt::AlignTop, TITULO + QStringLiteral(" · ") + SUBTITULO);
  p.drawText(linea, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Página %1").arg(pagina));
}

bool GenerarGuia(const EntornoGenerador& e) {
  QTemporaryDir temporal;
  if (!temporal.isValid()) return false;
  const QDir dirGuia(e.fuente + QStringLiteral("/assets/guia"));
  const QStringList fragmentos =
      dirGuia.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);

  QDir().mkpath(e.salida);
  QSaveFile fichero(e.salida + QStringLiteral("/Guia_de_Usuario.pdf"));
  if (!fichero.open(QIODevice::WriteOnly)) return false;
  QPdfWriter pdf(&fichero);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setResolution(PPP);
  pdf.setTitle(TITULO + QStringLiteral(" — ") + SUBTITULO);
  pdf.setCreator(QStringLiteral("ejes"));

  QPainter p;
  if (!p.begin(&pdf)) return false;
  p.setRenderHint(QPainter::Antialiasing);
  const QRect hoja(0, 0, pdf.width(), pdf.height());
  const QRectF cuerpo(22 * MM, 22 * MM, hoja.width() - 44 * MM, hoja.height() - 48 * MM);

  // Un documento por capítulo, cada uno desde su página; portada (1), índice (2) y
  // capítulos desde la página 3.
  constexpr int PRIMERA = 3;
  QStringList textos;
  for (const QString& f : fragmentos) textos << LeerTexto(dirGuia.filePath(f));
  if (textos.isEmpty())
    textos << QStringLiteral("<h2>%1</h2><p>Esta guía aún no tiene contenido.</p>").arg(SUBTITULO);
  std::vector<std::unique_ptr<QTextDocument>> documentos;
  std::vector<Capitulo> capitulos;
  int numero = 0, pagina = PRIMERA;
  for (const QString& texto : textos) {
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(&pdf);
    doc->setDocumentMargin(0);
    QFont base(QStringLiteral("DejaVu Serif"));
    base.setPointSizeF(10);
    doc->setDefaultFont(base);
    doc->setDefaultStyleSheet(QString::fromUtf8(ESTILO));
    doc->setHtml(ResolverImagenes(texto, *doc, e, temporal.path()));
    AjustarBloques(*doc, numero);
    doc->setPageSize(cuerpo.size());
    EvitarTitulosAlPie(*doc, cuerpo.height());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
      if (b.blockFormat().headingLevel() == 2 && !b.text().trimmed().isEmpty()) {
        capitulos.push_back({b.text().trimmed(), pagina});
        break;
      }
    pagina += doc->pageCount();
    documentos.push_back(std::move(doc));
  }

  Portada(p, hoja, e);
  pdf.newPage();
  Indice(p, cuerpo, capitulos);
  Pie(p, hoja, cuerpo, 2);
  int fisica = PRIMERA;
  for (const auto& doc : documentos)
    for (int i = 0; i < doc->pageCount(); ++i) {
      pdf.newPage();
      p.save();
      p.translate(cuerpo.left(), cuerpo.top() - i * cuerpo.height());
      doc->drawContents(&p, QRectF(0, i * cuerpo.height(), cuerpo.width(), cuerpo.height()));
      p.restore();
      Pie(p, hoja, cuerpo, fisica++);
    }
  p.end();
  return fichero.commit();
}

}  // namespace

EJES_RECURSO("Guia_de_Usuario.pdf", 1000, GenerarGuia);

}  // namespace ejes::generador
