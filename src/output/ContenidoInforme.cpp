// Lo que lleva el informe, preparado sin Qt: el programa y la calculadora lo completan y lo
// pasan al módulo del informe (EscribirInformePdf).
#include <ctime>

#include "analysis/Calculo.h"
#include "analysis/Fuerzas.h"
#include "data/TablasRodamientos.h"
#include "output/informe/Informe.h"

namespace ejes {

ContenidoInforme PrepararInforme(const DatosEje& datos, const std::string& proyecto,
                                 const std::string& fecha, const MaterialExacto& material) {
  ContenidoInforme c;
  c.proyecto = proyecto;
  c.fecha = fecha;
  c.datos = datos;
  FirmarFuerzasAxiales(c.datos);
  CalcularEstatico(c.datos, c.estaticos);
  std::string error;
  c.conNorma = TablasChaveterosIncluidas(c.norma, error);
  PonerModeloExacto(c, material);
  return c;
}

void PonerModeloExacto(ContenidoInforme& c, const MaterialExacto& material) {
  c.exacto.reset();
  if (c.datos.apoyos.size() < 2) return;
  c.exacto = CalcularModeloExacto(c.datos, c.estaticos, material);
}

void PonerRodamientos(ContenidoInforme& c, const DatosRodamientos& rodamientos) {
  c.rodamientos.reset();
  c.datosRodamientos = rodamientos;
  if (rodamientos.rodamientos.empty()) return;
  std::string error;
  const TablasRodamientos& tablas = TablasRodamientosIncluidas(&error);
  if (!error.empty()) {
    c.rodamientos = ResultadoRodamientos{};
    c.rodamientos->rechazo = error;
    return;
  }
  const ResultadoExacto sin;
  c.rodamientos = CalcularRodamientos(c.datos, c.estaticos, c.exacto ? *c.exacto : sin,
                                      rodamientos, tablas);
}

std::string FechaDeHoy() {
  const std::time_t t = std::time(nullptr);
  std::tm hoy{};
  localtime_r(&t, &hoy);
  char texto[16];
  std::strftime(texto, sizeof texto, "%d/%m/%Y", &hoy);
  return texto;
}

}  // namespace ejes
