#pragma once
// Módulos que se cargan la primera vez que se usan (dlopen): el sólido STEP (OpenCASCADE),
// el informe en PDF (Qt Gui), el libro de cálculo (libxlsxwriter) y la impresión de las
// pantallas (Qt PrintSupport). Ni el programa ni la calculadora pagan por ellos al arrancar.
#include <string>

namespace ejes {

// Un módulo: su fichero y cómo se nombra en los mensajes.
struct Modulo {
  const char* fichero;      // "ejes_step.so"
  const char* descripcion;  // "del sólido STEP"
  const char* efecto = "no se ha escrito el fichero";  // lo que no se ha hecho sin él
};
inline constexpr Modulo MODULO_STEP{"ejes_step.so", "del sólido STEP"};
inline constexpr Modulo MODULO_INFORME{"ejes_informe.so", "del informe en PDF"};
inline constexpr Modulo MODULO_LIBRO{"ejes_libro.so", "del libro de cálculo"};
inline constexpr Modulo MODULO_IMPRESION{"ejes_impresion.so", "de la impresión",
                                         "no se ha impreso la pantalla"};

// Carpetas donde se buscan los módulos: la del ejecutable y, instalado, la de sus
// bibliotecas (<prefijo>/lib/.../ejes). Con carpeta no vacía, sólo esa (las pruebas).
void FijarCarpetaModulos(const std::string& carpeta);

// Dirección de la función simbolo del módulo, cargándolo la primera vez; nullptr si el
// módulo no está o no se puede cargar, con el mensaje en castellano.
void* FuncionModulo(const Modulo& m, const char* simbolo, std::string& error);

}  // namespace ejes
