#include "draw/DibujosEje.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "numeros/Numeros.h"

namespace ejes {

namespace {

// Ángulos de los arcos, en simple precisión tal como los usa el programa.
constexpr float A90 = 1.57f;
constexpr float A180 = 3.14f;
constexpr float A270 = 4.72f;

// Lectura protegida: un índice fuera de la lista vale 0.
float Radio(const std::vector<float>& radios, int i) {
  return (i >= 0 && i < Cantidad(radios)) ? radios[static_cast<size_t>(i)] : 0.0f;
}

// Datos de un tramo (sección o hueco) y de sus vecinos, con la notación de los dibujos:
// d, f, r del tramo; fp, dp, rp del anterior; dn del siguiente.
struct Tramo {
  bool primero;
  double d, f, r;
  double fp, dp, rp;
  double dn;
};

Tramo LeerTramo(const std::vector<Seccion>& s, const std::vector<float>& radios, int i) {
  const int n = Cantidad(s);
  const Seccion& actual = s[static_cast<size_t>(i)];
  Tramo t{};
  t.primero = (i == 0);
  t.d = actual.diametro;
  t.f = actual.fin;
  // El último tramo no tiene cambio detrás: su radio no cuenta.
  t.r = (i + 1 < n) ? Radio(radios, i) : 0.0;
  t.fp = InicioSeccion(s, i);
  t.dp = t.primero ? 0.0 : s[static_cast<size_t>(i - 1)].diametro;
  t.rp = Radio(radios, i - 1);
  t.dn = (i + 1 < n) ? s[static_cast<size_t>(i + 1)].diametro : 0.0;
  return t;
}

// Lados superior e inferior de a a b a la altura ±y.
void Lados(Lienzo& lz, double a, double b, double y) {
  lz.Line(a, y, b, y);
  lz.Line(a, -y, b, -y);
}

void Caja(Lienzo& lz, const Tramo& t) { lz.Caja(t.fp, t.d / 2, t.f, -t.d / 2); }

// Contorno exterior de cada sección, sin los arcos: cajas o lados recortados donde irá
// un redondeo.
void ContornoExterior(Lienzo& lz, const DatosEje& datos) {
  const auto& s = datos.seccionesExt;
  const int n = Cantidad(s);
  for (int i = 0; i < n; ++i) {
    const Tramo t = LeerTramo(s, datos.radiosExt, i);
    const double h = t.d / 2;
    // Con radio 0, o con radio guardado entre dos tramos iguales (se avisa, pero queda),
    // el tramo es una caja: así no falta su contorno.
    if (t.r == 0 || (!t.primero && t.d == t.dn)) {
      Caja(lz, t);
    } else if (t.primero) {
      if (t.d < t.dn) {
        lz.Line(0, -h, 0, h);
        Lados(lz, 0, t.f - t.r, h);
      } else {
        Caja(lz, t);
      }
    } else if (t.d < t.dn) {
      if (t.dp > t.d) {
        Lados(lz, t.fp + t.rp, t.f - t.r, h);
      } else {
        lz.Line(t.fp, -h, t.fp, h);
        Lados(lz, t.fp, t.f - t.r, h);
      }
    } else if (t.d > t.dn) {
      if (t.dp < t.d) {
        Caja(lz, t);
        // La sección siguiente, desde donde acaba su redondeo.
        const double hn = t.dn / 2;
        const double fn = s[static_cast<size_t>(i + 1)].fin;
        Lados(lz, t.f + t.r, fn, hn);
        lz.Line(fn, hn, fn, -hn);
      } else if (t.dp > t.d) {
        Lados(lz, t.fp + t.rp, t.f, h);
        lz.Line(t.f, h, t.f, -h);
      } else {
        Caja(lz, t);
      }
    }
  }
}

// Arcos de redondeo del exterior, sobre el contorno ya dibujado, y las líneas en el color
// de fondo que borran las esquinas que redondean.
void ArcosExteriores(Lienzo& lz, const DatosEje& datos) {
  const auto& s = datos.seccionesExt;
  const int n = Cantidad(s);
  for (int i = 0; i + 1 < n; ++i) {
    const Tramo t = LeerTramo(s, datos.radiosExt, i);
    const double r = t.r;
    if (!(r > 0)) continue;
    if (t.d < t.dn) {
      const double h = t.d / 2;
      lz.Arco(t.f - r, h + r + 0.5, r, std::nullopt, A270, 0);
      lz.Arco(t.f - r, -h - r - 0.5, r, std::nullopt, 0, A90);
      double sArriba, sAbajo;
      if (r > 5) {
        sArriba = sAbajo = (i == 0) ? t.f - r + 5 : t.f - r + 0.5;
      } else {
        sArriba = t.f - r;
        sAbajo = t.f - r + 1;
      }
      lz.Line(sArriba, h, t.f, h, COLOR_FONDO);
      lz.Line(sAbajo, -h, t.f, -h, COLOR_FONDO);
    } else if (t.d > t.dn) {
      const double hn = t.dn / 2;
      lz.Arco(t.f + r, hn + r + 0.5, r, std::nullopt, A180, A270);
      lz.Arco(t.f + r, -hn - r - 0.5, r, std::nullopt, A90, A180);
      lz.Line(t.f + 0.5, hn, t.f + r - 1, hn, COLOR_FONDO);
      lz.Line(t.f + 0.5, -hn, t.f + r - 1, -hn, COLOR_FONDO);
    }
  }
}

// Contorno de los huecos, antes de sus arcos. Los lados largos se dibujan 2 mm por fuera de la pared del
// hueco, como en el plano de taller; los arcos y sus borrados van sobre la pared.
void ContornoInterior(Lienzo& lz, const DatosEje& datos) {
  const auto& s = datos.seccionesInt;
  const int n = Cantidad(s);
  for (int i = 0; i < n; ++i) {
    const Tramo t = LeerTramo(s, datos.radiosInt, i);
    const double h = t.d / 2;
    if (t.r == 0 || (!t.primero && t.d == t.dn)) {
      Caja(lz, t);
    } else if (t.primero) {
      if (t.d > t.dn) {
        lz.Line(0, -h, 0, h);
        Lados(lz, 0, t.f - t.r, h + 2);
      } else {
        Caja(lz, t);
      }
    } else if (t.d < t.dn) {
      if (t.dp < t.d) {
        lz.Line(t.fp, -h + t.rp, t.fp, h - t.rp);
        Lados(lz, t.fp + t.rp, t.f, h + 2);
      } else if (t.dp > t.d) {
        Lados(lz, t.fp, t.f, h + 2);
      } else {
        lz.Line(t.fp, -h, t.fp, h);
        Lados(lz, t.fp, t.f, h + 2);
      }
    } else if (t.d > t.dn) {
      if (t.dp < t.d) {
        lz.Line(t.fp, h - t.rp, t.fp, -h + t.rp);
        lz.Line(t.f, h - t.r, t.f, -h + t.r);
        Lados(lz, t.fp + t.rp, t.f - t.r, h + 2);
      } else if (t.dp > t.d) {
        Lados(lz, t.fp, t.f - t.r, h + 2);
        lz.Line(t.f, h - t.r, t.f, -h + t.r);
      } else {
        Caja(lz, t);
      }
    }
  }
}

// Arcos de redondeo de los huecos, sobre su contorno. Las esquinas se borran con trazo continuo (un trazo discontinuo
// no taparía la línea entera) y antes de los arcos, para no comerse sus extremos.
void ArcosInteriores(Lienzo& lz, const DatosEje& datos) {
  const auto& s = datos.seccionesInt;
  const int n = Cantidad(s);
  const int estilo = lz.DrawStyle();
  for (int i = 0; i + 1 < n; ++i) {
    const Tramo t = LeerTramo(s, datos.radiosInt, i);
    const double r = t.r;
    const double f = t.f;
    if (!(r > 0)) continue;
    if (t.d < t.dn) {
      const double hn = t.dn / 2;
      lz.SetDrawStyle(ESTILO_CONTINUO);
      lz.Line(f + r, hn, f, hn, COLOR_FONDO);
      lz.Line(f + r, -hn, f, -hn, COLOR_FONDO);
      lz.Line(f, -hn, f, -hn + r, COLOR_FONDO);
      lz.Line(f, hn, f, hn - r, COLOR_FONDO);
      lz.SetDrawStyle(estilo);
      lz.Arco(f + r, hn - r, r, std::nullopt, A90, A180);
      lz.Arco(f + r, -hn + r, r, std::nullopt, A180, A270);
    } else if (t.d > t.dn) {
      const double h = t.d / 2;
      lz.SetDrawStyle(ESTILO_CONTINUO);
      lz.Line(f, h, f - r, h, COLOR_FONDO);
      lz.Line(f, -h, f - r, -h, COLOR_FONDO);
      lz.Line(f, h, f, h - r, COLOR_FONDO);
      lz.Line(f, -h, f, -h + r, COLOR_FONDO);
      lz.SetDrawStyle(estilo);
      lz.Arco(f - r, h - r, r, std::nullopt, 0, A90);
      lz.Arco(f - r, -h + r, r, std::nullopt, A270, 0);
    }
  }
}

}  // namespace

void DibujarPerfilRedondeado(Lienzo& lienzo, const DatosEje& datos) {
  if (datos.seccionesExt.empty()) return;
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  ContornoExterior(lienzo, datos);
  ArcosExteriores(lienzo, datos);
  DibujarEjeSimetria(lienzo, datos);
}

void DibujarInteriorRedondeado(Lienzo& lienzo, const DatosEje& datos) {
  if (datos.seccionesInt.empty()) return;
  lienzo.SetDrawStyle(ESTILO_DISCONTINUO);
  ContornoInterior(lienzo, datos);
  ArcosInteriores(lienzo, datos);
}

void DibujarChaveteros(Lienzo& lienzo, float x, float l, float b, bool borrar) {
  const Color c = borrar ? COLOR_FONDO : lienzo.ForeColor();
  const double h = b / 2.0;
  const double izq = x + h;
  const double der = static_cast<double>(x) + l - h;
  lienzo.Line(izq, h, der, h, c);
  lienzo.Line(izq, -h, der, -h, c);
  lienzo.Arco(izq, 0, h, c, A90, A270);
  lienzo.Arco(der, 0, h, c, A270, A90);
}

void DibujarChaveteroEscalado(Lienzo& lienzo, float x, float l, float b) {
  const double h = b / 2.0;
  const double izq = x + h;
  const double der = static_cast<double>(x) + l - h;
  lienzo.Line(izq, h, der, h);
  lienzo.Line(izq, -h, der, -h);
  // Medias circunferencias de 90º a 270º (izquierda) y de -90º a 90º (derecha).
  constexpr int TRAMOS = 16;
  for (int i = 0; i < TRAMOS; ++i) {
    const double a0 = PI / 2 + PI * i / TRAMOS, a1 = PI / 2 + PI * (i + 1) / TRAMOS;
    lienzo.Line(izq + h * std::cos(a0), h * std::sin(a0), izq + h * std::cos(a1), h * std::sin(a1));
    lienzo.Line(der - h * std::cos(a0), h * std::sin(a0), der - h * std::cos(a1), h * std::sin(a1));
  }
}

void DibujarEjeApoyos(Lienzo& lienzo, const DatosEje& datos, AnchosDibujo& anchos) {
  lienzo.Cls();
  if (datos.seccionesExt.empty()) return;
  anchos.anchoApoyos = EscalarLienzo(lienzo, datos, DiametroMaximo(datos) + 25);
  DibujarPerfilRedondeado(lienzo, datos);
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  if (!datos.chaveteros.empty() && datos.chaveteros.front().b != 0) {
    for (const Chavetero& c : datos.chaveteros) DibujarChaveteros(lienzo, c.x, c.l, c.b);
  }
}

int SeccionBajoApoyo(const DatosEje& datos, float p) {
  const auto& s = datos.seccionesExt;
  const int n = Cantidad(s);
  for (int i = 0; i < n; ++i) {
    const float fin = s[static_cast<size_t>(i)].fin;
    if (p == fin) {
      if (i + 1 >= n || s[static_cast<size_t>(i)].diametro > s[static_cast<size_t>(i + 1)].diametro)
        return i;
      return i + 1;
    }
    if (p < fin) return i;
  }
  return -1;
}

void DibujarApoyos(Lienzo& lienzo, const DatosEje& datos) {
  lienzo.SetDrawStyle(ESTILO_CONTINUO);
  for (const Apoyo& a : datos.apoyos) {
    if (!(a.distancia >= 0) || (a.fijo != 0 && a.fijo != 1)) continue;
    const double p = a.distancia;
    const int i = SeccionBajoApoyo(datos, a.distancia);
    const double D = i >= 0 ? datos.seccionesExt[static_cast<size_t>(i)].diametro : 0.0;
    const double y0 = -D / 2;
    // Triángulo.
    lienzo.Line(p, y0, p - 5, y0 - 8.5);
    lienzo.Line(p, y0, p + 5, y0 - 8.5);
    double suelo = y0 - 8.5;
    if (a.fijo == 1) {
      lienzo.Line(p - 8, suelo, p + 8, suelo);
    } else {
      const double base = (i == 0) ? 8 : 5;
      lienzo.Line(p - base, suelo, p + base, suelo);
      suelo = y0 - 12.5;
      lienzo.Line(p - 8, suelo, p + 8, suelo);
    }
    // Rayado bajo la línea de tierra.
    lienzo.Line(p, suelo, p - 3, suelo - 3);
    lienzo.Line(p - 4, suelo, p - 7, suelo - 3);
    lienzo.Line(p + 4, suelo, p + 1, suelo - 3);
    if (a.fijo == 0) {
      lienzo.Circle(p - 5, y0 - 10.5, 2);
      lienzo.Circle(p, y0 - 10.5, 2);
      lienzo.Circle(p + 5, y0 - 10.5, 2);
    }
  }
}

}  // namespace ejes
