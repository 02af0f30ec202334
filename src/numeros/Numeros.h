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
