#pragma once
// Páginas A4 del informe: márgenes, cabecera y pie con el número de página, títulos que
// entran en el índice, párrafos, tablas que siguen en la página siguiente y figuras.
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <vector>

#include "output/informe/LienzoPdf.h"

namespace ejes {

// Columna de una tabla: cabecera, anchura en mm y alineación.
struct ColumnaTabla {
  QString titulo;
  double anchoMm;
  Qt::Alignment alineacion = Qt::AlignRight;
};

struct EntradaIndice {
  QString titulo;
  int pagina = 0;
};

class DocumentoPdf {
 public:
  // Escribe en el dispositivo dado (un QPdfWriter A4). paginasIndice: las páginas de cada
  // título que dio una pasada anterior (vacío en la primera); totalPaginas: 0 si no se sabe.
  DocumentoPdf(QPdfWriter& destino, const QString& proyecto, const QString& fecha,
               std::vector<EntradaIndice> paginasIndice, int totalPaginas);
  ~DocumentoPdf();

  static constexpr double ANCHO_UTIL_MM = 170;  // A4 menos márgenes de 20 mm

  // Portada: título, proyecto, fecha e índice con las páginas de la pasada anterior.
  void Portada(const QString& titulo);
  // Sección principal: página nueva y entrada en el índice.
  void Seccion(const QString& titulo);
  void Apartado(const QString& titulo);
  void Parrafo(const QString& texto);
  // Tabla; si no cabe entera, sigue en la página siguiente repitiendo la cabecera. Sin
  // filas escribe textoVacio en su lugar.
  void Tabla(const std::vector<ColumnaTabla>& columnas, const std::vector<QStringList>& filas,
             const QString& textoVacio);
  // Franja de dibujo del ancho útil y el alto dado, con la letra de los rótulos.
  LienzoPdf NuevoLienzo(double altoMm) const;
  // Coloca el dibujo con un pie; pasa de página si no cabe entero.
  void Figura(const LienzoPdf& lienzo, double altoMm, const QString& pie);

  int Pagina() const { return pagina_; }
  const std::vector<EntradaIndice>& Indice() const { return indice_; }
  bool Correcto() const { return correcto_; }

 private:
  double Mm(double mm) const;
  void Reservar(double altoMm);
  // Escribe el apartado pendiente, en la página en la que cabe con lo que le sigue.
  void Encabezar(double altoSiguienteMm);
  double AltoApartadoMm() const;
  void NuevaPagina();
  void Pie();
  double AltoLineaMm(const QFont& f) const;

  QPdfWriter& destino_;
  QPainter p_;
  QString proyecto_, fecha_;
  std::vector<EntradaIndice> anterior_, indice_;
  int total_ = 0;
  int pagina_ = 0;
  double y_ = 0;  // mm desde el borde superior
  QString apartado_;  // título de apartado que espera a lo que le sigue
  bool correcto_ = false;
  QFont texto_, negrita_, titulo_, pequena_;
};

}  // namespace ejes
