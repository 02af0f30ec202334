#include "cli/EscritorJson.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "cli/SalidaCalc.h"
#include "numeros/Numeros.h"

namespace ejes::calc {

EscritorJson::EscritorJson(unsigned sangria) : sangria_(sangria) { texto_.reserve(8192); }

void EscritorJson::Sangrar() {
  texto_ += '\n';
  texto_.append(static_cast<size_t>(nivel_) * sangria_, ' ');
}

void EscritorJson::Separar() {
  if (trasClave_) {
    trasClave_ = false;
    return;
  }
  if (!primero_) texto_ += ',';
  primero_ = false;
  if (sangria_ && nivel_) Sangrar();
}

void EscritorJson::Abrir(char c) {
  Separar();
  texto_ += c;
  ++nivel_;
  primero_ = true;
}

void EscritorJson::Cerrar(char c) {
  --nivel_;
  // Vacío: {} o [] sin salto, como el árbol.
  if (!primero_ && sangria_) Sangrar();
  texto_ += c;
  primero_ = false;
}

void EscritorJson::AbrirObjeto() { Abrir('{'); }
void EscritorJson::CerrarObjeto() { Cerrar('}'); }
void EscritorJson::AbrirLista() { Abrir('['); }
void EscritorJson::CerrarLista() { Cerrar(']'); }

void EscritorJson::Clave(std::string_view clave) {
  Separar();
  texto_ += '"';
  texto_ += clave;
  texto_ += sangria_ ? "\": " : "\":";
  trasClave_ = true;
}

void EscritorJson::Doble(double d) {
  // El mismo algoritmo (y las mismas cifras) que el volcado del árbol.
  char b[64];
  texto_.append(b, nlohmann::detail::to_chars(b, b + sizeof b, d));
}

void EscritorJson::Numero(double v) {
  Separar();
  if (!std::isfinite(v)) {
    finita_ = false;
    texto_ += "null";
    return;
  }
  Doble(std::fabs(v) <= FLT_MAX ? ValorCorto(static_cast<float>(v)) : v);
}

void EscritorJson::Corto(float f) {
  Separar();
  if (!std::isfinite(f)) {
    finita_ = false;
    texto_ += "null";
    return;
  }
  // Como Numero(ValorCorto(f)): acortar otra vez sólo cambia algo si el double de las
  // cifras ya no vuelve a f (doble redondeo, rarísimo).
  const double d = ValorCorto(f);
  const float g = static_cast<float>(d);
  Doble(g == f || std::fabs(d) > FLT_MAX ? d : ValorCorto(g));
}

void EscritorJson::Entero(long long v) {
  Separar();
  char b[24];
  texto_.append(b, std::to_chars(b, b + sizeof b, v).ptr);
}

void EscritorJson::Nulo() {
  Separar();
  texto_ += "null";
}

void EscritorJson::Texto(std::string_view s) {
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') {
      // Escapes y UTF-8 (que se comprueba) como el árbol.
      Valor(nlohmann::ordered_json(std::string(s)));
      return;
    }
  }
  Separar();
  texto_ += '"';
  texto_ += s;
  texto_ += '"';
}

void EscritorJson::Numeros(std::string_view clave, const std::vector<double>& v) {
  Clave(clave);
  AbrirLista();
  for (double x : v) Numero(x);
  CerrarLista();
}

void EscritorJson::Valor(nlohmann::ordered_json v) {
  Separar();
  finita_ = finita_ && SalidaFinita(v);
  NumerosCortos(v);
  using Serializador = nlohmann::detail::serializer<nlohmann::ordered_json>;
  Serializador s(nlohmann::detail::output_adapter<char, std::string>(texto_), ' ');
  s.dump(v, sangria_ > 0, false, sangria_, nivel_ * sangria_);
}

}  // namespace ejes::calc
