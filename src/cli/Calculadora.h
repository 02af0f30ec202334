#pragma once
// Calculadora de línea de órdenes: del JSON de entrada al JSON de resultados, pasando por
// las comprobaciones de cada pantalla y el cálculo estático del núcleo.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/ModeloExacto.h"
#include "analysis/Rodamientos.h"
#include "model/DatosEje.h"
#include "output/DimensionadoInforme.h"

namespace ejes::calc {

struct ResultadoCalculadora {
  int estado = 0;                    // 0 bien; 2 entrada rechazada o mal formada
  std::string salida;                // JSON de resultados (vacío si se rechaza)
  std::vector<std::string> errores;  // mensajes del rechazo, en orden
  std::vector<std::string> notas;    // preguntas contestadas y avisos que no detienen
  bool faltaModulo = false;          // no se escribió el sólido STEP: falta su módulo
  // Lo leído y aceptado, para quien escribe además el informe.
  DatosEje datos;           // el eje como lo dejan las pantallas
  MaterialExacto material;  // del bloque exacto
  bool conFatiga = false;
  std::string fatiga;       // el bloque fatiga, tal cual
  DatosRodamientos rodamientos;  // del bloque rodamientos (vacío si no lo hay)
  std::optional<DimensionadoInforme> dimensionado;  // del bloque dimensionar
};

// Ficheros que se escriben además de los resultados (vacío: ninguno).
struct SalidasCalc {
  std::string libro;  // libro .xlsx de la pieza paramétrica (--libro)
  std::string step;   // sólido STEP del eje (--step)
  std::string informe;  // informe PDF (--informe)
  bool compacta = false;  // resultados en una sola línea (--lote)
};

class DatosFatigaLote;

// Calcula el eje descrito por el texto JSON y, si se acepta, escribe las salidas pedidas.
// Un lote da sus tablas de fatiga, leídas una vez para todas sus líneas.
ResultadoCalculadora CalcularTexto(std::string_view texto, const SalidasCalc& salidas = {},
                                   DatosFatigaLote* fatiga = nullptr);

// Explicación de la orden y del formato, con un ejemplo.
std::string TextoAyuda();

}  // namespace ejes::calc
