#include "cli/CalcFatiga.h"

#include <filesystem>

#include "cli/SalidaCalc.h"
#include "data/LecturaFatiga.h"
#include "data/UbicacionBaseDatos.h"
#include "fatigue/CalculoFatiga.h"
#include "fatigue/CurvaSN.h"
#include "fatigue/Recorrido.h"
#include "proyecto/BloqueFatiga.h"

namespace ejes::calc {

namespace {

using nlohmann::ordered_json;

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
                    std::string& aviso, std::string& error, DatosFatigaLote* lote = nullptr) {
  FuentesFatiga propias;
  const FuentesFatiga* fuentes = &propias;
  if (!(lote ? lote->Cargar(fuentes, error) : CargarDatos(propias, error))) {
    error = "No se pueden leer las tablas de fatiga. " + error;
    return false;
  }
  aviso = fuentes->aviso;
  tablas = fuentes->tablas;
  error = LeerBloqueFatiga(bloque, fuentes->materiales, tablas, e, recorrido);
  if (!error.empty()) return false;
  c = CalcularFatiga(e, datos, r, tablas);
  if (!c.aceptado) {
    error = c.mensaje;
    return false;
  }
  return true;
}

}  // namespace

bool DatosFatigaLote::Cargar(const FuentesFatiga*& fuentes, std::string& error) {
  std::call_once(una_, [this] { bien_ = CargarDatos(fuentes_, error_); });
  fuentes = &fuentes_;
  error = error_;
  return bien_;
}

bool LeerFatiga(const std::string& bloque, EntradaFatiga& e, TablasFatiga& tablas,
                std::string& error) {
  FuentesFatiga fuentes;
  if (!CargarDatos(fuentes, error)) {
    error = "No se pueden leer las tablas de fatiga. " + error;
    return false;
  }
  tablas = fuentes.tablas;
  bool recorrido = false;
  error = LeerBloqueFatiga(bloque, fuentes.materiales, tablas, e, recorrido);
  return error.empty();
}

void PasoFatiga(const std::string& bloque, const DatosEje& datos, const ResultadosEstaticos& r,
                Informe& informe, ordered_json& salida, DatosFatigaLote* lote) {
  EntradaFatiga e;
  TablasFatiga tablas;
  bool recorrido = false;
  CalculoFatiga c;
  std::string aviso, error;
  const bool bien = CalcularBloque(bloque, datos, r, e, tablas, recorrido, c, aviso, error, lote);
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
