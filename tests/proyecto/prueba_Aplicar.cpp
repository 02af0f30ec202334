// Aplicar una descripción: las órdenes de los editores en el orden del asistente, hasta el
// primer rechazo, con el mensaje del editor y la pantalla a la que pertenece.
#include "proyecto/Aplicar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "proyecto/EscrituraProyecto.h"
#include "soporte/DialogoGuion.h"

namespace ejes {
namespace {

std::string Ejemplo(const char* nombre) {
  std::ifstream f(std::string(EJES_EJEMPLOS) + "/" + nombre);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

ResultadoAplicar AplicarTexto(const std::string& texto, DocumentoEje& doc) {
  EntradaEje d;
  EXPECT_EQ(LeerProyecto(texto, d), "") << texto;
  DialogoConforme dialogo;
  return Aplicar(d, doc, dialogo);
}

TEST(Aplicar, EjeCompletoLlegaAResultadosConElEstadoDeCadaEditor) {
  DocumentoEje doc;
  const ResultadoAplicar r = AplicarTexto(Ejemplo("tres_apoyos.json"), doc);
  EXPECT_EQ(r.paso, PasoAsistente::Resultados);
  EXPECT_TRUE(r.rechazo.empty());
  EXPECT_EQ(Cantidad(doc.datos.seccionesExt), 5);
  EXPECT_FLOAT_EQ(LongitudEje(doc.datos), 500);
  EXPECT_TRUE(doc.editores.secciones.hayExterior);
  EXPECT_TRUE(doc.editores.redondeos.abierto);
  EXPECT_TRUE(doc.editores.apoyos.hayApoyo);
  EXPECT_TRUE(doc.editores.elementos.Listo());
  // Tras el primer elemento, potencia y velocidad quedaron bloqueadas en las enviadas.
  EXPECT_TRUE(doc.editores.elementos.potenciaBloqueada);
  EXPECT_FLOAT_EQ(doc.datos.momentoTorsor, static_cast<float>(716200.0 * 15 / -1450));
  EXPECT_EQ(doc.material.masas.size(), 3u);
}

// La lista y la entrada del rechazo son las que "Modificar datos" señala (-1: la
// comprobación de "Siguiente").
TEST(Aplicar, SeDetieneEnElPrimerRechazoConElMensajeDelEditorYSuPantalla) {
  struct Caso {
    const char* nombre;
    const char* texto;
    PasoAsistente paso;
    std::string mensaje;
    const char* lista;
    int indice;
  } casos[] = {
      {"hueco más ancho que su sección",
       R"({"seccionesExt": [{"diametro": 30, "longitud": 100}],
           "seccionesInt": [{"diametro": 40, "longitud": 100}], "apoyos": [], "elementos": []})",
       PasoAsistente::Secciones, MensajeDiametroInterior(3), "seccionesInt", 0},
      {"sección sin diámetro",
       R"({"seccionesExt": [{"longitud": 100}], "apoyos": [], "elementos": []})",
       PasoAsistente::Secciones, MSG_INDIQUE_DIAMETRO_EXT, "seccionesExt", 0},
      {"radio que falta",
       R"({"seccionesExt": [{"diametro": 30, "longitud": 50}, {"diametro": 40, "longitud": 50}],
           "radiosExt": [0], "apoyos": [], "elementos": []})",
       PasoAsistente::Redondeos, AVISO_RADIO_CERO, "radiosExt", 0},
      {"radio exterior de más",
       R"({"seccionesExt": [{"diametro": 30, "longitud": 50}, {"diametro": 40, "longitud": 50}],
           "radiosExt": [1, 1], "apoyos": [], "elementos": []})",
       PasoAsistente::Redondeos,
       "\"radiosExt\" tiene 2 radios, pero el eje sólo tiene 1 cambios de sección exterior",
       "radiosExt", 1},
      {"radio interior sin cambio de hueco",
       R"({"seccionesExt": [{"diametro": 30, "longitud": 50}, {"diametro": 40, "longitud": 50}],
           "seccionesInt": [{"diametro": 10, "longitud": 100}],
           "radiosExt": [1], "radiosInt": [1], "apoyos": [], "elementos": []})",
       PasoAsistente::Redondeos,
       "\"radiosInt\" tiene 1 radios, pero el eje sólo tiene 0 cambios de sección interior",
       "radiosInt", 0},
      {"radios interiores de más tras uno a cero",
       R"({"seccionesExt": [{"diametro": 30, "longitud": 100}],
           "seccionesInt": [{"diametro": 10, "longitud": 50}, {"diametro": 12, "longitud": 50}],
           "radiosInt": [0.5, 0, 0], "apoyos": [], "elementos": []})",
       PasoAsistente::Redondeos,
       "\"radiosInt\" tiene 3 radios, pero el eje sólo tiene 1 cambios de sección interior",
       "radiosInt", 2},
      {"radio interior en un eje sin cambios",
       R"({"seccionesExt": [{"diametro": 30, "longitud": 100}],
           "seccionesInt": [{"diametro": 10, "longitud": 100}],
           "radiosExt": [0], "radiosInt": [0, 2], "apoyos": [], "elementos": []})",
       PasoAsistente::Secciones,
       "Un eje de una sola sección y un solo hueco no tiene cambios de sección: sobran los "
       "radios de redondeo",
       "radiosInt", 1},
      {"chavetero sin anchura",
       R"({"seccionesExt": [{"diametro": 30, "longitud": 100}],
           "chaveteros": [{"x": 10, "l": 20, "t": 3, "r1": 0.2}], "apoyos": [], "elementos": []})",
       PasoAsistente::Chaveteros, textos_chavetero::SIN_ANCHURA, "chaveteros", 0},
      {"apoyo fuera del eje",
       R"({"seccionesExt": [{"diametro": 30, "longitud": 100}],
           "apoyos": [{"distancia": 150, "tipo": "fijo"}], "elementos": []})",
       PasoAsistente::Apoyos, AVISO_APOYO_FUERA_DEL_EJE, "apoyos", 0},
      {"sin elementos",
       R"({"seccionesExt": [{"diametro": 30, "longitud": 100}],
           "apoyos": [{"distancia": 0, "tipo": "fijo"}, {"distancia": 100, "tipo": "movil"}],
           "elementos": []})",
       PasoAsistente::Elementos, "El eje debe tener al menos un elemento de transmisión",
       "elementos", -1},
  };
  for (const Caso& c : casos) {
    DocumentoEje doc;
    const ResultadoAplicar r = AplicarTexto(c.texto, doc);
    EXPECT_EQ(r.paso, c.paso) << c.nombre;
    ASSERT_FALSE(r.rechazo.empty()) << c.nombre;
    EXPECT_EQ(r.rechazo.front(), c.mensaje) << c.nombre;
    EXPECT_EQ(r.lista, c.lista) << c.nombre;
    EXPECT_EQ(r.indice, c.indice) << c.nombre;
  }
}

TEST(Aplicar, LasPreguntasDeLosEditoresVanAlDialogo) {
  // Dos apoyos fijos: el editor pregunta por el segundo; con "No", queda móvil.
  const std::string texto = R"({"seccionesExt": [{"diametro": 30, "longitud": 100}],
      "apoyos": [{"distancia": 0, "tipo": "fijo"}, {"distancia": 100, "tipo": "fijo"}],
      "potencia": 1, "revoluciones": 100, "elementos": [{"tipo": "polea", "distancia": 50,
      "radio": 40, "theta": 0, "coeficiente": 2}]})";
  EntradaEje d;
  ASSERT_EQ(LeerProyecto(texto, d), "");
  for (bool respuesta : {true, false}) {
    DocumentoEje doc;
    prueba::DialogoGuion dialogo({respuesta});
    const ResultadoAplicar r = Aplicar(d, doc, dialogo);
    EXPECT_EQ(r.paso, PasoAsistente::Resultados);
    ASSERT_EQ(dialogo.mensajes.size(), 1u);
    EXPECT_TRUE(dialogo.mensajes[0].pregunta);
    EXPECT_EQ(dialogo.mensajes[0].texto, PREGUNTA_SEGUNDO_FIJO);
    EXPECT_EQ(doc.datos.apoyos[1].fijo, respuesta ? APOYO_FIJO : APOYO_MOVIL);
  }
}

TEST(Aplicar, LoEscritoSeVuelveAAplicarIgual) {
  DocumentoEje uno;
  AplicarTexto(Ejemplo("tres_apoyos.json"), uno);
  const std::string texto = EscribirProyecto(uno);
  DocumentoEje dos;
  EXPECT_EQ(AplicarTexto(texto, dos).paso, PasoAsistente::Resultados);
  EXPECT_EQ(EscribirProyecto(dos), texto);
}

}  // namespace
}  // namespace ejes
