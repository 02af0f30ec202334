#pragma once
// Ejemplo de tres apoyos (ejemplos/tres_apoyos.json) con un rodamiento en cada apoyo: bolas
// en el fijo, rodillos cilíndricos en el central y uno "otro" con un diámetro interior que
// no es el del eje en el tercero. Capacidades inventadas, redondas.
#include <nlohmann/json.hpp>
#include <string>

namespace ejes::prueba {

inline const char* const BLOQUE_RODAMIENTOS_TRES_APOYOS = R"({
  "vidaRequerida": 30000, "confiabilidad": 95, "seguridadEstatica": 1.5,
  "apoyos": [
    {"apoyo": 0, "tipo": "bolas", "designacion": "B-35", "C": 30, "C0": 18, "d": 35, "D": 72, "B": 17},
    {"apoyo": 1, "tipo": "rodillos", "C": 60, "C0": 55, "d": 55},
    {"apoyo": 2, "tipo": "otro", "C": 20, "C0": 12, "X": 1, "Y": 0, "p": 3,
     "giroAdmisible": 0.00005, "d": 30}
  ]
})";

// Ejemplo de tres apoyos con el bloque de rodamientos.
inline nlohmann::json TresApoyosConRodamientos(const std::string& ejemplo) {
  nlohmann::json e = nlohmann::json::parse(ejemplo);
  e["rodamientos"] = nlohmann::json::parse(BLOQUE_RODAMIENTOS_TRES_APOYOS);
  return e;
}

}  // namespace ejes::prueba
