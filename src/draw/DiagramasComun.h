#pragma once
// Piezas comunes de las vistas de diagramas: escala, ejes y rótulos.
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/ResultadosEstaticos.h"
#include "draw/Lienzo.h"

namespace ejes {

// Altura de un renglón de texto en una franja de la altura dada (13 de 200 píxeles).
inline double AltoRenglon(double altoFranja) { return altoFranja * 0.075; }

// Extensión vertical m (valorMaximo / unidad) y horizontal W de una vista.
struct EscalaDiagrama {
  double m = 0;
  double W = 0;
  double arriba = 0;  // borde superior del área de usuario
  double abajo = 0;   // borde inferior
  double izquierda = 0, derecha = 0;  // bordes laterales

  // Altura de un rótulo sin salirse por arriba (el texto cuelga de su esquina).
  double Dentro(double y) const { return y > arriba ? arriba : y; }
  double Renglon() const { return AltoRenglon(arriba - abajo); }
  // Altura de un rótulo de valor: si pisaría el de la abscisa, que cuelga del eje, sube
  // a ponerse encima del eje.
  double SobreEje(double y) const { return std::abs(y) < Renglon() ? Renglon() : y; }
};

// Mayor valor que los rótulos (2 decimales) escriben como 0.
inline constexpr double VALOR_NULO = 0.005;

// Escala de las vistas de flectores y cortantes. Un diagrama todo a cero toma m = 1 para
// que la escala no sea degenerada (sólo se ven los ejes y los ceros).
EscalaDiagrama EscalarDiagrama(Lienzo& lienzo, double L, double valorMaximo, double unidad,
                               bool cortantes, bool total);

// Escala de la vista de flectores del plano (la que conservan las de reacciones).
EscalaDiagrama EscalarFlectores(Lienzo& lienzo, const DatosEje& datos,
                                const ResultadosEstaticos& r, Plano plano);

// Mayor valor absoluto de una lista (0 si está vacía).
float MayorAbsoluto(const std::vector<float>& v);

// Eje horizontal con "mm" a su derecha y eje vertical (hasta -m / 14 en las resultantes).
void EjesDiagrama(Lienzo& lienzo, const EscalaDiagrama& e, bool total);

// Resultante de los dos planos, en doble precisión: raíz de XY² + XZ².
inline double Resultante(double xy, double xz) { return std::sqrt(xy * xy + xz * xz); }

// Rótulo de valor (redondeado a 2 decimales, mitad al par) en (x, y).
void EtiquetaValor(Lienzo& lienzo, double x, double y, double valor);
// El mismo rótulo, llegando a (x, y) con una línea de fondo desde (x0, y0).
void EtiquetaValorDesde(Lienzo& lienzo, double x0, double y0, double x, double y, double valor);
// Rótulo de abscisa en (abscisa, 0), tal como está guardada; o en (x, 0).
void EtiquetaAbscisa(Lienzo& lienzo, float abscisa);
void EtiquetaAbscisaEn(Lienzo& lienzo, double x, float abscisa);

}  // namespace ejes
