// Rótulos de los dibujos: junto a su punto, sin pisarse entre sí ni pisar el dibujo, dentro
// de la franja y sin borrar nada.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/Calculo.h"
#include "DiagramasPrueba.h"
#include "draw/DiagramasComun.h"
#include "draw/DiagramasSeleccion.h"
#include "draw/LienzoGrabado.h"
#include "draw/Rotulos.h"
#include "soporte/EjesPrueba.h"

namespace ejes::prueba {
namespace {

// ---------------------------------------------------------------- colocación

constexpr double ALTO = 13;
const CajaPx MARCO{0, 0, 800, 200};

PeticionRotulo Peticion(double ax, double ay, double x, double y, double ancho = 40) {
  return {ax, ay, {x, y, x + ancho, y + ALTO}};
}

double DistanciaA(const CajaPx& c, double x, double y) {
  return std::hypot(std::max({c.x1 - x, 0.0, x - c.x2}), std::max({c.y1 - y, 0.0, y - c.y2}));
}

TEST(ColocarRotulos, CasosSueltos) {
  struct Caso {
    const char* nombre;
    std::vector<PeticionRotulo> rotulos;
    std::vector<TramoPx> dibujo;
    bool quedaLaPreferida0;
  };
  const Caso casos[] = {
      {"libre", {Peticion(100, 100, 100, 100)}, {{0, 50, 90, 50}}, true},
      {"lo cruza la curva", {Peticion(100, 100, 100, 100)}, {{100, 100, 200, 120}}, false},
      {"roza el eje por arriba", {Peticion(100, 100, 100, 100)}, {{0, 100, 800, 100}}, true},
      {"se saldría por la derecha", {Peticion(790, 100, 790, 100)}, {}, false},
      {"se saldría por arriba", {Peticion(100, 1, 100, -5)}, {}, false},
      {"dos en el mismo sitio", {Peticion(300, 80, 300, 80), Peticion(300, 80, 300, 80)}, {}, true},
      {"tres apretados junto a una curva",
       {Peticion(400, 100, 400, 100, 60), Peticion(405, 101, 405, 101, 60),
        Peticion(410, 99, 410, 99, 60)},
       {{350, 150, 400, 100}, {400, 100, 450, 150}},
       false},
      // Lo que sale del marco o atraviesa muchas casillas también cuenta.
      {"lo cruza un tramo que empieza fuera del marco",
       {Peticion(100, 100, 100, 100)}, {{-5000, 106, 5000, 106}}, false},
      {"lo cruza una diagonal que atraviesa el marco", {Peticion(100, 100, 100, 100)},
       {{-100, -100, 900, 900}}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::vector<CajaPx> r = ColocarRotulos(c.rotulos, c.dibujo, MARCO, ALTO);
    ASSERT_EQ(r.size(), c.rotulos.size());
    const CajaPx& p0 = c.rotulos[0].preferida;
    const bool igual = r[0].x1 == p0.x1 && r[0].y1 == p0.y1;
    EXPECT_EQ(igual, c.quedaLaPreferida0);
    for (size_t i = 0; i < r.size(); ++i) {
      const CajaPx& b = r[i];
      // Mismo tamaño, dentro del marco, junto a su punto y sin pisar nada.
      EXPECT_DOUBLE_EQ(b.x2 - b.x1, c.rotulos[i].preferida.x2 - c.rotulos[i].preferida.x1);
      EXPECT_DOUBLE_EQ(b.y2 - b.y1, ALTO);
      EXPECT_TRUE(b.x1 >= MARCO.x1 && b.x2 <= MARCO.x2 && b.y1 >= MARCO.y1 && b.y2 <= MARCO.y2)
          << i;
      EXPECT_LE(DistanciaA(b, c.rotulos[i].anclaX, c.rotulos[i].anclaY), 2 * ALTO) << i;
      for (const TramoPx& t : c.dibujo) EXPECT_FALSE(CortaInterior(b, t)) << i;
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(SeSolapan(b, r[j])) << i << " y " << j;
    }
  }
}

TEST(CortaInterior, RozarElBordeNoEsPisar) {
  const CajaPx c{10, 10, 20, 20};
  struct Caso {
    TramoPx t;
    bool corta;
  };
  const Caso casos[] = {
      {{0, 15, 30, 15}, true},   // la atraviesa
      {{12, 12, 18, 18}, true},  // entera dentro
      {{15, 0, 15, 12}, true},   // entra y se queda
      {{0, 10, 30, 10}, false},  // por el borde de arriba
      {{20, 0, 20, 30}, false},  // por el borde derecho
      {{0, 0, 9, 30}, false},    // pasa al lado
      {{0, 0, 30, 0}, false},
      {{5, 25, 25, 5}, true},    // diagonal que corta la esquina por dentro
      {{0, 20, 10, 30}, false},  // diagonal que sólo toca la esquina
  };
  for (const Caso& k : casos)
    EXPECT_EQ(CortaInterior(c, k.t), k.corta) << k.t.x1 << "," << k.t.y1 << " " << k.t.x2 << "," << k.t.y2;
}

// ---------------------------------------------------------------- vistas de resultados

const VistaResultados VISTAS[] = {
    VistaResultados::EjeXY,         VistaResultados::EjeXZ,        VistaResultados::Axiales,
    VistaResultados::Torsores,      VistaResultados::FlectoresXY,  VistaResultados::FlectoresXZ,
    VistaResultados::FlectoresTotal, VistaResultados::CortantesXY, VistaResultados::CortantesXZ,
    VistaResultados::CortantesTotal, VistaResultados::ReaccionesXY, VistaResultados::ReaccionesXZ,
    VistaResultados::ReaccionesTotal};

struct EjeDeCaso {
  const char* nombre;
  DatosEje datos;
};

std::vector<EjeDeCaso> Ejes() {
  std::vector<EjeDeCaso> v;
  v.push_back({"HuecoHelicoidal", EjeHuecoHelicoidal()});
  v.push_back({"HuecoTresApoyos", EjeHuecoTresApoyos()});
  v.push_back({"RotulosApretados", EjeRotulosApretados()});
  DatosEje calculado;
  PrepararEjeCalculado(calculado);  // con un apoyo en x = L
  v.push_back({"Calculado", calculado});
  DatosEje tres = EjeHuecoHelicoidal();
  tres.apoyos = {{20, 1}, {120, 0}, {280, 0}};
  v.push_back({"TresApoyos", tres});
  DatosEje inverso = EjeHuecoHelicoidal();
  inverso.momentoTorsor = -inverso.momentoTorsor;
  v.push_back({"ParNegativo", inverso});
  return v;
}

// Caja visible de cada texto grabado, en píxeles.
std::vector<std::pair<std::string, CajaPx>> Cajas(const LienzoGrabado& l) {
  std::vector<std::pair<std::string, CajaPx>> r;
  for (const Primitiva& p : Textos(Final(l)))
    if (p.texto.find_first_not_of(' ') != std::string::npos)
      r.emplace_back(p.texto, CajaTexto(l, p.x1, p.y1, p.texto));
  return r;
}

std::vector<TramoPx> TramosVisibles(const LienzoGrabado& l) {
  std::vector<TramoPx> r;
  for (const Primitiva& p : Lineas(Final(l))) {
    TramoPx t;
    APixeles(l, p.x1, p.y1, t.x1, t.y1);
    APixeles(l, p.x2, p.y2, t.x2, t.y2);
    r.push_back(t);
  }
  return r;
}

TEST(RotulosDeResultados, NingunoPisaOtroNiElDibujoNiSeSaleDeLaFranja) {
  for (EjeDeCaso& eje : Ejes()) {
    ResultadosEstaticos r;
    CalcularEstatico(eje.datos, r);
    for (VistaResultados vista : VISTAS) {
      SCOPED_TRACE(std::string(eje.nombre) + ", vista " + std::to_string(static_cast<int>(vista)));
      LienzoGrabado l;
      DibujarVistaResultados(vista, l, eje.datos, r);
      EXPECT_TRUE(TodoFinito(l));
      const auto cajas = Cajas(l);
      if (vista != VistaResultados::EjeXY && vista != VistaResultados::EjeXZ) {
        EXPECT_FALSE(cajas.empty());
      }
      const auto tramos = TramosVisibles(l);
      for (size_t i = 0; i < cajas.size(); ++i) {
        const auto& [texto, c] = cajas[i];
        const CajaPx justa{c.x1 + 0.25, c.y1 + 0.25, c.x2 - 0.25, c.y2 - 0.25};
        EXPECT_TRUE(c.x1 >= 0 && c.y1 >= 0 && c.x2 <= l.AnchoPx() && c.y2 <= l.AltoPx())
            << "[" << texto << "] se sale: " << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        for (const TramoPx& t : tramos)
          EXPECT_FALSE(CortaInterior(justa, t))
              << "[" << texto << "] pisado por " << t.x1 << "," << t.y1 << " " << t.x2 << "," << t.y2;
        for (size_t j = 0; j < i; ++j)
          EXPECT_FALSE(SeSolapan(c, cajas[j].second))
              << "[" << texto << "] pisa [" << cajas[j].first << "]";
      }
      // Ningún rótulo borra nada: no hay líneas en el color de fondo que lleven a ellos.
      const auto todo = Final(l);
      for (const Primitiva& p : todo) {
        if (p.tipo != TipoPrimitiva::Linea || p.color != COLOR_FONDO) continue;
        for (const Primitiva& t : Textos(todo))
          EXPECT_FALSE(Cerca(p.x2, t.x1) && Cerca(p.y2, t.y1)) << "línea de fondo hasta [" << t.texto << "]";
      }
    }
  }
}

// Los rótulos de valor siguen junto a su punto: el del pico del flector total está a menos
// de dos renglones del vértice de la curva con ese valor.
TEST(RotulosDeResultados, ElValorQuedaJuntoASuPunto) {
  DatosEje d = EjeHuecoHelicoidal();
  ResultadosEstaticos r;
  CalcularEstatico(d, r);
  LienzoGrabado l;
  DibujarVistaResultados(VistaResultados::FlectoresTotal, l, d, r);
  const auto tramos = TramosVisibles(l);
  const double renglon = l.TextHeight() / std::fabs(l.ScaleHeight()) * l.AltoPx();
  int vistos = 0;
  for (const Primitiva& t : Textos(Final(l))) {
    double valor = 0;
    try {
      valor = std::stod(t.texto);
    } catch (...) {
      continue;
    }
    if (t.texto.find('.') == std::string::npos) continue;  // abscisas
    ++vistos;
    // Vértice de la curva a esa altura (valor en miles de Kg·mm).
    double px, py;
    bool cerca = false;
    for (size_t p = 0; p < r.xPuntos.size(); ++p) {
      for (double v : {Resultante(r.mfXYIzq[p], r.mfXZIzq[p]), Resultante(r.mfXYDer[p], r.mfXZDer[p])}) {
        if (std::fabs(v - valor) > 0.01) continue;
        APixeles(l, r.xPuntos[p], v / 1000, px, py);
        cerca = cerca || DistanciaA(CajaTexto(l, t.x1, t.y1, t.texto), px, py) <= 2 * renglon;
      }
    }
    EXPECT_TRUE(cerca) << "[" << t.texto << "] lejos de su punto";
  }
  EXPECT_GE(vistos, 3);
}

}  // namespace
}  // namespace ejes::prueba
