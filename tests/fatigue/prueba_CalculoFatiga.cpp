// "Calcular" de fatiga completo con valores calculados a mano, los rechazos, el flector en x,
// las iteraciones de Neuber y la vida por deformación con su búsqueda de respaldo.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "analysis/Calculo.h"
#include "analysis/ResultadosEstaticos.h"
#include "draw/VistaRecorrido.h"
#include "data/LecturaFatiga.h"
#include "fatigue/CalculoFatiga.h"
#include "fatigue/CurvaSN.h"
#include "fatigue/DeformacionVida.h"
#include "fatigue/Neuber.h"
#include "fatigue/Newton.h"
#include "fatigue/Tensiones.h"
#include "soporte/EjesPrueba.h"

using namespace ejes;

namespace {

using C = CampoFatiga;

// Escalón 60 -> 50 en x = 100 con r = 5, macizo, torsor 7162 Kg·mm.
DatosEje Escalon() {
  DatosEje d;
  d.seccionesExt = {{60, 100}, {50, 200}};
  d.seccionesInt = {{0, 200}};
  d.radiosExt = {5, 0};
  d.radiosInt = {0};
  d.momentoTorsor = 7162;
  return d;
}

// Puntos 0, 150 y 200 con el flector del plano XY en 150 (Kg·mm); XZ sin flector.
ResultadosEstaticos Flector(float m) {
  ResultadosEstaticos r;
  r.xPuntos = {0, 150, 200};
  r.mfXYIzq = {0, m, 0};
  r.mfXYDer = {0, m, 0};
  r.mfXZIzq = {0, 0, 0};
  r.mfXZDer = {0, 0, 0};
  return r;
}

// SAE 1045, mecanizado, 75 ºC, 99.95 %, en x = 100.
EntradaFatiga Entrada() {
  EntradaFatiga e;
  e[C::Distancia] = 100;
  e[C::Temperatura] = 75;
  e[C::Probabilidad] = 99.95;
  e[C::EfectosDiversos] = 1;
  e.acabado = "Mecanizado o estirado en frío";
  Material m;
  m.tensionRotura = 621;
  m.limiteElastico = 382;
  m.ratioFatiga = 0.5;
  m.logCiclos = 6;
  m.a = 0.2183;
  m.sigma = 0.08;
  m.nPrima = 0.208;
  m.kPrima = 1258;
  m.b = -0.092;
  m.c = -0.445;
  m.sigmaPrimaF = 948;
  m.epsilonPrimaF = 0.26;
  m.E = 202;
  PonerMaterial(e, m);
  return e;
}

TablasFatiga Tablas() {
  TablasFatiga t;
  std::string error;
  EXPECT_TRUE(TablasFatigaIncluidas(t, error)) << error;
  return t;
}

void Cerca(double v, double esperado, double relativo, const char* que) {
  EXPECT_NEAR(v, esperado, std::fabs(esperado) * relativo) << que;
}

}  // namespace

TEST(CalcularFatiga, EscalonConCargaLigeraYConCargaQuePlastifica) {
  // Valores de referencia calculados aparte con las fórmulas, en doble precisión.
  const struct {
    float momento;
    double sigma, smax, ea, ciclos;
    bool en;
  } casos[] = {
      {10000, 7.985758, 13.07984, 6.475197e-05, 8.290822e+19, false},
      {500000, 399.2879, 388.5908, 0.005448825, 7898.779, true},
  };
  for (const auto& k : casos) {
    const CalculoFatiga c = CalcularFatiga(Entrada(), Escalon(), Flector(k.momento * 1.5f), Tablas());
    ASSERT_TRUE(c.aceptado) << c.mensaje;
    const ResultadoFatiga& r = c.resultado;
    EXPECT_EQ(r.distanciaSeccion, 100);
    EXPECT_EQ(r.logCiclos, 6);
    EXPECT_FLOAT_EQ(r.limiteFatigaProbeta, 310.5f);
    Cerca(r.factorAcabado, 0.8203653, 1e-6, "Ka");
    Cerca(r.factorTamano, 0.8080388, 1e-6, "Kb con D = 50, el menor");
    Cerca(r.factorTemperatura, 1.015, 1e-6, "Kd");
    Cerca(r.factorConfiabilidad, 0.7248444, 1e-6, "Kc");
    Cerca(r.factorKt, 1.66575, 1e-6, "Kt");
    Cerca(r.sensibilidadEntalla, 0.9581665, 1e-6, "q");
    Cerca(r.factorKf, 1.637899, 1e-6, "Kf");
    Cerca(r.kfMilCiclos, 1.105982, 1e-6, "Kf a 1000 ciclos");
    Cerca(r.factorConcentracion, 0.6105381, 1e-6, "Ke");
    EXPECT_FLOAT_EQ(r.factorEfectosDiversos, 1);
    Cerca(r.momentoFlectorSeccion, k.momento, 1e-6, "M");
    Cerca(r.tensionFlexion, k.sigma, 1e-6, "σ");
    Cerca(r.tensionTorsion, 2.8597, 1e-5, "τ");
    EXPECT_FLOAT_EQ(r.moduloYoung, 202000);
    Cerca(r.tensionMaxEntalla, k.smax, 1e-5, "tensión máxima");
    Cerca(r.deformacionAmplitud, k.ea, 1e-5, "εa");
    Cerca(r.ciclosEN, k.ciclos, 1e-4, "vida E-N");
    EXPECT_FALSE(r.vidaInfinitaEN);
    EXPECT_TRUE(r.hayEntalla && r.hayRedondeo);
    EXPECT_EQ(c.recomendadaEN, k.en);
    EXPECT_EQ(c.Recomendacion(), k.en ? MENSAJE_RECOMIENDA_EN : MENSAJE_RECOMIENDA_SN);
  }
}

TEST(CalcularFatiga, CamposVaciosEnSuOrden) {
  for (int i = 0; i < CAMPOS_FATIGA; ++i) {
    EntradaFatiga e = Entrada();
    // Vaciar éste y todos los siguientes: el mensaje es el de éste.
    for (int j = i; j < CAMPOS_FATIGA; ++j) e.valores[static_cast<size_t>(j)].reset();
    const CalculoFatiga c = CalcularFatiga(e, Escalon(), Flector(1000), Tablas());
    EXPECT_FALSE(c.aceptado);
    EXPECT_EQ(c.campo, static_cast<CampoFatiga>(i));
    EXPECT_EQ(c.mensaje, MensajeCampoVacio(static_cast<CampoFatiga>(i)));
  }
  EntradaFatiga e = Entrada();
  e[C::Exponenteb].reset();
  EXPECT_EQ(CalcularFatiga(e, Escalon(), Flector(1000), Tablas()).mensaje,
            "Debe indicar el exponente de resistencia a fatiga de este material");
  // Un campo a 0 no está vacío: pasa esa comprobación.
  e = Entrada();
  e[C::A] = 0;
  EXPECT_TRUE(CalcularFatiga(e, Escalon(), Flector(1000), Tablas()).aceptado);
}

TEST(CalcularFatiga, ValoresFueraDeRangoSeRechazanConSuMotivo) {
  const char* const LOG_CICLOS_FUERA =
      "«Log (ciclos)», el logaritmo de los ciclos del límite de fatiga, debe estar entre 4 y 8: "
      "con 3 o menos la curva S-N se doblaría hacia atrás y con más de 8 saldría del dibujo";
  const char* const RATIO_UNO =
      "El Ratio de Fatiga del material debe ser menor que 1: el límite de fatiga de la probeta "
      "no puede alcanzar la tensión de rotura";
  const struct {
    CampoFatiga campo;
    double valor;
    const char* mensaje;
  } casos[] = {
      {C::Distancia, 200.5, "La sección a estudiar debe estar dentro del eje: la distancia ha de estar entre 0 y 200 mm"},
      {C::Distancia, -1, "La distancia de la sección a estudiar no puede ser negativa"},
      {C::Temperatura, 10, "La temperatura de trabajo está fuera de la tabla de temperaturas: debe estar entre 20 y 600 ºC"},
      {C::Temperatura, 650, "La temperatura de trabajo está fuera de la tabla de temperaturas: debe estar entre 20 y 600 ºC"},
      {C::Probabilidad, 40, "La probabilidad de vida está fuera de la tabla de confiabilidad: debe estar entre 50 y 99.9999 %"},
      {C::Probabilidad, 100, "La probabilidad de vida está fuera de la tabla de confiabilidad: debe estar entre 50 y 99.9999 %"},
      {C::Rotura, 0, "La tensión de rotura del material debe ser mayor que cero"},
      {C::Young, 0, "El módulo de Young del material debe ser mayor que cero"},
      {C::Nprima, 0, "El exponente de endurecimiento por deformación cíclica (n') debe ser mayor que cero"},
      {C::Exponenteb, 0.1, "El exponente de resistencia a fatiga (b) debe ser negativo"},
      {C::Exponentec, 0, "El exponente de ductilidad a fatiga (c) debe ser negativo"},
      {C::Ciclos, 300, LOG_CICLOS_FUERA},
      // Valores con los que la curva no tiene sentido.
      {C::EfectosDiversos, 0, "El factor de efectos diversos (Kg) debe ser mayor que cero: "
                              "con 0 el límite de fatiga sería nulo"},
      {C::Ratio, 0, "El Ratio de Fatiga del material debe ser mayor que cero"},
      {C::Ratio, 1, RATIO_UNO},
      {C::Ratio, 1.5, RATIO_UNO},
      {C::Ciclos, 3, LOG_CICLOS_FUERA},
      {C::Ciclos, 3.4, LOG_CICLOS_FUERA},  // redondeado, 3
      {C::Ciclos, 0, LOG_CICLOS_FUERA},
      {C::Ciclos, 8.6, LOG_CICLOS_FUERA},  // redondeado, 9: el codo sale del dibujo
      {C::Elastico, 0, "El límite elástico del material debe ser mayor que cero"},
      {C::Elastico, 622, "El límite elástico del material no puede ser mayor que su tensión de "
                         "rotura"},
      // Con Kg = 6 el límite corregido (92.45 MPa con Kg = 1) pasa de S1000 = 0.9·621/1.106:
      // la curva subiría.
      {C::EfectosDiversos, 6, "Con estos datos el límite de fatiga corregido (Se = 554.72 MPa) no "
                              "queda por debajo de la tensión a 1000 ciclos (S1000 = 505.3426 "
                              "MPa) y la curva S-N subiría; revise el factor de efectos diversos"},
      // Lo que no cabe en 32 bits es demasiado grande, no "menor que cero".
      {C::Rotura, 1e39, "El valor de «Tensión de Rotura» es demasiado grande"},
      {C::Young, -1e39, "El valor de «E» es demasiado grande"},
      {C::Temperatura, 1e300, "El valor de «Temperatura» es demasiado grande"},
      {C::Desviacion, 0.8, "Con esa desviación típica y esa probabilidad de vida el factor de "
                           "confiabilidad (Kc = 1 - σ·z) sale nulo o negativo; revise la desviación típica"},
  };
  for (const auto& k : casos) {
    EntradaFatiga e = Entrada();
    e[k.campo] = k.valor;
    const CalculoFatiga c = CalcularFatiga(e, Escalon(), Flector(1000), Tablas());
    EXPECT_FALSE(c.aceptado) << k.mensaje;
    EXPECT_EQ(c.mensaje, k.mensaje);
    EXPECT_EQ(c.campo, k.campo) << k.mensaje;
  }
  // Un chavetero de radio de fondo diminuto queda fuera del ajuste de Kt: el foco va a la
  // distancia, la sección estudiada.
  DatosEje chavetero = Escalon();
  chavetero.chaveteros = {{120, 40, 14, 5.5f, 0.05f}};  // u = 0.1·50/0.05 = 100: Kt < 1
  EntradaFatiga ec = Entrada();
  ec[C::Distancia] = 140;
  const CalculoFatiga cc = CalcularFatiga(ec, chavetero, Flector(1000), Tablas());
  EXPECT_FALSE(cc.aceptado);
  EXPECT_EQ(cc.campo, C::Distancia) << cc.mensaje;
  EntradaFatiga e = Entrada();
  e.acabado = "Arenado";
  EXPECT_EQ(CalcularFatiga(e, Escalon(), Flector(1000), Tablas()).mensaje,
            "El acabado superficial «Arenado» no está en la tabla de acabados");
  // En los extremos de las tablas y del eje sí se calcula.
  for (auto [campo, valor] : {std::pair{C::Temperatura, 600.0}, {C::Temperatura, 20.0},
                              {C::Probabilidad, 50.0}, {C::Probabilidad, 99.9999},
                              {C::Distancia, 0.0}, {C::Distancia, 200.0},
                              {C::Ciclos, 3.6}, {C::Ciclos, 8.4}, {C::Elastico, 621.0},
                              {C::Ratio, 0.01}, {C::EfectosDiversos, 0.01}}) {
    e = Entrada();
    e[campo] = valor;
    EXPECT_TRUE(CalcularFatiga(e, Escalon(), Flector(1000), Tablas()).aceptado) << valor;
  }
}

TEST(CalcularFatiga, ProbabilidadConDecimalesEsLaDeSuFila) {
  EntradaFatiga e = Entrada();
  e[C::Probabilidad] = 99.9;
  const CalculoFatiga c = CalcularFatiga(e, Escalon(), Flector(1000), Tablas());
  ASSERT_TRUE(c.aceptado);
  EXPECT_NEAR(c.resultado.factorConfiabilidad, 1 - 0.08 * 3.09, 1e-6);
}

TEST(CalcularFatiga, SinFlexionVidasInfinitasYSinIteraciones) {
  for (float x : {0.0f, 200.0f}) {  // primer punto sin flector y último punto
    EntradaFatiga e = Entrada();
    e[C::Distancia] = x;
    const CalculoFatiga c = CalcularFatiga(e, Escalon(), Flector(30000), Tablas());
    ASSERT_TRUE(c.aceptado) << c.mensaje;
    const ResultadoFatiga& r = c.resultado;
    EXPECT_TRUE(r.sinFlexion) << x;
    EXPECT_TRUE(r.vidaInfinitaEN);
    EXPECT_EQ(r.tensionFlexion, 0);
    EXPECT_EQ(r.tensionMaxEntalla, 0);
    EXPECT_EQ(r.deformacionAmplitud, 0);
    EXPECT_GT(r.tensionTorsion, 0);
    EXPECT_FALSE(c.recomendadaEN);
  }
}

TEST(CalcularFatiga, VidaMayorQueUnFloatEsInfinita) {
  EntradaFatiga e = Entrada();
  const CalculoFatiga c = CalcularFatiga(e, Escalon(), Flector(15), Tablas());  // 10 Kg·mm en x
  ASSERT_TRUE(c.aceptado);
  EXPECT_GT(c.resultado.deformacionAmplitud, 0);
  EXPECT_TRUE(c.resultado.vidaInfinitaEN);
  EXPECT_EQ(c.resultado.ciclosEN, 0);
}

TEST(CalcularFatiga, EjeHuecoQueAcabaAntesDeXEsMacizoAlli) {
  DatosEje d = Escalon();
  d.seccionesInt = {{20, 80}};  // el hueco acaba en 80
  EntradaFatiga e = Entrada();
  e[C::Distancia] = 50;
  CalculoFatiga c = CalcularFatiga(e, d, Flector(15000), Tablas());
  ASSERT_TRUE(c.aceptado);
  // D = 60, d = 20, M = 5000: σ = 32·60·5000 / (π (60⁴ − 20⁴)) · 9.8
  Cerca(c.resultado.tensionFlexion, 32 * 60 * 5000 / (3.141592654 * (12960000 - 160000)) * 9.8, 1e-6, "hueco");
  e[C::Distancia] = 90;
  c = CalcularFatiga(e, d, Flector(15000), Tablas());
  ASSERT_TRUE(c.aceptado);
  Cerca(c.resultado.tensionFlexion, 32 * 9000 / (3.141592654 * 216000) * 9.8, 1e-6, "macizo");
}

TEST(MomentoFlector, ResultanteDeLosPlanosInterpoladosYValorEnUnPunto) {
  ResultadosEstaticos r;
  r.xPuntos = {20, 100, 200};
  r.mfXYIzq = {0, 1000, 0};
  r.mfXYDer = {0, 600, 0};  // salto en el punto 100 (par de una fuerza axial)
  r.mfXZIzq = {0, 0, 1000};
  r.mfXZDer = {0, 0, 0};
  const struct {
    float x;
    double m;
  } casos[] = {
      {10, 0},                         // antes del primer punto
      {60, 500},                       // mitad del primer tramo, sólo XY
      {100, 600},                      // en un punto: el valor justo a su derecha
      {150, std::hypot(300.0, 500.0)}, // cada plano por su lado, luego la resultante
      {200, 0},                        // último punto: lo de su derecha
      {250, 0},                        // más allá del último punto
  };
  for (const auto& c : casos) EXPECT_NEAR(MomentoFlectorEnX(r, c.x), c.m, 1e-9) << c.x;
}

TEST(MomentoFlector, DelCalculoEstaticoDeUnEjeConDosPlanos) {
  DatosEje d;
  prueba::PrepararEjeCalculado(d);
  ResultadosEstaticos r;
  CalcularEstatico(d, r);
  // Entre el engranaje (100) y la polea (250): interpolación plano a plano.
  const size_t p = 2;
  ASSERT_FLOAT_EQ(r.xPuntos[p - 1], 100);
  ASSERT_FLOAT_EQ(r.xPuntos[p], 250);
  const double f = (180.0 - 100) / 150;
  const double xy = r.mfXYDer[p - 1] + (r.mfXYIzq[p] - r.mfXYDer[p - 1]) * f;
  const double xz = r.mfXZDer[p - 1] + (r.mfXZIzq[p] - r.mfXZDer[p - 1]) * f;
  EXPECT_GT(std::fabs(xz), 1);
  EXPECT_NEAR(MomentoFlectorEnX(r, 180), std::hypot(xy, xz), 1e-6 * std::hypot(xy, xz));
}

TEST(Neuber, RaicesDeLasDosCurvasYCasoElastico) {
  const double E = 202000, n = 0.208, K = 1258;
  for (double sigma : {5.0, 100.0, 300.0, 600.0, 2000.0}) {
    const double kf = 1.8;
    const double s = TensionMaxEntalla(sigma, kf, E, n, K);
    EXPECT_NEAR(s * s / E + s * std::pow(s / K, 1 / n), std::pow(kf * sigma, 2) / E,
                1e-9 * std::pow(kf * sigma, 2) / E) << sigma;
    const double ds = RangoTensionEntalla(sigma, kf, E, n, K);
    EXPECT_NEAR(ds * ds / E + 2 * ds * std::pow(ds / (2 * K), 1 / n), std::pow(2 * kf * sigma, 2) / E,
                1e-9 * std::pow(2 * kf * sigma, 2) / E) << sigma;
    EXPECT_LE(s, kf * sigma);
  }
  // Con la curva casi elástica la tensión en la entalla es Kf σ.
  EXPECT_NEAR(TensionMaxEntalla(100, 2, 200000, 0.2, 1e9), 200, 1e-6);
  EXPECT_NEAR(DeformacionAmplitudEntalla(100, 2, 200000, 400), 400.0 * 400 / (2 * 200000 * 400), 1e-15);
}

TEST(DeformacionVida, IdaYVueltaEnTodaLaCurvaYSinNewtonQueConverja) {
  ResultadoFatiga r;
  r.sigmaPrimaF = 948;
  r.moduloYoung = 202000;
  r.exponenteB = -0.092f;
  r.epsilonPrimaF = 0.26f;
  r.exponenteC = -0.445f;
  // N = 2 y 1e30: Newton desde la vida de transición acaba en negativo o sin converger; la
  // búsqueda acotada da la raíz.
  for (double N : {2.0, 10.0, 1e3, 1e6, 1e10, 1e20, 1e30, 1e37}) {
    const VidaDeformacion v = CiclosDeformacion(r, DeformacionDeVida(r, N));
    ASSERT_TRUE(v.valida);
    EXPECT_FALSE(v.infinita) << N;
    EXPECT_NEAR(v.ciclos, N, 1e-6 * N) << N;
  }
  EXPECT_NEAR(DeformacionDeVida(r, 1e6), 0.0016436, 1e-7);
  EXPECT_NEAR(VidaTransicion(r), 43462.02, 0.05);  // constantes guardadas en 32 bits
  EXPECT_TRUE(CiclosDeformacion(r, DeformacionDeVida(r, 1e39)).infinita);
  EXPECT_TRUE(CiclosDeformacion(r, 0).infinita);
  r.exponenteB = 0;
  EXPECT_FALSE(CiclosDeformacion(r, 0.001).valida);
}

// Regla de parada: |cambio| redondeado a float y comparado con 0.0001; un valor nuevo no
// positivo hace empezar la ronda siguiente desde 10; a lo sumo 25 rondas.
TEST(Newton, ParadaConElCambioEnFloatYReinicioEnDiez) {
  const struct {
    const char* caso;
    double raiz;   // f(x) = x - raiz desde 0 (un paso llega a la raíz) o, con 0, 1 - 1/x desde 3
    double reiniciar;
    int rondas;
    bool convergio;
    double valor;
  } casos[] = {
      // El cambio 0.0001 vale en float 9.99999975e-05, menor que 0.0001: para en la primera.
      {"cambio 0.0001", 0.0001, 0, 1, true, 0.0001},
      {"cambio 0.0001f", static_cast<double>(0.0001f), 0, 1, true, static_cast<double>(0.0001f)},
      {"cambio 0.00005", 0.00005, 0, 1, true, 0.00005},
      {"cambio 0.000101", 0.000101, 0, 2, true, 0.000101},
      // 1 - 1/x: x <- 2x - x²; desde 3 da -3, se reinicia en 10, da -80, y así 25 rondas.
      {"reinicio en 10", 0, 10, 25, false, -80},
  };
  for (const auto& c : casos) {
    int rondas = 0;
    const double raiz = c.raiz;
    const bool lineal = raiz != 0;
    auto f = [&](double x, double& fx, double& dfx) {
      ++rondas;
      fx = lineal ? x - raiz : 1 - 1 / x;
      dfx = lineal ? 1 : 1 / (x * x);
    };
    const ResultadoNewton r = Newton(f, lineal ? 0 : 3, c.reiniciar);
    EXPECT_EQ(rondas, c.rondas) << c.caso;
    EXPECT_EQ(r.convergio, c.convergio) << c.caso;
    EXPECT_DOUBLE_EQ(r.valor, c.valor) << c.caso;
  }
}

// Vidas muy altas: Newton no para en 25 rondas (un cambio menor que 0.0001 en una vida de
// 1e20 no llega) y su último valor, con un residuo de 2e-8, queda a dos cifras de float de la
// raíz; la vida es la raíz. Con vidas bajas Newton para y su valor se queda.
TEST(DeformacionVida, SinQueNewtonPareLaVidaEsLaRaiz) {
  ResultadoFatiga r;  // SAE 4142 templado y revenido, 380 HB
  r.sigmaPrimaF = 2140;
  r.moduloYoung = 207000;
  r.exponenteB = -0.0944f;
  r.epsilonPrimaF = 0.637f;
  r.exponenteC = -0.761f;
  const struct {
    float epsilon;
    double raiz;
  } casos[] = {{0.00010350614f, 7.5835544e20}, {0.0045f, 0}};
  for (const auto& c : casos) {
    const VidaDeformacion v = CiclosDeformacion(r, c.epsilon);
    ASSERT_TRUE(v.valida);
    ASSERT_FALSE(v.infinita);
    EXPECT_NEAR(DeformacionDeVida(r, v.ciclos), c.epsilon, 1e-13 * c.epsilon) << c.epsilon;
    if (c.raiz > 0) {
      EXPECT_NEAR(v.ciclos, c.raiz, 1e-7 * c.raiz);
    }
  }
}

TEST(CalcularFatiga, TensionSobreLaRoturaEsRoturaEnElPrimerCiclo) {
  // 5·10^6 Kg·mm en x = 100: σ ≈ 3993 MPa, seis veces Su = 621.
  const CalculoFatiga c = CalcularFatiga(Entrada(), Escalon(), Flector(7.5e6f), Tablas());
  ASSERT_TRUE(c.aceptado) << c.mensaje;
  ResultadoFatiga r = c.resultado;
  EXPECT_GT(r.tensionFlexion, r.tensionRotura);
  EXPECT_TRUE(r.roturaEN);
  EXPECT_LT(r.ciclosEN, 1);
  CalcularSN(r);
  EXPECT_TRUE(r.roturaSN);
  EXPECT_FALSE(r.vidaInfinitaSN);
  EXPECT_EQ(TextoVida(r.vidaInfinitaSN, r.ciclosSN, r.roturaSN), "rotura en el primer ciclo");
  EXPECT_EQ(TextoVida(r.vidaInfinitaEN, r.ciclosEN, r.roturaEN), "rotura en el primer ciclo");
  // Con una carga ligera no hay rotura.
  const CalculoFatiga ligera = CalcularFatiga(Entrada(), Escalon(), Flector(500000 * 1.5f), Tablas());
  ASSERT_TRUE(ligera.aceptado);
  EXPECT_FALSE(ligera.resultado.roturaEN);
  EXPECT_GT(ligera.resultado.ciclosEN, 1);
}
