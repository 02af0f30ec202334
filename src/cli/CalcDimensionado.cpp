#include "cli/CalcDimensionado.h"

#include <algorithm>
#include <cmath>

#include "cli/CalcFatiga.h"
#include "cli/SalidaCalc.h"

namespace ejes::calc {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Número opcional y mayor que 0: ausente o null lo deja sin valor.
std::string Positivo(const json& o, const char* clave, std::optional<double>& valor) {
  const auto it = o.find(clave);
  if (it == o.end() || it->is_null()) return "";
  if (!it->is_number() || !std::isfinite(it->get<double>()) || !(it->get<double>() > 0))
    return std::string("\"dimensionar.") + clave + "\" debe ser un número mayor que 0";
  valor = it->get<double>();
  return "";
}

ordered_json Numeros(const std::vector<double>& v) {
  ordered_json a = ordered_json::array();
  for (double x : v) a.push_back(x);
  return a;
}

}  // namespace

std::string LeerEntradaDimensionar(std::string_view texto, size_t secciones, bool& hay,
                                   EntradaDimensionado& e) {
  e = EntradaDimensionado{};
  hay = false;
  const json raiz = json::parse(texto, nullptr, false);
  if (!raiz.is_object()) return "";
  const auto it = raiz.find("dimensionar");
  if (it == raiz.end() || it->is_null()) return "";
  hay = true;
  const json& o = *it;
  if (!o.is_object()) return "\"dimensionar\" debe ser un objeto JSON ({...})";
  for (auto c = o.begin(); c != o.end(); ++c)
    if (c.key() != "coefSeguridad" && c.key() != "flechaElementos" && c.key() != "giroApoyos" &&
        c.key() != "margenVelocidadCritica" && c.key() != "serie" && c.key() != "fijas" &&
        c.key() != "diametroMaximo")
      return "Clave desconocida \"" + c.key() + "\" en dimensionar (vea ejes-calc --help)";
  std::optional<double> coef;
  for (const auto& [clave, valor] :
       {std::pair<const char*, std::optional<double>*>{"coefSeguridad", &coef},
        {"flechaElementos", &e.limites.flechaElementos},
        {"giroApoyos", &e.limites.giroApoyos},
        {"margenVelocidadCritica", &e.limites.margenVelocidadCritica},
        {"diametroMaximo", &e.diametroMaximo}}) {
    const std::string error = Positivo(o, clave, *valor);
    if (!error.empty()) return error;
  }
  e.limites.coefSeguridad = coef.value_or(COEF_SEGURIDAD_DEFECTO);

  e.serie = ValoresSerie(SerieDiametros::R20);
  if (const auto s = o.find("serie"); s != o.end() && !s->is_null()) {
    const char* formato =
        "\"dimensionar.serie\" debe ser \"R'20\", \"R'40\", \"rodamientos\" o una lista de "
        "diámetros en mm mayores que 0";
    if (s->is_string()) {
      const std::string n = s->get<std::string>();
      if (n == "R'20") e.serie = ValoresSerie(SerieDiametros::R20);
      else if (n == "R'40") e.serie = ValoresSerie(SerieDiametros::R40);
      else if (n == "rodamientos") e.serie = ValoresSerie(SerieDiametros::Rodamientos);
      else return formato;
    } else if (s->is_array() && !s->empty()) {
      e.serie.clear();
      for (const json& v : *s) {
        if (!v.is_number() || !std::isfinite(v.get<double>()) || !(v.get<double>() > 0))
          return formato;
        const float f = static_cast<float>(v.get<double>());
        if (!(f > 0) || !std::isfinite(f)) return formato;
        e.serie.push_back(f);
      }
      std::sort(e.serie.begin(), e.serie.end());
      e.serie.erase(std::unique(e.serie.begin(), e.serie.end()), e.serie.end());
    } else {
      return formato;
    }
  }

  e.fijas.assign(secciones, false);
  if (const auto f = o.find("fijas"); f != o.end() && !f->is_null()) {
    if (!f->is_array())
      return "\"dimensionar.fijas\" debe ser una lista de índices de secciones exteriores";
    for (const json& v : *f) {
      if (!v.is_number_integer() || v.get<long long>() < 0 ||
          v.get<long long>() >= static_cast<long long>(secciones))
        return "\"dimensionar.fijas\" debe llevar índices de secciones exteriores, de 0 a " +
               std::to_string(secciones - 1);
      e.fijas[static_cast<size_t>(v.get<long long>())] = true;
    }
  }
  return "";
}

bool FatigaSinDistancia(const std::string& bloqueFatiga) {
  const json f = json::parse(bloqueFatiga, nullptr, false);
  return f.is_object() && (!f.contains("distancia") || f["distancia"].is_null());
}

ordered_json DescripcionPropuesta(std::string_view texto, const DatosEje& propuesto,
                                  float xMinimo) {
  ordered_json d = ordered_json::parse(texto, nullptr, false);
  if (!d.is_object()) return ordered_json::object();
  d.erase("dimensionar");
  if (auto s = d.find("seccionesExt"); s != d.end() && s->is_array())
    for (size_t i = 0; i < s->size() && i < propuesto.seccionesExt.size(); ++i)
      if ((*s)[i].is_object()) (*s)[i]["diametro"] = Corto(propuesto.seccionesExt[i].diametro);
  if (auto c = d.find("chaveteros"); c != d.end() && c->is_array())
    for (size_t i = 0; i < c->size() && i < propuesto.chaveteros.size(); ++i) {
      if (!(*c)[i].is_object()) continue;
      const Chavetero& k = propuesto.chaveteros[i];
      (*c)[i]["b"] = Corto(k.b);
      (*c)[i]["t"] = Corto(k.t);
      (*c)[i]["r1"] = Corto(k.r1);
    }
  if (auto f = d.find("fatiga"); f != d.end() && f->is_object()) {
    if (!f->contains("distancia") || (*f)["distancia"].is_null()) (*f)["distancia"] = Corto(xMinimo);
    (*f)["recorrido"] = true;
  }
  return d;
}

void PasoDimensionado(std::string_view texto, const EntradaDimensionado& e,
                      const std::string& bloqueFatiga, const DatosEje& datos,
                      const MaterialExacto& material,
                      Informe& informe, ordered_json& salida,
                      std::optional<DimensionadoInforme>& paraInforme) {
  ProblemaDimensionado p;
  p.datos = datos;
  p.material = material;
  std::string error;
  if (!LeerFatiga(bloqueFatiga, p.fatiga, p.tablasFatiga, error)) {
    informe.Rechazar(error);
    return;
  }
  if (!TablasChaveterosIncluidas(p.tablasChaveteros, error)) {
    informe.Rechazar(error);
    return;
  }
  error = ComprobarEntradaDimensionado(p, e);
  if (!error.empty()) {
    informe.Rechazar(error);
    return;
  }
  const ResultadoDimensionado x = Dimensionar(p, e);
  paraInforme = ParaInforme(e, x, datos);
  const EvaluacionEje& ev = x.evaluacion;
  ordered_json o = ordered_json::object();
  o["cumple"] = x.cumple;
  o["exacto"] = x.exacto;
  ordered_json diametros = ordered_json::array();
  for (const Seccion& s : x.eje.seccionesExt) diametros.push_back(Corto(s.diametro));
  o["diametros"] = diametros;
  ordered_json chaveteros = ordered_json::array();
  for (const Chavetero& c : x.eje.chaveteros)
    if (c.l > 0)
      chaveteros.push_back({{"x", Corto(c.x)}, {"l", Corto(c.l)}, {"b", Corto(c.b)},
                            {"t", Corto(c.t)}, {"r1", Corto(c.r1)}});
  o["chaveteros"] = chaveteros;
  o["masa"] = {{"inicial", x.masaInicial}, {"propuesta", x.masaPropuesta}};
  o["coefSeguridadMinimo"] =
      ev.hayCoef ? ordered_json{{"valor", Corto(ev.coefSeguridad)},
                                {"x", Corto(ev.xCoef)},
                                {"causa", TextoCausa(ev.causa)}}
                 : ordered_json();
  o["flechaElementos"] = Numeros(ev.flechaElementos);
  o["giroApoyos"] = Numeros(ev.giroApoyos);
  o["velocidadCritica"] = ev.criticaDefinida ? ordered_json(ev.velocidadCritica) : ordered_json();
  ordered_json limitante = ordered_json::array();
  for (size_t i = 0; i < x.eje.seccionesExt.size(); ++i) {
    const bool fija = i < e.fijas.size() && e.fijas[i];
    if (fija || i >= x.limitante.size() || x.limitante[i] == Criterio::Ninguno)
      limitante.push_back(nullptr);
    else
      limitante.push_back(ClaveCriterio(x.limitante[i]));
  }
  o["limitante"] = limitante;
  o["evaluaciones"] = x.evaluaciones;
  if (!x.cumple) {
    ordered_json incumplidos = ordered_json::array();
    for (const LimiteIncumplido& l : x.incumplidos)
      incumplidos.push_back({{"limite", ClaveCriterio(l.limite)},
                             {"valor", l.valor},
                             {"requerido", l.requerido},
                             {"diferencia", l.diferencia}});
    o["incumplidos"] = incumplidos;
    o["mensaje"] = x.mensaje;
    informe.Aviso(x.mensaje);
  }
  o["descripcion"] = DescripcionPropuesta(texto, x.eje, ev.xCoef);
  salida["dimensionado"] = o;
}

}  // namespace ejes::calc
