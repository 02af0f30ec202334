// Módulo de la impresión: una página A4 apaisada con la instantánea de la pantalla. Su
// punto de entrada es el único símbolo que exporta.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <type_traits>

#include "ui/impresion/Impresion.h"

namespace {

constexpr double ANCHO_PAGINA_CM = 29.7;

ejes::ResultadoImpresion Imprimir(QPrinter& impresora, const ejes::PaginaPantalla& pagina) {
  using ejes::ResultadoImpresion;
  // Las posiciones, en cm desde la esquina del papel.
  impresora.setPageOrientation(QPageLayout::Landscape);
  impresora.setPageSize(QPageSize(QPageSize::A4));
  impresora.setFullPage(true);
  impresora.setDocName(pagina.titulo);
  QPainter p;
  if (!p.begin(&impresora)) return ResultadoImpresion::Fallo;
  // La instantánea sin pérdidas: en JPEG cada letra saldría con un halo.
  p.setRenderHint(QPainter::LosslessImageRendering);
  const double cm = impresora.resolution() / 2.54;
  // "Tahoma" o, si no está instalada, la letra de palo seco más parecida del sistema.
  QFont letra(QStringLiteral("Tahoma"), 22, QFont::Bold);
  letra.setStyleHint(QFont::SansSerif);
  p.setFont(letra);
  const QFontMetricsF medidas(letra, &impresora);
  auto Centrado = [&](const QString& texto, double arribaCm) {
    const double x = (ANCHO_PAGINA_CM * cm - medidas.horizontalAdvance(texto)) / 2;
    p.drawText(QPointF(x, arribaCm * cm + medidas.ascent()), texto);
  };
  Centrado(pagina.titulo, 1.5);
  Centrado(pagina.subrayado, 1.6);
  // La instantánea a su tamaño natural: los píxeles de la pantalla a su resolución lógica.
  const QSizeF tamano = pagina.foto.deviceIndependentSize() / pagina.ppp * 2.54 * cm;
  p.drawImage(QRectF(QPointF(3.5 * cm, 3.0 * cm), tamano), pagina.foto);
  const bool bien = p.end() && impresora.printerState() != QPrinter::Error;
  return bien ? ResultadoImpresion::Impresa : ResultadoImpresion::Fallo;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void ejes_imprimir(
    QPrinter* impresora, const ejes::PaginaPantalla& pagina, ejes::ResultadoImpresion& r) {
  std::unique_ptr<QPrinter> propia;
  if (!impresora) {
    const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
    if (predeterminada.isNull()) {
      r = ejes::ResultadoImpresion::SinImpresora;
      return;
    }
    propia = std::make_unique<QPrinter>(predeterminada, QPrinter::HighResolution);
    impresora = propia.get();
  }
  r = Imprimir(*impresora, pagina);
}
static_assert(std::is_same_v<decltype(ejes_imprimir), ejes::FuncionImpresion>);
