#pragma once
// Modelo exacto del eje escalonado (viga de Timoshenko, o de Euler–Bernoulli sin la
// deformación por cortante, con la rigidez real de cada trozo y apoyos articulados
// rígidos), resuelto por rigidez directa en cada plano, y su primera velocidad crítica de
// flexión.
// Unidades: cargas Kg, longitudes mm, momentos Kg·mm, flechas mm, giros rad, E en GPa,
// densidad en kg/m³, masas en kg, velocidades en rpm.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "analysis/ResultadosEstaticos.h"
#include "model/DatosEje.h"

namespace ejes {

inline constexpr double E_DEFECTO_GPA = 210;
inline constexpr double DENSIDAD_DEFECTO = 7850;
inline constexpr double POISSON_DEFECTO = 0.3;
// Aceleración normal: 1 Kg = 9.80665 N.
inline constexpr double GRAVEDAD = 9.80665;

// Datos del material y masas puntuales (una por elemento, en el orden de `elementos`; las
// que falten valen 0). Con cortante, viga de Timoshenko: G = E / (2 (1 + ν)), el
// coeficiente de cortante de Cowper de cada trozo y la inercia de giro de las secciones.
struct MaterialExacto {
  double E = E_DEFECTO_GPA;            // GPa
  double densidad = DENSIDAD_DEFECTO;  // kg/m³
  std::vector<double> masas;           // kg
  bool cortante = true;
  double poisson = POISSON_DEFECTO;

  bool operator==(const MaterialExacto&) const = default;
};
std::ostream& operator<<(std::ostream& os, const MaterialExacto& r);

// Intervalos físicos admitidos: fuera de ellos las flechas o la velocidad crítica no
// significan nada (y dejan de caber en los números del cálculo).
inline constexpr double E_MINIMO_GPA = 1;        // plásticos técnicos
inline constexpr double E_MAXIMO_GPA = 1000;     // más rígido que cualquier metal
inline constexpr double DENSIDAD_MAXIMA = 25000; // kg/m³, más que el osmio
inline constexpr double MASA_MAXIMA = 100000;    // kg por elemento

// Coeficiente de cortante de Cowper de un círculo hueco (m = d / D; 0 si es macizo).
double CoeficienteCortante(double poisson, double m);

// Mensaje del primer dato inaceptable del material ("" si todos valen).
std::string ComprobarMaterialExacto(const MaterialExacto& m);

// E en Kg/mm² a partir de GPa.
inline double ModuloKgMm2(double eGPa) { return eGPa * 1000 / GRAVEDAD; }

// Solución de un plano. Por punto del diagrama, en el orden de xPuntos.
struct PlanoExacto {
  std::vector<double> reacciones;    // por apoyo, Kg (mismo signo que las cargas)
  std::vector<double> mfIzq, mfDer;  // flector justo a la izquierda / derecha, Kg·mm
  std::vector<double> cortante;      // justo a la derecha, Kg
  std::vector<double> flecha;        // mm, positiva hacia las componentes positivas
  std::vector<double> giro;          // rad, giro de la sección (sin cortante, d(flecha)/dx)
  // Flecha y giro en cada nodo de la malla (para trazar la deformada).
  std::vector<double> flechaNodos, giroNodos;

  bool operator==(const PlanoExacto&) const = default;
};
std::ostream& operator<<(std::ostream& os, const PlanoExacto& r);

// Mayor flecha y dónde está.
struct FlechaMaxima {
  double valor = 0;  // mm (con signo en un plano; resultante, positiva, en el total)
  double x = 0;      // mm

  bool operator==(const FlechaMaxima&) const = default;
};
std::ostream& operator<<(std::ostream& os, const FlechaMaxima& r);

struct ResultadoExacto {
  bool definido = false;  // con menos de dos apoyos (o datos imposibles) no hay modelo
  std::string motivo;     // por qué no está definido
  MaterialExacto material;
  // Puntos del diagrama (copia de los del cálculo estático).
  std::vector<double> xPuntos;
  std::vector<TipoPunto> tipoPuntos;
  std::vector<int> indicePuntos;
  std::vector<double> nodos;  // abscisas de los nodos de la malla, mm
  std::vector<double> fiTramos;  // 12 EI / (κ G A h²) de cada elemento (0 sin cortante)
  PlanoExacto xy, xz;
  FlechaMaxima flechaMaxima;         // resultante √(XY² + XZ²) en cualquier punto del eje
  // Con cortante: mayor flecha con cortante entre la de Euler–Bernoulli, menos uno.
  double efectoCortante = 0;
  std::vector<double> giroApoyos;    // resultante en cada apoyo, rad
  bool criticaDefinida = false;      // falso si el eje no tiene masa
  double velocidadCritica = 0;       // rpm

  bool operator==(const ResultadoExacto&) const = default;
};
std::ostream& operator<<(std::ostream& os, const ResultadoExacto& r);

// Resuelve los dos planos y la velocidad crítica. Lee las cargas de cada plano
// (CargasDelPlano) y los puntos del diagrama (xPuntos, tipoPuntos, indicePuntos) de r.
ResultadoExacto CalcularModeloExacto(const DatosEje& datos, const ResultadosEstaticos& r,
                                     const MaterialExacto& material);
// Sólo los dos planos (criticaDefinida queda en false).
ResultadoExacto ResolverPlanosExactos(const DatosEje& datos, const ResultadosEstaticos& r,
                                      const MaterialExacto& material);

// Flecha y giro de un plano (PLANO_XY, PLANO_XZ) en la abscisa x.
struct PuntoDeformada {
  double flecha = 0;
  double giro = 0;

  bool operator==(const PuntoDeformada&) const = default;
};
std::ostream& operator<<(std::ostream& os, const PuntoDeformada& r);
PuntoDeformada DeformadaEn(const ResultadoExacto& r, Plano plano, double x);

// Mayor |flecha| de un plano o (PLANO_TOTAL) de la resultante, en cualquier punto del eje.
FlechaMaxima MayorFlecha(const ResultadoExacto& r, Plano plano);

// Primera velocidad crítica de flexión, rpm, con la masa propia del eje (densidad) y las
// masas puntuales de los elementos. Devuelve false si no está definida (menos de dos
// apoyos, eje sin masa o sin rigidez).
bool VelocidadCritica(const DatosEje& datos, const MaterialExacto& material, double& rpm);

// Aviso de la pantalla de resultados cuando la velocidad de giro está a menos del 20 % de
// la crítica o por encima ("" si no hay que avisar).
std::string AvisoVelocidadCritica(double revoluciones, double critica);

}  // namespace ejes
