#include "cli/CalcRodamientos.h"

#include "data/TablasRodamientos.h"

namespace ejes::calc {

namespace {

using nlohmann::ordered_json;

ordered_json Infinita(bool infinita, double valor) {
  return infinita ? ordered_json("infinita") : ordered_json(valor);
}

// Margen 0 quiere decir infinito.
ordered_json Margen(double m) { return m > 0 ? ordered_json(m) : ordered_json(); }

}  // namespace

ordered_json SalidaRodamientos(const ResultadoRodamientos& r) {
  ordered_json lista = ordered_json::array();
  for (const ResultadoRodamiento& o : r.rodamientos) {
    ordered_json x = ordered_json::object();
    x["apoyo"] = o.apoyo;
    x["Fr"] = o.Fr;
    x["Fa"] = o.Fa;
    x["X"] = o.X;
    x["Y"] = o.Y;
    x["e"] = o.conE ? ordered_json(o.e) : ordered_json();
    x["P"] = o.P;
    x["P0"] = o.P0;
    x["a1"] = o.a1;
    x["L10"] = Infinita(o.vidaInfinita, o.L10);
    x["L10h"] = Infinita(o.vidaInfinita, o.L10h);
    x["Lnm"] = Infinita(o.vidaInfinita, o.Lnm);
    x["s0"] = Infinita(o.estaticaInfinita, o.s0);
    x["giro"] = o.giro;
    x["giroAdmisible"] = o.giroAdmisible;
    x["cumpleVida"] = o.cumpleVida;
    x["cumpleEstatica"] = o.cumpleEstatica;
    x["cumpleGiro"] = o.cumpleGiro;
    x["margenVida"] = Margen(o.margenVida);
    x["margenEstatica"] = Margen(o.margenEstatica);
    x["margenGiro"] = Margen(o.margenGiro);
    if (!o.avisoDiametro.empty()) x["avisoDiametro"] = o.avisoDiametro;
    lista.push_back(std::move(x));
  }
  return lista;
}

void PasoRodamientos(const DatosRodamientos& rod, const DatosEje& datos,
                     const ResultadosEstaticos& r, const MaterialExacto& material,
                     Informe& informe, ordered_json& salida) {
  std::string error;
  const TablasRodamientos& tablas = TablasRodamientosIncluidas(&error);
  if (!error.empty()) {
    informe.Rechazar(error);
    return;
  }
  const ResultadoExacto exacto = ResolverPlanosExactos(datos, r, material);
  const ResultadoRodamientos res = CalcularRodamientos(datos, r, exacto, rod, tablas);
  if (!res.rechazo.empty()) {
    informe.Rechazar(res.rechazo);
    return;
  }
  for (const ResultadoRodamiento& o : res.rodamientos)
    if (!o.avisoDiametro.empty()) informe.Aviso(o.avisoDiametro);
  salida["rodamientos"] = SalidaRodamientos(res);
}

}  // namespace ejes::calc
