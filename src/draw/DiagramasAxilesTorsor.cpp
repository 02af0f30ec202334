// Esfuerzos axiles, tomados por los apoyos fijos, y momento torsor.
#include <algorithm>
#include <vector>

#include "analysis/Fuerzas.h"
#include "draw/Diagramas.h"
#include "draw/DiagramasComun.h"

namespace ejes {

namespace {

struct Salto {
  double x;
  double valor;  // lo que cambia N al pasar la abscisa de izquierda a derecha
};

// Rótulo del nivel N entre xa < xb.
void RotularNivel(Lienzo& lienzo, double xa, double xb, double N) {
  if (N == 0 || !(xa < xb)) return;
  if (N > 0)
    EtiquetaValorDesde(lienzo, xa, N + 5, xb - 25, N + 30, N);
  else
    EtiquetaValorDesde(lienzo, xa, N - 5, xb - 25, N - 30, N);
}

// Los elementos que cargan el eje: una entrada sin enviar no tiene salto ni rótulo.
std::vector<ElementoTransmision> ElementosDelEje(const DatosEje& datos) {
  std::vector<ElementoTransmision> v;
  for (const ElementoTransmision& e : datos.elementos)
    if (Enviado(e)) v.push_back(e);
  if (v.empty()) v = datos.elementos;
  return v;
}

// Diagrama del apoyo fijo en a: saltos de fa en cada elemento y de la reacción -Σfa en el
// apoyo, que va antes que un elemento de su misma abscisa.
void DiagramaAxil(Lienzo& lienzo, const DatosEje& datos,
                  const std::vector<ElementoTransmision>& elementos, double a) {
  std::vector<Salto> saltos;
  double suma = 0;
  for (const ElementoTransmision& e : elementos) {
    const double fa = FaFirmada(datos, e);
    saltos.push_back({e.distancia, fa});
    suma += fa;
  }
  std::stable_sort(saltos.begin(), saltos.end(),
                   [](const Salto& p, const Salto& q) { return p.x < q.x; });
  const bool apoyoALaIzquierda = a < saltos.front().x;
  auto pos = std::lower_bound(saltos.begin(), saltos.end(), a,
                              [](const Salto& s, double x) { return s.x < x; });
  saltos.insert(pos, {a, -suma});
  const size_t n = saltos.size();

  if (!apoyoALaIzquierda) {
    // Desde el primer elemento hacia la derecha.
    double N = 0;
    for (size_t k = 0; k < n; ++k) {
      const double x = saltos[k].x, nuevo = N + saltos[k].valor;
      if (saltos[k].valor != 0) lienzo.Line(x, N, x, nuevo);
      EtiquetaAbscisa(lienzo, static_cast<float>(x));
      if (k + 1 < n) {
        lienzo.Line(x, nuevo, saltos[k + 1].x, nuevo);
        RotularNivel(lienzo, x, saltos[k + 1].x, nuevo);
      }
      N = nuevo;
    }
  } else {
    // Desde el último elemento hacia el apoyo.
    double N = 0;
    for (size_t k = n; k-- > 0;) {
      const double x = saltos[k].x, nuevo = N - saltos[k].valor;
      if (saltos[k].valor != 0) lienzo.Line(x, N, x, nuevo);
      EtiquetaAbscisa(lienzo, static_cast<float>(x));
      if (k > 0) {
        lienzo.Line(x, nuevo, saltos[k - 1].x, nuevo);
        RotularNivel(lienzo, saltos[k - 1].x, x, nuevo);
      }
      N = nuevo;
    }
  }
}

}  // namespace

void VistaAxiales(Lienzo& lienzo, const DatosEje& datos) {
  lienzo.Cls();
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  const double L = LongitudEje(datos);
  const std::vector<ElementoTransmision> elementos = ElementosDelEje(datos);
  double P = 0, Q = 0;
  if (elementos.size() == 1) {
    P = 2.0 * FaFirmada(datos, elementos[0]);
  } else {
    for (const ElementoTransmision& e : elementos) {
      const float fa = FaFirmada(datos, e);
      (fa > 0 ? P : Q) += std::abs(fa);
    }
  }
  const double b = std::max(P, Q) / 2;
  const double W = 4 * b < L ? L : 4 * b;
  lienzo.Scale(-0.05 * W, 1.1 * W, 1.05 * W, -1.1 * W);
  lienzo.Line(-5, 0, L + 5, 0);
  // "mm" sobre el eje y algo antes de su extremo: debajo lo pisaría la abscisa de un
  // elemento al final del eje, y en el extremo no cabría en la franja.
  lienzo.SetCurrent(L + 2, AltoRenglon(2.2 * W));
  lienzo.Print("mm");
  lienzo.Line(0, W + 5, 0, -W - 5);
  if (elementos.empty()) return;
  for (const Apoyo& a : datos.apoyos)
    if (a.fijo == 1) DiagramaAxil(lienzo, datos, elementos, a.distancia);
}

void VistaTorsores(Lienzo& lienzo, const DatosEje& datos) {
  lienzo.Cls();
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  const double L = LongitudEje(datos);
  const double T = datos.momentoTorsor;
  lienzo.Scale(-0.05 * L, 1.1 * L / 8, 1.05 * L, -1.1 * L / 8);
  lienzo.Line(0, 0, L + L / 32, 0);
  // "mm" sobre el eje y algo antes de su extremo, para que quepa en la franja.
  lienzo.SetCurrent(L + L / 64, AltoRenglon(2.2 * L / 8));
  lienzo.Print("mm");
  lienzo.Line(L / 32, L / 8, L / 32, -L / 8);
  if (T == 0) return;
  const double h = T > 0 ? L / 12 : -L / 12;
  lienzo.Line(L / 32, h, L, h);
  lienzo.Line(L, h, L, 0);
  EtiquetaAbscisaEn(lienzo, L - L / 64, LongitudEje(datos));
  if (T > 0)
    EtiquetaValor(lienzo, -L / 32, h, T);
  else
    EtiquetaValorDesde(lienzo, L / 32, h, -L / 32, h + L / 128, T);
}

}  // namespace ejes
