// El cálculo estático en un paso: fa firmada sin dibujar, momentos de apoyo de cada plano,
// los dos planos completos y nada que dependa de un cálculo anterior.
#include <gtest/gtest.h>

#include "analysis/Calculo.h"
#include "analysis/Fuerzas.h"
#include "soporte/EjesPrueba.h"

namespace ejes::prueba {
namespace {

// Eje calculado con tres apoyos y el engranaje helicoidal pasado de theta 30 a 60 grados.
DatosEje EjeTresApoyos() {
  DatosEje d;
  PrepararEjeCalculado(d);
  d.apoyos = {{0, 1}, {150, 0}, {300, 0}};
  return d;
}

TEST(CalculoEstatico, FirmaFaSinTocarElModelo) {
  const DatosEje firmado = EjeTresApoyos();
  const float fa = FaFirmada(firmado, firmado.elementos[0]);
  ASSERT_GT(fa, 0);  // conductor, hélice derecha, par positivo: sigma = +1
  // El mismo eje con la fa guardada del otro signo.
  DatosEje sinFirmar = firmado;
  sinFirmar.elementos[0].fa = -fa;

  const ResultadosEstaticos a = CalcularEstatico(firmado);
  const ResultadosEstaticos b = CalcularEstatico(sinFirmar);
  EXPECT_FLOAT_EQ(b.fa[0], fa);
  EXPECT_FLOAT_EQ(sinFirmar.elementos[0].fa, -fa);  // el modelo sigue como estaba
  // Las componentes y todo lo que sigue salen de la fa firmada.
  EXPECT_EQ(a, b);
}

TEST(CalculoEstatico, MomentosDeApoyoDeCadaPlano) {
  const DatosEje d = EjeTresApoyos();
  const ResultadosEstaticos r = CalcularEstatico(d);
  for (Plano plano : {PLANO_XY, PLANO_XZ}) {
    // El plano resuelto por separado da los mismos momentos, reacciones y diagramas.
    ResultadosEstaticos solo = r;
    CalcularFlectores(d, solo, plano);
    const bool xy = plano == PLANO_XY;
    EXPECT_EQ(xy ? r.momentosApoyoXY : r.momentosApoyoXZ, solo.momentosApoyo) << int(plano);
    EXPECT_EQ(xy ? r.reaccionesXY : r.reaccionesXZ, xy ? solo.reaccionesXY : solo.reaccionesXZ);
    EXPECT_EQ(xy ? r.mfXYIzq : r.mfXZIzq, xy ? solo.mfXYIzq : solo.mfXZIzq);
    // En cada apoyo interior el flector es el momento de apoyo del plano.
    const auto& izq = xy ? r.mfXYIzq : r.mfXZIzq;
    const auto& m = xy ? r.momentosApoyoXY : r.momentosApoyoXZ;
    for (size_t p = 0; p < r.xPuntos.size(); ++p) {
      if (r.tipoPuntos[p] != PUNTO_APOYO) continue;
      EXPECT_NEAR(izq[p], m[size_t(r.indicePuntos[p])], 1e-2) << int(plano) << " " << p;
    }
  }
  EXPECT_NE(r.momentosApoyoXY, r.momentosApoyoXZ);
  EXPECT_EQ(r.momentosApoyo, r.momentosApoyoXZ);  // el último plano resuelto
}

TEST(CalculoEstatico, DosPlanosCompletosYSinRestosDeOtroEje) {
  const DatosEje d = EjeTresApoyos();
  const ResultadosEstaticos limpio = CalcularEstatico(d);
  // Cortantes de los dos planos: la suma de reacciones y fuerzas del plano se anula.
  for (const auto* v : {&limpio.cortanteXY, &limpio.cortanteXZ}) {
    ASSERT_EQ(v->size(), 5u);
    EXPECT_NE((*v)[0], 0);
    EXPECT_EQ(v->back(), 0);
  }
  // Sobre unos resultados de un eje mayor, el cálculo deja lo mismo que desde cero.
  DatosEje grande = d;
  grande.apoyos = {{0, 1}, {50, 0}, {100, 0}, {200, 0}, {300, 0}};
  ResultadosEstaticos r = CalcularEstatico(grande);
  CalcularEstatico(d, r);
  EXPECT_EQ(r.xPuntos, limpio.xPuntos);
  EXPECT_EQ(r.mfXZDer, limpio.mfXZDer);
  EXPECT_EQ(r.cortanteXY, limpio.cortanteXY);
  EXPECT_EQ(r.momentosApoyoXY, limpio.momentosApoyoXY);
  EXPECT_EQ(r.sistemaTresMomentos, limpio.sistemaTresMomentos);
  EXPECT_EQ(r.inerciaTramo, limpio.inerciaTramo);
}

}  // namespace
}  // namespace ejes::prueba
