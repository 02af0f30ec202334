// Editor de elementos: lectura de las casillas en una orden con números y estado que dejan
// los envíos.
#include <gtest/gtest.h>

#include "editores/EdicionElementos.h"
#include "soporte/CamposPrueba.h"
#include "soporte/EjesPrueba.h"

namespace ejes::prueba {
namespace {

TEST(OrdenElemento, CasillaVaciaNoTieneNumero) {
  CasillasElemento c{"", "0", "12abc", "-3", "1E+2", ".", "90", ""};
  const OrdenElemento o = LeerCasillasElemento(c, OpcionesElemento{});
  EXPECT_FALSE(o.distancia.has_value());
  EXPECT_EQ(o.potencia, 0.0);
  EXPECT_EQ(o.revoluciones, 12.0);
  EXPECT_EQ(o.radio, -3.0);
  EXPECT_EQ(o.dientes, 100.0);
  EXPECT_EQ(o.alfa, 0.0);  // un texto no numérico lee 0, pero no está vacío
  EXPECT_EQ(o.theta, 90.0);
  EXPECT_FALSE(o.beta.has_value());
  EXPECT_EQ(ComprobarCompletoElemento(o),
            "Debe indicar la distancia a la que se encuentra el centro del elemento de "
            "transmisión");
}

OrdenElemento Polea(std::optional<double> distancia) {
  OrdenElemento o;
  o.opciones.polea = true;
  o.distancia = distancia;
  o.potencia = 10;
  o.revoluciones = 1000;
  o.radio = 100;
  o.theta = 0;
  o.beta = 2;
  return o;
}

TEST(EstadoElementos, CadaEnvioDejaSuEstado) {
  struct Caso {
    const char* nombre;
    std::optional<double> distancia;
    bool completos, validos, posicion, hay, listo;
  } casos[] = {
      {"casilla vacía", std::nullopt, false, true, true, false, false},
      {"fuera del eje: se guarda en L", 500, false, false, false, true, false},
      {"aceptado", 200, true, true, true, true, true},
  };
  for (const Caso& c : casos) {
    DatosEje d = EjeDosApoyos();
    EstadoElementos e;
    const auto r = EnviarElemento(d, e, 0, Polea(c.distancia));
    EXPECT_EQ(e.datosCompletos, c.completos) << c.nombre;
    EXPECT_EQ(e.datosValidos, c.validos) << c.nombre;
    EXPECT_EQ(e.posicionValida, c.posicion) << c.nombre;
    EXPECT_EQ(e.hayElemento, c.hay) << c.nombre;
    EXPECT_EQ(e.Listo(), c.listo) << c.nombre;
    EXPECT_TRUE(e.poleaAvisada) << c.nombre;
    EXPECT_EQ(r.Aceptado(), c.listo) << c.nombre;
  }
}

}  // namespace
}  // namespace ejes::prueba
