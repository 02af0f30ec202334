// Entrada y salida del modelo exacto en la calculadora.
#include "cli/CalcExacto.h"

#include <cmath>

#include "cli/SalidaCalc.h"

namespace ejes::calc {

namespace {

void Plano(EscritorJson& w, const ResultadosEstaticos& r, const PlanoExacto& p) {
  w.AbrirObjeto();
  w.Numeros("reacciones", p.reacciones);
  w.Clave("puntos");
  w.AbrirLista();
  for (size_t q = 0; q < p.mfIzq.size() && q < r.xPuntos.size(); ++q) {
    w.AbrirObjeto();
    w.Texto("tipo", r.tipoPuntos[q] == PUNTO_APOYO ? "apoyo" : "elemento");
    w.Entero("indice", r.indicePuntos[q]);
    w.Corto("x", r.xPuntos[q]);
    w.Numero("mfIzq", p.mfIzq[q]);
    w.Numero("mfDer", p.mfDer[q]);
    w.Numero("cortante", p.cortante[q]);
    w.Numero("flecha", p.flecha[q]);
    w.Numero("giro", p.giro[q]);
    w.CerrarObjeto();
  }
  w.CerrarLista();
  w.CerrarObjeto();
}

bool SinMasa(const MaterialExacto& m) {
  for (double x : m.masas)
    if (x > 0) return false;
  return !(m.densidad > 0);
}

}  // namespace

void EscribirSalidaExacto(EscritorJson& w, const DatosEje& datos, const ResultadosEstaticos& r,
                          const MaterialExacto& m) {
  if (datos.apoyos.size() < 2) return;
  const ResultadoExacto x = CalcularModeloExacto(datos, r, m);
  w.Clave("exacto");
  w.AbrirObjeto();
  w.Numero("E", m.E);
  w.Numero("densidad", m.densidad);
  // Sin cortante, el bloque de siempre, byte a byte.
  if (m.cortante) {
    w.Texto("modelo", "Timoshenko");
    w.Numero("poisson", m.poisson);
  }
  if (!x.definido) {
    w.Texto("motivo", x.motivo);
    w.CerrarObjeto();
    return;
  }
  w.Clave("XY");
  Plano(w, r, x.xy);
  w.Clave("XZ");
  Plano(w, r, x.xz);
  w.Clave("flechaMaxima");
  w.AbrirObjeto();
  w.Numero("valor", x.flechaMaxima.valor);
  w.Numero("x", x.flechaMaxima.x);
  w.CerrarObjeto();
  if (m.cortante) w.Numero("efectoCortante", x.efectoCortante);
  w.Numeros("giroApoyos", x.giroApoyos);
  // null sólo cuando el eje no tiene masa (densidad y masas nulas): no hay nada que calcular.
  if (x.criticaDefinida) {
    w.Numero("velocidadCritica", x.velocidadCritica);
  } else if (SinMasa(m)) {
    w.Clave("velocidadCritica");
    w.Nulo();
  } else {
    w.Texto("motivoVelocidadCritica", "No se ha podido calcular la velocidad crítica con estos datos");
  }
  w.CerrarObjeto();
}

}  // namespace ejes::calc
