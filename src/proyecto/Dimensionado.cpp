// Búsqueda de la combinación más ligera.
//
// Las condiciones de forma (huecos, sentido de los escalones, radios, chaveteros) dependen de
// una sección o de dos vecinas: se recorren todas las combinaciones que las cumplen y se
// ordenan por masa, que se calcula sin más. Se evalúan de la más ligera a la más pesada: la
// primera que cumple los cuatro límites es el mínimo exacto. Si son demasiadas, se baja desde
// la mayor mientras una sección un tamaño menor, o dos secciones un tamaño cada una, den un
// eje que cumple y pesa menos.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "analysis/Calculo.h"
#include "fatigue/CalculoFatiga.h"
#include "fatigue/CurvaSN.h"
#include "editores/EdicionSecciones.h"
#include "numeros/Numeros.h"
#include "proyecto/Dimensionado.h"
#include "proyecto/DimensionadoInterno.h"

namespace ejes {

using namespace dimensionado;

namespace {

bool Valido(double v) { return std::isfinite(v) && v > 0; }

using Combinacion = std::vector<uint8_t>;  // índice del candidato de cada sección

class Busqueda {
 public:
  Busqueda(const ProblemaDimensionado& p, const EntradaDimensionado& e,
           const AvanceDimensionado& avance)
      : p_(p), e_(e), avance_(avance), n_(p.datos.seccionesExt.size()) {
    Preparar();
  }

  ResultadoDimensionado Resolver();

 private:
  void Preparar();
  bool ParCabe(size_t i, float a, float b) const;
  std::vector<float> Diametros(const Combinacion& c) const {
    std::vector<float> d(n_);
    for (size_t i = 0; i < n_; ++i) d[i] = candidatos_[i][c[i]];
    return d;
  }
  double Masa(const Combinacion& c) const {
    double m = 0;
    for (size_t i = 0; i < n_; ++i) m += masas_[i][c[i]];
    return m;
  }
  bool Enumerar(std::vector<Combinacion>& todas) const;
  bool Mayor(Combinacion& c) const;
  bool Cumple(const Combinacion& c);
  bool CumpleRapido(const DatosEje& eje);
  bool Verificada(const Combinacion& c, ResultadoDimensionado& r);
  bool Avanzar(double fraccion);
  void Incumplido(const Combinacion& c, ResultadoDimensionado& r);
  void Limitantes(ResultadoDimensionado& r);

  const ProblemaDimensionado& p_;
  const EntradaDimensionado& e_;
  const AvanceDimensionado& avance_;
  const size_t n_;
  std::vector<bool> libre_;
  std::vector<std::vector<float>> candidatos_;
  std::vector<std::vector<double>> masas_;  // parte exterior de cada candidato
  std::vector<float> abscisas_;             // del recorrido (no dependen de los diámetros)
  std::vector<size_t> ordenPuntos_;         // el último punto que falló va primero
  long evaluaciones_ = 0;
  bool cancelado_ = false;
  std::set<Combinacion> vistas_;
};

void Busqueda::Preparar() {
  const DatosEje& d = p_.datos;
  libre_.assign(n_, true);
  for (size_t i = 0; i < n_ && i < e_.fijas.size(); ++i) libre_[i] = !e_.fijas[i];

  // Diámetro que cada sección debe superar por los huecos que la comprobación de la pantalla
  // de medidas mira: se sondea con esa misma comprobación, sección a sección.
  std::vector<float> hueco(n_, 0);
  for (int k = 0; k < Cantidad(d.seccionesInt); ++k) {
    const float dk = d.seccionesInt[static_cast<size_t>(k)].diametro;
    if (!(dk > 0)) continue;
    for (size_t m = 0; m < n_; ++m) {
      DatosEje sonda = d;
      for (Seccion& s : sonda.seccionesExt) s.diametro = 1e30f;
      sonda.seccionesExt[m].diametro = dk;
      if (ComprobacionDiametroInterior(sonda, k) != 0) hueco[m] = std::max(hueco[m], dk);
    }
  }

  const double densidad = p_.material.densidad;
  candidatos_.assign(n_, {});
  masas_.assign(n_, {});
  for (size_t i = 0; i < n_; ++i) {
    const float original = d.seccionesExt[i].diametro;
    std::vector<float> valores;
    if (!libre_[i]) {
      valores.push_back(original);
    } else {
      for (float v : e_.serie) {
        if (e_.diametroMaximo && v > static_cast<float>(*e_.diametroMaximo)) continue;
        if (!(v > hueco[i])) continue;
        bool cabe = true;
        for (Chavetero c : d.chaveteros)
          if (ChaveteroEnviado(c) && SeccionDelChavetero(d.seccionesExt, c.x) == int(i) &&
              v != original)
            cabe = cabe && FilaChavetero(p_.tablasChaveteros, v, c) == Criterio::Ninguno;
        if (cabe) valores.push_back(v);
      }
      if (valores.size() > 255) valores.resize(255);
    }
    const double L = LongitudSeccion(d.seccionesExt, static_cast<int>(i));
    for (float v : valores) masas_[i].push_back(densidad * PI / 4 * double(v) * v * L * 1e-9);
    candidatos_[i] = std::move(valores);
  }

  const ResultadosEstaticos r = CalcularEstatico(d);
  abscisas_ = AbscisasRecorrido(d, r);
  ordenPuntos_.resize(abscisas_.size());
  std::iota(ordenPuntos_.begin(), ordenPuntos_.end(), size_t{0});
}

bool Busqueda::ParCabe(size_t i, float a, float b) const {
  const DatosEje& d = p_.datos;
  if (Signo(d.seccionesExt[i].diametro, d.seccionesExt[i + 1].diametro) != Signo(a, b))
    return false;
  return RadioCabe(d, static_cast<int>(i), a, b) == Criterio::Ninguno;
}

bool Busqueda::Enumerar(std::vector<Combinacion>& todas) const {
  Combinacion c(n_, 0);
  bool cabe = true;
  auto paso = [&](auto&& self, size_t i) -> void {
    if (!cabe) return;
    if (i == n_) {
      if (todas.size() >= e_.maximoCombinaciones) {
        cabe = false;
        return;
      }
      todas.push_back(c);
      return;
    }
    for (size_t k = 0; k < candidatos_[i].size(); ++k) {
      if (i > 0 && !ParCabe(i - 1, candidatos_[i - 1][c[i - 1]], candidatos_[i][k])) continue;
      c[i] = static_cast<uint8_t>(k);
      self(self, i + 1);
    }
  };
  paso(paso, 0);
  return cabe;
}

// La combinación con los mayores diámetros, sección a sección desde la primera.
bool Busqueda::Mayor(Combinacion& c) const {
  c.assign(n_, 0);
  auto paso = [&](auto&& self, size_t i) -> bool {
    if (i == n_) return true;
    for (size_t k = candidatos_[i].size(); k-- > 0;) {
      if (i > 0 && !ParCabe(i - 1, candidatos_[i - 1][c[i - 1]], candidatos_[i][k])) continue;
      c[i] = static_cast<uint8_t>(k);
      if (self(self, i + 1)) return true;
    }
    return false;
  };
  return paso(paso, 0);
}

bool Busqueda::Avanzar(double fraccion) {
  if (avance_ && !avance_(std::clamp(fraccion, 0.0, 1.0))) cancelado_ = true;
  return !cancelado_;
}

// Los límites con salida temprana: el primero que falla basta.
bool Busqueda::CumpleRapido(const DatosEje& eje) {
  const LimitesDimensionado& l = e_.limites;
  if (!ComprobarRigidez(eje).empty()) return false;
  const ResultadosEstaticos r = CalcularEstatico(eje);
  if (l.flechaElementos || l.giroApoyos) {
    EvaluacionEje ev;
    Deformaciones(ResolverPlanosExactos(eje, r, p_.material), ElementosEnviados(r), ev);
    if (FalloDeformaciones(l, ev) != Criterio::Ninguno) return false;
  }
  // Un punto con el coeficiente por debajo basta: el mínimo del recorrido no es mayor.
  EntradaFatiga f = p_.fatiga;
  bool alguno = false;
  for (size_t j = 0; j < ordenPuntos_.size(); ++j) {
    const size_t q = ordenPuntos_[j];
    f[CampoFatiga::Distancia] = abscisas_[q];
    const CalculoFatiga c = CalcularFatiga(f, eje, r, p_.tablasFatiga);
    if (!c.aceptado) continue;
    alguno = true;
    ResultadoFatiga res = c.resultado;
    CalcularSN(res);
    if (res.hayCoefSeguridad && !CumpleCoef(l, res.coefSeguridad)) {
      std::rotate(ordenPuntos_.begin(), ordenPuntos_.begin() + static_cast<long>(j),
                  ordenPuntos_.begin() + static_cast<long>(j) + 1);
      return false;
    }
  }
  if (!alguno) return false;
  if (l.margenVelocidadCritica && CriticaPedida(p_, l) > 0) {
    EvaluacionEje ev;
    ev.criticaDefinida = VelocidadCritica(eje, p_.material, ev.velocidadCritica);
    if (FalloCritica(p_, l, ev) != Criterio::Ninguno) return false;
  }
  return true;
}

bool Busqueda::Cumple(const Combinacion& c) {
  DatosEje eje;
  if (EjeConDiametros(p_, Diametros(c), eje) != Criterio::Ninguno) return false;
  ++evaluaciones_;
  return CumpleRapido(eje);
}

// Confirma con la evaluación completa y, si cumple, deja la propuesta en r.
bool Busqueda::Verificada(const Combinacion& c, ResultadoDimensionado& r) {
  DatosEje eje;
  if (EjeConDiametros(p_, Diametros(c), eje) != Criterio::Ninguno) return false;
  ++evaluaciones_;
  EvaluacionEje ev = EvaluarEje(p_, e_.limites, eje);
  if (!ev.Cumple()) return false;
  r.cumple = true;
  r.diametros = Diametros(c);
  r.eje = eje;
  r.masaPropuesta = ev.masa;
  r.evaluacion = ev;
  return true;
}

// Nada cumple: las cifras de la combinación c (la mayor) y lo que le falta.
void Busqueda::Incumplido(const Combinacion& c, ResultadoDimensionado& r) {
  r.cumple = false;
  r.diametros = Diametros(c);
  EjeConDiametros(p_, r.diametros, r.eje);
  ++evaluaciones_;
  r.evaluacion = EvaluarEje(p_, e_.limites, r.eje);
  r.masaPropuesta = r.evaluacion.masa;
  const LimitesDimensionado& l = e_.limites;
  const EvaluacionEje& ev = r.evaluacion;
  if (ev.fallo == Criterio::Calculo) {
    r.mensaje = "Con los mayores diámetros de la serie el eje no se puede calcular";
    return;
  }
  if (ev.hayCoef && !CumpleCoef(l, ev.coefSeguridad))
    r.incumplidos.push_back({Criterio::CoefSeguridad, ev.coefSeguridad, l.coefSeguridad,
                             l.coefSeguridad - ev.coefSeguridad});
  auto mayor = [](const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
  };
  if (l.flechaElementos && mayor(ev.flechaElementos) > *l.flechaElementos)
    r.incumplidos.push_back({Criterio::FlechaElementos, mayor(ev.flechaElementos),
                             *l.flechaElementos, mayor(ev.flechaElementos) - *l.flechaElementos});
  if (l.giroApoyos && mayor(ev.giroApoyos) > *l.giroApoyos)
    r.incumplidos.push_back({Criterio::GiroApoyos, mayor(ev.giroApoyos), *l.giroApoyos,
                             mayor(ev.giroApoyos) - *l.giroApoyos});
  if (FalloCritica(p_, l, ev) != Criterio::Ninguno) {
    const double pedida = CriticaPedida(p_, l);
    r.incumplidos.push_back(
        {Criterio::VelocidadCritica, ev.velocidadCritica, pedida, pedida - ev.velocidadCritica});
  }
  r.mensaje = "Ninguna combinación de la serie cumple los límites; con los mayores diámetros:";
  for (const LimiteIncumplido& i : r.incumplidos) r.mensaje += "\n" + TextoIncumplido(i);
}

// Por qué cada sección libre no puede bajar un tamaño de la serie.
void Busqueda::Limitantes(ResultadoDimensionado& r) {
  r.limitante.assign(n_, Criterio::Ninguno);
  for (size_t i = 0; i < n_; ++i) {
    if (!libre_[i]) continue;
    const auto it = std::lower_bound(e_.serie.begin(), e_.serie.end(), r.diametros[i]);
    if (it == e_.serie.begin()) {
      r.limitante[i] = Criterio::Serie;
      continue;
    }
    std::vector<float> menor = r.diametros;
    menor[i] = *(it - 1);
    DatosEje eje;
    Criterio c = EjeConDiametros(p_, menor, eje);
    if (c == Criterio::Ninguno) {
      ++evaluaciones_;
      c = EvaluarEje(p_, e_.limites, eje).fallo;
    }
    r.limitante[i] = c;
  }
}

ResultadoDimensionado Busqueda::Resolver() {
  ResultadoDimensionado r;
  r.masaInicial = MasaEje(p_.datos, p_.material.densidad);
  auto fin = [&](ResultadoDimensionado& x) -> ResultadoDimensionado& {
    x.evaluaciones = evaluaciones_;
    x.cancelado = cancelado_;
    if (x.cumple) Limitantes(x);
    x.evaluaciones = evaluaciones_;
    return x;
  };

  std::vector<Combinacion> todas;
  const bool completas = Enumerar(todas);
  if (completas && todas.empty()) {
    r.diametros.clear();
    for (const Seccion& s : p_.datos.seccionesExt) r.diametros.push_back(s.diametro);
    r.eje = p_.datos;
    r.exacto = true;
    r.evaluacion = EvaluarEje(p_, e_.limites, r.eje);
    r.masaPropuesta = r.evaluacion.masa;
    r.mensaje = "Ninguna combinación de diámetros de la serie conserva la forma del eje "
                "(huecos cubiertos, sentido de los escalones, radios y chaveteros)";
    return fin(r);
  }

  if (completas) {
    std::vector<double> masa(todas.size());
    for (size_t k = 0; k < todas.size(); ++k) masa[k] = Masa(todas[k]);
    std::vector<uint32_t> orden(todas.size());
    std::iota(orden.begin(), orden.end(), 0u);
    std::stable_sort(orden.begin(), orden.end(),
                     [&](uint32_t a, uint32_t b) { return masa[a] < masa[b]; });
    bool agotado = false;
    for (size_t k = 0; k < orden.size(); ++k) {
      if (!Avanzar(double(evaluaciones_) / double(e_.maximoEvaluaciones))) return fin(r);
      if (evaluaciones_ >= e_.maximoEvaluaciones) {
        agotado = true;
        break;
      }
      const Combinacion& c = todas[orden[k]];
      if (Cumple(c) && Verificada(c, r)) {
        r.exacto = true;
        return fin(r);
      }
    }
    if (!agotado) {
      r.exacto = true;
      Incumplido(todas[orden.back()], r);
      return fin(r);
    }
  }

  // Búsqueda local desde la mayor combinación.
  Combinacion actual;
  if (!Mayor(actual)) return fin(r);
  if (!(Cumple(actual) && Verificada(actual, r))) {
    Incumplido(actual, r);
    return fin(r);
  }
  std::vector<size_t> libres;
  for (size_t i = 0; i < n_; ++i)
    if (libre_[i]) libres.push_back(i);
  for (;;) {
    std::vector<std::pair<double, Combinacion>> vecinos;
    auto probar = [&](Combinacion c) {
      for (size_t i = 0; i + 1 < n_; ++i)
        if (!ParCabe(i, candidatos_[i][c[i]], candidatos_[i + 1][c[i + 1]])) return;
      const double m = Masa(c);
      if (m < Masa(actual) && !vistas_.count(c)) vecinos.emplace_back(m, std::move(c));
    };
    auto mover = [&](Combinacion& c, size_t i, int paso) {
      const int k = int(c[i]) + paso;
      if (k < 0 || k >= int(candidatos_[i].size())) return false;
      c[i] = static_cast<uint8_t>(k);
      return true;
    };
    for (size_t a = 0; a < libres.size(); ++a) {
      Combinacion c = actual;
      if (mover(c, libres[a], -1)) probar(c);
      for (size_t b = a + 1; b < libres.size(); ++b)
        for (auto [pa, pb] : {std::pair{-1, -1}, std::pair{-1, 1}, std::pair{1, -1}}) {
          Combinacion d = actual;
          if (mover(d, libres[a], pa) && mover(d, libres[b], pb)) probar(d);
        }
    }
    std::stable_sort(vecinos.begin(), vecinos.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    bool movido = false;
    for (auto& [m, c] : vecinos) {
      if (!Avanzar(0.5)) return fin(r);
      vistas_.insert(c);
      ResultadoDimensionado prueba = r;
      if (Cumple(c) && Verificada(c, prueba)) {
        r = prueba;
        actual = c;
        movido = true;
        break;
      }
    }
    if (!movido) break;
  }
  return fin(r);
}

}  // namespace

std::string ComprobarEntradaDimensionado(const ProblemaDimensionado& p,
                                         const EntradaDimensionado& e,
                                         CampoDimensionado* campo) {
  using C = CampoDimensionado;
  auto fallo = [&](C c, std::string m) {
    if (campo) *campo = c;
    return m;
  };
  if (campo) *campo = C::Ninguno;
  const LimitesDimensionado& l = e.limites;
  if (!Valido(l.coefSeguridad))
    return fallo(C::CoefSeguridad, "El coeficiente de seguridad debe ser mayor que 0");
  if (l.flechaElementos && !Valido(*l.flechaElementos))
    return fallo(C::FlechaElementos, "La flecha máxima en los elementos debe ser mayor que 0");
  if (l.giroApoyos && !Valido(*l.giroApoyos))
    return fallo(C::GiroApoyos, "El giro máximo en los apoyos debe ser mayor que 0");
  if (l.margenVelocidadCritica && !Valido(*l.margenVelocidadCritica))
    return fallo(C::MargenVelocidadCritica,
                 "El margen de la velocidad crítica debe ser mayor que 0");
  if (e.diametroMaximo && !Valido(*e.diametroMaximo))
    return fallo(C::DiametroMaximo, "El diámetro máximo debe ser mayor que 0");
  if (e.serie.empty()) return fallo(C::Serie, "La serie de diámetros no tiene ningún valor");
  for (size_t i = 0; i < e.serie.size(); ++i) {
    if (!Valido(e.serie[i]))
      return fallo(C::Serie, "Los diámetros de la serie deben ser mayores que 0");
    if (i > 0 && !(e.serie[i - 1] < e.serie[i]))
      return fallo(C::Serie, "Los diámetros de la serie deben ir de menor a mayor, sin repetir");
  }
  if (e.fijas.size() > p.datos.seccionesExt.size())
    return "Hay más secciones fijas que secciones exteriores";
  if ((l.flechaElementos || l.giroApoyos || l.margenVelocidadCritica) && p.datos.apoyos.size() < 2)
    return "Los límites de flecha, giro y velocidad crítica necesitan al menos dos apoyos";
  if (!ComprobarMaterialExacto(p.material).empty()) return ComprobarMaterialExacto(p.material);
  const DatosEje& d = p.datos;
  if (!ComprobarRigidez(d).empty()) return ComprobarRigidez(d);
  const Recorrido rec = RecorrerEje(p.fatiga, d, CalcularEstatico(d), p.tablasFatiga);
  if (!rec.aceptado) return rec.mensaje;
  return "";
}

ResultadoDimensionado Dimensionar(const ProblemaDimensionado& p, const EntradaDimensionado& e,
                                  const AvanceDimensionado& avance) {
  Busqueda b(p, e, avance);
  return b.Resolver();
}

}  // namespace ejes
