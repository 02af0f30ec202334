#pragma once
// Curva tensión-vida (S-N): límite de fatiga corregido, coeficiente de seguridad, las dos
// rectas en escala logarítmica y las dos calculadoras de la pantalla S-N.
#include <cstdint>

#include "fatigue/Lectura.h"
#include "fatigue/ResultadoFatiga.h"

namespace ejes {

inline constexpr const char* TEXTO_VIDA_INFINITA = "Vida Infinita";
// En lugar de una vida de menos de un ciclo (tensión por encima de la de rotura).
inline constexpr const char* TEXTO_ROTURA_PRIMER_CICLO = "rotura en el primer ciclo";
inline constexpr const char* AVISO_SN_SIN_MOMENTOS =
    "En esa sección tanto el Momento Flector como el Momento Torsor son cero, por lo que no "
    "cabe hablar de coeficiente de seguridad para vida infinita";
inline constexpr const char* AVISO_SN_SIN_CARGA = "Debe indicar un valor de carga";
inline constexpr const char* AVISO_SN_CARGA_SOBRE_ROTURA =
    "La carga debe ser menor que la Tensión de Rotura.";
inline constexpr const char* AVISO_SN_CARGA_BAJO_LIMITE =
    "La carga debe ser mayor que la correspondiente al límite de fatiga. Para valores "
    "inferiores se tendría vida infinita";
inline constexpr const char* AVISO_SN_CARGA_PLASTICA =
    "Recuerde que esta teoría está basada en la zona elástica, por lo que para cargas mayores "
    "al Límite elástico se recomienda usar la teoría de la deformación";
inline constexpr const char* AVISO_SN_CICLOS_SOBRE_LIMITE =
    "El número de ciclos debe ser menor que el correspondiente al límite de fatiga. Para "
    "valores superiores se supone vida infinita";
inline constexpr const char* AVISO_SN_CICLOS_BAJO_UNO =
    "El número de ciclos debe ser al menos 1, donde empieza la curva";
inline constexpr const char* AVISO_SN_CICLOS_PLASTICA =
    "El número de ciclos introducido corresponde con una carga mayor que el Límite elástico. "
    "Recuerde que esta teoría se desarrolla para la zona elástica del material, por lo que se "
    "recomienda usar la teoría de la deformación.";

// Constantes de la curva: S = Su N^b1 de 1 a 1000 ciclos, S = a2 N^b2 de 1000 al límite.
struct CurvaSN {
  float Su = 0;                // tensión de rotura
  float Sy = 0;                // límite elástico
  float Se = 0;                // límite de fatiga corregido
  uint8_t logCiclos = 0;       // el límite se alcanza a 10^logCiclos ciclos
  float tensionMilCiclos = 0;  // S1000 = 0.9 Su / kfMilCiclos
  float expTramoBajo = 0;      // b1
  float expTramoAlto = 0;      // b2
  float coefTramoAlto = 0;     // a2

  // 10^logCiclos, en doble.
  double CiclosLimite() const;
};

// Logaritmo decimal como ln x / ln 10.
double Log10(double x);

// Constantes de las dos rectas a partir de Su, Sy, kfMilCiclos, limiteFatiga y logCiclos.
CurvaSN ConstantesSN(const ResultadoFatiga& r);

// Apertura de la pantalla S-N: kfMilCiclos, limiteFatiga (2 decimales), coeficiente de
// seguridad (2 decimales; sólo con flexión o torsión) y la vida S-N (entera; infinita si σ es
// nula o menor que Se o si no cabe en un float). Devuelve las constantes de la curva.
CurvaSN CalcularSN(ResultadoFatiga& r);

// Ciclos de una tensión sobre la curva (tramo bajo desde S1000). Infinito si S ≤ 0; NaN si
// el tramo no existe en la escala logarítmica (Se nulo, logCiclos = 3, Su nula...).
double CiclosDeTension(const CurvaSN& c, double S);
// Tensión de una vida sobre la curva (tramo bajo por debajo de 1000 ciclos); NaN como arriba.
double TensionDeCiclos(const CurvaSN& c, double N);

// Calculadora "Carga/Ciclos": S → N. 'vacio' si el campo no tiene texto. La salida son los
// ciclos redondeados a 2 decimales (NaN si el tramo no existe: no hay lectura que mostrar).
LecturaCurva CargaACiclos(const CurvaSN& c, bool vacio, double S);
// Calculadora "Ciclos/Carga": N → S.
LecturaCurva CiclosACarga(const CurvaSN& c, bool vacio, double N);

// Lo que dibuja la pantalla de sus calculadoras.
struct LecturasSN {
  bool mostrarCargaCiclos = false;  // "Carga/Ciclos", en verde
  float cargaCalculo = 0;
  float ciclosCalculados = 0;
  bool mostrarCiclosCarga = false;  // "Ciclos/Carga", en rojo
  float ciclosCalculo = 0;
  float cargaCalculada = 0;
};

}  // namespace ejes
