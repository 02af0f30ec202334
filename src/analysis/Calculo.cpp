// Secuencia del cálculo estático.
#include "analysis/Calculo.h"

#include <algorithm>
#include <cmath>

#include "analysis/Fuerzas.h"
#include "analysis/Tramos.h"

namespace ejes {

namespace {

void Vaciar(ResultadosEstaticos& r) {
  for (auto* v : {&r.fa, &r.ftXY, &r.ftXZ, &r.frXY, &r.frXZ, &r.fpXY, &r.fpXZ, &r.mAxialXY,
                  &r.mAxialXZ, &r.inerciaTramo, &r.xPuntos, &r.mfXYIzq, &r.mfXYDer,
                  &r.mfXZIzq, &r.mfXZDer, &r.cortanteXY, &r.cortanteXZ, &r.reaccionesXY,
                  &r.reaccionesXZ})
    v->clear();
  r.tipoPuntos.clear();
  r.indicePuntos.clear();
  for (auto* v : {&r.momentosApoyo, &r.momentosApoyoXY, &r.momentosApoyoXZ,
                  &r.solucionTresMomentos})
    v->clear();
  r.sistemaTresMomentos.Vaciar();
}

void Calcular(const DatosEje& datos, ResultadosEstaticos& r) {
  Vaciar(r);
  DimensionarResultados(datos, r);
  r.fa.resize(datos.elementos.size());
  for (size_t i = 0; i < datos.elementos.size(); ++i)
    r.fa[i] = FaFirmada(datos, datos.elementos[i]);
  CalcularComponentes(datos, r.fa, r);
  CalcularReaccionesApertura(datos, r);
  CalcularInercias(datos, r);
  // Cada plano resuelve su viga y guarda sus momentos de apoyo; momentosApoyo y el sistema
  // de los tres momentos quedan con los del último, el XZ.
  CalcularCortantes(datos, r, PLANO_XY);
  r.momentosApoyoXY = r.momentosApoyo;
  CalcularCortantes(datos, r, PLANO_XZ);
  r.momentosApoyoXZ = r.momentosApoyo;
}

}  // namespace

void CalcularEstatico(const DatosEje& datos, ResultadosEstaticos& r) {
  // La entrada a ceros que deja "Sí" a otra carga sin enviarse no es un elemento: no carga
  // el eje ni es un punto de los diagramas. Las entradas nuevas van siempre al final, así
  // que los índices de los elementos enviados no cambian.
  const auto& e = datos.elementos;
  const auto enviados = std::count_if(e.begin(), e.end(), Enviado);
  if (enviados == 0 || enviados == static_cast<long>(e.size())) {
    Calcular(datos, r);
    return;
  }
  DatosEje soloEnviados = datos;
  auto& lista = soloEnviados.elementos;
  lista.erase(std::remove_if(lista.begin(), lista.end(),
                             [](const ElementoTransmision& x) { return !Enviado(x); }),
              lista.end());
  Calcular(soloEnviados, r);
}

std::string ComprobarRigidez(const DatosEje& datos) {
  if (datos.apoyos.size() < 3) return "";
  ResultadosEstaticos r;
  CalcularInercias(datos, r);
  if (!RigidecesValidas(datos, r)) return MSG_RIGIDEZ_NO_CALCULABLE;
  // La relación de rigideces de cada tramo con el primero también debe ser finita.
  for (float i : r.inerciaTramo)
    if (!std::isfinite(double{r.inerciaTramo[0]} / i) || !(double{r.inerciaTramo[0]} / i > 0))
      return MSG_RIGIDEZ_NO_CALCULABLE;
  return "";
}

ResultadosEstaticos CalcularEstatico(const DatosEje& datos) {
  ResultadosEstaticos r;
  CalcularEstatico(datos, r);
  return r;
}

}  // namespace ejes
