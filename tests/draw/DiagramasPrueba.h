#pragma once
// Ayudas de las pruebas de las vistas de diagramas: eje de prueba con cargas ya resueltas
// en los planos y búsqueda de primitivas grabadas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/ResultadosEstaticos.h"
#include "draw/LienzoGrabado.h"

namespace ejes::prueba {

// Carga de un elemento ya descompuesta: fuerza transversal y par en cada plano.
struct CargaPrueba {
  float x = 0;
  float fXY = 0, cXY = 0;
  float fXZ = 0, cXZ = 0;
  float fa = 0;  // fuerza axial con signo
};

// Eje macizo de diámetro 40 y longitud L, con apoyos (móviles salvo los fijos) y elementos.
inline DatosEje EjePrueba(float L, const std::vector<float>& apoyos,
                          const std::vector<CargaPrueba>& cargas,
                          const std::vector<int>& fijos = {}) {
  DatosEje d;
  d.seccionesExt = {{40, L}};
  d.seccionesInt = {{0, L}};
  d.radiosExt = {0};
  d.radiosInt = {0};
  d.apoyos.clear();
  for (float a : apoyos) d.apoyos.push_back({a, 0});
  for (int j : fijos) d.apoyos[static_cast<size_t>(j)].fijo = 1;
  d.elementos.clear();
  for (const CargaPrueba& c : cargas) {
    ElementoTransmision e;
    e.distancia = c.x;
    e.fa = c.fa;
    e.papel = 0;
    d.elementos.push_back(e);
  }
  if (d.elementos.empty()) d.elementos.resize(1);
  return d;
}

// El cálculo estático con las componentes puestas a mano (la fuerza del plano va en la
// radial y el par en el de la axial).
inline ResultadosEstaticos Resultados(const DatosEje& d, const std::vector<CargaPrueba>& cargas) {
  ResultadosEstaticos r;
  DimensionarResultados(d, r);
  for (size_t i = 0; i < cargas.size(); ++i) {
    r.frXY[i] = cargas[i].fXY;
    r.mAxialXY[i] = cargas[i].cXY;
    r.frXZ[i] = cargas[i].fXZ;
    r.mAxialXZ[i] = cargas[i].cXZ;
  }
  CalcularReaccionesApertura(d, r);
  CalcularInercias(d, r);
  CalcularCortantes(d, r, PLANO_XY);
  CalcularCortantes(d, r, PLANO_XZ);
  return r;
}

// Lo dibujado desde el último Cls: la vista propia, sin las que corrió antes.
inline std::vector<Primitiva> Final(const LienzoGrabado& l) {
  std::vector<Primitiva> r;
  for (const Primitiva& p : l.primitivas) {
    if (p.tipo == TipoPrimitiva::Cls) r.clear();
    else r.push_back(p);
  }
  return r;
}

inline std::vector<Primitiva> Lineas(const std::vector<Primitiva>& v) {
  std::vector<Primitiva> r;
  for (const Primitiva& p : v)
    if (p.tipo == TipoPrimitiva::Linea && p.color != COLOR_FONDO) r.push_back(p);
  return r;
}

inline std::vector<Primitiva> Textos(const std::vector<Primitiva>& v) {
  std::vector<Primitiva> r;
  for (const Primitiva& p : v)
    if (p.tipo == TipoPrimitiva::Texto) r.push_back(p);
  return r;
}

inline bool Cerca(double a, double b) { return std::fabs(a - b) < 1e-3; }

// ¿Hay una línea visible de (x1, y1) a (x2, y2) (en cualquier sentido)?
inline bool HayLinea(const std::vector<Primitiva>& v, double x1, double y1, double x2,
                     double y2) {
  for (const Primitiva& p : Lineas(v)) {
    if (Cerca(p.x1, x1) && Cerca(p.y1, y1) && Cerca(p.x2, x2) && Cerca(p.y2, y2)) return true;
    if (Cerca(p.x1, x2) && Cerca(p.y1, y2) && Cerca(p.x2, x1) && Cerca(p.y2, y1)) return true;
  }
  return false;
}

// Texto con su esquina en (x, y).
inline ::testing::AssertionResult HayTexto(const std::vector<Primitiva>& v,
                                           const std::string& texto, double x, double y) {
  std::string vistos;
  for (const Primitiva& p : Textos(v)) {
    if (p.texto == texto && Cerca(p.x1, x) && Cerca(p.y1, y))
      return ::testing::AssertionSuccess();
    vistos += " [" + p.texto + "] en (" + std::to_string(p.x1) + ", " + std::to_string(p.y1) +
              ")";
  }
  return ::testing::AssertionFailure() << "no está [" << texto << "] en (" << x << ", " << y
                                       << "); hay:" << vistos;
}

// Textos en orden, sin posición.
inline std::vector<std::string> Cadenas(const std::vector<Primitiva>& v) {
  std::vector<std::string> r;
  for (const Primitiva& p : Textos(v)) r.push_back(p.texto);
  return r;
}

// Ninguna coordenada grabada es NaN o infinita.
inline bool TodoFinito(const LienzoGrabado& l) {
  for (const Primitiva& p : l.primitivas)
    for (double v : {p.x1, p.y1, p.x2, p.y2, p.r})
      if (!std::isfinite(v)) return false;
  return true;
}

// Escala actual: izquierda, arriba, derecha, abajo.
struct Escala4 {
  double x1, y1, x2, y2;
};
inline Escala4 EscalaDe(const LienzoGrabado& l) {
  return {l.ScaleLeft(), l.ScaleTop(), l.ScaleLeft() + l.ScaleWidth(),
          l.ScaleTop() + l.ScaleHeight()};
}

}  // namespace ejes::prueba
