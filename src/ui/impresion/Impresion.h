#pragma once
// Impresión de una pantalla de resultados: la página la compone el módulo de la impresión
// (Qt PrintSupport), que el programa carga la primera vez que se imprime.
#include <QImage>
#include <QString>

class QPrinter;

namespace ejes {

// Lo que va en la página: el título centrado, su subrayado y la instantánea a su tamaño.
struct PaginaPantalla {
  QImage foto;
  double ppp = 96;  // resolución lógica de la pantalla de la instantánea
  QString titulo, subrayado;
};

enum class ResultadoImpresion { Impresa, SinImpresora, Fallo };

// Función que exporta el módulo (SIMBOLO_IMPRESION): imprime en impresora o, si es nula, en
// la impresora predeterminada del sistema.
using FuncionImpresion = void(QPrinter* impresora, const PaginaPantalla& pagina,
                              ResultadoImpresion& r);
inline constexpr const char* SIMBOLO_IMPRESION = "ejes_imprimir";

}  // namespace ejes
