#pragma once
// Cifras de una tabla de resultados: bastantes para leerlas, pocas para que quepan.
#include <string>

namespace ejes {

// Hasta 5 cifras significativas con las reglas de los campos ("2891.5", "5.83E-05"); de
// 100000 en adelante, el entero redondeado ("1050722"), sin exponente.
std::string FormatoResultado(double valor);

}  // namespace ejes
