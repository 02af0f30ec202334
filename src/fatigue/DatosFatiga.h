#pragma once
// Entrada del cálculo a fatiga: los campos de la pantalla de fatiga como números (vacío =
// sin valor), en el orden en que "Calcular" comprueba que no estén vacíos.
#include <array>
#include <optional>
#include <string>

#include "fatigue/Material.h"

namespace ejes {

enum class CampoFatiga {
  Distancia,
  Rotura,
  Elastico,
  Desviacion,
  A,
  Temperatura,
  Probabilidad,
  EfectosDiversos,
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

inline constexpr int CAMPOS_FATIGA = static_cast<int>(CampoFatiga::Cantidad);

struct EntradaFatiga {
  std::array<std::optional<double>, CAMPOS_FATIGA> valores;
  std::string acabado;  // texto elegido de la tabla Acabado
  std::string material; // nombre del material de la biblioteca ("" si se escribió a mano)

  std::optional<double>& operator[](CampoFatiga c) { return valores[static_cast<size_t>(c)]; }
  const std::optional<double>& operator[](CampoFatiga c) const {
    return valores[static_cast<size_t>(c)];
  }
  double Valor(CampoFatiga c) const { return (*this)[c].value_or(0.0); }
  bool operator==(const EntradaFatiga&) const = default;
};

// Mensaje de "Calcular" cuando el campo está vacío.
const std::string& MensajeCampoVacio(CampoFatiga c);
// Rótulo del campo en la pantalla ("Tensión de Rotura", "Log (ciclos)"...).
const std::string& NombreCampo(CampoFatiga c);

// Pone los trece valores del material en la entrada (E en GPa, como en pantalla).
void PonerMaterial(EntradaFatiga& e, const Material& m);

}  // namespace ejes
