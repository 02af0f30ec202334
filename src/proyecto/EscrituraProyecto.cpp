// Escritura de la descripción de un documento y del fichero de proyecto.
#include "proyecto/EscrituraProyecto.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "numeros/Numeros.h"
#include "output/EscrituraSegura.h"
#include "proyecto/BloqueFatiga.h"
#include "proyecto/BloqueRodamientos.h"

namespace ejes {

namespace {

using Json = nlohmann::ordered_json;

// Número JSON: entero si lo es (se escribe sin ".0"), si no el double del texto dado.
Json Numero(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
    return Json(static_cast<long long>(v));
  return Json(v);
}

// El float con su forma decimal más corta.
Json Corto(float f) { return Numero(ValorCorto(f)); }

// El decimal más corto x tal que guardado(x) da el float f; aproximado si ninguno lo da.
template <class F>
Json Inverso(float f, double aproximado, const F& guardado) {
  return Numero(DecimalQueGuarda(f, aproximado, guardado));
}

// Ángulo guardado en radianes, en los grados que se teclearon.
Json Grados(float radianes) {
  return Inverso(radianes, double{radianes} * 180.0 / PI,
                 [](double g) { return static_cast<float>(Radianes(g)); });
}

// Longitud de la sección i como se tecleó: fin = inicio + longitud.
Json Longitud(const std::vector<Seccion>& s, int i) {
  const float inicio = InicioSeccion(s, i);
  const float fin = s[static_cast<size_t>(i)].fin;
  return Inverso(fin, double{fin} - double{inicio},
                 [inicio](double l) { return static_cast<float>(double{inicio} + l); });
}

// Secciones enviadas (un hueco puede tener diámetro 0: tramo macizo).
Json Tramos(const std::vector<Seccion>& s, int hasta, int salvo, bool interior) {
  Json lista = Json::array();
  for (int i = 0; i < hasta; ++i) {
    const Seccion& x = s[static_cast<size_t>(i)];
    if (i == salvo || (!interior && !(x.diametro > 0)) || !(x.fin > InicioSeccion(s, i))) continue;
    lista.push_back({{"diametro", Corto(x.diametro)}, {"longitud", Longitud(s, i)}});
  }
  return lista;
}

Json Radios(const std::vector<float>& radios, int cambios) {
  Json lista = Json::array();
  for (int i = 0; i < cambios && i < Cantidad(radios); ++i)
    lista.push_back(Corto(radios[static_cast<size_t>(i)]));
  return lista;
}

Json Elemento(const ElementoTransmision& e) {
  if (e.modulo == 0)
    return {{"tipo", "polea"},       {"distancia", Corto(e.distancia)}, {"radio", Corto(e.radio)},
            {"theta", Grados(e.theta)}, {"coeficiente", Corto(e.coefPolea)}};
  return {{"tipo", "engranaje"},
          {"distancia", Corto(e.distancia)},
          {"modulo", Corto(e.modulo)},
          {"dientes", Corto(e.dientes)},
          {"alfa", Grados(e.alfa)},
          {"theta", Grados(e.theta)},
          {"beta", Grados(e.beta)},
          {"papel", e.papel == 1 ? "conducido" : "conductor"},
          {"helice", e.helice == 1 ? "izquierda" : "derecha"}};
}

// Bloque opcional leído como texto; si no es JSON válido no se escribe.
void Bloque(Json& raiz, const char* clave, const std::string& texto) {
  if (texto.empty()) return;
  Json b = Json::parse(texto, nullptr, false);
  if (!b.is_discarded() && !b.is_null()) raiz[clave] = std::move(b);
}

bool Igual(const MaterialExacto& a, const MaterialExacto& b) {
  return a.E == b.E && a.densidad == b.densidad && a.masas == b.masas &&
         a.cortante == b.cortante && a.poisson == b.poisson;
}

// Bloque "exacto": el leído si el material es el mismo; si no, el material (nada si es el
// de por defecto).
std::string TextoExacto(const DocumentoEje& doc) {
  const MaterialExacto& m = doc.material;
  if (doc.materialLeido && Igual(m, *doc.materialLeido)) return doc.textoExacto;
  MaterialExacto defecto;
  defecto.masas.assign(m.masas.size(), 0.0);
  if (Igual(m, defecto)) return "";
  // Cada valor, como se teclea en su campo (un float), con su forma decimal más corta.
  auto campo = [](double v) { return Json(ValorCorto(static_cast<float>(v))); };
  Json masas = Json::array();
  for (double x : m.masas) masas.push_back(campo(x));
  Json j{{"E", campo(m.E)}, {"densidad", campo(m.densidad)}, {"masas", masas}};
  // El modelo, sólo si no es el de por defecto.
  if (!m.cortante) j["cortante"] = false;
  if (m.poisson != POISSON_DEFECTO) j["poisson"] = campo(m.poisson);
  return j.dump();
}

// Bloque "fatiga" de la entrada aceptada: los campos (null el vacío) y el material por sus
// valores, con su nombre si es de la biblioteca.
Json BloqueFatiga(const EntradaFatiga& e, bool recorrido) {
  using C = CampoFatiga;
  auto valor = [&e](CampoFatiga c) { return e[c] ? Numero(*e[c]) : Json(nullptr); };
  Json material = Json::object();
  if (!e.material.empty()) material["Nombre"] = e.material;
  for (const PropiedadMaterial* p : ColumnasBloqueFatiga()) material[p->columna] = valor(p->fatiga);
  Json b{{"distancia", valor(C::Distancia)},
         {"acabado", e.acabado},
         {"temperatura", valor(C::Temperatura)},
         {"probabilidad", valor(C::Probabilidad)},
         {"efectosDiversos", valor(C::EfectosDiversos)},
         {"material", std::move(material)}};
  if (recorrido) b["recorrido"] = true;
  return b;
}

}  // namespace

std::string EscribirProyecto(const DocumentoEje& doc) {
  const DatosEje& d = doc.datos;
  const EstadosEditores& ed = doc.editores;
  Json raiz;
  raiz["formato"] = FORMATO_PROYECTO;
  raiz["version"] = VERSION_PROYECTO;
  int huecos = 0;
  if (ed.secciones.abierto && ed.secciones.hayExterior) {
    raiz["seccionesExt"] = Tramos(d.seccionesExt, Cantidad(d.seccionesExt),
                                  ed.secciones.exteriorSinEnviar, false);
    huecos = Cantidad(d.seccionesInt);
    // El último hueco sin confirmar no está enviado.
    if (!ed.secciones.interiorConfirmado) --huecos;
    Json interiores = Tramos(d.seccionesInt, huecos, -1, true);
    huecos = static_cast<int>(interiores.size());
    if (huecos > 0) raiz["seccionesInt"] = std::move(interiores);
  } else {
    raiz["seccionesExt"] = Json::array();
  }
  if (ed.redondeos.abierto) {
    Json ext = Radios(d.radiosExt, static_cast<int>(raiz["seccionesExt"].size()) - 1);
    Json in = Radios(d.radiosInt, huecos - 1);
    if (!ext.empty()) raiz["radiosExt"] = std::move(ext);
    if (!in.empty()) raiz["radiosInt"] = std::move(in);
  }
  if (ed.chaveteros.abierto) {
    Json lista = Json::array();
    for (int k = 0; k < Cantidad(d.chaveteros); ++k) {
      const Chavetero& c = d.chaveteros[static_cast<size_t>(k)];
      const auto& rech = ed.chaveteros.rechazados;
      if (k < Cantidad(rech) && rech[static_cast<size_t>(k)]) continue;
      if (c.x == 0 && c.l == 0 && c.b == 0 && c.t == 0 && c.r1 == 0) continue;
      lista.push_back({{"x", Corto(c.x)}, {"l", Corto(c.l)}, {"b", Corto(c.b)},
                       {"t", Corto(c.t)}, {"r1", Corto(c.r1)}});
    }
    if (!lista.empty()) raiz["chaveteros"] = std::move(lista);
  }
  Json apoyos = Json::array();
  for (int j = 0; j < Cantidad(d.apoyos) && ed.apoyos.abierto; ++j) {
    const Apoyo& a = d.apoyos[static_cast<size_t>(j)];
    if (!ApoyoColocado(d, j, ed.apoyos) || a.fijo == APOYO_SIN_TIPO) continue;
    apoyos.push_back(
        {{"distancia", Corto(a.distancia)}, {"tipo", a.fijo == APOYO_FIJO ? "fijo" : "movil"}});
  }
  raiz["apoyos"] = std::move(apoyos);
  Json elementos = Json::array();
  if (ed.elementos.abierto && ed.elementos.hayElemento) {
    int n = Cantidad(d.elementos);
    // El último envío rechazado no cuenta.
    if (!ed.elementos.Listo()) --n;
    for (int i = 0; i < n; ++i) {
      const ElementoTransmision& e = d.elementos[static_cast<size_t>(i)];
      if (e.radio != 0) elementos.push_back(Elemento(e));
    }
    if (!elementos.empty()) {
      raiz["potencia"] = Corto(d.potencia);
      raiz["revoluciones"] = Corto(d.revoluciones);
    }
  }
  raiz["elementos"] = std::move(elementos);
  Bloque(raiz, "exacto", TextoExacto(doc));
  if (doc.entradaFatiga)
    raiz["fatiga"] = BloqueFatiga(*doc.entradaFatiga, doc.recorridoFatiga);
  else
    Bloque(raiz, "fatiga", doc.textoFatiga);
  // Los rodamientos de los apoyos que hay (un apoyo quitado después se lleva el suyo).
  DatosRodamientos rod = doc.rodamientos;
  std::erase_if(rod.rodamientos,
                [&d](const Rodamiento& b) { return b.apoyo >= Cantidad(d.apoyos); });
  if (!(rod == DatosRodamientos{})) raiz["rodamientos"] = BloqueRodamientos(rod);
  return raiz.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string EscribirFicheroProyecto(const std::string& ruta, const std::string& texto) {
  return EscribirFicheroSeguro(ruta, texto, "el proyecto");
}

}  // namespace ejes
