#include "draw/Rotulos.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "draw/Lienzo.h"

namespace ejes {

namespace {

// En píxeles. Un tramo que sólo roza el borde de arriba o de abajo no pisa (la letra no
// llega a ellos), pero a los lados se deja un hueco para que no toque la letra.
constexpr double ROCE = 0.25;
constexpr double HUECO_LATERAL = 2.0;
constexpr double SEPARACION_X = 4.0, SEPARACION_Y = 1.0;  // entre dos rótulos
constexpr double MARGEN = 4.0;  // entre un rótulo y el borde de la superficie

// Distancia del punto a la caja (0 si está dentro o en el borde).
double Distancia(const CajaPx& c, double x, double y) {
  const double dx = std::max({c.x1 - x, 0.0, x - c.x2});
  const double dy = std::max({c.y1 - y, 0.0, y - c.y2});
  return std::hypot(dx, dy);
}

bool Dentro(const CajaPx& c, const CajaPx& marco) {
  return c.x1 >= marco.x1 && c.x2 <= marco.x2 && c.y1 >= marco.y1 && c.y2 <= marco.y2;
}

// Lo que pisa una caja: rótulos ya puestos y tramos del dibujo.
struct Pisadas {
  int rotulos = 0;
  int tramos = 0;
};

Pisadas Contar(const CajaPx& c, const std::vector<CajaPx>& puestas,
               const std::vector<TramoPx>& dibujo) {
  Pisadas p;
  const CajaPx holgada{c.x1 - SEPARACION_X, c.y1 - SEPARACION_Y, c.x2 + SEPARACION_X,
                       c.y2 + SEPARACION_Y};
  for (const CajaPx& q : puestas) p.rotulos += SeSolapan(holgada, q) ? 1 : 0;
  const CajaPx justa{c.x1 - HUECO_LATERAL, c.y1 + ROCE, c.x2 + HUECO_LATERAL, c.y2 - ROCE};
  for (const TramoPx& t : dibujo) p.tramos += CortaInterior(justa, t) ? 1 : 0;
  return p;
}

}  // namespace

bool SeSolapan(const CajaPx& a, const CajaPx& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool CortaInterior(const CajaPx& c, const TramoPx& t) {
  if (!(c.x1 < c.x2 && c.y1 < c.y2)) return false;
  // Recorte de Liang-Barsky contra la caja abierta.
  double t0 = 0, t1 = 1;
  const double dx = t.x2 - t.x1, dy = t.y2 - t.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {t.x1 - c.x1, c.x2 - t.x1, t.y1 - c.y1, c.y2 - t.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;  // paralelo y fuera (o sobre el borde)
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 >= t1) return false;
  }
  return t0 < t1;
}

std::vector<CajaPx> ColocarRotulos(const std::vector<PeticionRotulo>& rotulos,
                                   const std::vector<TramoPx>& dibujo, const CajaPx& marco,
                                   double alto) {
  const CajaPx util{marco.x1 + MARGEN, marco.y1 + MARGEN, marco.x2 - MARGEN, marco.y2 - MARGEN};
  const double paso = std::max(alto / 2, 1.0);
  const double cerca = alto;  // "junto a su punto": a menos de un renglón
  std::vector<CajaPx> cajas(rotulos.size());
  std::vector<bool> hecho(rotulos.size(), false);
  std::vector<CajaPx> puestas;
  puestas.reserve(rotulos.size());
  // Primero, en orden, los que caben donde pide el dibujo: nadie les quita el sitio.
  for (size_t k = 0; k < rotulos.size(); ++k) {
    const PeticionRotulo& r = rotulos[k];
    const CajaPx& pref = r.preferida;
    const bool vacia = !(pref.x2 > pref.x1) || !(pref.y2 > pref.y1);
    const Pisadas p = vacia ? Pisadas{} : Contar(pref, puestas, dibujo);
    if (vacia || (Distancia(pref, r.anclaX, r.anclaY) <= cerca && Dentro(pref, util) &&
                  p.rotulos == 0 && p.tramos == 0)) {
      cajas[k] = pref;
      hecho[k] = true;
      if (!vacia) puestas.push_back(pref);
    }
  }
  // Después los demás, cada uno en la caja libre más cercana a su punto.
  for (size_t k = 0; k < rotulos.size(); ++k) {
    if (hecho[k]) continue;
    const PeticionRotulo& r = rotulos[k];
    const CajaPx& pref = r.preferida;
    const double ancho = pref.x2 - pref.x1, altoCaja = pref.y2 - pref.y1;
    // Rejilla de cajas alrededor del punto, por cercanía al punto y, a igual cercanía, a la
    // preferida.
    struct Candidata {
      CajaPx caja;
      double lejos;
      double desvio;
    };
    std::vector<Candidata> cands;
    const int nx = static_cast<int>(std::ceil((ancho + 3 * alto) / paso));
    const int ny = static_cast<int>(std::ceil((altoCaja + 3 * alto) / paso));
    for (int i = -nx; i <= nx; ++i) {
      for (int j = -ny; j <= ny; ++j) {
        const double x = r.anclaX - ancho / 2 + i * paso / 2;
        const double y = r.anclaY - altoCaja / 2 + j * paso;
        const CajaPx c{x, y, x + ancho, y + altoCaja};
        cands.push_back({c, Distancia(c, r.anclaX, r.anclaY), std::hypot(x - pref.x1, y - pref.y1)});
      }
    }
    std::stable_sort(cands.begin(), cands.end(), [](const Candidata& a, const Candidata& b) {
      if (a.lejos != b.lejos) return a.lejos < b.lejos;
      return a.desvio < b.desvio;
    });
    double mejor = std::numeric_limits<double>::infinity();
    CajaPx elegida = pref;
    for (const Candidata& c : cands) {
      const bool dentro = Dentro(c.caja, util);
      const Pisadas p = Contar(c.caja, puestas, dibujo);
      if (dentro && p.rotulos == 0 && p.tramos == 0) {
        elegida = c.caja;
        break;
      }
      // Si ninguna está libre, la que menos pisa.
      const double coste = (dentro ? 0 : 1e6) + 1e3 * p.rotulos + 10.0 * p.tramos + c.lejos;
      if (coste < mejor) {
        mejor = coste;
        elegida = c.caja;
      }
    }
    cajas[k] = elegida;
    puestas.push_back(elegida);
  }
  return cajas;
}

void APixeles(const Lienzo& l, double x, double y, double& px, double& py) {
  px = (x - l.ScaleLeft()) / l.ScaleWidth() * l.AnchoPx();
  py = (y - l.ScaleTop()) / l.ScaleHeight() * l.AltoPx();
}

CajaPx CajaTexto(const Lienzo& l, double x, double y, const std::string& texto) {
  double px, py;
  APixeles(l, x, y, px, py);
  const size_t a = texto.find_first_not_of(' ');
  if (a == std::string::npos) return {px, py, px, py};
  const size_t b = texto.find_last_not_of(' ');
  const double porPx = std::fabs(l.ScaleWidth()) / l.AnchoPx();
  const double sangria = l.TextWidth(texto.substr(0, a)) / porPx;
  const double ancho = l.TextWidth(texto.substr(a, b - a + 1)) / porPx;
  const double alto = l.TextHeight() / (std::fabs(l.ScaleHeight()) / l.AltoPx());
  return {px + sangria, py, px + sangria + ancho, py + alto};
}

}  // namespace ejes
