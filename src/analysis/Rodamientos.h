#pragma once
// Rodamientos de los apoyos: cargas desde el modelo exacto, vida nominal y modificada por la
// confiabilidad, seguridad estática y desalineación, con su veredicto.
// Unidades: cargas en N (1 Kg = 9.80665 N), capacidades C y C0 en kN, medidas en mm, giros
// en rad, vidas en millones de vueltas (L10) y en horas (L10h, Lnm).
#include <string>
#include <vector>

#include "analysis/ModeloExacto.h"
#include "analysis/ResultadosEstaticos.h"
#include "model/DatosEje.h"

namespace ejes {

enum class TipoRodamiento { Bolas, Rodillos, Otro };

// Nombre que se muestra ("Rígido de bolas", "Rodillos cilíndricos", "Otro") y clave de los
// ficheros ("bolas", "rodillos", "otro").
const char* NombreTipoRodamiento(TipoRodamiento t);
const char* ClaveTipoRodamiento(TipoRodamiento t);
// Tipo de una clave; false si la clave no es ninguna.
bool TipoDeClave(const std::string& clave, TipoRodamiento& t);

inline constexpr double GIRO_ADMISIBLE_BOLAS = 0.001;      // rad
inline constexpr double GIRO_ADMISIBLE_RODILLOS = 0.0008;  // rad
inline constexpr double VIDA_REQUERIDA_DEFECTO = 20000;    // h
inline constexpr double CONFIABILIDAD_DEFECTO = 90;        // %
inline constexpr double SEGURIDAD_ESTATICA_DEFECTO = 1;
inline constexpr double EXPONENTE_BOLAS = 3;
inline constexpr double EXPONENTE_RODILLOS = 10.0 / 3;

// Giro admisible que se propone para el tipo ("Otro" toma el de bolas).
double GiroAdmisibleDefecto(TipoRodamiento t);

// Rodamiento puesto en un apoyo, tal como lo da el usuario.
struct Rodamiento {
  int apoyo = 0;  // índice del apoyo, desde 0
  TipoRodamiento tipo = TipoRodamiento::Bolas;
  std::string designacion;
  double d = 0, D = 0, B = 0;  // mm; 0: sin dar
  double C = 0, C0 = 0;        // kN
  double X = 0, Y = 0;         // sólo "Otro"
  double p = EXPONENTE_BOLAS;  // sólo "Otro"
  double giroAdmisible = GIRO_ADMISIBLE_BOLAS;  // rad
  bool operator==(const Rodamiento&) const = default;
};

// Los rodamientos del eje y lo que se les pide.
struct DatosRodamientos {
  double vidaRequerida = VIDA_REQUERIDA_DEFECTO;        // h
  double confiabilidad = CONFIABILIDAD_DEFECTO;         // %
  double seguridadEstatica = SEGURIDAD_ESTATICA_DEFECTO;
  std::vector<Rodamiento> rodamientos;  // como mucho uno por apoyo, en orden de apoyo
  bool operator==(const DatosRodamientos&) const = default;
  bool Vacio() const { return rodamientos.empty(); }
};

// Tablas de cálculo: e e Y del rígido de bolas según Fa/C0 y el factor a1 según la
// confiabilidad, cada una en orden creciente de su clave.
struct FilaBolas {
  double faC0, e, Y;
};
struct FilaA1 {
  double confiabilidad, a1;
};
struct TablasRodamientos {
  std::vector<FilaBolas> bolas;
  std::vector<FilaA1> a1;
};

// e e Y interpolados linealmente en Fa/C0 (fuera de la tabla, los de la fila del extremo).
FilaBolas FactoresBolas(const TablasRodamientos& t, double faC0);
// a1 interpolado en la confiabilidad (%); la tabla va de 90 a 99.
double FactorA1(const TablasRodamientos& t, double confiabilidad);

// Mensajes.
inline const std::string MSG_RODILLOS_AXIAL =
    "Un rodamiento de rodillos cilíndricos no admite carga axial: póngalo en un apoyo móvil o "
    "elija otro tipo";

// Primer dato inaceptable ("" si todos valen). Los de un rodamiento nombran su apoyo
// (desde 1).
std::string ComprobarRequisitos(const DatosRodamientos& r);
std::string ComprobarRodamiento(const Rodamiento& r);
// Dato de un rodamiento que falla, para llevar a él el foco.
enum class CampoRodamiento { Ninguno, C, C0, X, Y, P, Giro, DiamInt, DiamExt, Anchura };
struct FalloRodamiento {
  CampoRodamiento campo = CampoRodamiento::Ninguno;
  std::string mensaje;
};
// Los valores de un rodamiento; "de" completa cada mensaje (" del rodamiento").
FalloRodamiento ComprobarValores(const Rodamiento& r, const std::string& de);
std::string ComprobarRodamientos(const DatosRodamientos& r, int apoyos);

struct ResultadoRodamiento {
  int apoyo = 0;
  double Fr = 0, Fa = 0;     // N
  double X = 0, Y = 0;
  bool conE = false;         // sólo el rígido de bolas tiene e
  double e = 0;
  double P = 0, P0 = 0;      // N
  double a1 = 1;
  bool vidaInfinita = false;  // P = 0
  double L10 = 0;            // millones de vueltas
  double L10h = 0, Lnm = 0;  // h
  bool estaticaInfinita = false;  // P0 = 0
  double s0 = 0;
  double giro = 0, giroAdmisible = 0;  // rad
  bool cumpleVida = false, cumpleEstatica = false, cumpleGiro = false;
  // Cocientes de lo que se tiene entre lo pedido (>= 1 cumple): Lnm / vida requerida,
  // s0 / seguridad requerida, giro admisible / giro. 0 si es infinito.
  double margenVida = 0, margenEstatica = 0, margenGiro = 0;
  // El diámetro interior no es el del eje en el apoyo ("" si coincide o no se dio).
  std::string avisoDiametro;
  bool Cumple() const { return cumpleVida && cumpleEstatica && cumpleGiro; }
};

struct ResultadoRodamientos {
  std::string rechazo;  // vacío si se ha calculado
  std::vector<ResultadoRodamiento> rodamientos;  // en el orden de los datos
};

// Calcula cada rodamiento con las reacciones y giros del modelo exacto (definido) y la suma
// de las fuerzas axiales de los elementos (r.fa, con signo), que lleva el apoyo fijo.
ResultadoRodamientos CalcularRodamientos(const DatosEje& datos, const ResultadosEstaticos& r,
                                         const ResultadoExacto& exacto,
                                         const DatosRodamientos& rod,
                                         const TablasRodamientos& tablas);

// Diámetro exterior del eje en la abscisa x; en un cambio de sección, los dos lados.
struct DiametrosEn {
  float izquierda = 0, derecha = 0;
};
DiametrosEn DiametroEjeEn(const DatosEje& datos, float x);

}  // namespace ejes
