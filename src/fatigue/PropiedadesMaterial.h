#pragma once
// Las propiedades de un material, en una sola tabla: columna de la tabla Materiales (también
// la clave del objeto "material" de ejes-calc), nombre de sus campos en la pantalla de
// fatiga, etiqueta, unidad, ayuda, teclas admitidas, miembro de Material y campo del cálculo.
#include <array>
#include <string_view>

#include "fatigue/DatosFatiga.h"
#include "fatigue/Material.h"
#include "numeros/FiltroTeclas.h"

namespace ejes {

// Campos de un material de la biblioteca, en el orden de los textos (TextosMaterial).
enum class CampoMaterial {
  Nombre,
  Rotura,
  Elastico,
  A,
  Desviacion,
  Ratio,
  Ciclos,
  Nprima,
  Kprima,
  Exponenteb,
  Sigmaprimaf,
  Exponentec,
  Epsilonprimaf,
  Young,
  Cantidad
};
inline constexpr int CAMPOS_MATERIAL = static_cast<int>(CampoMaterial::Cantidad);

struct PropiedadMaterial {
  CampoMaterial campo;
  const char* columna;   // "Tension de rotura"
  const char* nombre;    // "Rotura": txtRotura y txtAñadirRotura
  const char* etiqueta;  // texto enriquecido
  const char* unidad;    // vacía si no tiene
  const char* ayuda;     // vacía si no tiene
  ClaseCampo regla;      // teclas que admite el campo
  double Material::*valor;
  CampoFatiga fatiga;    // campo del cálculo
};

inline constexpr int PROPIEDADES_MATERIAL = CAMPOS_MATERIAL - 1;  // todas menos el nombre

// Las trece propiedades numéricas, en el orden de la pantalla (dos columnas en cada marco:
// las siete primeras a la izquierda).
const std::array<PropiedadMaterial, PROPIEDADES_MATERIAL>& PropiedadesMaterial();
// La propiedad de un campo (nullptr para el nombre).
const PropiedadMaterial* Propiedad(CampoMaterial c);
// La propiedad del material de un campo del cálculo (nullptr si no es del material).
const PropiedadMaterial* Propiedad(CampoFatiga c);

// La propiedad de una columna de la tabla Materiales (nullptr si no es de ninguna).
const PropiedadMaterial* PropiedadDeColumna(std::string_view columna);

// Columna de la tabla Materiales de un campo ("Nombre" para el nombre).
const char* ColumnaMaterial(CampoMaterial c);

}  // namespace ejes
