// Perfil del eje acotado como un plano: cadena de longitudes de las secciones, longitud
// total, diámetro de cada sección y, si es hueco, la cadena de los huecos.
#include <algorithm>
#include <cmath>

#include "draw/DibujosEje.h"
#include "model/DatosEje.h"
#include "output/informe/Secciones.h"

namespace ejes::informe {

namespace {

constexpr double RENGLON_MM = 3.2;   // alto de un rótulo de cota, con aire
constexpr double ALTO_MAXIMO_MM = 120;
constexpr double ALTO_MINIMO_MM = 45;

std::string Texto(const QString& s) { return s.toStdString(); }

// Cota horizontal de x0 a x1 a la altura y, con el texto encima. Sin sitio para el texto
// sólo queda la línea (el valor está en las tablas); devuelve si se rotuló.
bool CotaHorizontal(LienzoPdf& l, double x0, double x1, double y, const QString& texto) {
  if (!(x1 > x0)) return true;
  l.Line(x0, y, x1, y);
  l.PuntaCota(x0, y, -1, 0);
  l.PuntaCota(x1, y, 1, 0);
  if (l.AnchoTexto(Texto(texto)) > 0.95 * (x1 - x0)) return false;
  l.TextoCentrado((x0 + x1) / 2, y, Texto(texto));
  return true;
}

// Cota vertical de diámetro en x, de -d/2 a d/2, con el texto girado a su izquierda; en
// una sección más estrecha que dos renglones no se pone. Devuelve si se rotuló.
bool CotaDiametro(LienzoPdf& l, double x, double d, double largo, const QString& texto) {
  if (!(d > 0)) return true;
  if (largo < 2 * l.AltoTexto() || l.AnchoTexto(Texto(texto)) > 0.95 * d / 2) return false;
  l.Line(x, -d / 2, x, d / 2);
  l.PuntaCota(x, d / 2, 0, 1);
  l.PuntaCota(x, -d / 2, 0, -1);
  l.TextoCentrado(x, d / 4, Texto(texto), true);
  return true;
}

}  // namespace

void EscribirPerfil(DocumentoPdf& doc, const ContenidoInforme& c) {
  const DatosEje& d = c.datos;
  const double L = LongitudEje(d);
  const double D = DiametroMaximo(d);
  if (!(L > 0) || !(D > 0)) {
    doc.Parrafo(QStringLiteral("El eje no tiene secciones que dibujar."));
    return;
  }
  bool hueco = false;
  for (const Seccion& s : d.seccionesInt) hueco = hueco || (s.diametro > 0 && s.fin > 0);
  // Renglones de cota: dos debajo (secciones y total) y uno encima (huecos).
  const double abajo = 2 * RENGLON_MM + 3, arriba = (hueco ? RENGLON_MM : 0) + 3;
  // Unidades de usuario (mm del eje) por mm de papel: el eje ocupa el ancho con margen
  // para las puntas, salvo que con ello el dibujo pase del alto máximo.
  double u = 1.16 * L / DocumentoPdf::ANCHO_UTIL_MM;
  double alto = D / u + abajo + arriba;
  if (alto > ALTO_MAXIMO_MM) {
    u = D / (ALTO_MAXIMO_MM - abajo - arriba);
    alto = ALTO_MAXIMO_MM;
  }
  alto = std::max(alto, ALTO_MINIMO_MM);
  const double W = DocumentoPdf::ANCHO_UTIL_MM * u;  // ancho en unidades de usuario
  const double H = alto * u;
  const double sobra = H - (D + (abajo + arriba) * u);  // reparto del alto que sobra
  const double yArriba = D / 2 + arriba * u + sobra / 2;
  const double x0 = (L - W) / 2;

  LienzoPdf l = doc.NuevoLienzo(alto);
  l.Cls();
  l.Scale(x0, yArriba, x0 + W, yArriba - H);
  DibujarPerfilRedondeado(l, d);
  DibujarInteriorRedondeado(l, d);
  l.SetDrawStyle(ESTILO_CONTINUO);
  for (const Chavetero& ch : d.chaveteros)
    if (ChaveteroDibujable(ch)) DibujarChaveteros(l, ch.x, ch.l, ch.b);

  // Cadena de las secciones y longitud total, con sus líneas de referencia.
  const double r = RENGLON_MM * u;
  const double yCadena = -D / 2 - r - 1.5 * u, yTotal = yCadena - r;
  const auto& ext = d.seccionesExt;
  for (size_t i = 0; i <= ext.size(); ++i) {
    const double x = i == 0 ? 0.0 : ext[i - 1].fin;
    double dl = i > 0 ? ext[i - 1].diametro : 0, dr = i < ext.size() ? ext[i].diametro : 0;
    const bool extremo = i == 0 || i == ext.size();
    l.Line(x, -std::max(dl, dr) / 2 - 0.8 * u, x, (extremo ? yTotal : yCadena) - 0.8 * u);
  }
  bool completas = true;
  for (size_t i = 0; i < ext.size(); ++i) {
    const double a = InicioSeccion(ext, static_cast<int>(i)), b = ext[i].fin;
    completas = CotaHorizontal(l, a, b, yCadena, Num(b - a, 3)) && completas;
    completas = CotaDiametro(l, (a + b) / 2, ext[i].diametro, b - a,
                             QStringLiteral("Ø") + Campo(ext[i].diametro)) &&
                completas;
  }
  CotaHorizontal(l, 0, L, yTotal, Num(L, 3));

  // Huecos: cadena encima del eje con el diámetro y la longitud de cada uno.
  if (hueco) {
    const double yHuecos = D / 2 + r;
    const auto& in = d.seccionesInt;
    for (size_t i = 0; i < in.size(); ++i) {
      const double a = InicioSeccion(in, static_cast<int>(i)), b = std::min<double>(in[i].fin, L);
      if (!(in[i].diametro > 0) || !(b > a)) continue;
      l.Line(a, in[i].diametro / 2, a, yHuecos + 0.8 * u);
      l.Line(b, in[i].diametro / 2, b, yHuecos + 0.8 * u);
      completas = CotaHorizontal(l, a, b, yHuecos,
                                 QStringLiteral("hueco Ø%1 × %2").arg(Campo(in[i].diametro), Num(b - a, 3))) &&
                  completas;
    }
  }
  QString pie = QStringLiteral("Cotas en mm. Longitud total %1 mm; diámetro mayor %2 mm.")
                    .arg(Num(L, 3), Campo(static_cast<float>(D)));
  if (!completas) pie += QStringLiteral(" Las cotas que no caben están en las tablas de datos.");
  doc.Figura(l, alto, pie);
}

}  // namespace ejes::informe
