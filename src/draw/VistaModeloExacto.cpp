// Modelo exacto frente a los tres momentos: tabla de reacciones y flectores por punto.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/DiagramasComun.h"
#include "draw/VistasExactas.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

// Columnas de la tabla (abscisa del borde izquierdo, sobre 1000).
constexpr double COLUMNAS[] = {10, 120, 225, 355, 485, 580, 715, 850};
constexpr double ALTO = 250;

double En(const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0; }
double En(const std::vector<double>& v, size_t i) { return i < v.size() ? v[i] : 0.0; }

struct Fila {
  std::string nombre, x;
  bool reaccion = false;
  double r3 = 0, rx = 0;  // reacción: tres momentos y exacta
  double m3 = 0, mx = 0;  // flector
};

// Con dos decimales, como los rótulos de los diagramas (sin "-0").
std::string DosDecimales(double v) {
  return FormatoCampo(static_cast<float>(RedondearPar(v, 2) + 0.0));
}

// Lo que queda por debajo de 0.01 % es redondeo de los valores guardados.
std::string Diferencia(double exacto, double tres, double escala) {
  return DosDecimales(escala > 0 ? (exacto - tres) / escala * 100 : 0);
}

}  // namespace

void VistaModeloExacto(Lienzo& lienzo, const ResultadosEstaticos& r,
                       const ResultadoExacto& x, Plano plano) {
  lienzo.Cls();
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  if (!x.definido) return VistaExactaNoDefinida(lienzo, x);
  const bool total = plano == PLANO_TOTAL;
  auto valor = [&](double xy, double xz) {
    return total ? Resultante(xy, xz) : (plano == PLANO_XZ ? xz : xy);
  };

  // Filas: una por punto con el flector de su izquierda; un par añade la de su derecha.
  std::vector<Fila> filas;
  double mayorR = 0, mayorM = 0;
  for (size_t p = 0; p < x.xPuntos.size(); ++p) {
    const size_t k = static_cast<size_t>(x.indicePuntos[p]);
    const bool apoyo = x.tipoPuntos[p] == PUNTO_APOYO;
    Fila f;
    f.nombre = (apoyo ? "Apoyo " : "Elem. ") + std::to_string(k + 1);
    f.x = TextoCifras(x.xPuntos[p], 6);
    f.reaccion = apoyo;
    if (apoyo) {
      f.r3 = valor(En(r.reaccionesXY, k), En(r.reaccionesXZ, k));
      f.rx = valor(En(x.xy.reacciones, k), En(x.xz.reacciones, k));
    }
    f.m3 = valor(En(r.mfXYIzq, p), En(r.mfXZIzq, p));
    f.mx = valor(En(x.xy.mfIzq, p), En(x.xz.mfIzq, p));
    filas.push_back(f);
    const double m3d = valor(En(r.mfXYDer, p), En(r.mfXZDer, p));
    const double mxd = valor(En(x.xy.mfDer, p), En(x.xz.mfDer, p));
    if (std::fabs(mxd - f.mx) > VALOR_NULO || std::fabs(m3d - f.m3) > VALOR_NULO) {
      Fila d;
      d.nombre = "  (dcha.)";
      d.m3 = m3d;
      d.mx = mxd;
      filas.push_back(d);
    }
  }
  for (const Fila& f : filas) {
    if (f.reaccion) mayorR = std::max({mayorR, std::fabs(f.r3), std::fabs(f.rx)});
    mayorM = std::max({mayorM, std::fabs(f.m3), std::fabs(f.mx)});
  }

  lienzo.Scale(0, 0, 1000, ALTO);
  const double renglon = AltoRenglon(ALTO);
  auto celda = [&](int c, double y, const std::string& texto) {
    lienzo.SetCurrent(COLUMNAS[c], y);
    lienzo.Print(texto);
  };
  double y = 4;
  const char* cabecera[] = {"Punto",       "x (mm)",  "R 3 mom.", "R exacta",
                            "Dif. %",      "Mf 3 mom.", "Mf exacto", "Dif. %"};
  for (int c = 0; c < 8; ++c) celda(c, y, cabecera[c]);
  y += renglon;
  lienzo.Line(COLUMNAS[0], y, 990, y);
  y += renglon * 0.2;

  // Las filas que caben, dejando sitio a la nota del pie.
  const size_t caben = static_cast<size_t>((ALTO - y - renglon * 1.2) / renglon);
  const size_t mostradas = filas.size() > caben ? caben - 1 : filas.size();
  for (size_t i = 0; i < mostradas; ++i) {
    const Fila& f = filas[i];
    celda(0, y, f.nombre);
    celda(1, y, f.x);
    if (f.reaccion) {
      celda(2, y, DosDecimales(f.r3));
      celda(3, y, DosDecimales(f.rx));
      celda(4, y, Diferencia(f.rx, f.r3, mayorR));
    }
    celda(5, y, DosDecimales(f.m3));
    celda(6, y, DosDecimales(f.mx));
    celda(7, y, Diferencia(f.mx, f.m3, mayorM));
    y += renglon;
  }
  if (mostradas < filas.size()) {
    celda(0, y, "... y " + std::to_string(filas.size() - mostradas) +
                    " filas más (ejes-calc las da todas)");
    y += renglon;
  }
  celda(0, ALTO - renglon * 1.1,
        "Dif. %: (exacto - tres momentos) en % del mayor valor absoluto de su columna. "
        "R en Kg, Mf en Kg·mm.");
}

}  // namespace ejes
