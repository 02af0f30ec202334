#include "cli/CalcFatiga.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "cli/SalidaCalc.h"
#include "data/BibliotecaMateriales.h"
#include "data/EsquemaReferencia.h"
#include "data/LecturaFatiga.h"
#include "data/UbicacionBaseDatos.h"
#include "fatigue/CalculoFatiga.h"
#include "fatigue/CurvaSN.h"
#include "fatigue/PropiedadesMaterial.h"
#include "fatigue/Recorrido.h"

namespace ejes::calc {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using C = CampoFatiga;

// Columnas de Materiales que admite el objeto "material", en el orden de la tabla.
std::vector<const PropiedadMaterial*> Columnas() {
  std::vector<const PropiedadMaterial*> r;
  for (const TablaReferencia& t : TablasReferencia())
    if (t.nombre == "Materiales")
      for (const ColumnaReferencia& c : t.columnas)
        if (const PropiedadMaterial* p = PropiedadDeColumna(c.nombre)) r.push_back(p);
  return r;
}

// Número de un campo: ausente, el texto inicial de la pantalla; null, el campo vacío.
bool Numero(const json& o, const char* clave, const std::string& ruta, std::optional<double> inicial,
            std::optional<double>& valor, std::string& error) {
  auto it = o.find(clave);
  if (it == o.end()) {
    valor = inicial;
    return true;
  }
  if (it->is_null()) {
    valor.reset();
    return true;
  }
  if (!it->is_number()) {
    error = "\"" + ruta + "." + clave + "\" debe ser un número";
    return false;
  }
  if (!std::isfinite(it->get<double>())) {
    error = "\"" + ruta + "." + clave + "\" es demasiado grande";
    return false;
  }
  valor = it->get<double>();
  return true;
}

// Tablas de factores y materiales: los de la base de datos del usuario si existe (con su
// biblioteca), si no los incluidos en el programa. Un fichero que no sirve se abre sólo
// para leer y no se toca; el aviso dice por qué se ha dejado de lado.
bool CargarDatos(FuentesFatiga& fuentes, std::string& error) {
  const std::string ruta = RutaBaseDatos();
  std::error_code ec;
  BaseDatos bd;
  if (!ruta.empty() && std::filesystem::is_regular_file(ruta, ec)) bd.Abrir(ruta);
  return CargarFuentesFatiga(bd, fuentes, error);
}

bool LeerBloque(const std::string& texto, EntradaFatiga& e, bool& recorrido,
                const std::vector<Material>& materiales, const TablasFatiga& tablas,
                std::string& error) {
  const json o = json::parse(texto, nullptr, false);
  if (!o.is_object()) {
    error = "\"fatiga\" debe ser un objeto JSON ({...})";
    return false;
  }
  for (auto it = o.begin(); it != o.end(); ++it) {
    const std::string& k = it.key();
    if (k != "distancia" && k != "acabado" && k != "temperatura" && k != "probabilidad" &&
        k != "efectosDiversos" && k != "material" && k != "recorrido") {
      error = "Clave desconocida \"" + k + "\" en fatiga (vea ejes-calc --help)";
      return false;
    }
  }
  if (!Numero(o, "distancia", "fatiga", std::nullopt, e[C::Distancia], error) ||
      !Numero(o, "temperatura", "fatiga", 20.0, e[C::Temperatura], error) ||
      !Numero(o, "probabilidad", "fatiga", 90.0, e[C::Probabilidad], error) ||
      !Numero(o, "efectosDiversos", "fatiga", 1.0, e[C::EfectosDiversos], error))
    return false;

  recorrido = false;
  if (auto it = o.find("recorrido"); it != o.end() && !it->is_null()) {
    if (!it->is_boolean()) {
      error = "\"fatiga.recorrido\" debe ser true o false";
      return false;
    }
    recorrido = it->get<bool>();
  }

  e.acabado = tablas.acabados.empty() ? std::string() : tablas.acabados.front().nombre;
  if (auto it = o.find("acabado"); it != o.end() && !it->is_null()) {
    if (!it->is_string()) {
      error = "\"fatiga.acabado\" debe ser el nombre de un acabado de la tabla";
      return false;
    }
    e.acabado = it->get<std::string>();
  }

  auto m = o.find("material");
  if (m == o.end() || m->is_null()) return true;  // campos del material vacíos
  if (m->is_string()) {
    const std::string nombre = m->get<std::string>();
    for (const Material& x : materiales)
      if (x.nombre == nombre) {
        // Como en la pantalla: una fila sin tensión de rotura deja los campos vacíos.
        if (x.tensionRotura != 0) PonerMaterial(e, x);
        e.material = nombre;
        return true;
      }
    error = "No hay ningún material «" + nombre + "» en la biblioteca de materiales";
    return false;
  }
  if (!m->is_object()) {
    error = "\"fatiga.material\" debe ser el nombre de un material de la biblioteca o un objeto "
            "con sus trece valores";
    return false;
  }
  for (auto it = m->begin(); it != m->end(); ++it) {
    if (!PropiedadDeColumna(it.key())) {
      error = "Clave desconocida \"" + it.key() + "\" en fatiga.material (las de la tabla Materiales)";
      return false;
    }
  }
  for (const PropiedadMaterial* p : Columnas())
    if (!Numero(*m, p->columna, "fatiga.material", std::nullopt, e[p->fatiga], error)) return false;
  return true;
}

ordered_json Vida(bool infinita, float ciclos, bool rotura) {
  if (infinita) return "infinita";
  if (rotura) return TEXTO_ROTURA_PRIMER_CICLO;
  return Corto(ciclos);
}

ordered_json Salida(const ResultadoFatiga& r, bool recomendadaEN) {
  ordered_json s = ordered_json::object();
  const std::pair<const char*, float> campos[] = {
      {"distanciaSeccion", r.distanciaSeccion}, {"tensionRotura", r.tensionRotura},
      {"limiteElastico", r.limiteElastico}, {"ratioFatiga", r.ratioFatiga},
      {"logCiclos", static_cast<float>(r.logCiclos)}, {"limiteFatigaProbeta", r.limiteFatigaProbeta},
      {"factorAcabado", r.factorAcabado}, {"factorTamano", r.factorTamano},
      {"factorConfiabilidad", r.factorConfiabilidad}, {"factorTemperatura", r.factorTemperatura},
      {"factorConcentracion", r.factorConcentracion}, {"factorEfectosDiversos", r.factorEfectosDiversos},
      {"factorKt", r.factorKt}, {"sensibilidadEntalla", r.sensibilidadEntalla},
      {"factorKf", r.factorKf}, {"kfMilCiclos", r.kfMilCiclos},
      {"momentoFlectorSeccion", r.momentoFlectorSeccion}, {"tensionFlexion", r.tensionFlexion},
      {"tensionTorsion", r.tensionTorsion}, {"nPrima", r.nPrima}, {"kPrima", r.kPrima},
      {"sigmaPrimaF", r.sigmaPrimaF}, {"exponenteB", r.exponenteB},
      {"epsilonPrimaF", r.epsilonPrimaF}, {"exponenteC", r.exponenteC},
      {"moduloYoung", r.moduloYoung}, {"tensionMaxEntalla", r.tensionMaxEntalla},
      {"deformacionAmplitud", r.deformacionAmplitud},
  };
  for (const auto& [nombre, valor] : campos) s[nombre] = Corto(valor);
  s["logCiclos"] = static_cast<int>(r.logCiclos);
  s["hayEntalla"] = r.hayEntalla;
  s["hayRedondeo"] = r.hayRedondeo;
  s["sinFlexion"] = r.sinFlexion;
  s["ciclosEN"] = Vida(r.vidaInfinitaEN, r.ciclosEN, r.roturaEN);
  s["limiteFatiga"] = Corto(r.limiteFatiga);
  s["coefSeguridad"] = r.hayCoefSeguridad ? ordered_json(Corto(r.coefSeguridad)) : ordered_json(nullptr);
  s["ciclosSN"] = Vida(r.vidaInfinitaSN, r.ciclosSN, r.roturaSN);
  s["teoriaRecomendada"] = recomendadaEN ? "E-N" : "S-N";
  return s;
}

ordered_json SalidaRecorrido(const Recorrido& rec) {
  ordered_json puntos = ordered_json::array();
  for (const PuntoRecorrido& p : rec.puntos)
    puntos.push_back({{"x", Corto(p.x)},
                      {"causa", TextoCausa(p.causa)},
                      {"factorKf", Corto(p.factorKf)},
                      {"tensionFlexion", Corto(p.tensionFlexion)},
                      {"tensionTorsion", Corto(p.tensionTorsion)},
                      {"coefSeguridad", p.hayCoefSeguridad ? ordered_json(Corto(p.coefSeguridad))
                                                           : ordered_json(nullptr)},
                      {"ciclosSN", Vida(p.vidaInfinitaSN, p.ciclosSN, p.roturaSN)},
                      {"ciclosEN", Vida(p.vidaInfinitaEN, p.ciclosEN, p.roturaEN)},
                      {"teoriaRecomendada", p.recomendadaEN ? "E-N" : "S-N"}});
  ordered_json minimo = nullptr;
  if (rec.minimo >= 0) {
    const PuntoRecorrido& m = rec.puntos[static_cast<size_t>(rec.minimo)];
    minimo = {{"x", Corto(m.x)}, {"coefSeguridad", Corto(m.coefSeguridad)}, {"causa", TextoCausa(m.causa)}};
  }
  return {{"minimo", minimo}, {"puntos", puntos}};
}

}  // namespace

namespace {

// Lee el bloque y calcula su sección; false con el motivo del rechazo. El aviso dice si
// hubo que dejar de lado la base de datos del usuario.
bool CalcularBloque(const std::string& bloque, const DatosEje& datos, const ResultadosEstaticos& r,
                    EntradaFatiga& e, TablasFatiga& tablas, bool& recorrido, CalculoFatiga& c,
                    std::string& aviso, std::string& error) {
  FuentesFatiga fuentes;
  if (!CargarDatos(fuentes, error)) {
    error = "No se pueden leer las tablas de fatiga. " + error;
    return false;
  }
  aviso = fuentes.aviso;
  tablas = fuentes.tablas;
  if (!LeerBloque(bloque, e, recorrido, fuentes.materiales, tablas, error)) return false;
  c = CalcularFatiga(e, datos, r, tablas);
  if (!c.aceptado) {
    error = c.mensaje;
    return false;
  }
  return true;
}

}  // namespace

bool LeerFatiga(const std::string& bloque, EntradaFatiga& e, TablasFatiga& tablas,
                std::string& error) {
  FuentesFatiga fuentes;
  if (!CargarDatos(fuentes, error)) {
    error = "No se pueden leer las tablas de fatiga. " + error;
    return false;
  }
  tablas = fuentes.tablas;
  bool recorrido = false;
  return LeerBloque(bloque, e, recorrido, fuentes.materiales, tablas, error);
}

void PasoFatiga(const std::string& bloque, const DatosEje& datos, const ResultadosEstaticos& r,
                Informe& informe, ordered_json& salida) {
  EntradaFatiga e;
  TablasFatiga tablas;
  bool recorrido = false;
  CalculoFatiga c;
  std::string aviso, error;
  const bool bien = CalcularBloque(bloque, datos, r, e, tablas, recorrido, c, aviso, error);
  if (!aviso.empty()) informe.Aviso(aviso);
  if (!bien) {
    informe.Rechazar(error);
    return;
  }
  ResultadoFatiga resultado = c.resultado;
  CalcularSN(resultado);
  informe.Aviso(c.Recomendacion());
  if (!resultado.hayCoefSeguridad) informe.Aviso(AVISO_SN_SIN_MOMENTOS);
  salida["fatiga"] = Salida(resultado, c.recomendadaEN);
  if (recorrido) salida["fatiga"]["recorrido"] = SalidaRecorrido(RecorrerEje(e, datos, r, tablas));
  if (!aviso.empty()) salida["avisos"].push_back(aviso);
}

bool FatigaParaInforme(const std::string& bloque, const DatosEje& datos,
                       const ResultadosEstaticos& r, FatigaInforme& f, std::string& error) {
  EntradaFatiga e;
  TablasFatiga tablas;
  bool recorrido = false;
  CalculoFatiga c;
  std::string aviso;  // ya lo dio el cálculo
  if (!CalcularBloque(bloque, datos, r, e, tablas, recorrido, c, aviso, error)) return false;
  f.resultado = c.resultado;
  f.entrada = e;
  f.recomendadaEN = c.recomendadaEN;
  f.recorrido = RecorrerEje(e, datos, r, tablas);
  return true;
}

}  // namespace ejes::calc
