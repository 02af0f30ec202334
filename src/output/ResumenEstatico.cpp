#include "output/ResumenEstatico.h"

#include <algorithm>
#include <cmath>

namespace ejes {

namespace {

float En(const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0f; }

void Considerar(MaximoDiagrama& m, double valor, double x) {
  if (!std::isfinite(valor)) return;
  if (!m.hay || std::abs(valor) > std::abs(m.valor)) {
    m.hay = true;
    m.valor = valor;
    m.x = x;
  }
}

// Valor de un plano o resultante de los dos, en el índice i.
double Valor(const std::vector<float>& xy, const std::vector<float>& xz, size_t i,
             Plano plano) {
  if (plano == PLANO_XY) return En(xy, i);
  if (plano == PLANO_XZ) return En(xz, i);
  const double a = En(xy, i), b = En(xz, i);
  return std::sqrt(a * a + b * b);
}

// Con un solo apoyo no hay diagramas de flectores ni cortantes.
bool ConDiagramas(const ResultadosEstaticos& r) { return r.reaccionesXY.size() >= 2; }

// Lo que cambia N al pasar la abscisa x de izquierda a derecha.
struct Salto {
  double x, valor;
};

}  // namespace

MaximoDiagrama MaximoFlector(const ResultadosEstaticos& r, Plano plano) {
  MaximoDiagrama m;
  if (!ConDiagramas(r)) return m;
  for (size_t p = 0; p < r.xPuntos.size(); ++p) {
    Considerar(m, Valor(r.mfXYIzq, r.mfXZIzq, p, plano), r.xPuntos[p]);
    Considerar(m, Valor(r.mfXYDer, r.mfXZDer, p, plano), r.xPuntos[p]);
  }
  return m;
}

MaximoDiagrama MaximoCortante(const ResultadosEstaticos& r, Plano plano) {
  MaximoDiagrama m;
  if (!ConDiagramas(r)) return m;
  for (size_t p = 0; p < r.xPuntos.size(); ++p)
    Considerar(m, Valor(r.cortanteXY, r.cortanteXZ, p, plano), r.xPuntos[p]);
  return m;
}

MaximoDiagrama MaximoReaccion(const DatosEje& datos, const ResultadosEstaticos& r,
                              Plano plano) {
  MaximoDiagrama m;
  for (size_t j = 0; j < datos.apoyos.size(); ++j)
    Considerar(m, Valor(r.reaccionesXY, r.reaccionesXZ, j, plano), datos.apoyos[j].distancia);
  return m;
}

std::vector<TramoAxil> TramosAxiles(const DatosEje& datos, double a) {
  std::vector<Salto> saltos;
  double suma = 0;
  for (const ElementoTransmision& e : datos.elementos) {
    saltos.push_back({e.distancia, e.fa});
    suma += e.fa;
  }
  // El apoyo va antes que un elemento de su misma abscisa.
  std::stable_sort(saltos.begin(), saltos.end(),
                   [](const Salto& p, const Salto& q) { return p.x < q.x; });
  auto pos = std::lower_bound(saltos.begin(), saltos.end(), a,
                              [](const Salto& s, double x) { return s.x < x; });
  saltos.insert(pos, {a, -suma});
  std::vector<TramoAxil> tramos;
  double N = 0;
  for (size_t k = 0; k + 1 < saltos.size(); ++k) {
    N += saltos[k].valor;
    if (N != 0 && saltos[k].x < saltos[k + 1].x && std::isfinite(N))
      tramos.push_back({saltos[k].x, saltos[k + 1].x, N});
  }
  return tramos;
}

MaximoDiagrama MaximoAxil(const DatosEje& datos) {
  MaximoDiagrama m;
  for (const Apoyo& a : datos.apoyos) {
    if (a.fijo != 1) continue;
    for (const TramoAxil& t : TramosAxiles(datos, a.distancia)) Considerar(m, t.N, t.desde);
  }
  return m;
}

namespace {
// Contesta "Sí" a todo y apunta cada mensaje.
class DialogoApuntado : public Dialogo {
 public:
  std::vector<std::string> mensajes;
  using Dialogo::Avisar;
  using Dialogo::Preguntar;
  void Avisar(const std::string& texto, const std::string&, IconoDialogo) override {
    mensajes.push_back(texto);
  }
  bool Preguntar(const std::string& texto, const std::string&, IconoDialogo) override {
    mensajes.push_back(texto);
    return true;
  }
};
}  // namespace

std::vector<std::string> ObservacionesNorma(const TablasChaveteros& tablas,
                                            const DatosEje& datos, size_t k) {
  if (k >= datos.chaveteros.size()) return {};
  const Chavetero& c = datos.chaveteros[k];
  DialogoApuntado d;
  ComprobarNorma(tablas, datos.seccionesExt, c.x, c.b, c.l, c.t, d);
  return d.mensajes;
}

}  // namespace ejes
