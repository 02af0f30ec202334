#include <gtest/gtest.h>

#include <cmath>

#include "editores/EdicionElementos.h"
#include "soporte/CamposPrueba.h"
#include "soporte/EjesPrueba.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

using prueba::EjeDosApoyos;  // eje de 400 mm con apoyos en 50 y 350

CasillasElemento Engranaje(const char* dist, const char* m, const char* z, const char* beta,
                           const char* rev = "1000", const char* theta = "0") {
  return {dist, "10", rev, m, z, "20", theta, beta};
}

CasillasElemento Polea(const char* dist, const char* r, const char* coef,
                       const char* theta = "0") {
  return {dist, "10", "1000", r, "", "", theta, coef};
}

const OpcionesElemento CONDUCTOR_DERECHA{false, true, false, true, false};
const OpcionesElemento POLEA{true, false, false, false, false};

}  // namespace

TEST(CalcularFuerzas, EngranajeRectoYHelicoidal) {
  DatosEje d = EjeDosApoyos();
  ResultadoEnvioElemento r = EnviarElemento(d, 0, Engranaje("100", "2", "20", "0"), CONDUCTOR_DERECHA);
  ASSERT_TRUE(r.Aceptado()) << r.rechazo;
  EXPECT_FLOAT_EQ(d.potencia, 10);
  EXPECT_FLOAT_EQ(d.revoluciones, 1000);
  EXPECT_FLOAT_EQ(d.momentoTorsor, 7162);
  const ElementoTransmision& e = d.elementos[0];
  EXPECT_FLOAT_EQ(e.distancia, 100);
  EXPECT_FLOAT_EQ(e.radio, 20);
  EXPECT_NEAR(e.ft, 358.1, 0.005);
  EXPECT_NEAR(e.fr, 130.34, 0.005);
  EXPECT_EQ(e.fa, 0);
  EXPECT_EQ(e.helice, 2);  // sin hélice aunque se eligiera "Derecha"
  EXPECT_EQ(e.papel, 0);
  EXPECT_EQ(e.fp, 0);
  EXPECT_EQ(e.coefPolea, 0);
  EXPECT_FLOAT_EQ(e.alfa, static_cast<float>(20 * PI / 180));

  // El mismo par con un helicoidal m = 3, z = 30, beta = 15, izquierda y conducido.
  OpcionesElemento o{false, false, true, false, true};
  r = EnviarElemento(d, 0, Engranaje("100", "3", "30", "15"), o);
  ASSERT_TRUE(r.Aceptado());
  EXPECT_NEAR(e.radio, 46.587, 0.0005);
  EXPECT_NEAR(e.ft, 153.73, 0.005);
  EXPECT_NEAR(e.fr, 57.93, 0.005);
  EXPECT_NEAR(e.fa, 41.19, 0.005);
  EXPECT_EQ(e.helice, 1);
  EXPECT_EQ(e.papel, 1);
  EXPECT_FLOAT_EQ(e.modulo, 3);
  EXPECT_FLOAT_EQ(e.dientes, 30);
}

TEST(CalcularFuerzas, VelocidadNegativaSoloCambiaElSignoDelParYDeFt) {
  DatosEje d = EjeDosApoyos();
  ASSERT_TRUE(EnviarElemento(d, 0, Engranaje("100", "3", "30", "15", "-1000"), CONDUCTOR_DERECHA)
                  .Aceptado());
  const ElementoTransmision& e = d.elementos[0];
  EXPECT_FLOAT_EQ(d.momentoTorsor, -7162);
  EXPECT_NEAR(e.ft, -153.73, 0.005);
  EXPECT_NEAR(e.fr, 57.93, 0.005);
  // Aceptado, fa queda firmada: conductor, hélice derecha y par negativo dan sigma = -1.
  EXPECT_NEAR(e.fa, -41.19, 0.005);
}

TEST(CalcularFuerzas, PoleaGuardaFuerzaBaseYCoeficiente) {
  DatosEje d = EjeDosApoyos();
  d.elementos[0].helice = 0;
  d.elementos[0].papel = 1;
  ASSERT_TRUE(EnviarElemento(d, 0, Polea("30", "100", "2.5", "90"), POLEA).Aceptado());
  const ElementoTransmision& e = d.elementos[0];
  EXPECT_NEAR(e.fp, 71.62, 0.0005);
  EXPECT_FLOAT_EQ(e.coefPolea, 2.5f);
  EXPECT_FLOAT_EQ(e.radio, 100);
  EXPECT_EQ(e.ft, 0);
  EXPECT_EQ(e.fr, 0);
  EXPECT_EQ(e.fa, 0);
  EXPECT_EQ(e.modulo, 0);
  EXPECT_EQ(e.alfa, 0);
  EXPECT_EQ(e.papel, 2);
  EXPECT_EQ(e.helice, 2);
  EXPECT_EQ(e.theta, THETA_90);

  // Con velocidad negativa fp sigue siendo positiva.
  CasillasElemento c = Polea("30", "100", "2.5");
  c.revoluciones = "-1000";
  ASSERT_TRUE(EnviarElemento(d, 0, c, POLEA).Aceptado());
  EXPECT_NEAR(e.fp, 71.62, 0.0005);
}

TEST(CalcularFuerzas, HeliceSinOpcionConservaLaAnterior) {
  DatosEje d = EjeDosApoyos();
  d.elementos[0].helice = 1;
  OpcionesElemento o{false, false, false, false, false};
  ASSERT_TRUE(EnviarElemento(d, 0, Engranaje("100", "3", "30", "15"), o).Aceptado());
  EXPECT_EQ(d.elementos[0].helice, 1);
  EXPECT_EQ(d.elementos[0].papel, 2);
}

TEST(ComprobarElemento, CasillasVaciasEnOrden) {
  struct Caso {
    bool polea;
    CasillasElemento casillas;
    const char* mensaje;
  } casos[] = {
      {false, {"", "", "", "", "", "", "", ""},
       "Debe indicar la distancia a la que se encuentra el centro del elemento de transmisión"},
      {false, {"1", "", "", "", "", "", "", ""}, "Debe indicar la potencia transmitida"},
      {false, {"1", "1", "", "", "", "", "", ""},
       "Debe indicar las revoluciones de giro. Recuerde que éstas pueden ser positivas o "
       "negativas en función del sentido de giro"},
      {false, {"1", "1", "1", "", "", "", "", ""}, "Debe indicar el módulo del engranaje"},
      {true, {"1", "1", "1", "", "", "", "", ""}, "Debe indicar el radio de la polea"},
      {false, {"1", "1", "1", "1", "", "", "", ""},
       "Debe indicar el ángulo de presión del engranaje"},
      {false, {"1", "1", "1", "1", "", "20", "", ""},
       "Debe indicar el ángulo que forma la línea que une los centros de los elementos "
       "transmisores con una línea vertical y hacia arriba que pase por el centro de este "
       "elemento. Ángulo de ataque"},
      {false, {"1", "1", "1", "1", "", "20", "0", ""},
       "Debe indicar el ángulo de inclinación de la hélice"},
      {false, {"1", "1", "1", "1", "", "20", "0", "0"},
       "Debe indicar el número de dientes del engranaje"},
      {true, {"1", "1", "1", "1", "", "", "", ""},
       "Debe indicar el ángulo que forma la línea que une los centros de los elementos "
       "transmisores con una línea vertical y hacia arriba que pase por el centro de este "
       "elemento"},
      {true, {"1", "1", "1", "1", "", "", "0", ""},
       "Para saber la fuerza que sufre el eje por el efecto de la tensión de la correa, debe "
       "indicar el coeficiente por el que ésta debe ser multiplicada. Normalmente este "
       "coeficiente se encuentra entre 2 y 4"},
      // Una polea no necesita dientes ni ángulo de presión.
      {true, {"1", "1", "1", "1", "", "", "0", "2"}, ""},
      // Un punto solo no es una casilla vacía.
      {false, {"1", "1", "1", "1", "15", "20", "0", "."}, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ComprobarCompletoElemento(c.polea, c.casillas), c.mensaje) << c.mensaje;
}

TEST(ComprobarElemento, ValoresEnOrden) {
  struct Caso {
    bool polea;
    CasillasElemento casillas;
    const char* mensaje;
  } casos[] = {
      {false, {"1", "0", "0", "0", "0", "0", "0", "0"}, "La potencia transmitida no puede ser cero"},
      {false, {"1", "10", ".", "0", "0", "0", "0", "0"},
       "Las revoluciones no pueden ser cero; el eje debe girar"},
      {false, {"1", "10", "-5", "0", "0", "0", "400", "0"},
       "El módulo del engranaje no puede ser cero"},
      {true, {"1", "10", "5", "0", "", "", "400", "0"}, "El radio de la polea no puede ser cero"},
      {false, {"1", "10", "5", "2", "0", "0", "400", "0"}, "El ángulo de presión no puede ser cero"},
      {false, {"1", "10", "5", "2", "0", "20", "360", "0"},
       "El ángulo 'theta' debe ser menor de 360º"},
      {false, {"1", "10", "5", "2", "14", "20", "359.9", "0"},
       "El número de dientes del engranaje debe ser mayor de 14"},
      {false, {"1", "10", "5", "2", "14.5", "20", "0", "0"},
       "El número de dientes del engranaje debe ser mayor de 14"},
      {false, {"1", "10", "5", "2", "15", "20", "0", "0"}, ""},
      // Sin comprobación de beta ni del tamaño de alfa.
      {false, {"1", "10", "5", "2", "15", "95", "0", "120"}, ""},
      {true, {"1", "10", "5", "100", "", "", "0", "0"}, "Este coeficiente debe ser mayor que cero"},
      // El theta de una polea no tiene límite ni el coeficiente rango.
      {true, {"1", "10", "5", "100", "", "", "360", "0.1"}, ""},
      {true, {"1", "10", "5", "100", "", "", "720", "9"}, ""},
  };
  for (const Caso& c : casos) {
    OpcionesElemento o;
    o.polea = c.polea;
    EXPECT_EQ(ComprobarValoresElemento(LeerValoresElemento(c.casillas, o)), c.mensaje)
        << c.mensaje;
  }
}

TEST(ComprobarElemento, RechazoNoGuardaNada) {
  DatosEje d = EjeDosApoyos();
  DatosEje antes = d;
  ResultadoEnvioElemento r = EnviarElemento(d, 0, Engranaje("100", "2", "14", "0"), CONDUCTOR_DERECHA);
  EXPECT_EQ(r.rechazo, "El número de dientes del engranaje debe ser mayor de 14");
  EXPECT_FALSE(r.guardado);
  EXPECT_EQ(d.potencia, antes.potencia);
  EXPECT_EQ(d.elementos[0].radio, 0);
  EXPECT_EQ(d.elementos[0].distancia, 0);
}

TEST(ComprobarElemento, ValoresExtremosQueDesbordanSeRechazan) {
  // Potencia enorme y velocidad minúscula: el par no cabe en un float.
  CasillasElemento c{"1", "999999999999999999999", "0.0000000000000000001", "2", "20",
                     "20", "0", "0"};
  DatosEje d = EjeDosApoyos();
  ResultadoEnvioElemento r = EnviarElemento(d, 0, c, CONDUCTOR_DERECHA);
  EXPECT_EQ(r.rechazo, "Con estos valores las fuerzas no se pueden calcular; revise los datos");
  EXPECT_EQ(d.momentoTorsor, 0);
  EXPECT_EQ(d.elementos[0].radio, 0);
  // Beta de 90 grados no se rechaza y da valores finitos.
  r = EnviarElemento(d, 0, Engranaje("100", "2", "20", "90"), CONDUCTOR_DERECHA);
  EXPECT_TRUE(r.rechazo.empty());
  EXPECT_TRUE(std::isfinite(d.elementos[0].radio));
}

TEST(ColocarElemento, OrdenVoladizoYFinDelEje) {
  DatosEje d = EjeDosApoyos();
  // El primero puede quedar en voladizo.
  ASSERT_TRUE(EnviarElemento(d, 0, Polea("20", "100", "2"), POLEA).Aceptado());
  EXPECT_FLOAT_EQ(d.elementos[0].distancia, 20);

  d.elementos.resize(2);
  // Antes que el anterior: se rechaza, se vacía la casilla y no cambia la distancia.
  ResultadoEnvioElemento r = EnviarElemento(d, 1, Engranaje("10", "2", "20", "0"), CONDUCTOR_DERECHA);
  EXPECT_TRUE(r.guardado);
  EXPECT_FALSE(r.posicion.posicionValida);
  EXPECT_FALSE(r.posicion.anulaDatos);
  ASSERT_EQ(r.posicion.mensajes.size(), 1u);
  EXPECT_EQ(r.posicion.mensajes[0],
            "Con esta distancia el elemento de transmisión quedaría situado antes que el "
            "anterior. Recuerde que debe añadirlos por orden");
  EXPECT_EQ(r.posicion.casilla, CasillaDistancia::Vaciar);
  EXPECT_EQ(d.elementos[1].distancia, 0);
  EXPECT_NEAR(d.elementos[1].ft, 358.1, 0.005);  // las fuerzas ya están guardadas

  // Segundo en voladizo: rechazado, la abscisa se queda guardada.
  r = EnviarElemento(d, 1, Engranaje("40", "2", "20", "0"), CONDUCTOR_DERECHA);
  EXPECT_FALSE(r.Aceptado());
  EXPECT_TRUE(r.posicion.anulaDatos);
  ASSERT_EQ(r.posicion.mensajes.size(), 1u);
  EXPECT_EQ(r.posicion.mensajes[0],
            "Sólo puede haber un elemento en voladizo; por favor, aumente la distancia");
  EXPECT_EQ(r.posicion.casilla, CasillaDistancia::Vaciar);
  EXPECT_FLOAT_EQ(d.elementos[1].distancia, 40);

  // Más allá del final: se guarda en L y la casilla muestra L menos el anterior.
  r = EnviarElemento(d, 1, Engranaje("450", "2", "20", "0"), CONDUCTOR_DERECHA);
  EXPECT_FALSE(r.Aceptado());
  ASSERT_EQ(r.posicion.mensajes.size(), 1u);
  EXPECT_EQ(r.posicion.mensajes[0],
            "Este elemento quedaría fuera del eje; por favor, introduzca una distancia menor");
  EXPECT_EQ(r.posicion.casilla, CasillaDistancia::Mostrar);
  EXPECT_FLOAT_EQ(r.posicion.distanciaMostrada, 380);
  EXPECT_FLOAT_EQ(d.elementos[1].distancia, 400);

  // En la misma abscisa que el anterior se acepta.
  r = EnviarElemento(d, 1, Engranaje("20", "2", "20", "0"), CONDUCTOR_DERECHA);
  EXPECT_EQ(r.posicion.mensajes.size(), 1u);  // pero está en voladizo
  r = EnviarElemento(d, 1, Engranaje("200", "2", "20", "0"), CONDUCTOR_DERECHA);
  EXPECT_TRUE(r.Aceptado());
}

// Corregir un elemento anterior no puede dejarlo detrás del siguiente.
TEST(ColocarElemento, NoPasaDelSiguiente) {
  DatosEje d = EjeDosApoyos();
  ASSERT_TRUE(EnviarElemento(d, 0, Polea("100", "100", "2"), POLEA).Aceptado());
  d.elementos.resize(2);
  ASSERT_TRUE(EnviarElemento(d, 1, Engranaje("200", "2", "20", "0"), CONDUCTOR_DERECHA).Aceptado());
  ResultadoEnvioElemento r = EnviarElemento(d, 0, Polea("250", "100", "2"), POLEA);
  EXPECT_FALSE(r.Aceptado());
  ASSERT_EQ(r.posicion.mensajes.size(), 1u);
  EXPECT_EQ(r.posicion.mensajes[0],
            "Con esta distancia el elemento de transmisión quedaría situado después que el "
            "siguiente. Recuerde que debe añadirlos por orden");
  EXPECT_EQ(r.posicion.casilla, CasillaDistancia::Vaciar);
  EXPECT_FLOAT_EQ(d.elementos[0].distancia, 100);
  // Hasta la abscisa del siguiente se acepta.
  EXPECT_TRUE(EnviarElemento(d, 0, Polea("200", "100", "2"), POLEA).Aceptado());
}

TEST(ColocarElemento, PrimeroFueraDelEjeMuestraL) {
  DatosEje d = EjeDosApoyos();
  ResultadoEnvioElemento r = EnviarElemento(d, 0, Engranaje("500", "2", "20", "0"), CONDUCTOR_DERECHA);
  EXPECT_FALSE(r.Aceptado());
  EXPECT_EQ(r.posicion.casilla, CasillaDistancia::Mostrar);
  EXPECT_FLOAT_EQ(r.posicion.distanciaMostrada, 400);
  EXPECT_FLOAT_EQ(d.elementos[0].distancia, 400);
}

TEST(PreguntarOtraCarga, SoloAntesDelUltimoApoyoYSiQuedaEje) {
  DatosEje d = EjeDosApoyos();
  d.elementos[0].distancia = 100;
  EXPECT_TRUE(PreguntarOtraCarga(d, 0));
  d.elementos[0].distancia = 350;  // en el último apoyo
  EXPECT_FALSE(PreguntarOtraCarga(d, 0));
  d.elementos = {{}, {}};
  d.elementos[0].distancia = 100;
  d.elementos[1].distancia = 400;  // el último ya está en el extremo
  EXPECT_FALSE(PreguntarOtraCarga(d, 0));
}

TEST(ComprobarSiguienteCargas, Mensajes) {
  EXPECT_EQ(ComprobarSiguienteCargas(false, true),
            "El eje debe tener al menos un elemento de transmisión");
  EXPECT_EQ(ComprobarSiguienteCargas(true, false),
            "Confirme la distancia correcta para el último elemento pulsando el botón 'Enviar'");
  EXPECT_EQ(ComprobarSiguienteCargas(true, true), "");
}

TEST(SignoAxial, TablaDeCasos) {
  // sigma = +1 con un número impar de {par < 0, conducido, derecha}.
  struct Caso {
    float par;
    uint8_t papel;
    uint8_t helice;
    int sigma;
    int s;
  } casos[] = {
      {-7162, 1, 0, +1, +1}, {-7162, 0, 0, -1, -1}, {7162, 1, 0, -1, -1}, {7162, 0, 0, +1, +1},
      {-7162, 1, 1, -1, +1}, {-7162, 0, 1, +1, -1}, {7162, 1, 1, +1, -1}, {7162, 0, 1, -1, +1},
  };
  for (const Caso& c : casos) {
    DatosEje d;
    d.momentoTorsor = c.par;
    ElementoTransmision e;
    e.papel = c.papel;
    e.helice = c.helice;
    e.radio = 46.587f;
    e.fa = -41.19f;
    d.elementos = {e};
    EXPECT_EQ(SentidoAxial(d, e), c.sigma) << c.par << " " << int(c.papel) << int(c.helice);
    EXPECT_EQ(SentidoTangencial(d, e), c.s) << c.par << " " << int(c.papel);
    FirmarFuerzasAxiales(d);
    EXPECT_FLOAT_EQ(d.elementos[0].fa, static_cast<float>(c.sigma) * 41.19f);
    FirmarFuerzasAxiales(d);  // firmar dos veces no cambia nada
    EXPECT_FLOAT_EQ(d.elementos[0].fa, static_cast<float>(c.sigma) * 41.19f);
  }
}

TEST(SignoAxial, SinHeliceSinPapelThetaFueraOSinEnviarNoSeFirma) {
  DatosEje d;
  d.momentoTorsor = 7162;
  ElementoTransmision recto, sinPapel, fuera, sinEnviar;
  recto.radio = sinPapel.radio = fuera.radio = 30;
  recto.papel = 0;
  recto.helice = 2;
  recto.fa = 5;
  sinPapel.papel = 2;
  sinPapel.helice = 1;
  sinPapel.fa = 5;
  fuera.papel = 1;
  fuera.helice = 1;  // sigma sería -1
  fuera.fa = 5;
  fuera.theta = THETA_360;
  sinEnviar.papel = 1;  // entrada todo ceros salvo fa: no es un elemento todavía
  sinEnviar.helice = 1;
  sinEnviar.fa = 5;
  d.elementos = {recto, sinPapel, fuera, sinEnviar};
  FirmarFuerzasAxiales(d);
  for (const ElementoTransmision& e : d.elementos) EXPECT_EQ(e.fa, 5);
}

TEST(AngulosGuardados, ValoresExactos) {
  EXPECT_EQ(static_cast<float>(Radianes(180)), THETA_180);
  EXPECT_EQ(static_cast<double>(THETA_180), 3.1415927410125732);
  EXPECT_EQ(static_cast<double>(THETA_90), 1.5707963705062866);
  EXPECT_EQ(static_cast<double>(THETA_270), 4.71238899230957);
  EXPECT_EQ(static_cast<double>(THETA_360), 6.2831854820251465);
  EXPECT_EQ(static_cast<float>(Radianes(270)), THETA_270);
  EXPECT_TRUE(ThetaEnVista(static_cast<float>(Radianes(359.9))));
  EXPECT_FALSE(ThetaEnVista(static_cast<float>(Radianes(360))));
}

TEST(CalcularFuerzas, OtraPotenciaRecalculaLosDemasElementos) {
  DatosEje d = EjeDosApoyos();
  d.elementos.resize(3);
  ASSERT_TRUE(EnviarElemento(d, 0, Engranaje("100", "2", "20", "0"), CONDUCTOR_DERECHA).Aceptado());
  OpcionesElemento conducidoDerecha{false, false, true, true, false};
  ASSERT_TRUE(EnviarElemento(d, 1, Engranaje("200", "3", "30", "15"), conducidoDerecha).Aceptado());
  ASSERT_TRUE(EnviarElemento(d, 2, Polea("300", "100", "2"), POLEA).Aceptado());
  FirmarFuerzasAxiales(d);
  EXPECT_NEAR(d.elementos[1].fa, -41.19, 0.005);  // conducido, derecha, par positivo

  // La potencia se cambia en el primero: los demás siguen al par nuevo.
  CasillasElemento c = Engranaje("100", "2", "20", "0", "-500");
  c.potencia = "20";
  ASSERT_TRUE(EnviarElemento(d, 0, c, CONDUCTOR_DERECHA).Aceptado());
  EXPECT_FLOAT_EQ(d.momentoTorsor, -28648);
  EXPECT_NEAR(d.elementos[0].ft, -1432.4, 0.05);
  EXPECT_NEAR(d.elementos[1].ft, -614.93, 0.01);
  EXPECT_NEAR(d.elementos[1].fr, 231.71, 0.01);
  EXPECT_NEAR(d.elementos[1].fa, 164.77, 0.01);  // ya con su signo: ahora sigma = +1
  EXPECT_NEAR(d.elementos[2].fp, 286.48, 0.005);
  EXPECT_FLOAT_EQ(d.elementos[2].coefPolea, 2);
  EXPECT_EQ(d.elementos[2].ft, 0);

  // Con el mismo par no se toca nada de los demás.
  d.elementos[1].fa = 1;
  ASSERT_TRUE(EnviarElemento(d, 0, c, CONDUCTOR_DERECHA).Aceptado());
  EXPECT_EQ(d.elementos[1].fa, 1);
}
