#include "fatigue/DatosFatiga.h"

#include "fatigue/PropiedadesMaterial.h"

namespace ejes {

const std::string& MensajeCampoVacio(CampoFatiga c) {
  static const std::array<std::string, CAMPOS_FATIGA> mensajes = {
      "No ha determinado ninguna sección para estudiar",
      "Debe indicar la tensión de rotura del material",
      "Debe indicar el límite elástico del material",
      "Debe indicar la desviación típica del material (para poder calcular el factor de "
      "confiabilidad: Kc)",
      "Debe indicar el coeficiente a del material (para poder calcular el coeficiente de "
      "sensibilidad a la entalla: q)",
      "Debe indicar la temperatura de trabajo",
      "Debe indicar la probabilidad de vida",
      "Debe indicar el factor de efectos diversos: Kg",
      "Debe indicar el Ratio de Fatiga del material",
      "Debe indicar el logaritmo de los ciclos a los cuales se da el límite de fatiga para "
      "este material",
      "Debe indicar el exponente de endurecimiento por deformación cíclica de este material",
      "Debe indicar el coeficiente de resistencia cíclica de este material",
      "Debe indicar el exponente de resistencia a fatiga de este material",
      "Debe indicar el coeficiente de resistencia a fatiga de este material",
      "Debe indicar el exponente de ductilidad a fatiga de este material",
      "Debe indicar el coeficiente de ductilidad a fatiga de este material",
      "Debe indicar el módulo de Young o módulo de elasticidad de este material",
  };
  static const std::string nada;
  const size_t i = static_cast<size_t>(c);
  return i < mensajes.size() ? mensajes[i] : nada;
}

const std::string& NombreCampo(CampoFatiga c) {
  static const std::array<std::string, CAMPOS_FATIGA> nombres = {
      "Distancia", "Tensión de Rotura", "Límite Elástico", "σ (Desviación Típica)",
      "a (Constante de Neuber)", "Temperatura", "Probabilidad", "Factor de efectos diversos",
      "Ratio Fatiga", "Log (ciclos)", "n'", "k'", "b", "σ'f", "c", "ε'f", "E",
  };
  static const std::string nada;
  const size_t i = static_cast<size_t>(c);
  return i < nombres.size() ? nombres[i] : nada;
}

void PonerMaterial(EntradaFatiga& e, const Material& m) {
  for (const PropiedadMaterial& p : PropiedadesMaterial()) e[p.fatiga] = m.*p.valor;
}

}  // namespace ejes
