#include "fatigue/CurvaEN.h"

#include <cmath>
#include <limits>

#include "fatigue/CalculoFatiga.h"
#include "fatigue/CurvaSN.h"
#include "fatigue/DeformacionVida.h"
#include "numeros/Numeros.h"

namespace ejes {

int DecadasVida(double ciclos) {
  const double l = std::fabs(std::ceil(Log10(ciclos)) + 1);
  if (!std::isfinite(l)) return DECADAS_VIDA_SIN_PUNTO;
  return l < 1 ? 1 : static_cast<int>(l);
}

int DecadasDeformacion(double m) {
  if (!std::isfinite(m)) return 1;
  const double r = RedondearPar(m, 0);
  double M;
  if (r < m) M = std::fabs(r);
  else M = m > 0 ? std::fabs(r + 1) : std::fabs(r - 1);
  return M < 1 ? 1 : static_cast<int>(M);
}

CurvaEN AbrirEN(const ResultadoFatiga& r) {
  CurvaEN c;
  c.hayPuntoTrabajo = !r.vidaInfinitaEN && !r.roturaEN && r.ciclosEN > 0 && VidaRepresentable(r.ciclosEN) &&
                      r.deformacionAmplitud > 0;
  const int L = c.hayPuntoTrabajo ? DecadasVida(r.ciclosEN) : DECADAS_VIDA_SIN_PUNTO;
  c.decadasVida = Float32(L);
  const double epsMin = DeformacionDeVida(r, std::pow(10.0, L));
  c.decadasDeformacion = Float32(DecadasDeformacion(Log10(epsMin)));
  c.deformacionMin = Float32(epsMin);
  c.deformacionMax = Float32(DeformacionDeVida(r, 5));
  return c;
}

LecturaCurva DeformacionACiclos(const ResultadoFatiga& r, const CurvaEN& c, bool vacio,
                                double epsilon) {
  LecturaCurva l;
  if (vacio) {
    l.rechazo = AVISO_EN_SIN_DEFORMACION;
    return l;
  }
  l.entrada = Float32(epsilon);
  if (l.entrada > c.deformacionMax) {
    l.rechazo = AVISO_EN_DEFORMACION_ALTA;
    return l;
  }
  // Una deformación nula no está en la escala logarítmica.
  if (l.entrada < c.deformacionMin || l.entrada <= 0) {
    l.rechazo = AVISO_EN_DEFORMACION_BAJA;
    return l;
  }
  const VidaDeformacion v = CiclosDeformacion(r, l.entrada);
  if (!v.valida) l.salida = std::numeric_limits<double>::quiet_NaN();
  else if (v.infinita) l.salida = std::numeric_limits<double>::infinity();
  else l.salida = Float32(v.ciclos);
  return l;
}

LecturaCurva CiclosADeformacion(const ResultadoFatiga& r, const CurvaEN& c, bool vacio,
                                double N) {
  LecturaCurva l;
  l.vaciarEntrada = true;
  if (vacio) {
    l.rechazo = AVISO_SIN_CICLOS;
    return l;
  }
  if (N < CICLOS_MINIMOS_EN) {
    l.rechazo = AVISO_EN_CICLOS_BAJOS;
    return l;
  }
  if (N > std::pow(10.0, c.decadasVida)) {
    l.rechazo = AVISO_EN_CICLOS_ALTOS;
    return l;
  }
  l.entrada = Float32(N);
  l.salida = Float32(DeformacionDeVida(r, l.entrada));
  return l;
}

}  // namespace ejes
