#include "draw/DibujoCurvaSN.h"

#include <cmath>
#include <string>

#include "draw/LienzoRotulado.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

constexpr double PUNTA = 0.044444;  // media anchura de las puntas de flecha

// Punta hacia el eje de tensiones en (0, y) y hacia el de vidas en (x, 0).
void PuntaIzquierda(Lienzo& l, double y) {
  l.Line(0, y, PUNTA, y + PUNTA);
  l.Line(0, y, PUNTA, y - PUNTA);
}
void PuntaAbajo(Lienzo& l, double x) {
  l.Line(x, 0, x + PUNTA, 0.0666667);
  l.Line(x, 0, x - PUNTA, 0.0666667);
}

// Un renglón de texto en (x, y); fuera del dibujo (coordenada no finita) no se escribe.
void Rotulo(Lienzo& l, double x, double y, const std::string& texto) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  l.SetCurrent(x, y);
  l.Print(texto);
}

// Número redondeado a 2 decimales tal como lo escribe Print.
std::string Numero2(double v) { return TextoImpresion(RedondearPar(v, 2)); }

// Lectura de una calculadora: de (x, 0) hasta la curva y de ahí al eje de tensiones.
void Lectura(Lienzo& l, double N, double S, Color color) {
  const double x = XCurvaSN(N), y = YCurvaSN(S);
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  l.SetDrawWidth(1);
  l.SetDrawStyle(ESTILO_DISCONTINUO);
  l.SetForeColor(color);
  l.Line(x, 0, x, y);
  PuntaAbajo(l, x);
  l.Line(0, y, x, y);
  PuntaIzquierda(l, y);
  l.SetForeColor(COLOR_TEXTO);
}

}  // namespace

void DibujarCurvaSN(Lienzo& l, const ResultadoFatiga& r, const CurvaSN& c,
                    const LecturasSN& lecturas) {
  l.Cls();
  if (c.Su != 0) l.Scale(-0.6, 2.3, 4.6, -0.2);
  l.SetForeColor(COLOR_TEXTO);
  l.SetDrawWidth(1);

  // Ejes.
  l.SetDrawStyle(ESTILO_CONTINUO);
  l.Line(0, 0, 0, 2.2);
  Rotulo(l, -0.12, 2.24, "S");
  l.Line(0, 0, 4, 0);
  Rotulo(l, 4.08, 0, "N");

  // Marcas de tensión: 10, 100, 1000 y 10000 MPa.
  const struct {
    double y, xRotulo, yRotulo, valor;
  } tensiones[] = {{0.5, -0.16, 0.535, 10},
                   {1, -0.2, 1.035, 100},
                   {1.5, -0.24, 1.535, 1000},
                   {2, -0.26, 2.035, 10000}};
  for (const auto& t : tensiones) {
    l.Line(-0.02, t.y, 0.02, t.y);
    l.SetCurrent(t.xRotulo, t.yRotulo);
    l.PrintNumero(t.valor);
  }

  // Décadas de vida, de 10 a 10^8.
  const struct {
    const char* rotulo;
    double xRotulo, x;
  } vidas[] = {{"10", 0.41333333, 0.46},       {"100", 0.84, 0.92},
               {"1000", 1.28, 1.38},           {"10000", 1.7066667, 1.84},
               {"100000", 2.1666667, 2.3},     {"1000000", 2.6, 2.76},
               {"10000000", 3.0333333, 3.22},  {"100000000", 3.472, 3.68}};
  for (const auto& v : vidas) {
    Rotulo(l, v.xRotulo, -0.06, v.rotulo);
    l.Line(v.x, -0.02, v.x, 0.02);
  }

  // La curva: tramo bajo, tramo alto y límite de fatiga.
  const double ySu = YCurvaSN(c.Su), y1000 = YCurvaSN(c.tensionMilCiclos), ySe = YCurvaSN(c.Se);
  const double xCodo = 0.46 * c.logCiclos;
  l.SetDrawWidth(3);
  l.SetForeColor(COLOR_AZUL);
  l.Line(0, ySu, 1.38, y1000);
  l.Line(1.38, y1000, xCodo, ySe);
  l.Line(xCodo, ySe, 3.92, ySe);
  l.SetForeColor(COLOR_TEXTO);

  // Referencias del codo y del punto de 1000 ciclos.
  l.SetDrawWidth(1);
  l.SetDrawStyle(ESTILO_DISCONTINUO);
  l.Line(0, y1000, 1.38, y1000);
  l.Line(0, ySe, xCodo, ySe);
  l.Line(1.38, y1000, 1.38, 0);
  l.Line(xCodo, ySe, xCodo, 0);

  // Tensión de la sección: sin vida finita, una línea hasta 10^8 ciclos; con ella, hasta la
  // curva y bajando a su vida.
  const double sigma = r.tensionFlexion;
  if (sigma > 0) {
    const double ys = YCurvaSN(sigma);
    if (r.vidaInfinitaSN) {
      l.Line(0, ys, 3.68, ys);
      PuntaIzquierda(l, ys);
    } else if (r.ciclosSN > 0) {
      const double xN = XCurvaSN(r.ciclosSN);
      l.Line(0, ys, xN, ys);
      PuntaIzquierda(l, ys);
      l.Line(xN, 0, xN, ys);
      PuntaAbajo(l, xN);
    }
  }

  Rotulo(l, 0.05, ySu + 0.133333, "(1, " + Numero2(c.Su) + ")");
  Rotulo(l, 1.23, y1000 + 0.15, "(1000, " + Numero2(c.tensionMilCiclos) + ")");
  Rotulo(l, xCodo + 0.05, ySe + 0.15,
         "(" + TextoImpresion(c.CiclosLimite()) + ", " + Numero2(c.Se) + ")");

  if (lecturas.mostrarCiclosCarga)
    Lectura(l, lecturas.ciclosCalculo, lecturas.cargaCalculada, COLOR_ROJO);
  if (lecturas.mostrarCargaCiclos)
    Lectura(l, lecturas.ciclosCalculados, lecturas.cargaCalculo, COLOR_VERDE);
  l.SetDrawStyle(ESTILO_CONTINUO);
}

void DibujarCurvaSNRotulada(Lienzo& destino, const ResultadoFatiga& r, const CurvaSN& c,
                            const LecturasSN& lecturas) {
  LienzoRotulado l(destino);
  DibujarCurvaSN(l, r, c, lecturas);
}

}  // namespace ejes
