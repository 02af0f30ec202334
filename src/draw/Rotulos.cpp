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

// Índice por casillas de lo que hay en la superficie: cada consulta mira sólo lo que está
// cerca de su caja, no todo el dibujo (con miles de rótulos y tramos, mirarlo todo por cada
// caja probada crece con el cuadrado). Lo que cae fuera del marco va a las casillas del borde;
// lo que no tiene coordenadas finitas se mira siempre.
class Rejilla {
 public:
  Rejilla(const CajaPx& marco, double lado) : x0_(marco.x1), y0_(marco.y1), lado_(lado) {
    const auto Cuantas = [lado](double largo) {
      return std::isfinite(largo) && largo > 0 ? std::min(static_cast<int>(largo / lado) + 1, 4096) : 1;
    };
    nx_ = Cuantas(marco.x2 - marco.x1);
    ny_ = Cuantas(marco.y2 - marco.y1);
    casillas_.resize(static_cast<size_t>(nx_) * static_cast<size_t>(ny_));
  }

  void Poner(double x1, double y1, double x2, double y2, int indice) {
    if (static_cast<size_t>(indice) >= visto_.size()) visto_.resize(static_cast<size_t>(indice) + 1, 0);
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) {
      siempre_.push_back(indice);
      return;
    }
    for (int j = Fila(std::min(y1, y2)); j <= Fila(std::max(y1, y2)); ++j)
      for (int i = Columna(std::min(x1, x2)); i <= Columna(std::max(x1, x2)); ++i)
        casillas_[Casilla(i, j)].push_back(indice);
  }

  // f(indice) una vez por cada cosa puesta en las casillas que toca la zona, hasta que f
  // devuelva false.
  template <class F>
  void Visitar(const CajaPx& zona, F&& f) {
    if (++marca_ == 0) {
      std::fill(visto_.begin(), visto_.end(), 0u);
      marca_ = 1;
    }
    auto Una = [&](int k) {
      unsigned& v = visto_[static_cast<size_t>(k)];
      if (v == marca_) return true;
      v = marca_;
      return f(k);
    };
    for (int k : siempre_)
      if (!Una(k)) return;
    const bool finita = std::isfinite(zona.x1) && std::isfinite(zona.y1) &&
                        std::isfinite(zona.x2) && std::isfinite(zona.y2);
    const int i0 = finita ? Columna(zona.x1) : 0, i1 = finita ? Columna(zona.x2) : nx_ - 1;
    const int j0 = finita ? Fila(zona.y1) : 0, j1 = finita ? Fila(zona.y2) : ny_ - 1;
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i)
        for (int k : casillas_[Casilla(i, j)])
          if (!Una(k)) return;
  }

 private:
  int Indice(double v, double origen, int n) const {
    const double c = std::floor((v - origen) / lado_);
    return c < 0 ? 0 : c >= n - 1 ? n - 1 : static_cast<int>(c);
  }
  int Columna(double x) const { return Indice(x, x0_, nx_); }
  int Fila(double y) const { return Indice(y, y0_, ny_); }
  size_t Casilla(int i, int j) const {
    return static_cast<size_t>(j) * static_cast<size_t>(nx_) + static_cast<size_t>(i);
  }

  double x0_, y0_, lado_;
  int nx_ = 1, ny_ = 1;
  std::vector<std::vector<int>> casillas_;
  std::vector<int> siempre_;
  std::vector<unsigned> visto_;
  unsigned marca_ = 0;
};

// Lo que pisa una caja: rótulos ya puestos y tramos del dibujo.
struct Pisadas {
  int rotulos = 0;
  int tramos = 0;
};

// Los rótulos puestos y el dibujo, con sus índices por casillas.
struct Superficie {
  Superficie(const std::vector<TramoPx>& d, const CajaPx& marco, double lado)
      : dibujo(d), tramos(marco, lado), rotulos(marco, lado) {
    for (size_t k = 0; k < d.size(); ++k)
      tramos.Poner(d[k].x1, d[k].y1, d[k].x2, d[k].y2, static_cast<int>(k));
  }
  void Poner(const CajaPx& c) {
    rotulos.Poner(c.x1, c.y1, c.x2, c.y2, static_cast<int>(puestas.size()));
    puestas.push_back(c);
  }
  const std::vector<TramoPx>& dibujo;
  std::vector<CajaPx> puestas;
  Rejilla tramos, rotulos;
};

// Coste de una caja que no está libre: fuera del marco, rótulos y tramos que pisa, y lejanía.
double Coste(bool dentro, const Pisadas& p, double lejos) {
  return (dentro ? 0 : 1e6) + 1e3 * p.rotulos + 10.0 * p.tramos + lejos;
}

// Cuenta lo que pisa la caja; deja de contar en cuanto pisa algo y su coste (con dentro y
// lejos) llega a tope: entonces ya no puede elegirse.
Pisadas Contar(const CajaPx& c, Superficie& s, bool dentro = true, double lejos = 0,
               double tope = 0) {
  Pisadas p;
  auto Sigue = [&] { return Coste(dentro, p, lejos) < tope; };
  const CajaPx holgada{c.x1 - SEPARACION_X, c.y1 - SEPARACION_Y, c.x2 + SEPARACION_X,
                       c.y2 + SEPARACION_Y};
  s.rotulos.Visitar(holgada, [&](int k) {
    p.rotulos += SeSolapan(holgada, s.puestas[static_cast<size_t>(k)]) ? 1 : 0;
    return p.rotulos == 0 || Sigue();
  });
  if (p.rotulos > 0 && !Sigue()) return p;
  const CajaPx justa{c.x1 - HUECO_LATERAL, c.y1 + ROCE, c.x2 + HUECO_LATERAL, c.y2 - ROCE};
  s.tramos.Visitar(justa, [&](int k) {
    p.tramos += CortaInterior(justa, s.dibujo[static_cast<size_t>(k)]) ? 1 : 0;
    return (p.rotulos == 0 && p.tramos == 0) || Sigue();
  });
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
  Superficie superficie(dibujo, marco, std::max(alto, 8.0));
  // Primero, en orden, los que caben donde pide el dibujo: nadie les quita el sitio.
  for (size_t k = 0; k < rotulos.size(); ++k) {
    const PeticionRotulo& r = rotulos[k];
    const CajaPx& pref = r.preferida;
    const bool vacia = !(pref.x2 > pref.x1) || !(pref.y2 > pref.y1);
    const Pisadas p = vacia ? Pisadas{} : Contar(pref, superficie);
    if (vacia || (Distancia(pref, r.anclaX, r.anclaY) <= cerca && Dentro(pref, util) &&
                  p.rotulos == 0 && p.tramos == 0)) {
      cajas[k] = pref;
      hecho[k] = true;
      if (!vacia) superficie.Poner(pref);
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
      const Pisadas p = Contar(c.caja, superficie, dentro, c.lejos, mejor);
      if (dentro && p.rotulos == 0 && p.tramos == 0) {
        elegida = c.caja;
        break;
      }
      // Si ninguna está libre, la que menos pisa.
      const double coste = Coste(dentro, p, c.lejos);
      if (coste < mejor) {
        mejor = coste;
        elegida = c.caja;
      }
    }
    cajas[k] = elegida;
    superficie.Poner(elegida);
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
