#pragma once
// "Calcular" de la pantalla de fatiga: comprobaciones, factores de corrección, entalla,
// tensiones nominales y tensión y deformación en la entalla en la sección estudiada.
#include <iosfwd>
#include <string>

#include "analysis/ResultadosEstaticos.h"
#include "fatigue/DatosFatiga.h"
#include "fatigue/ResultadoFatiga.h"
#include "fatigue/TablasFatiga.h"
#include "model/DatosEje.h"

namespace ejes {

inline const std::string MENSAJE_RECOMIENDA_EN =
    "Se recomiendan los resultados de la teoría 'Deformación-Número de ciclos', ya que la "
    "tensión máxima calculada en la entalla es superior al límite elástico del material. No "
    "obstante se muestran los resultados obtenidos con ambas teorías";
inline const std::string MENSAJE_RECOMIENDA_SN =
    "Se recomiendan los resultados de la teoría 'Tensión-Número de ciclos', ya que la tensión "
    "máxima calculada en la entalla es inferior al límite elástico del material. No obstante "
    "se muestran los resultados obtenidos con ambas teorías";

struct CalculoFatiga {
  bool aceptado = false;
  std::string mensaje;  // motivo del rechazo
  // Campo al que va el foco tras el rechazo (Cantidad: la lista de acabados o ninguno).
  CampoFatiga campo = CampoFatiga::Cantidad;
  ResultadoFatiga resultado;  // sólo con aceptado
  bool recomendadaEN = false; // la tensión máxima en la entalla supera el límite elástico
  const std::string& Recomendacion() const {
    return recomendadaEN ? MENSAJE_RECOMIENDA_EN : MENSAJE_RECOMIENDA_SN;
  }

  bool operator==(const CalculoFatiga&) const = default;
};
std::ostream& operator<<(std::ostream& os, const CalculoFatiga& r);

// Todo el cálculo. Un rechazo no da resultado: el registro anterior queda como estaba.
CalculoFatiga CalcularFatiga(const EntradaFatiga& entrada, const DatosEje& datos,
                             const ResultadosEstaticos& estaticos, const TablasFatiga& tablas);

// Kf a 1000 ciclos: 1 + (0.3 Su / 700 − 0.1)(Kf − 1).
double KfMilCiclos(double Su, double Kf);
// S1000 = 0.9 Su / kfMilCiclos.
double TensionMilCiclos(double Su, double kfMilCiclos);
// Se = Se′ Ka Kb Kc Kd Ke Kg, sin redondear.
double LimiteFatigaCorregido(const ResultadoFatiga& r);

// Log (ciclos) admitido, ya redondeado: con 3 o menos el tramo alto de la curva S-N iría
// hacia atrás; con más de 8 el codo saldría del eje de vidas del dibujo (10^8).
inline constexpr int LOG_CICLOS_MINIMO = 4;
inline constexpr int LOG_CICLOS_MAXIMO = 8;

// Una vida cabe en un float finito.
bool VidaRepresentable(double ciclos);

}  // namespace ejes
