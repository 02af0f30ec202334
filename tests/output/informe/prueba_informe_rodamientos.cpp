// Capítulo de los rodamientos del informe: sus datos, las cargas y vidas calculadas y los
// veredictos con su margen, con el eje hueco de tres apoyos.
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/CarpetaTemporal.h"
#include "numeros/FormatoResultado.h"
#include "output/informe/Informe.h"
#include "soporte/EjesPrueba.h"

namespace ejes::prueba {
namespace {

std::string TextoPdf(const std::string& pdf) {
  const std::string f = ::testing::TempDir() + "informe_rod_" + std::to_string(getpid());
  const int estado = std::system(("pdftotext -layout '" + pdf + "' '" + f + "' 2>/dev/null").c_str());
  EXPECT_EQ(estado, 0);
  std::ifstream in(f, std::ios::binary);
  std::stringstream t;
  t << in.rdbuf();
  std::filesystem::remove(f);
  return t.str();
}

TEST(InformeRodamientos, TablaYVeredictosDeCadaApoyo) {
  static int argc = 1;
  static char nombre[] = "prueba";
  static char* argv[] = {nombre, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
  CarpetaTemporal carpeta;
  ContenidoInforme c = PrepararInforme(EjeHuecoTresApoyos(), "rodamientos", "20/12/2026");
  // Sin rodamientos no hay capítulo.
  PonerRodamientos(c, DatosRodamientos{});
  EXPECT_FALSE(c.rodamientos.has_value());
  DatosRodamientos d;
  d.vidaRequerida = 30000;
  Rodamiento bolas;
  bolas.apoyo = 0;
  bolas.designacion = "B-35";
  bolas.C = 30;
  bolas.C0 = 18;
  Rodamiento otro = bolas;
  otro.apoyo = 2;
  otro.designacion = "O-1";
  otro.tipo = TipoRodamiento::Otro;
  otro.X = 1;
  otro.Y = 0;
  otro.p = 3;
  otro.giroAdmisible = 1e-9;  // no cumple
  d.rodamientos = {bolas, otro};
  PonerRodamientos(c, d);
  ASSERT_TRUE(c.rodamientos.has_value());
  ASSERT_EQ(c.rodamientos->rechazo, "");
  ASSERT_EQ(c.rodamientos->rodamientos.size(), 2u);
  const std::string pdf = carpeta.Raiz() + "/rodamientos.pdf";
  std::string error;
  ASSERT_TRUE(EscribirInforme(pdf, c, error)) << error;
  const std::string t = TextoPdf(pdf);
  EXPECT_NE(t.find("Rodamientos de los apoyos"), std::string::npos);
  EXPECT_NE(t.find("Vida requerida 30000 h"), std::string::npos);
  EXPECT_NE(t.find("Rígido de bolas"), std::string::npos);
  EXPECT_NE(t.find("O-1"), std::string::npos);
  for (const ResultadoRodamiento& o : c.rodamientos->rodamientos) {
    SCOPED_TRACE(o.apoyo);
    for (double v : {o.Fr, o.P, o.Lnm, o.s0})
      EXPECT_NE(t.find(FormatoResultado(v)), std::string::npos) << FormatoResultado(v);
  }
  // El giro del tercero no cumple: "NO" con lo que le falta.
  EXPECT_NE(t.find("NO (−100 %)"), std::string::npos);
}

}  // namespace
}  // namespace ejes::prueba
