// Celdas del libro que gobierna la pieza del eje y el libro .xlsx escrito, leído de vuelta.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "data/CarpetaTemporal.h"
#include "numeros/Numeros.h"
#include "output/LibroCad.h"
#include "output/Modulos.h"
#include "soporte/EjesPrueba.h"

namespace ejes::prueba {
namespace {

// Valor de una celda; falla la prueba si está vacía.
float Celda(const LibroCad& l, int fila, int col) {
  auto v = l.hoja.Leer(fila, col);
  EXPECT_TRUE(v.has_value()) << "celda vacía (" << fila << ", " << col << ")";
  return v.value_or(-12345.f);
}

// Eje mínimo: secciones exteriores, el resto sin datos.
DatosEje Eje(std::initializer_list<std::pair<float, float>> ext) {
  DatosEje d;
  d.seccionesExt = Tramos(ext);
  d.radiosExt.assign(d.seccionesExt.size(), 0.0f);
  return d;
}

TEST(LibroEje, TresSeccionesRepartenLaUltima) {
  DatosEje d = Eje({{30, 20}, {40, 50}, {35, 30}});
  d.radiosExt = {1.5f, 2, 0};
  const LibroCad l = DisponerLibroCad(d);
  ASSERT_TRUE(l.dentroDeLimites);
  struct {
    int col;
    float diametro, longitud, radio;
  } esperadas[] = {{3, 30, 20, 1.5f}, {4, 40, 50, 2}, {5, 35, 30.f / 23, 0}, {27, 35, 30.f / 23, 0}};
  for (const auto& e : esperadas) {
    EXPECT_FLOAT_EQ(Celda(l, 5, e.col), e.diametro) << e.col;
    EXPECT_FLOAT_EQ(Celda(l, 7, e.col), e.longitud) << e.col;
    EXPECT_FLOAT_EQ(Celda(l, 8, e.col), e.radio) << e.col;
  }
  // Los 25 tramos suman la longitud del eje; no hay columna 28.
  double total = 0;
  for (int c = 3; c <= 27; ++c) total += Celda(l, 7, c);
  EXPECT_NEAR(total, 100, 1e-4);
  EXPECT_FALSE(l.hoja.Leer(5, 28).has_value());
  EXPECT_FALSE(l.hoja.Leer(7, 2).has_value());
}

TEST(LibroEje, UnaSeccionEnVeinticincoTramos) {
  const LibroCad l = DisponerLibroCad(Eje({{60, 250}}));
  for (int c = 3; c <= 27; ++c) {
    EXPECT_FLOAT_EQ(Celda(l, 5, c), 60) << c;
    EXPECT_FLOAT_EQ(Celda(l, 7, c), 10) << c;
    EXPECT_FLOAT_EQ(Celda(l, 8, c), 0) << c;
  }
}

TEST(LibroEje, DosHuecosRepartenElUltimo) {
  DatosEje d = Eje({{50, 120}});
  d.seccionesInt = {{20, 40}, {10, 100}};
  d.radiosInt = {1, 0};
  const LibroCad l = DisponerLibroCad(d);
  const float p = 60.f / 9;
  struct {
    int col;
    float diametro, longitud, posicion, radio;
  } esperadas[] = {{3, 20, 40, 40, 1}, {4, 10, p, 40, 0}, {5, 10, p, 40 + p, 0},
                   {12, 10, p, 40 + 8 * p, 0}};
  for (const auto& e : esperadas) {
    EXPECT_FLOAT_EQ(Celda(l, 13, e.col), e.diametro) << e.col;
    EXPECT_FLOAT_EQ(Celda(l, 15, e.col), e.longitud) << e.col;
    EXPECT_FLOAT_EQ(Celda(l, 16, e.col), e.posicion) << e.col;
    EXPECT_FLOAT_EQ(Celda(l, 17, e.col), e.radio) << e.col;
  }
  EXPECT_FALSE(l.hoja.Leer(13, 13).has_value());
}

TEST(LibroEje, UnHuecoEnDiezTramos) {
  DatosEje d = Eje({{50, 120}});
  d.seccionesInt = {{20, 80}};
  const LibroCad l = DisponerLibroCad(d);
  EXPECT_FLOAT_EQ(Celda(l, 15, 3), 8);
  EXPECT_FLOAT_EQ(Celda(l, 16, 3), 80);
  EXPECT_FLOAT_EQ(Celda(l, 17, 3), 0);
  for (int i = 1; i < 10; ++i) {
    EXPECT_FLOAT_EQ(Celda(l, 15, 3 + i), 8) << i;
    EXPECT_FLOAT_EQ(Celda(l, 16, 3 + i), 8.f * static_cast<float>(i)) << i;
  }
}

TEST(LibroEje, UnChaveteroYLosQueSobranCopianSusMedidas) {
  DatosEje d = Eje({{40, 100}, {50, 60}});
  d.chaveteros = {{30, 40, 10, 5, 0.4f}};
  const LibroCad l = DisponerLibroCad(d);
  const float columna3[] = {30, 30, 5, 5, 15};
  for (int f = 0; f < 5; ++f) EXPECT_FLOAT_EQ(Celda(l, 22 + f, 3), columna3[f]) << 22 + f;
  for (int c = 4; c <= 7; ++c) {
    EXPECT_FLOAT_EQ(Celda(l, 22, c), 180) << c;
    for (int f = 23; f <= 26; ++f) EXPECT_FLOAT_EQ(Celda(l, f, c), columna3[f - 22]) << c;
  }
  EXPECT_FALSE(l.hoja.Leer(22, 8).has_value());
}

TEST(LibroEje, ChaveteroEnLaSegundaSeccionTomaSuDiametro) {
  DatosEje d = Eje({{40, 100}, {50, 60}});
  d.chaveteros = {{10, 20, 6, 3, 0}, {110, 30, 8, 4, 0}};
  const LibroCad l = DisponerLibroCad(d);
  EXPECT_FLOAT_EQ(Celda(l, 26, 3), 17);
  EXPECT_FLOAT_EQ(Celda(l, 26, 4), 21);
  EXPECT_FLOAT_EQ(Celda(l, 23, 5), 22);  // copia de la columna 4
  EXPECT_FLOAT_EQ(Celda(l, 26, 7), 21);
}

TEST(LibroEje, SinHuecosNiChaveterosVanLosDeRelleno) {
  const LibroCad l = DisponerLibroCad(Eje({{40, 100}}));
  for (int c = 3; c <= 12; ++c) {
    EXPECT_FLOAT_EQ(Celda(l, 13, c), 2);
    EXPECT_FLOAT_EQ(Celda(l, 15, c), 5);
    EXPECT_FLOAT_EQ(Celda(l, 16, c), -20);
    EXPECT_FLOAT_EQ(Celda(l, 17, c), 1);
  }
  for (int c = 3; c <= 7; ++c) {
    const float relleno[] = {120, 30, 4, 10, 1};
    for (int f = 0; f < 5; ++f) EXPECT_FLOAT_EQ(Celda(l, 22 + f, c), relleno[f]) << c;
  }
  EXPECT_FALSE(l.hoja.Leer(22, 13).has_value());
}

TEST(LibroEje, FueraDeLimitesNoSeEscribeGeometria) {
  struct Caso {
    int ext, huecos, chaveteros;
    bool dentro;
  } casos[] = {{25, 10, 5, true}, {26, 1, 1, false}, {1, 11, 1, false}, {1, 1, 6, false}};
  for (const Caso& c : casos) {
    DatosEje d;
    d.seccionesExt.clear();
    for (int i = 0; i < c.ext; ++i) d.seccionesExt.push_back({40, 10.f * static_cast<float>(i + 1)});
    d.seccionesInt.clear();
    for (int i = 0; i < c.huecos; ++i) d.seccionesInt.push_back({10, static_cast<float>(i + 1)});
    d.chaveteros.clear();
    for (int i = 0; i < c.chaveteros; ++i) d.chaveteros.push_back({10.f + 20.f * static_cast<float>(i), 10, 4, 2, 0});
    const LibroCad l = DisponerLibroCad(d);
    EXPECT_EQ(l.dentroDeLimites, c.dentro) << c.ext << " " << c.huecos << " " << c.chaveteros;
    EXPECT_EQ(l.hoja.Celdas().empty(), !c.dentro);
  }
}

// Texto de un miembro del .xlsx (un zip), con unzip.
std::string Miembro(const std::string& libro, const std::string& miembro) {
  const std::string salida = libro + ".txt";
  const std::string orden = "unzip -p '" + libro + "' '" + miembro + "' > '" + salida + "'";
  EXPECT_EQ(std::system(orden.c_str()), 0) << orden;
  std::ifstream f(salida);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Textos entre dos marcas, en orden.
std::vector<std::string> Entre(const std::string& xml, const std::string& antes,
                               const std::string& despues) {
  std::vector<std::string> r;
  for (size_t i = xml.find(antes); i != std::string::npos; i = xml.find(antes, i)) {
    i += antes.size();
    const size_t f = xml.find(despues, i);
    if (f == std::string::npos) break;
    r.push_back(xml.substr(i, f - i));
    i = f;
  }
  return r;
}

// Celdas de la hoja 1: referencia ("C5") -> texto del valor; las de texto, por su cadena.
std::map<std::string, std::string> CeldasXlsx(const std::string& libro) {
  std::vector<std::string> cadenas;
  for (const std::string& si : Entre(Miembro(libro, "xl/sharedStrings.xml"), "<si>", "</si>"))
    cadenas.push_back(Entre(si, ">", "</t>").at(0));
  std::map<std::string, std::string> celdas;
  for (const std::string& c : Entre(Miembro(libro, "xl/worksheets/sheet1.xml"), "<c r=\"", "</c>")) {
    const std::string ref = c.substr(0, c.find('"'));
    const std::string valor = Entre(c, "<v>", "</v>").at(0);
    const bool texto = c.find("t=\"s\"") != std::string::npos;
    celdas[ref] = texto ? cadenas.at(std::stoul(valor)) : valor;
  }
  return celdas;
}

TEST(LibroEje, ElXlsxEscritoGuardaCadaCelda) {
  CarpetaTemporal carpeta;
  DatosEje d = Eje({{30, 20}, {40, 50}, {35, 30}});
  d.radiosExt = {1.5f, 2, 0};
  d.seccionesInt = {{20, 40}, {10, 100}};
  d.chaveteros = {{30, 40, 10, 5, 0}};
  const LibroCad l = DisponerLibroCad(d);
  const std::string ruta = carpeta.Trabajo() + "/Libro1.xlsx";
  std::string error;
  ASSERT_TRUE(EscribirLibroCad(l, ruta, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(ruta + ".tmp"));
  const auto celdas = CeldasXlsx(ruta);
  // Cada celda de la hoja en memoria, con su valor, y nada más que los rótulos.
  size_t numeros = 0;
  for (const auto& [rc, valor] : l.hoja.Celdas()) {
    std::string ref(1, static_cast<char>('A' + (rc.second - 1) % 26));
    if (rc.second > 26) ref = "A" + ref;
    ref += std::to_string(rc.first);
    ASSERT_TRUE(celdas.count(ref)) << ref;
    // El número más corto que vuelve a dar el float (1.3043478, no 1.30434787273407).
    EXPECT_EQ(std::stod(celdas.at(ref)), ValorCorto(valor)) << ref << " " << celdas.at(ref);
    ++numeros;
  }
  EXPECT_EQ(celdas.size(), numeros + RotulosLibroCad().size());
  EXPECT_EQ(celdas.at("AA7"), celdas.at("E7"));
  EXPECT_FLOAT_EQ(std::stof(celdas.at("D16")), 40);
  EXPECT_FLOAT_EQ(std::stof(celdas.at("C26")), 15);  // Ø40 de la segunda sección
  EXPECT_EQ(celdas.at("A5"), "Diámetro");
  EXPECT_EQ(celdas.at("A22"), "Comienzo x");
}

TEST(LibroEje, CarpetaQueNoExisteDaMensajeYNingunFichero) {
  CarpetaTemporal carpeta;
  const std::string ruta = carpeta.Trabajo() + "/no/existe/Libro1.xlsx";
  std::string error;
  EXPECT_FALSE(EscribirLibroCad(DisponerLibroCad(Eje({{40, 100}})), ruta, error));
  EXPECT_NE(error.find("No se puede escribir el libro"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(ruta));
}

// Sin el módulo del libro (una instalación a la que le falta): el motivo, faltaModulo y ningún
// fichero; con el módulo de vuelta, el libro se escribe.
TEST(LibroEje, SinSuModuloNoSeEscribeYSeDicePorQue) {
  CarpetaTemporal carpeta;
  const std::string ruta = carpeta.Trabajo() + "/Libro1.xlsx";
  const LibroCad l = DisponerLibroCad(Eje({{40, 100}}));
  std::string error;
  bool falta = false;
  FijarCarpetaModulos(carpeta.Trabajo());
  EXPECT_FALSE(EscribirLibroCad(l, ruta, error, &falta));
  FijarCarpetaModulos(EJES_MODULOS);
  EXPECT_TRUE(falta);
  EXPECT_EQ(error, "No está instalado el módulo del libro de cálculo («ejes_libro.so»): no se ha "
                   "escrito el fichero; lo demás sigue igual.");
  EXPECT_FALSE(std::filesystem::exists(ruta));
  error.clear();
  EXPECT_TRUE(EscribirLibroCad(l, ruta, error, &falta)) << error;
  EXPECT_FALSE(falta);
  EXPECT_TRUE(std::filesystem::is_regular_file(ruta));
}

}  // namespace
}  // namespace ejes::prueba
