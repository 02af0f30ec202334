#pragma once
// Lectura y escritura de números en los campos, redondeo y constantes.
#include <optional>
#include <string>
#include <string_view>

namespace ejes {

inline constexpr double PI = 3.141592654;

// Número decimal inicial más largo del texto ("." como separador, signo y exponente
// opcionales). Un texto vacío o no numérico vale 0.
double LeerNumero(std::string_view texto);

// Número de un campo: un campo vacío no tiene número; uno escrito vale su número inicial
// (LeerNumero). Qué significa un campo vacío lo decide cada pantalla.
std::optional<double> LeerCampo(std::string_view texto);

// Valor de 32 bits tal como se escribe en un campo: hasta 7 cifras significativas,
// sin ceros finales, "." como separador; forma exponencial (1E+07) si el exponente
// decimal es menor que -4 o al menos 7.
std::string FormatoCampo(float valor);

// Forma más corta que, leída, vuelve a dar el mismo float ("2.3809524", no "2.380952" ni
// "2.38095235824585"), con las reglas de FormatoCampo para el separador y el exponente.
std::string FormatoCorto(float valor);
// Lo mismo para un double (el más corto que lo reproduce como double).
std::string FormatoDecimal(double valor);
// El double de esa forma más corta (0 para -0): lo que escriben el JSON y el libro.
double ValorCorto(float valor);
// El decimal más corto x tal que guardado(x) da f (una longitud que, sumada a su inicio, da
// el fin guardado; unos grados que pasados a radianes dan el ángulo guardado); 'aproximado'
// si ninguno lo da.
double DecimalQueGuarda(float f, double aproximado, float (*guardado)(double, const void*),
                        const void* contexto);
template <class F>
double DecimalQueGuarda(float f, double aproximado, const F& guardado) {
  return DecimalQueGuarda(
      f, aproximado, [](double x, const void* c) { return (*static_cast<const F*>(c))(x); },
      &guardado);
}

// Lo que lee un campo que muestra el valor (FormatoCampo y después LeerNumero).
double ValorMostrado(float valor);

// Valor doble con hasta 15 cifras significativas, con las mismas reglas.
std::string Formato15(double valor);

// Texto que escribe Print para un número: espacio (o signo menos) delante y espacio detrás.
std::string TextoImpresion(double valor);

// Valor doble guardado en 32 bits: lo que no cabe en un float queda infinito con su signo
// (la conversión directa de un valor fuera de rango no está definida).
float Float32(double valor);

// Redondeo a n decimales con la mitad hacia el par.
double RedondearPar(double valor, int decimales);

// Grados a radianes con PI del programa.
inline double Radianes(double grados) { return grados * PI / 180.0; }

}  // namespace ejes
