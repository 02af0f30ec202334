// Tabla de chaveteros normalizados UNE 17 102, dibujada con los datos de datos/UNE17102.csv
// y datos/LongitudesNormalizadas.csv.
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Generador.h"
#include "data/Csv.h"
#include "numeros/Numeros.h"

namespace ejes::generador {

namespace {

bool LeerTabla(const EntornoGenerador& e, const QString& nombre, TablaCsv& t) {
  QFile f(e.fuente + "/datos/" + nombre);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "no se puede leer %s\n", qPrintable(f.fileName()));
    return false;
  }
  std::string error;
  if (!LeerCsv(f.readAll().toStdString(), t, error)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(f.fileName()), error.c_str());
    return false;
  }
  return true;
}

int Columna(const TablaCsv& t, const char* nombre) {
  for (size_t i = 0; i < t.cabecera.size(); ++i)
    if (t.cabecera[i] == nombre) return static_cast<int>(i);
  return -1;
}

// Número del CSV con el formato de los campos del programa.
QString Valor(const std::string& texto) {
  auto v = NumeroEstricto(texto);
  return v ? QString::fromStdString(FormatoCampo(static_cast<float>(*v))) : QString();
}

bool GenerarTablaChaveteros(const EntornoGenerador& e) {
  TablaCsv une, lon;
  if (!LeerTabla(e, "UNE17102.csv", une) || !LeerTabla(e, "LongitudesNormalizadas.csv", lon))
    return false;
  const char* columnas[] = {"Diametro minimo", "Diametro maximo", "Anchura",
                            "Profundidad",     "Radio minimo",    "Radio maximo",
                            "Longitud minima", "Longitud maxima"};
  std::vector<int> indices;
  for (const char* c : columnas) {
    indices.push_back(Columna(une, c));
    if (indices.back() < 0) return false;
  }
  const int iNorm = Columna(lon, "Longitudes Normalizadas");
  if (iNorm < 0) return false;

  // Columnas: ancho en píxeles de cada una.
  const int anchos[] = {92, 92, 100, 124, 92, 92, 96, 96};
  const int margen = 30, altoFila = 30;
  int anchoTabla = 0;
  for (int a : anchos) anchoTabla += a;
  const int ancho = anchoTabla + 2 * margen;
  const int porFila = 10;
  const int filasSerie = (static_cast<int>(lon.filas.size()) + porFila - 1) / porFila;
  const int yTabla = 100, altoCabecera = 2 * altoFila;
  const int yFinTabla = yTabla + altoCabecera + altoFila * static_cast<int>(une.filas.size());
  const int ySerie = yFinTabla + 125;
  const int alto = ySerie + 40 + filasSerie * altoFila + 80;

  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QString familia = QStringLiteral("Sans Serif");
  QFont titulo(familia, 17, QFont::Bold), normal(familia, 12), negrita(familia, 12, QFont::Bold),
      pequena(familia, 10);
  p.setPen(Qt::black);
  p.setFont(titulo);
  p.drawText(QRect(0, 18, ancho, 34), Qt::AlignCenter,
             QStringLiteral("Chaveteros normalizados UNE 17 102"));
  p.setFont(pequena);
  p.drawText(QRect(0, 54, ancho, 24), Qt::AlignCenter,
             QStringLiteral("Chavetas paralelas. Todas las medidas en milímetros."));

  // Cabecera de dos pisos.
  const QColor fondoCabecera(200, 215, 240), fondoPar(240, 244, 252);
  struct Grupo {
    const char* texto;
    int desde, cuantas;
  };
  const Grupo grupos[] = {{"Diámetro del eje d", 0, 2}, {"Anchura", 2, 1}, {"Profundidad", 3, 1},
                          {"Radio del fondo R1", 4, 2}, {"Longitud L", 6, 2}};
  const char* subtitulos[] = {"más de", "hasta", "B", "T", "mínimo", "máximo", "mínima", "máxima"};
  std::vector<int> xs{margen};
  for (int a : anchos) xs.push_back(xs.back() + a);
  p.fillRect(QRect(margen, yTabla, anchoTabla, altoCabecera), fondoCabecera);
  p.setFont(negrita);
  for (const Grupo& g : grupos) {
    const bool simple = g.cuantas == 1;
    QRect r(xs[static_cast<size_t>(g.desde)], yTabla,
            xs[static_cast<size_t>(g.desde + g.cuantas)] - xs[static_cast<size_t>(g.desde)],
            simple ? altoFila + 4 : altoFila);
    p.drawText(r, Qt::AlignCenter, QString::fromUtf8(g.texto));
  }
  for (int i = 0; i < 8; ++i)
    p.drawText(QRect(xs[static_cast<size_t>(i)], yTabla + altoFila, anchos[i], altoFila),
               Qt::AlignCenter, QString::fromUtf8(subtitulos[i]));

  // Filas.
  p.setFont(normal);
  for (size_t f = 0; f < une.filas.size(); ++f) {
    const int y = yTabla + altoCabecera + altoFila * static_cast<int>(f);
    if (f % 2 == 1) p.fillRect(QRect(margen, y, anchoTabla, altoFila), fondoPar);
    for (size_t c = 0; c < 8; ++c)
      p.drawText(QRect(xs[c], y, anchos[c], altoFila), Qt::AlignCenter,
                 Valor(une.filas[f][static_cast<size_t>(indices[c])]));
  }
  // Rejilla.
  p.setPen(QPen(QColor(90, 90, 90), 1));
  for (int y = yTabla + altoFila * 2; y <= yFinTabla; y += altoFila)
    p.drawLine(margen, y, margen + anchoTabla, y);
  p.drawLine(margen, yTabla, margen + anchoTabla, yTabla);
  p.drawLine(xs[0], yTabla + altoFila, xs[2], yTabla + altoFila);
  p.drawLine(xs[4], yTabla + altoFila, xs[8], yTabla + altoFila);
  for (size_t i = 0; i < xs.size(); ++i) {
    const bool interior = i == 1 || i == 5 || i == 7;
    p.drawLine(xs[i], interior ? yTabla + altoFila : yTabla, xs[i], yFinTabla);
  }
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(QRect(margen, yTabla, anchoTabla, yFinTabla - yTabla));

  p.setPen(Qt::black);
  p.setFont(pequena);
  p.drawText(QRect(margen, yFinTabla + 10, anchoTabla, 110), Qt::TextWordWrap,
             QStringLiteral(
                 "Cada fila vale para los diámetros de más de «más de» hasta «hasta». En un "
                 "diámetro igual al límite entre dos filas se admiten la anchura y la "
                 "profundidad de cualquiera de las dos; la longitud se juzga con la fila que "
                 "elige la anchura. El programa propone R1 en el centro de su intervalo y la "
                 "longitud recomendada igual o inmediatamente superior al centro del "
                 "intervalo de longitudes."));

  // Serie de longitudes normalizadas.
  p.setFont(titulo);
  p.drawText(QRect(margen, ySerie, anchoTabla, 34), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Longitudes normalizadas L"));
  p.setFont(normal);
  const int anchoCelda = anchoTabla / porFila;
  for (size_t i = 0; i < lon.filas.size(); ++i) {
    const int fila = static_cast<int>(i) / porFila, col = static_cast<int>(i) % porFila;
    QRect r(margen + col * anchoCelda, ySerie + 40 + fila * altoFila, anchoCelda, altoFila);
    p.fillRect(r, fila % 2 ? fondoPar : QColor(Qt::white));
    p.setPen(QColor(90, 90, 90));
    p.drawRect(r);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, Valor(lon.filas[i][static_cast<size_t>(iNorm)]));
  }
  p.setFont(pequena);
  p.drawText(QRect(margen, ySerie + 40 + filasSerie * altoFila + 10, anchoTabla, 80),
             Qt::TextWordWrap,
             QStringLiteral("La longitud del chavetero debe quedar entre la mínima y la "
                            "máxima de su fila y ser una de las de esta serie; si no, el "
                            "programa pregunta antes de aceptarla."));
  p.end();
  return GuardarImagen(e, "Tabla Chaveteros.jpg", img);
}

}  // namespace

EJES_RECURSO("Tabla Chaveteros.jpg", 10, GenerarTablaChaveteros);

}  // namespace ejes::generador
