// Bloque "rodamientos": lo escrito se lee igual y lo que falta toma su valor propuesto.
#include <gtest/gtest.h>

#include "proyecto/BloqueRodamientos.h"

namespace ejes {
namespace {

TEST(BloqueRodamientos, IdaYVuelta) {
  DatosRodamientos d;
  d.vidaRequerida = 25000.5;
  d.confiabilidad = 97.5;
  d.seguridadEstatica = 2;
  Rodamiento a;
  a.apoyo = 0;
  a.designacion = "Mío 'a'";
  a.C = 30.7;
  a.C0 = 19.3;
  a.d = 40;
  a.D = 80;
  a.B = 18;
  Rodamiento b;
  b.apoyo = 2;
  b.tipo = TipoRodamiento::Otro;
  b.C = 12;
  b.C0 = 8;
  b.X = 0.56;
  b.Y = 1.2;
  b.p = 10.0 / 3;
  b.giroAdmisible = 0.0025;
  d.rodamientos = {a, b};
  DatosRodamientos leido;
  ASSERT_EQ(LeerBloqueRodamientos(nlohmann::json::parse(BloqueRodamientos(d).dump()), leido), "");
  EXPECT_EQ(leido, d);
}

TEST(BloqueRodamientos, ValoresPropuestos) {
  DatosRodamientos d;
  ASSERT_EQ(LeerBloqueRodamientos(nlohmann::json::parse(R"({"apoyos": [
      {"apoyo": 1, "tipo": "rodillos", "C": 5, "C0": 4}, {"apoyo": 0, "tipo": "bolas"}]})"), d),
            "");
  EXPECT_EQ(d.vidaRequerida, 20000);
  EXPECT_EQ(d.confiabilidad, 90);
  EXPECT_EQ(d.seguridadEstatica, 1);
  ASSERT_EQ(d.rodamientos.size(), 2u);
  EXPECT_EQ(d.rodamientos[0].giroAdmisible, 0.0008);
  EXPECT_EQ(d.rodamientos[1].giroAdmisible, 0.001);
  EXPECT_EQ(LeerBloqueRodamientos(nlohmann::json::array(), d),
            "\"rodamientos\" debe ser un objeto JSON ({...})");
}

}  // namespace
}  // namespace ejes
