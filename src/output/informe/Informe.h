#pragma once
// Informe impreso de la comprobación del eje: un PDF A4 hecho de secciones, cada una
// escrita por su función, con índice y números de página.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ModeloExacto.h"
#include "analysis/Rodamientos.h"
#include "analysis/ResultadosEstaticos.h"
#include "data/NormaChaveteros.h"
#include "fatigue/DatosFatiga.h"
#include "fatigue/Recorrido.h"
#include "fatigue/ResultadoFatiga.h"
#include "model/DatosEje.h"
#include "output/DimensionadoInforme.h"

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
  // Modelo exacto, con dos apoyos o más (PonerModeloExacto).
  std::optional<ResultadoExacto> exacto;
  // Fatiga de la sección estudiada, tal como la deja "Calcular", y la teoría recomendada.
  std::optional<ResultadoFatiga> fatiga;
  // Los datos de ese cálculo: material, condiciones de trabajo y constantes.
  std::optional<EntradaFatiga> entradaFatiga;
  bool recomendadaEN = false;
  // Recorrido a fatiga de todo el eje (sólo si se aceptó).
  std::optional<Recorrido> recorrido;
  // Dimensionado que dio este eje (o propuesto para él, en la calculadora).
  std::optional<DimensionadoInforme> dimensionado;
  // Rodamientos de los apoyos, calculados con el modelo exacto (PonerRodamientos).
  DatosRodamientos datosRodamientos;
  std::optional<ResultadoRodamientos> rodamientos;
};

// Lo que sigue está en el núcleo (output/ContenidoInforme.cpp): no necesita Qt.

// El eje y su cálculo estático completo (apertura de resultados y cortantes de los dos
// planos), listos para el informe. Es el único sitio donde el informe llama al cálculo.
// El modelo exacto se calcula una vez, con el material dado.
ContenidoInforme PrepararInforme(const DatosEje& datos, const std::string& proyecto,
                                 const std::string& fecha,
                                 const MaterialExacto& material = MaterialExacto{});

// Calcula el modelo exacto del contenido con el material dado; sin dos apoyos no hay modelo.
void PonerModeloExacto(ContenidoInforme& c, const MaterialExacto& material);

// Calcula los rodamientos dados con el modelo exacto del contenido (PonerModeloExacto antes);
// sin rodamientos no hay capítulo.
void PonerRodamientos(ContenidoInforme& c, const DatosRodamientos& rodamientos);

// Una sección del informe: su título en el índice, si hay algo que mostrar y quién la escribe.
struct SeccionInforme {
  std::string titulo;
  std::function<bool(const ContenidoInforme&)> disponible;
  std::function<void(DocumentoPdf&, const ContenidoInforme&)> escribir;
};

// Secciones en su orden; las nuevas se añaden a esta lista.
std::vector<SeccionInforme> SeccionesInforme();

// Escribe el informe en ruta. false con el motivo (en castellano) si no puede. Está en el
// módulo del informe; el programa y la calculadora llaman a EscribirInformePdf.
bool EscribirInforme(const std::string& ruta, const ContenidoInforme& contenido,
                     std::string& error);

// Función que exporta el módulo del informe (SIMBOLO_INFORME); bien dice si se escribió.
using FuncionInforme = void(const std::string& ruta, const ContenidoInforme& contenido,
                            std::string& error, bool& bien);
inline constexpr const char* SIMBOLO_INFORME = "ejes_informe_escribir";

// Fecha de hoy como la escribe el informe (día/mes/año).
std::string FechaDeHoy();

}  // namespace ejes
