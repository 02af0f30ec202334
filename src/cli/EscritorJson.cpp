#include "cli/EscritorJson.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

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

namespace {

// a = m · 10^e con las cifras de ValorCorto (las más cortas de un float positivo, o las del
// entero exacto si así se escribe igual de corto); d = ValorCorto(a). Si `rapido`, el volcado
// de d da esas mismas cifras: d está tan dentro de su intervalo de redondeo que el margen del
// algoritmo del volcado no lo saca de él, y ningún decimal más corto cabe en él.
struct Decimal {
  uint64_t m = 0;
  int e = 0;
  double d = 0;
  bool rapido = false;
};

Decimal Descomponer(float a) {
  Decimal x;
  char s[64];
  const auto r = std::to_chars(s, s + sizeof s, a);  // como ValorCorto
  int cifras = 0, coma = -1;
  const char* p = s;
  for (; p != r.ptr && *p != 'e'; ++p) {
    if (*p == '.') {
      coma = cifras;
    } else if (cifras < 18) {
      x.m = x.m * 10 + static_cast<uint64_t>(*p - '0');
      ++cifras;
    } else {
      cifras = 99;
    }
  }
  int exponente = 0;
  if (p != r.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, exponente);
  x.e = exponente - (coma < 0 ? 0 : cifras - coma);
  while (x.m && x.m % 10 == 0) {
    x.m /= 10;
    ++x.e;
  }
  if (cifras > 15 || x.m == 0 || x.e < -22 || x.e > 22) {
    std::from_chars(s, r.ptr, x.d);
    return x;
  }
  // m y 10^|e| son exactos en double: una sola operación da el double más cercano, y fma
  // su resto exacto.
  static constexpr double POTENCIAS[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double m = static_cast<double>(x.m);
  const double p10 = POTENCIAS[x.e < 0 ? -x.e : x.e];
  double resto;  // (a - d), multiplicado por p10 si e < 0
  double escala = 1;
  if (x.e >= 0) {
    x.d = m * p10;
    resto = std::fma(m, p10, -x.d);
  } else {
    x.d = m / p10;
    resto = std::fma(-x.d, p10, m);
    escala = p10;
  }
  // Medio hueco hasta el double vecino más cercano (d es normal y positivo).
  const auto bits = std::bit_cast<uint64_t>(x.d);
  const double mitad = std::min(x.d - std::bit_cast<double>(bits - 1),
                                std::bit_cast<double>(bits + 1) - x.d) / 2;
  x.rapido = std::fabs(resto) < mitad * escala * (1 - 1.0 / 32);
  return x;
}

}  // namespace

void EscritorJson::Cifras(uint64_t m, int e) {
  // Como el volcado: d.ddd, dddd.0, 0.000ddd o d.ddde±XX.
  char c[24];
  const int k = static_cast<int>(std::to_chars(c, c + sizeof c, m).ptr - c);
  const int n = k + e;  // posición de la coma
  const auto K = static_cast<size_t>(k);
  if (k <= n && n <= 15) {
    texto_.append(c, K);
    texto_.append(static_cast<size_t>(n - k), '0');
    texto_ += ".0";
  } else if (0 < n && n <= 15) {
    texto_.append(c, static_cast<size_t>(n));
    texto_ += '.';
    texto_.append(c + n, static_cast<size_t>(k - n));
  } else if (-4 < n && n <= 0) {
    texto_ += "0.";
    texto_.append(static_cast<size_t>(-n), '0');
    texto_.append(c, K);
  } else {
    texto_ += c[0];
    if (k > 1) {
      texto_ += '.';
      texto_.append(c + 1, K - 1);
    }
    const int x = n - 1;
    char ex[8];
    ex[0] = 'e';
    ex[1] = x < 0 ? '-' : '+';
    const int v = x < 0 ? -x : x;
    size_t l = 2;
    if (v < 10) ex[l++] = '0';
    l = static_cast<size_t>(std::to_chars(ex + l, ex + sizeof ex, v).ptr - ex);
    texto_.append(ex, l);
  }
}

void EscritorJson::Float(float f) {
  if (f == 0) {
    texto_ += "0.0";  // ValorCorto(-0) es +0
    return;
  }
  const Decimal x = Descomponer(std::fabs(f));
  if (f < 0) texto_ += '-';
  if (x.rapido) Cifras(x.m, x.e);
  else Doble(x.d);
}

void EscritorJson::Numero(double v) {
  Separar();
  if (!std::isfinite(v)) {
    finita_ = false;
    texto_ += "null";
    return;
  }
  if (std::fabs(v) <= FLT_MAX) Float(static_cast<float>(v));  // ValorCorto(float(v))
  else Doble(v);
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
  if (f == 0) {
    texto_ += "0.0";
    return;
  }
  const Decimal x = Descomponer(std::fabs(f));
  const auto g = static_cast<float>(x.d);
  if (f < 0) texto_ += '-';
  if (g != std::fabs(f)) Doble(x.d > FLT_MAX ? x.d : ValorCorto(g));
  else if (x.rapido) Cifras(x.m, x.e);
  else Doble(x.d);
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
