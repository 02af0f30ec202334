#pragma once
// Informe impreso de la comprobación del eje: un PDF A4 hecho de secciones, cada una
// escrita por su función, con índice y números de página.
#include <functional>
#include <string>
#include <vector>

#include "analysis/ResultadosEstaticos.h"
#include "data/NormaChaveteros.h"
#include "model/DatosEje.h"

namespace ejes {

class DocumentoPdf;

// Todo lo que muestra el informe. Los resultados de cada cálculo que se añada (fatiga,
// modelo exacto, recorrido de coeficientes) van aquí, con su indicador de disponible.
struct ContenidoInforme {
  std::string proyecto;  // nombre del proyecto, UTF-8
  std::string fecha;     // fecha del informe, UTF-8
  DatosEje datos;        // con las axiales de los engranajes ya firmadas
  ResultadosEstaticos estaticos;
  TablasChaveteros norma;  // tablas UNE 17102 para el veredicto de cada chavetero
  bool conNorma = false;
};

// El eje y su cálculo estático completo (apertura de resultados y cortantes de los dos
// planos), listos para el informe. Es el único sitio donde el informe llama al cálculo.
ContenidoInforme PrepararInforme(const DatosEje& datos, const std::string& proyecto,
                                 const std::string& fecha);

// Una sección del informe: su título en el índice, si hay algo que mostrar y quién la escribe.
struct SeccionInforme {
  std::string titulo;
  std::function<bool(const ContenidoInforme&)> disponible;
  std::function<void(DocumentoPdf&, const ContenidoInforme&)> escribir;
};

// Secciones en su orden; las nuevas se añaden a esta lista.
std::vector<SeccionInforme> SeccionesInforme();

// Escribe el informe en ruta. false con el motivo (en castellano) si no puede.
bool EscribirInforme(const std::string& ruta, const ContenidoInforme& contenido,
                     std::string& error);

// Fecha de hoy como la escribe el informe (día/mes/año).
std::string FechaDeHoy();

}  // namespace ejes
