// Deformada del eje: flecha y giro a lo largo del eje, por plano o resultantes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/DiagramasComun.h"
#include "draw/VistasExactas.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

constexpr int MUESTRAS = 400;  // puntos de cada curva, además de los nodos

// Franja de una curva: eje horizontal en y = base, valor máximo a la altura base + alto.
struct Franja {
  double base, alto, mayor;
  double Y(double v) const { return base + alto * v / mayor; }
};

double Mayor(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m > 0 ? m : 1;  // todo a cero: escala sin degenerar
}

void Curva(Lienzo& l, const std::vector<double>& x, const std::vector<double>& v, const Franja& f) {
  for (size_t k = 1; k < x.size(); ++k) l.Line(x[k - 1], f.Y(v[k - 1]), x[k], f.Y(v[k]));
}

}  // namespace

std::string TextoCifras(double valor, int cifras) {
  if (valor == 0 || !std::isfinite(valor)) return "0";
  const int exponente = static_cast<int>(std::floor(std::log10(std::fabs(valor))));
  const int decimales = std::clamp(cifras - 1 - exponente, 0, 9);
  return FormatoCampo(static_cast<float>(RedondearPar(valor, decimales)));
}

void VistaExactaNoDefinida(Lienzo& lienzo, const ResultadoExacto& x) {
  lienzo.Scale(0, 0, 1000, 250);
  lienzo.SetCurrent(40, 110);
  lienzo.Print(x.motivo.empty() ? "El modelo exacto no está definido" : x.motivo);
}

void VistaDeformada(Lienzo& lienzo, const DatosEje& datos, const ResultadoExacto& x,
                    Plano plano) {
  lienzo.Cls();
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  if (!x.definido) return VistaExactaNoDefinida(lienzo, x);
  const double L = LongitudEje(datos);
  const bool total = plano == PLANO_TOTAL;

  // Abscisas: muestras uniformes y los nodos (donde la curva cambia de forma).
  std::vector<double> xs = x.nodos;
  for (int k = 0; k <= MUESTRAS; ++k) xs.push_back(L * k / MUESTRAS);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<double> w(xs.size()), t(xs.size());
  for (size_t k = 0; k < xs.size(); ++k) {
    const PuntoDeformada a = DeformadaEn(x, total ? PLANO_XY : plano, xs[k]);
    if (total) {
      const PuntoDeformada b = DeformadaEn(x, PLANO_XZ, xs[k]);
      w[k] = std::hypot(a.flecha, b.flecha);
      t[k] = std::hypot(a.giro, b.giro) * 1000;
    } else {
      w[k] = a.flecha;
      t[k] = a.giro * 1000;
    }
  }
  // Dos franjas en -2 ... 2: la flecha arriba y el giro abajo; las resultantes (positivas)
  // con el eje al pie de su franja.
  const Franja fw = total ? Franja{0.35, 1.15, Mayor(w)} : Franja{1.0, 0.65, Mayor(w)};
  const Franja ft = total ? Franja{-1.7, 1.3, Mayor(t)} : Franja{-1.05, 0.65, Mayor(t)};
  lienzo.Scale(-0.05 * L, 2, 1.05 * L, -2);
  const double renglon = AltoRenglon(4);

  for (const Franja* f : {&fw, &ft}) lienzo.Line(0, f->base, L, f->base);
  lienzo.SetCurrent(L + L / 100, ft.base + renglon);
  lienzo.Print("mm");
  lienzo.SetCurrent(-0.045 * L, 1.98);
  lienzo.Print("Flecha (mm)");
  lienzo.SetCurrent(-0.045 * L, total ? -0.02 : -0.05);
  lienzo.Print("Giro (mrad)");
  Curva(lienzo, xs, w, fw);
  Curva(lienzo, xs, t, ft);

  // Mayor flecha: marca roja desde el eje y su rótulo, sin salirse por la derecha.
  const FlechaMaxima m = total ? x.flechaMaxima : MayorFlecha(x, plano);
  const Color antes = lienzo.ForeColor();
  lienzo.SetForeColor(COLOR_ROJO);
  lienzo.Line(m.x, fw.base, m.x, fw.Y(m.valor));
  // El rótulo ocupa unos 0.3 L: a la derecha de la marca si cabe, si no a su izquierda.
  const double xr = m.x + 0.31 * L <= 1.05 * L ? m.x + L / 100 : m.x - 0.31 * L;
  const double yr = m.valor >= 0 ? fw.Y(m.valor) : fw.Y(m.valor) + renglon;
  lienzo.SetCurrent(xr, yr);
  lienzo.Print("máx. " + TextoCifras(m.valor) + " mm en x = " + TextoCifras(m.x, 5) + " mm");
  lienzo.SetForeColor(antes);

  // Cada apoyo: su abscisa bajo el eje de la flecha y su giro junto a la curva del giro.
  for (size_t j = 0; j < datos.apoyos.size(); ++j) {
    const float a = datos.apoyos[j].distancia;
    EtiquetaAbscisaEn(lienzo, a, a);
    const PuntoDeformada g = DeformadaEn(x, total ? PLANO_XY : plano, a);
    const double v = total ? (j < x.giroApoyos.size() ? x.giroApoyos[j] * 1000 : 0) : g.giro * 1000;
    const double y = ft.Y(v);
    lienzo.Line(a, ft.base, a, y);
    lienzo.Line(a, y, a, v >= 0 ? y + renglon : y, COLOR_FONDO);
    lienzo.Print(" " + TextoCifras(v) + " ");
  }
}

}  // namespace ejes
