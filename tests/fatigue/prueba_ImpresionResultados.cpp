// Resultados comparados enteros y escritos campo a campo en los mensajes de las pruebas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/ModeloExacto.h"
#include "analysis/ResultadosEstaticos.h"
#include "fatigue/CalculoFatiga.h"
#include "fatigue/Recorrido.h"
#include "soporte/ResultadoFatigaPrueba.h"

using namespace ejes;
using ::testing::PrintToString;

namespace {

// El texto contiene la parte, y si no se ve el texto entero.
::testing::AssertionResult Contiene(const std::string& texto, const std::string& parte) {
  if (texto.find(parte) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "«" << parte << "» no está en «" << texto << "»";
}

}  // namespace

TEST(ImpresionResultados, ResultadoFatigaConCadaCampoYSusCifras) {
  const ResultadoFatiga a = prueba::ResultadoAcero();
  ResultadoFatiga b = a;
  EXPECT_EQ(a, b);
  const std::string texto = PrintToString(a);
  EXPECT_TRUE(Contiene(texto, "{distanciaSeccion: 0, tensionRotura: 700, "));
  EXPECT_TRUE(Contiene(texto, "ratioFatiga: 0.5, logCiclos: 6, "));
  EXPECT_TRUE(Contiene(texto, "exponenteB: -0.1, "));
  EXPECT_TRUE(Contiene(texto, "roturaEN: false, roturaSN: false}"));
  // Un float vecino se escribe distinto; el último campo también cuenta.
  b.tensionFlexion = std::nextafter(a.tensionFlexion, 1e9f);
  EXPECT_NE(a, b);
  EXPECT_NE(PrintToString(a), PrintToString(b));
  b = a;
  b.roturaSN = true;
  EXPECT_NE(a, b);
}

TEST(ImpresionResultados, RecorridoCalculoYResultadosEstaticos) {
  Recorrido r;
  r.aceptado = true;
  r.puntos.push_back({});
  r.puntos[0].x = 12.5f;
  r.minimo = 0;
  EXPECT_TRUE(Contiene(PrintToString(r), "puntos: [{x: 12.5, causa: \"sin entalla\", factorKf: 1, "));
  Recorrido s = r;
  EXPECT_EQ(r, s);
  s.puntos[0].ciclosEN = 3;
  EXPECT_NE(r, s);

  CalculoFatiga c;
  c.mensaje = "Debe indicar la temperatura de trabajo";
  EXPECT_TRUE(Contiene(PrintToString(c), "mensaje: \"Debe indicar la temperatura de trabajo\""));

  ResultadosEstaticos e;
  e.xPuntos = {0, 150.25f};
  e.tipoPuntos = {PUNTO_APOYO, PUNTO_ELEMENTO};
  EXPECT_TRUE(Contiene(PrintToString(e), "xPuntos: [0, 150.25], tipoPuntos: [0, 1], "));
  ResultadosEstaticos f = e;
  EXPECT_EQ(e, f);
  f.momentosApoyo = {1};
  EXPECT_NE(e, f);

  ResultadoExacto x;
  x.flechaMaxima = {0.125, 40};
  EXPECT_TRUE(Contiene(PrintToString(x), "flechaMaxima: {valor: 0.125, x: 40}"));
}
