#include "fatigue/CurvaSN.h"

#include <cmath>
#include <limits>

#include "fatigue/CalculoFatiga.h"
#include "numeros/Numeros.h"

namespace ejes {

double Log10(double x) { return std::log(x) / std::log(10.0); }

double CurvaSN::CiclosLimite() const { return std::pow(10.0, logCiclos); }

CurvaSN ConstantesSN(const ResultadoFatiga& r) {
  CurvaSN c;
  c.Su = r.tensionRotura;
  c.Sy = r.limiteElastico;
  c.Se = r.limiteFatiga;
  c.logCiclos = r.logCiclos;
  const double s1000 = TensionMilCiclos(c.Su, r.kfMilCiclos);
  c.tensionMilCiclos = Float32(s1000);
  c.expTramoBajo = Float32(Log10(c.Su / static_cast<double>(c.tensionMilCiclos)) / Log10(0.001));
  c.expTramoAlto = Float32(Log10(static_cast<double>(c.tensionMilCiclos) / c.Se) /
                           Log10(1000.0 / c.CiclosLimite()));
  c.coefTramoAlto = Float32(c.tensionMilCiclos / std::pow(1000.0, c.expTramoAlto));
  return c;
}

namespace {

// Coeficiente de seguridad para vida infinita; un término nulo no se divide.
double CoeficienteSeguridad(double sigma, double tau, double Se, double Su) {
  const double flexion = sigma == 0 ? 0 : (sigma / Se) * (sigma / Se);
  const double torsion = tau == 0 ? 0 : (tau / Su) * (tau / Su);
  return 1 / std::sqrt(flexion + 3 * torsion);
}

}  // namespace

CurvaSN CalcularSN(ResultadoFatiga& r) {
  r.kfMilCiclos = Float32(KfMilCiclos(r.tensionRotura, r.factorKf));
  r.limiteFatiga = Float32(RedondearPar(LimiteFatigaCorregido(r), 2));

  const double sigma = r.tensionFlexion, tau = r.tensionTorsion;
  r.hayCoefSeguridad = false;
  r.coefSeguridad = 0;
  if (sigma != 0 || tau != 0) {
    const double n = CoeficienteSeguridad(sigma, tau, r.limiteFatiga, r.tensionRotura);
    if (std::isfinite(n)) {
      r.hayCoefSeguridad = true;
      r.coefSeguridad = Float32(RedondearPar(n, 2));
    }
  }

  const CurvaSN c = ConstantesSN(r);
  r.vidaInfinitaSN = false;
  r.roturaSN = false;
  r.ciclosSN = 0;
  if (sigma <= 0 || c.Se > sigma) {
    r.vidaInfinitaSN = true;
  } else {
    const double n = CiclosDeTension(c, sigma);
    if (n < 1) {
      // Por encima de la tensión de rotura no hay ni un ciclo.
      r.roturaSN = true;
    } else if (!std::isnan(n)) {
      const double entero = std::isfinite(n) ? RedondearPar(n, 0) : n;
      if (VidaRepresentable(entero)) r.ciclosSN = Float32(entero);
      else r.vidaInfinitaSN = true;
    }
  }
  return c;
}

namespace {
constexpr double NO_EVALUABLE = std::numeric_limits<double>::quiet_NaN();

// Las rectas sólo existen en la escala logarítmica con sus extremos positivos.
bool TramoBajoValido(const CurvaSN& c) {
  return c.Su > 0 && c.tensionMilCiclos > 0 && std::isfinite(c.tensionMilCiclos) &&
         std::isfinite(c.expTramoBajo);
}
bool TramoAltoValido(const CurvaSN& c) {
  return c.Se > 0 && std::isfinite(c.expTramoAlto) && c.expTramoAlto != 0 &&
         std::isfinite(c.coefTramoAlto) && c.coefTramoAlto > 0;
}
}  // namespace

double CiclosDeTension(const CurvaSN& c, double S) {
  if (S <= 0) return std::numeric_limits<double>::infinity();
  if (S >= c.tensionMilCiclos) {
    if (!TramoBajoValido(c)) return NO_EVALUABLE;
    return std::pow(S / c.Su, 1.0 / c.expTramoBajo);
  }
  if (!TramoAltoValido(c)) return NO_EVALUABLE;
  return std::pow(S / c.coefTramoAlto, 1.0 / c.expTramoAlto);
}

double TensionDeCiclos(const CurvaSN& c, double N) {
  if (N < 1000) {
    if (!TramoBajoValido(c)) return NO_EVALUABLE;
    return c.Su * std::pow(N, static_cast<double>(c.expTramoBajo));
  }
  if (!TramoAltoValido(c)) return NO_EVALUABLE;
  return c.coefTramoAlto * std::pow(N, static_cast<double>(c.expTramoAlto));
}

LecturaCurva CargaACiclos(const CurvaSN& c, bool vacio, double valor) {
  LecturaCurva l;
  l.vaciarEntrada = true;
  if (vacio) {
    l.rechazo = AVISO_SN_SIN_CARGA;
    return l;
  }
  const float S = Float32(valor);
  if (S > c.Su) {
    l.rechazo = AVISO_SN_CARGA_SOBRE_ROTURA;
    return l;
  }
  // Una carga nula no está en la escala logarítmica aunque el límite de fatiga sea 0.
  if (c.Se > S || S <= 0) {
    l.rechazo = AVISO_SN_CARGA_BAJO_LIMITE;
    return l;
  }
  l.entrada = S;
  const double n = CiclosDeTension(c, S);
  l.salida = std::isfinite(n) ? RedondearPar(n, 2) : n;
  if (S > c.Sy) l.aviso = AVISO_SN_CARGA_PLASTICA;
  return l;
}

LecturaCurva CiclosACarga(const CurvaSN& c, bool vacio, double N) {
  LecturaCurva l;
  l.vaciarEntrada = true;
  if (vacio) {
    l.rechazo = AVISO_SIN_CICLOS;
    return l;
  }
  if (N > c.CiclosLimite()) {
    l.rechazo = AVISO_SN_CICLOS_SOBRE_LIMITE;
    return l;
  }
  if (N < 1) {
    l.rechazo = AVISO_SN_CICLOS_BAJO_UNO;
    return l;
  }
  l.entrada = N;
  const double S = TensionDeCiclos(c, N);
  l.salida = std::isfinite(S) ? Float32(S) : S;
  if (l.salida > c.Sy) l.aviso = AVISO_SN_CICLOS_PLASTICA;
  return l;
}

}  // namespace ejes
