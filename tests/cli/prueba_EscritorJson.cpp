// El escritor directo da los mismos bytes que el árbol de nlohmann con NumerosCortos.
#include "cli/EscritorJson.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "cli/SalidaCalc.h"
#include "numeros/Numeros.h"

namespace ejes::calc {
namespace {

using nlohmann::ordered_json;

std::string Arbol(ordered_json v, unsigned sangria) {
  NumerosCortos(v);
  return sangria ? v.dump(static_cast<int>(sangria)) : v.dump();
}

// Números que el acortado trata aparte: ceros, límites del float, cifras que el volcado no
// da en su forma más corta (1.0000637 sale 1.0000637000000001), el float cuyo double de
// cifras vuelve a otro float, exponentes de cada forma.
const double NUMEROS[] = {0.0, -0.0, 1.0, -7408.9653, 1.0000637, 6.431428e-07, 1e-5, 1e-4,
                          123456789.0, 1e15, 1e16, 3.5e21, 1e-300, FLT_MAX, -FLT_MAX,
                          static_cast<double>(FLT_MAX) * 1.5, 1e300, FLT_MIN, 1e-45,
                          static_cast<double>(0x1.5c87fap-84f), 0.1, 2.5, 358.1};

TEST(EscritorJson, NumeroComoElArbolAcortado) {
  for (unsigned sangria : {0u, 2u}) {
    for (double v : NUMEROS) {
      EscritorJson w(sangria);
      w.Numero(v);
      EXPECT_EQ(w.Resultado(), Arbol(v, sangria)) << v;
      EXPECT_TRUE(w.Finita());
    }
  }
}

TEST(EscritorJson, CortoComoElDobleDeSusCifrasAcortado) {
  // Los valores guardados en float: el árbol recibía ValorCorto(f) y lo acortaba otra vez.
  std::vector<float> valores;
  for (double v : NUMEROS)
    if (std::fabs(v) <= FLT_MAX) valores.push_back(static_cast<float>(v));
  // Una pasada por el intervalo [1, 1.001) entero, donde abundan las cifras largas, los
  // enteros grandes (que se escriben enteros: 123456792, no 123456790) y una muestra de todos
  // los float.
  for (float f = 1.0f; f < 1.001f; f = std::nextafter(f, 2.0f)) valores.push_back(f);
  for (float f = 1.6e7f; f < 1.6e7f + 3000; f = std::nextafter(f, INFINITY)) valores.push_back(f);
  for (float f = 1.2345e8f; f < 1.2346e8f; f = std::nextafter(f, INFINITY)) valores.push_back(f);
  for (uint64_t bits = 0; bits < (1ull << 32); bits += 65521) {
    const auto u = static_cast<uint32_t>(bits);
    float f;
    std::memcpy(&f, &u, sizeof f);
    if (std::isfinite(f)) valores.push_back(f);
  }
  for (float f : valores) {
    EscritorJson w;
    w.Corto(f);
    const std::string arbol = Arbol(ValorCorto(f), 0);
    if (w.Resultado() != arbol) {
      ADD_FAILURE() << std::hexfloat << f << ": " << w.Resultado() << " frente a " << arbol;
      break;
    }
    EscritorJson n;
    n.Numero(static_cast<double>(f));
    const std::string numero = Arbol(static_cast<double>(f), 0);
    if (n.Resultado() != numero) {
      ADD_FAILURE() << std::hexfloat << f << ": " << n.Resultado() << " frente a " << numero;
      break;
    }
  }
}

TEST(EscritorJson, NoFinitosSeAnotan) {
  for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    EscritorJson w;
    w.AbrirObjeto();
    w.Numero("a", 1.0);
    EXPECT_TRUE(w.Finita());
    w.Numero("b", v);
    w.CerrarObjeto();
    EXPECT_FALSE(w.Finita()) << v;
  }
  EscritorJson w;
  w.AbrirLista();
  w.Valor(ordered_json::array({1.0, {{"x", std::numeric_limits<double>::infinity()}}}));
  w.CerrarLista();
  EXPECT_FALSE(w.Finita());
}

// Estructura con objetos y listas vacíos, anidados, textos con escapes y UTF-8, enteros y
// un trozo de árbol ya montado en medio.
TEST(EscritorJson, EstructuraComoElArbol) {
  const ordered_json montado = {{"lista", {1.25, -3, "á\"b"}}, {"vacio", ordered_json::object()},
                                {"nulo", nullptr}, {"si", true}};
  ordered_json arbol = ordered_json::object();
  arbol["a"] = 1.5;
  arbol["vacia"] = ordered_json::array();
  arbol["objetoVacio"] = ordered_json::object();
  arbol["lista"] = {ordered_json::object(), ordered_json::array(), 2.0, -7, "x"};
  arbol["textos"] = {"apoyo", "comillas \" y \\ barra", "línea\nnueva\t\x01", "ñandú"};
  arbol["montado"] = montado;
  arbol["nulo"] = nullptr;
  arbol["fin"] = {{"x", {{"y", ordered_json::array({0.1f})}}}};
  for (unsigned sangria : {0u, 2u}) {
    EscritorJson w(sangria);
    w.AbrirObjeto();
    w.Numero("a", 1.5);
    w.Clave("vacia");
    w.AbrirLista();
    w.CerrarLista();
    w.Clave("objetoVacio");
    w.AbrirObjeto();
    w.CerrarObjeto();
    w.Clave("lista");
    w.AbrirLista();
    w.AbrirObjeto();
    w.CerrarObjeto();
    w.AbrirLista();
    w.CerrarLista();
    w.Numero(2.0);
    w.Entero(-7);
    w.Texto("x");
    w.CerrarLista();
    w.Clave("textos");
    w.AbrirLista();
    for (const char* t : {"apoyo", "comillas \" y \\ barra", "línea\nnueva\t\x01", "ñandú"})
      w.Texto(t);
    w.CerrarLista();
    w.Clave("montado");
    w.Valor(montado);
    w.Clave("nulo");
    w.Nulo();
    w.Clave("fin");
    w.AbrirObjeto();
    w.Clave("x");
    w.AbrirObjeto();
    w.Clave("y");
    w.AbrirLista();
    w.Corto(0.1f);
    w.CerrarLista();
    w.CerrarObjeto();
    w.CerrarObjeto();
    w.CerrarObjeto();
    EXPECT_EQ(w.Resultado(), Arbol(arbol, sangria)) << "sangría " << sangria;
    EXPECT_TRUE(w.Finita());
  }
}

TEST(EscritorJson, TextoQueNoEsUtf8SeRechazaComoEnElArbol) {
  EscritorJson w;
  EXPECT_THROW(w.Texto("mal \xff"), nlohmann::json::type_error);
}

}  // namespace
}  // namespace ejes::calc
