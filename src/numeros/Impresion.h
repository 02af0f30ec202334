#pragma once
// Escritura legible de los registros de resultados, «{campo: valor, ...}», para los mensajes
// de las pruebas: cada número con las cifras que lo identifican (dos valores distintos nunca
// se escriben igual), las listas entre corchetes.
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace ejes {

class Impresion {
 public:
  explicit Impresion(std::ostream& os) : os_(os) { os_ << '{'; }
  ~Impresion() { os_ << '}'; }
  Impresion(const Impresion&) = delete;
  Impresion& operator=(const Impresion&) = delete;

  template <class T>
  Impresion& operator()(const char* nombre, const T& valor) {
    os_ << (primero_ ? "" : ", ") << nombre << ": ";
    primero_ = false;
    Escribir(os_, valor);
    return *this;
  }

  template <class T>
  static void Escribir(std::ostream& os, const T& v) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      os << '"' << std::string_view(v) << '"';
    } else if constexpr (requires { v.begin(); v.end(); }) {
      os << '[';
      bool primero = true;
      for (const auto& x : v) {
        if (!primero) os << ", ";
        primero = false;
        Escribir(os, x);
      }
      os << ']';
    } else if constexpr (std::is_same_v<T, bool>) {
      os << (v ? "true" : "false");
    } else if constexpr (std::is_floating_point_v<T>) {
      char texto[64];
      const auto fin = std::to_chars(texto, texto + sizeof texto, v);
      os << std::string_view(texto, static_cast<size_t>(fin.ptr - texto));
    } else if constexpr (std::is_enum_v<T>) {
      os << static_cast<long long>(v);
    } else if constexpr (std::is_integral_v<T>) {
      os << static_cast<long long>(v);
    } else {
      os << v;
    }
  }

 private:
  std::ostream& os_;
  bool primero_ = true;
};

}  // namespace ejes
