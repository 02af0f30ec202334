#include "output/informe/DocumentoPdf.h"

#include <QFontMetricsF>
#include <algorithm>

namespace ejes {

namespace {
constexpr double MARGEN_MM = 20;
constexpr double ALTO_A4_MM = 297;
constexpr double ARRIBA_MM = 25;  // bajo la cabecera
constexpr double ABAJO_MM = 277;  // sobre el pie

QFont Letra(double puntos, bool negrita = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  // Un espaciado no nulo quita las ligaduras («fi»): el texto copiado del PDF es el escrito.
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
  return f;
}
}  // namespace

DocumentoPdf::DocumentoPdf(QPdfWriter& destino, const QString& proyecto, const QString& fecha,
                           std::vector<EntradaIndice> paginasIndice, int totalPaginas)
    : destino_(destino),
      proyecto_(proyecto),
      fecha_(fecha),
      anterior_(std::move(paginasIndice)),
      total_(totalPaginas),
      texto_(Letra(9)),
      negrita_(Letra(9, true)),
      titulo_(Letra(14, true)),
      pequena_(Letra(7.5)) {
  correcto_ = p_.begin(&destino_);
  pagina_ = 1;
  y_ = ARRIBA_MM;
}

DocumentoPdf::~DocumentoPdf() {
  if (!correcto_) return;
  Pie();
  p_.end();
}

double DocumentoPdf::Mm(double mm) const { return mm * destino_.resolution() / 25.4; }

double DocumentoPdf::AltoLineaMm(const QFont& f) const {
  return QFontMetricsF(f, &destino_).height() * 25.4 / destino_.resolution();
}

void DocumentoPdf::Pie() {
  p_.setPen(Qt::black);
  p_.setFont(pequena_);
  const QRectF cabecera(Mm(MARGEN_MM), Mm(10), Mm(ANCHO_UTIL_MM), Mm(6));
  p_.drawText(cabecera, Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("Comprobación del eje «%1»").arg(proyecto_));
  p_.drawText(cabecera, Qt::AlignRight | Qt::AlignVCenter, fecha_);
  p_.setPen(QPen(Qt::gray, Mm(0.2)));
  p_.drawLine(QPointF(Mm(MARGEN_MM), Mm(16.5)), QPointF(Mm(MARGEN_MM + ANCHO_UTIL_MM), Mm(16.5)));
  p_.setPen(Qt::black);
  const QString numero = total_ > 0 ? QStringLiteral("Página %1 de %2").arg(pagina_).arg(total_)
                                    : QStringLiteral("Página %1").arg(pagina_);
  p_.drawText(QRectF(Mm(MARGEN_MM), Mm(ABAJO_MM + 6), Mm(ANCHO_UTIL_MM), Mm(6)), Qt::AlignCenter,
              numero);
}

void DocumentoPdf::NuevaPagina() {
  if (!correcto_) return;
  Pie();
  destino_.newPage();
  ++pagina_;
  y_ = ARRIBA_MM;
}

void DocumentoPdf::Reservar(double altoMm) {
  if (y_ + altoMm > ABAJO_MM && y_ > ARRIBA_MM) NuevaPagina();
}

void DocumentoPdf::Portada(const QString& titulo) {
  if (!correcto_) return;
  p_.setPen(Qt::black);
  p_.setFont(Letra(20, true));
  p_.drawText(QRectF(Mm(MARGEN_MM), Mm(y_), Mm(ANCHO_UTIL_MM), Mm(12)), Qt::AlignLeft, titulo);
  y_ += 16;
  const QString lineas[] = {QStringLiteral("Proyecto: %1").arg(proyecto_),
                            QStringLiteral("Fecha: %1").arg(fecha_)};
  p_.setFont(Letra(11));
  for (const QString& l : lineas) {
    p_.drawText(QRectF(Mm(MARGEN_MM), Mm(y_), Mm(ANCHO_UTIL_MM), Mm(7)), Qt::AlignLeft, l);
    y_ += 7;
  }
  y_ += 8;
  p_.setFont(titulo_);
  p_.drawText(QRectF(Mm(MARGEN_MM), Mm(y_), Mm(ANCHO_UTIL_MM), Mm(9)), Qt::AlignLeft,
              QStringLiteral("Índice"));
  y_ += 11;
  p_.setFont(texto_);
  const double alto = AltoLineaMm(texto_) * 1.5;
  for (size_t i = 0; i < anterior_.size(); ++i) {
    const QRectF fila(Mm(MARGEN_MM + 4), Mm(y_), Mm(ANCHO_UTIL_MM - 4), Mm(alto));
    p_.drawText(fila, Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("%1. %2").arg(i + 1).arg(anterior_[i].titulo));
    p_.drawText(fila, Qt::AlignRight | Qt::AlignVCenter, QString::number(anterior_[i].pagina));
    y_ += alto;
  }
  y_ = ABAJO_MM;  // la primera sección empieza en la página siguiente
}

void DocumentoPdf::Seccion(const QString& titulo) {
  Encabezar(0);
  // Cada sección empieza en página nueva salvo que en la actual quede sitio de sobra.
  if (y_ > ARRIBA_MM + 1 && y_ + 90 > ABAJO_MM) NuevaPagina();
  else if (y_ > ARRIBA_MM + 1) y_ += 6;
  indice_.push_back({titulo, pagina_});
  p_.setPen(Qt::black);
  p_.setFont(titulo_);
  const double alto = AltoLineaMm(titulo_);
  p_.drawText(QRectF(Mm(MARGEN_MM), Mm(y_), Mm(ANCHO_UTIL_MM), Mm(alto)), Qt::AlignLeft,
              QStringLiteral("%1. %2").arg(indice_.size()).arg(titulo));
  y_ += alto + 4;
}

void DocumentoPdf::Apartado(const QString& titulo) {
  // Se escribe con lo que le sigue, para que nunca se quede solo al pie de una página.
  Encabezar(0);
  apartado_ = titulo;
}

double DocumentoPdf::AltoApartadoMm() const {
  return apartado_.isEmpty() ? 0 : AltoLineaMm(negrita_) + 3.5;
}

void DocumentoPdf::Encabezar(double altoSiguienteMm) {
  if (apartado_.isEmpty()) return;
  Reservar(AltoApartadoMm() + altoSiguienteMm);
  const double alto = AltoLineaMm(negrita_);
  y_ += 2;
  p_.setPen(Qt::black);
  p_.setFont(negrita_);
  p_.drawText(QRectF(Mm(MARGEN_MM), Mm(y_), Mm(ANCHO_UTIL_MM), Mm(alto)), Qt::AlignLeft,
              apartado_);
  y_ += alto + 1.5;
  apartado_.clear();
}

void DocumentoPdf::Parrafo(const QString& texto) {
  p_.setFont(texto_);
  const QRectF caja(0, 0, Mm(ANCHO_UTIL_MM), Mm(1000));
  const QRectF usado = p_.boundingRect(caja, Qt::TextWordWrap | Qt::AlignLeft, texto);
  const double alto = usado.height() * 25.4 / destino_.resolution();
  Encabezar(alto);
  Reservar(alto);
  p_.setPen(Qt::black);
  p_.drawText(QRectF(Mm(MARGEN_MM), Mm(y_), Mm(ANCHO_UTIL_MM), Mm(alto + 1)),
              Qt::TextWordWrap | Qt::AlignLeft, texto);
  y_ += alto + 2;
}

void DocumentoPdf::Tabla(const std::vector<ColumnaTabla>& columnas,
                         const std::vector<QStringList>& filas, const QString& textoVacio) {
  if (filas.empty()) {
    Parrafo(textoVacio);
    return;
  }
  const double alto = AltoLineaMm(texto_) * 1.45;
  double total = 0;
  for (const ColumnaTabla& c : columnas) total += c.anchoMm;
  const double x0 = MARGEN_MM;
  auto Fila = [&](const QStringList& celdas, bool cabecera) {
    double x = x0;
    if (cabecera) {
      p_.setPen(Qt::NoPen);
      p_.setBrush(QColor(225, 228, 238));
      p_.drawRect(QRectF(Mm(x0), Mm(y_), Mm(total), Mm(alto)));
      p_.setBrush(Qt::NoBrush);
    }
    const QFont& base = cabecera ? negrita_ : texto_;
    p_.setPen(Qt::black);
    for (size_t i = 0; i < columnas.size(); ++i) {
      const QRectF celda(Mm(x + 1), Mm(y_), Mm(columnas[i].anchoMm - 2), Mm(alto));
      const QString t = i < static_cast<size_t>(celdas.size()) ? celdas[static_cast<int>(i)] : QString();
      // Un texto que no cabe se escribe más pequeño: nunca se corta.
      QFont letra = base;
      const double ancho = QFontMetricsF(base, &destino_).horizontalAdvance(t);
      if (ancho > celda.width() && ancho > 0)
        letra.setPointSizeF(base.pointSizeF() * celda.width() / ancho * 0.98);
      p_.setFont(letra);
      p_.drawText(celda, (cabecera ? Qt::AlignHCenter : columnas[i].alineacion) | Qt::AlignVCenter,
                  t);
      x += columnas[i].anchoMm;
    }
    p_.setPen(QPen(QColor(150, 150, 150), Mm(0.15)));
    p_.drawLine(QPointF(Mm(x0), Mm(y_ + alto)), QPointF(Mm(x0 + total), Mm(y_ + alto)));
    y_ += alto;
  };
  QStringList cabecera;
  for (const ColumnaTabla& c : columnas) cabecera << c.titulo;
  Encabezar(alto * 2);
  Reservar(alto * 2);
  Fila(cabecera, true);
  for (const QStringList& f : filas) {
    if (y_ + alto > ABAJO_MM) {
      NuevaPagina();
      p_.setFont(pequena_);
      p_.setPen(Qt::black);
      p_.drawText(QRectF(Mm(x0), Mm(y_), Mm(total), Mm(4)), Qt::AlignLeft,
                  QStringLiteral("(continuación)"));
      y_ += 4.5;
      Fila(cabecera, true);
    }
    Fila(f, false);
  }
  y_ += 3;
}

LienzoPdf DocumentoPdf::NuevoLienzo(double altoMm) const {
  return LienzoPdf(static_cast<int>(Mm(ANCHO_UTIL_MM)), static_cast<int>(Mm(altoMm)),
                   Letra(6.5), &destino_, Mm(0.2));
}

void DocumentoPdf::Figura(const LienzoPdf& lienzo, double altoMm, const QString& pie) {
  const double altoPie = pie.isEmpty() ? 0 : AltoLineaMm(texto_) + 1;
  Encabezar(altoMm + altoPie + 2);
  Reservar(altoMm + altoPie + 2);
  p_.setPen(QPen(QColor(160, 160, 160), Mm(0.15)));
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(QRectF(Mm(MARGEN_MM), Mm(y_), Mm(ANCHO_UTIL_MM), Mm(altoMm)));
  lienzo.Pintar(p_, QPointF(Mm(MARGEN_MM), Mm(y_)));
  y_ += altoMm + 1;
  if (!pie.isEmpty()) {
    p_.setFont(texto_);
    p_.setPen(Qt::black);
    p_.drawText(QRectF(Mm(MARGEN_MM), Mm(y_), Mm(ANCHO_UTIL_MM), Mm(altoPie)), Qt::AlignLeft, pie);
    y_ += altoPie;
  }
  y_ += 3;
}

}  // namespace ejes
