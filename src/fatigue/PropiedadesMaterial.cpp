#include "fatigue/PropiedadesMaterial.h"

namespace ejes {

namespace {

using M = CampoMaterial;
using F = CampoFatiga;
constexpr ClaseCampo D = ClaseCampo::Decimal;
constexpr ClaseCampo DM = ClaseCampo::DecimalConMenos;

constexpr std::array<PropiedadMaterial, PROPIEDADES_MATERIAL> PROPIEDADES = {{
    {M::Rotura, "Tension de rotura", "Rotura", "Tensión de Rotura", "MPa", "", D,
     &Material::tensionRotura, F::Rotura},
    {M::Elastico, "Limite elastico", "Elastico", "Límite Elástico", "MPa", "", D,
     &Material::limiteElastico, F::Elastico},
    {M::A, "a", "a", "a", "mm", "Constante de Neuber", D, &Material::a, F::A},
    {M::Desviacion, "sigma", "Desviacion", "σ", "", "Desviación Típica", D, &Material::sigma,
     F::Desviacion},
    {M::Ratio, "Ratio de fatiga", "Ratio", "Ratio Fatiga", "",
     "Relación entre el límite de fatiga y la tensión de rotura", D, &Material::ratioFatiga,
     F::Ratio},
    {M::Ciclos, "Log Ciclos", "Ciclos", "Log (ciclos)", "",
     "Ciclos correspondientes al límite de fatiga", D, &Material::logCiclos, F::Ciclos},
    {M::Young, "E", "Young", "E", "GPa", "Módulo de Young o Módulo de Elasticidad", D,
     &Material::E, F::Young},
    {M::Nprima, "nprima", "Nprima", "n′", "", "Exponente de endurecimiento por deformación plástica",
     D, &Material::nPrima, F::Nprima},
    {M::Kprima, "kprima", "Kprima", "k′", "MPa", "Coeficiente de resistencia cíclica", D,
     &Material::kPrima, F::Kprima},
    {M::Exponenteb, "b", "Exponenteb", "b", "", "Exponente de resistencia a fatiga", DM,
     &Material::b, F::Exponenteb},
    {M::Sigmaprimaf, "sigmaprimaf", "Sigmaprimaf", "σ′<sub>f</sub>", "MPa",
     "Coeficiente de resistencia a fatiga", D, &Material::sigmaPrimaF, F::Sigmaprimaf},
    {M::Exponentec, "c", "Exponentec", "c", "", "Exponente de ductilidad a fatiga", DM,
     &Material::c, F::Exponentec},
    {M::Epsilonprimaf, "epsilonprimaf", "Epsilonprimaf", "ε′<sub>f</sub>", "",
     "Coeficiente de ductilidad a fatiga", D, &Material::epsilonPrimaF, F::Epsilonprimaf},
}};

}  // namespace

const std::array<PropiedadMaterial, PROPIEDADES_MATERIAL>& PropiedadesMaterial() { return PROPIEDADES; }

const PropiedadMaterial* Propiedad(CampoMaterial c) {
  for (const PropiedadMaterial& p : PROPIEDADES)
    if (p.campo == c) return &p;
  return nullptr;
}

const PropiedadMaterial* Propiedad(CampoFatiga c) {
  for (const PropiedadMaterial& p : PROPIEDADES)
    if (p.fatiga == c) return &p;
  return nullptr;
}

const PropiedadMaterial* PropiedadDeColumna(std::string_view columna) {
  for (const PropiedadMaterial& p : PROPIEDADES)
    if (columna == p.columna) return &p;
  return nullptr;
}

const char* ColumnaMaterial(CampoMaterial c) {
  if (c == CampoMaterial::Nombre) return "Nombre";
  const PropiedadMaterial* p = Propiedad(c);
  return p ? p->columna : "";
}

}  // namespace ejes
