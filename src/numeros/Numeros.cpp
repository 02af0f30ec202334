#include "numeros/Numeros.h"

#include <cctype>
#include <charconv>
#include <cfloat>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ejes {

double LeerNumero(std::string_view t) {
  size_t i = 0;
  const size_t n = t.size();
  auto digito = [&](size_t k) { return k < n && std::isdigit(static_cast<unsigned char>(t[k])); };
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  size_t cifras = 0;
  while (digito(i)) { ++i; ++cifras; }
  if (i < n && t[i] == '.') {
    ++i;
    while (digito(i)) { ++i; ++cifras; }
  }
  if (cifras == 0) return 0.0;
  size_t fin = i;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (t[j] == '+' || t[j] == '-')) ++j;
    if (digito(j)) {
      while (digito(j)) ++j;
      fin = j;
    }
  }
  std::string copia(t.substr(0, fin));
  double v = std::strtod(copia.c_str(), nullptr);
  if (!std::isfinite(v)) return 0.0;
  return v;
}

std::optional<double> LeerCampo(std::string_view texto) {
  if (texto.empty()) return std::nullopt;
  return LeerNumero(texto);
}

namespace {

// Cifras significativas (sin ceros finales) y exponente decimal dispuestos como en un campo:
// exponencial (1E+07) si el exponente es menor que -4 o llega a 'limite'.
std::string Disponer(bool negativo, std::string digitos, int exp10, int limite) {
  while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();
  std::string r;
  if (exp10 < -4 || exp10 >= limite) {
    r = digitos.substr(0, 1);
    if (digitos.size() > 1) {
      r += '.';
      r.append(digitos, 1, std::string::npos);
    }
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    r += ex;
  } else if (exp10 < 0) {
    r = "0.";
    r.append(static_cast<size_t>(-exp10 - 1), '0');
    r += digitos;
  } else {
    size_t enteros = static_cast<size_t>(exp10) + 1;
    if (digitos.size() <= enteros) {
      r = digitos;
      r.append(enteros - digitos.size(), '0');
    } else {
      r.assign(digitos, 0, enteros);
      r += '.';
      r.append(digitos, enteros, std::string::npos);
    }
  }
  if (negativo) r.insert(r.begin(), '-');
  return r;
}

// Separa "[-]d.ddde[+-]XX" en signo, cifras y exponente.
std::string Disponer(const std::string& s, int limite) {
  const size_t e = s.find_first_of("eE");
  const int exp10 = std::atoi(s.c_str() + e + 1);
  std::string mant = s.substr(0, e);
  const bool negativo = mant[0] == '-';
  if (negativo) mant.erase(0, 1);
  std::string digitos;
  for (char c : mant)
    if (c != '.') digitos += c;
  return Disponer(negativo, digitos, exp10, limite);
}

// Forma general con 'cifras' cifras significativas, sin ceros finales.
std::string FormatoGeneral(double v, int cifras) {
  if (!std::isfinite(v)) return "0";
  if (v == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", cifras - 1, v);
  return Disponer(buf, cifras);
}

}  // namespace

std::string FormatoCampo(float valor) { return FormatoGeneral(static_cast<double>(valor), 7); }

std::string FormatoCorto(float valor) {
  if (!std::isfinite(valor) || valor == 0) return "0";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf - 1, valor, std::chars_format::scientific);
  *r.ptr = '\0';
  return Disponer(buf, 7);
}

std::string FormatoDecimal(double valor) {
  if (!std::isfinite(valor) || valor == 0) return "0";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf - 1, valor, std::chars_format::scientific);
  *r.ptr = '\0';
  return Disponer(buf, 7);
}

double ValorCorto(float valor) {
  if (valor == 0) return 0.0;
  if (!std::isfinite(valor)) return static_cast<double>(valor);
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor);
  // El double más cercano a esas cifras (como strtod, sin depender del locale).
  double d = 0;
  std::from_chars(buf, r.ptr, d);
  return d;
}

double DecimalQueGuarda(float f, double aproximado, float (*guardado)(double, const void*),
                        const void* contexto) {
  for (int p = 1; p <= 17; ++p) {
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.*g", p, aproximado);
    const double x = std::strtod(texto, nullptr);
    if (guardado(x, contexto) == f) return x;
  }
  return aproximado;
}

std::string Formato15(double valor) { return FormatoGeneral(valor, 15); }

float Float32(double valor) {
  if (std::isfinite(valor) && std::fabs(valor) > FLT_MAX) return valor > 0 ? INFINITY : -INFINITY;
  return static_cast<float>(valor);
}

std::string TextoImpresion(double valor) {
  float f = Float32(valor);
  std::string s = FormatoCampo(f);
  if (s[0] != '-') s = " " + s;
  return s + " ";
}

double RedondearPar(double valor, int decimales) {
  if (!std::isfinite(valor)) return 0.0;
  double escala = std::pow(10.0, decimales);
  double x = valor * escala;
  if (!std::isfinite(x)) return valor;
  int modo = std::fegetround();
  std::fesetround(FE_TONEAREST);
  double r = std::nearbyint(x);
  std::fesetround(modo);
  return r / escala;
}

double ValorMostrado(float valor) { return LeerNumero(FormatoCampo(valor)); }

}  // namespace ejes
