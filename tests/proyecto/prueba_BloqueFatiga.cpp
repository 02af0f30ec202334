// El bloque "fatiga" del proyecto: la entrada de fatiga del documento se guarda y se vuelve a
// leer igual; un bloque que la pantalla no ha tomado se guarda tal como se leyó.
#include "proyecto/BloqueFatiga.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "proyecto/Aplicar.h"
#include "proyecto/Descripcion.h"
#include "proyecto/EscrituraProyecto.h"

namespace ejes {
namespace {

using nlohmann::json;
using C = CampoFatiga;

EntradaFatiga DeBiblioteca() {
  EntradaFatiga e;
  const std::pair<C, double> valores[] = {
      {C::Distancia, 180},    {C::Rotura, 621},        {C::Elastico, 382},
      {C::Desviacion, 0.08},  {C::A, 0.2183},          {C::Temperatura, 20},
      {C::Probabilidad, 99.9}, {C::EfectosDiversos, 1}, {C::Ratio, 0.5},
      {C::Ciclos, 6},         {C::Nprima, 0.208},      {C::Kprima, 1258},
      {C::Exponenteb, -0.092}, {C::Sigmaprimaf, 948},  {C::Exponentec, -0.445},
      {C::Epsilonprimaf, 0.26}, {C::Young, 202}};
  for (const auto& [c, v] : valores) e[c] = v;
  e.acabado = "Forjado";
  e.material = "SAE 1045 (laminado en caliente y normalizado)";
  return e;
}

// Escrita a mano: campos vacíos y números sin forma corta en decimal.
EntradaFatiga AMano() {
  EntradaFatiga e = DeBiblioteca();
  e.material.clear();
  e.acabado = "Mecanizado o estirado en frío";
  e[C::Distancia] = 0.1 + 0.2;
  e[C::A] = 1.0 / 3.0;
  e[C::Epsilonprimaf] = 1e-7;
  e[C::Kprima] = 1.5e9;
  e[C::Temperatura] = -12.5;
  e[C::Sigmaprimaf].reset();
  e[C::Probabilidad].reset();
  return e;
}

TEST(BloqueFatiga, LaEntradaGuardadaSeLeeIgualYAplicadaSeGuardaIgual) {
  const struct {
    const char* caso;
    EntradaFatiga entrada;
    bool recorrido;
  } casos[] = {{"biblioteca", DeBiblioteca(), false}, {"a mano", AMano(), true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    DocumentoEje doc;
    doc.entradaFatiga = k.entrada;
    doc.recorridoFatiga = k.recorrido;
    // Un bloque leído antes no cuenta: la entrada aceptada es la que se guarda.
    doc.textoFatiga = R"({"distancia": 5})";
    const std::string texto = EscribirProyecto(doc);

    EntradaEje d;
    ASSERT_EQ(LeerProyecto(texto, d), "");
    ASSERT_TRUE(d.conFatiga);
    EntradaFatiga leida;
    bool recorrido = !k.recorrido;
    ASSERT_EQ(LeerBloqueFatiga(d.fatiga, {}, TablasFatiga{}, leida, recorrido), "");
    EXPECT_EQ(leida, k.entrada);
    EXPECT_EQ(recorrido, k.recorrido);
    // El campo vacío se guarda como null, no se omite (omitido tendría el texto inicial).
    const json material = json::parse(d.fatiga)["material"];
    EXPECT_EQ(material.contains("Nombre"), !k.entrada.material.empty());
    EXPECT_EQ(material.at("sigmaprimaf").is_null(), !k.entrada[C::Sigmaprimaf]);

    // Abierto de nuevo y sin tocar por la pantalla, se guarda lo mismo (la lectura no
    // conserva el orden de las claves).
    DocumentoEje abierto;
    DialogoConforme conforme;
    Aplicar(d, abierto, conforme);
    EXPECT_FALSE(abierto.entradaFatiga);
    EXPECT_EQ(json::parse(EscribirProyecto(abierto)), json::parse(texto));
  }
}

TEST(BloqueFatiga, SinEntradaElBloqueLeidoSeGuardaTalCual) {
  DocumentoEje doc;
  EXPECT_FALSE(json::parse(EscribirProyecto(doc)).contains("fatiga"));
  // Ni siquiera lo que la pantalla no aceptaría se pierde.
  const json bloque = {{"distancia", 120}, {"material", "Acero inventado"}, {"probabilidad", nullptr}};
  doc.textoFatiga = bloque.dump();
  EXPECT_EQ(json::parse(EscribirProyecto(doc))["fatiga"], bloque);
}

TEST(BloqueFatiga, NombreDeLaBibliotecaONombreQueSoloRotula) {
  Material m;
  m.nombre = "Acero";
  m.tensionRotura = 500;
  m.limiteElastico = 300;
  m.E = 205;
  const std::vector<Material> biblioteca = {m};
  EntradaFatiga e;
  bool recorrido = false;
  ASSERT_EQ(LeerBloqueFatiga(R"({"distancia": 10, "material": "Acero"})", biblioteca, {}, e, recorrido), "");
  EXPECT_EQ(e.material, "Acero");
  EXPECT_EQ(e[C::Rotura], 500);
  EXPECT_EQ(e[C::Young], 205);
  EXPECT_EQ(e[C::Temperatura], 20);  // ausente: el texto inicial de la pantalla
  // Con el objeto, los valores son los suyos aunque el nombre esté en la biblioteca.
  ASSERT_EQ(LeerBloqueFatiga(R"({"material": {"Nombre": "Acero", "Tension de rotura": 600}})",
                             biblioteca, {}, e, recorrido),
            "");
  EXPECT_EQ(e.material, "Acero");
  EXPECT_EQ(e[C::Rotura], 600);
  EXPECT_FALSE(e[C::Young]);
  EXPECT_FALSE(e[C::Distancia]);
}

}  // namespace
}  // namespace ejes
