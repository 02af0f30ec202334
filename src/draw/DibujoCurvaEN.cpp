#include "draw/DibujoCurvaEN.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "fatigue/CurvaSN.h"
#include "fatigue/DeformacionVida.h"
#include "numeros/Numeros.h"

namespace ejes {

double XCurvaEN(const CurvaEN& c, double N) {
  return 0.92 * c.decadasDeformacion * Log10(N) / c.decadasVida;
}

double YCurvaEN(const CurvaEN& c, double epsilon) {
  return (c.decadasDeformacion + Log10(epsilon)) / 2;
}

namespace {

// Texto en (x, y); fuera del dibujo (coordenada no finita) no se escribe.
void Rotulo(Lienzo& l, double x, double y, const std::string& texto) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  l.SetCurrent(x, y);
  l.Print(texto);
}

// Puntas de flecha en (x, 0) hacia el eje de vidas y en (0, y) hacia el de deformaciones.
void PuntaAbajo(Lienzo& l, double M, double x) {
  l.Line(x, 0, x + M / 90, M / 60);
  l.Line(x, 0, x - M / 90, M / 60);
}
void PuntaIzquierda(Lienzo& l, double M, double y) {
  l.Line(0, y, M / 90, y + M / 90);
  l.Line(0, y, M / 90, y - M / 90);
}

// Lectura de una calculadora: de (x, 0) hasta la curva y de ahí al eje de deformaciones.
void Lectura(Lienzo& l, const CurvaEN& c, double N, double epsilon, Color color) {
  const double x = XCurvaEN(c, N), y = YCurvaEN(c, epsilon);
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const double M = c.decadasDeformacion;
  l.SetDrawWidth(1);
  l.SetDrawStyle(ESTILO_DISCONTINUO);
  l.SetForeColor(color);
  l.Line(x, 0, x, y);
  PuntaAbajo(l, M, x);
  l.Line(0, y, x, y);
  PuntaIzquierda(l, M, y);
  l.SetForeColor(COLOR_TEXTO);
}

// Extremos horizontales del rótulo de la década k: el "10" y su exponente.
std::pair<double, double> TramoRotulo(const Lienzo& l, double M, double L, int k) {
  const double inicio = 0.92 * k * M / L - M / 72;
  double fin = inicio + l.TextWidth("10");
  if (k > 1) fin = std::max(fin, (8 * 0.346 / 3) * k * M / L + l.TextWidth(TextoImpresion(k)));
  return {inicio, fin};
}

// Décadas que llevan rótulo sin que dos se toquen: todas si caben; si no, una de cada
// 'paso', contadas desde la del punto de trabajo, y siempre la primera.
std::vector<int> DecadasRotuladas(const Lienzo& l, double M, double L, int trabajo) {
  const int decadas = static_cast<int>(L);
  if (decadas < 1) return {};
  auto libre = [&](const std::vector<int>& puestas, int k) {
    const auto [a, b] = TramoRotulo(l, M, L, k);
    for (int j : puestas) {
      const auto [c, d] = TramoRotulo(l, M, L, j);
      if (a < d && c < b) return false;
    }
    return true;
  };
  // El paso más corto con el que la serie 1, 1 + paso, ... no se toca.
  int paso = 1;
  for (; paso < decadas; ++paso) {
    std::vector<int> serie;
    bool cabe = true;
    for (int k = 1; k <= decadas && cabe; k += paso) {
      cabe = libre(serie, k);
      serie.push_back(k);
    }
    if (cabe) break;
  }
  if (trabajo < 1 || trabajo > decadas) trabajo = 1;
  std::vector<int> puestas{1};
  if (trabajo != 1 && libre(puestas, trabajo)) puestas.push_back(trabajo);
  for (int k = 1 + (trabajo - 1) % paso; k <= decadas; k += paso)
    if (std::find(puestas.begin(), puestas.end(), k) == puestas.end() && libre(puestas, k))
      puestas.push_back(k);
  std::sort(puestas.begin(), puestas.end());
  return puestas;
}

}  // namespace

void DibujarCurvaEN(Lienzo& l, const ResultadoFatiga& r, const CurvaEN& c,
                    const LecturasEN& lecturas) {
  const double M = c.decadasDeformacion, L = c.decadasVida;
  l.Cls();
  if (M != 0) l.Scale(-0.15 * M, 1.15 * M / 2, 1.15 * M, -0.1 * M / 2);
  l.SetForeColor(COLOR_TEXTO);

  // Ejes.
  l.SetDrawWidth(1);
  l.SetDrawStyle(ESTILO_CONTINUO);
  l.Line(0, 0, 0, 1.1 * M / 2);
  Rotulo(l, -0.03 * M, 1.12 * M / 2, "ε");
  l.Line(0, 0, M, 0);
  Rotulo(l, 1.02 * M, 0, "N");

  // Marcas de deformación: 1 a media altura y una por década hasta 10^-M en el eje.
  l.Line(-0.005 * M, M / 2, 0.005 * M, M / 2);
  Rotulo(l, -0.03 * M, 1.02 * M / 2, TextoImpresion(1));
  for (int k = 1; k <= static_cast<int>(M); ++k) {
    const double y = (M - k) / 2;
    l.Line(-0.005 * M, y, 0.005 * M, y);
    Rotulo(l, -0.045 * M - 0.03 * (k - 1), y + 0.035, TextoImpresion(std::pow(10.0, -k)));
  }

  // Décadas de vida: una marca en cada una; "10" bajo la marca y el exponente arriba a su
  // derecha en las que tienen sitio.
  const int decadas = static_cast<int>(L);
  for (int k = 1; k <= decadas; ++k) {
    const double x = 0.92 * k * M / L;
    l.Line(x, -0.01 * M / 2, x, 0.01 * M / 2);
  }
  const double exponente = c.hayPuntoTrabajo ? std::floor(Log10(r.ciclosEN) + 1e-9) : 1;
  const int trabajo = std::isfinite(exponente) && exponente >= 1 && exponente <= L
                          ? static_cast<int>(exponente)
                          : 1;
  for (int k : DecadasRotuladas(l, M, L, trabajo)) {
    Rotulo(l, 0.92 * k * M / L - M / 72, -0.04 * M / 2, "10");
    if (k > 1) Rotulo(l, (8 * 0.346 / 3) * k * M / L, -0.02 * M / 2, TextoImpresion(k));
  }

  // La curva, de media en media década desde 10^0.5 ciclos (2N = 6.3246) hasta 10^L.
  l.SetDrawWidth(3);
  l.SetForeColor(COLOR_AZUL);
  double xa = 0, ya = 0;
  for (int i = 1; i <= 2 * static_cast<int>(L); ++i) {
    const double N = i == 1 ? 6.3246 / 2 : std::pow(10.0, i / 2.0);
    const double x = XCurvaEN(c, i == 1 ? std::pow(10.0, 0.5) : N);
    const double y = YCurvaEN(c, DeformacionDeVida(r, N));
    if (i > 1) l.Line(xa, ya, x, y);
    xa = x;
    ya = y;
  }
  l.SetForeColor(COLOR_TEXTO);

  // Punto de trabajo: sólo con una vida finita.
  l.SetDrawWidth(1);
  if (c.hayPuntoTrabajo) {
    const double xN = XCurvaEN(c, r.ciclosEN), ye = YCurvaEN(c, r.deformacionAmplitud);
    l.SetDrawStyle(ESTILO_DISCONTINUO);
    l.Line(0, ye, xN, ye);
    Rotulo(l, xN, ye + M / 30,
           "(" + TextoImpresion(RedondearPar(r.ciclosEN, 0)) + ", " +
               TextoImpresion(RedondearPar(r.deformacionAmplitud, 5)) + ")");
    l.Line(xN, 0, xN, ye);
    l.SetDrawStyle(ESTILO_CONTINUO);
    PuntaAbajo(l, M, xN);
    PuntaIzquierda(l, M, ye);
  }

  if (lecturas.mostrarDeformacionCiclos)
    Lectura(l, c, lecturas.ciclosCalculadosEN, lecturas.deformacionCalculo, COLOR_VERDE);
  if (lecturas.mostrarCiclosDeformacion)
    Lectura(l, c, lecturas.ciclosCalculoEN, lecturas.deformacionCalculada, COLOR_ROJO);
  l.SetDrawStyle(ESTILO_CONTINUO);
}

}  // namespace ejes
