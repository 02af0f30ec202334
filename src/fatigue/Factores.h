#pragma once
// Factores de corrección del límite de fatiga y regla de la sección en una abscisa.
#include <optional>
#include <string>
#include <vector>

#include "fatigue/TablasFatiga.h"
#include "model/DatosEje.h"

namespace ejes {

inline const std::string ACABADO_PULIDO = "Pulido";

// Sección exterior en x: la que contiene x; en un cambio de sección, la de menor diámetro.
// -1 si x queda más allá del último fin.
int SeccionEnX(const std::vector<Seccion>& s, float x);
// Tramo interior en x: igual, pero en un cambio se toma el de mayor diámetro. -1 más allá
// del último fin (el eje es macizo allí).
int TramoInteriorEnX(const std::vector<Seccion>& s, float x);

// Ka: 1 para "Pulido"; a·Su^b de la fila del acabado. Sin valor si el acabado no está.
std::optional<double> FactorAcabado(const TablasFatiga& t, const std::string& acabado, double Su);
// Kb según el diámetro exterior D, mm.
double FactorTamano(double D);
// Valor de la tabla en v: el de la fila de clave igual, o la interpolación lineal entre la
// primera fila de clave mayor y la anterior. Sin valor fuera del rango de la tabla.
std::optional<double> InterpolarTabla(const std::vector<FilaFactor>& filas, double v);

}  // namespace ejes
