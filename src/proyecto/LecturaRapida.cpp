// Camino rápido de la lectura: un árbol plano sobre el mismo texto (sin copiar claves ni
// textos) y las mismas reglas que la lectura completa. Ante cualquier cosa que no sea JSON
// sencillo y bien formado (escapes, textos no ASCII, claves repetidas, cabecera de proyecto,
// anidamiento raro) o cualquier dato que la lectura completa rechazaría, se rinde: la
// lectura completa decide y da el mensaje.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "proyecto/LecturaRapida.h"

namespace ejes {

namespace {

using nlohmann::json;

// Como en la lectura completa.
constexpr double VALOR_MAXIMO = 1e21;
// Un eje necesita tres niveles; con más, a la lectura completa.
constexpr int NIVELES = 8;
constexpr uint32_t NINGUNO = UINT32_MAX;

enum class Tipo : uint8_t { Nulo, Booleano, Numero, Texto, Objeto, Lista, Bloque };

struct Nodo {
  Tipo tipo = Tipo::Nulo;
  uint32_t fin = 0;  // índice del nodo que sigue a su subárbol
  uint32_t hijos = 0;
  std::string_view clave;  // en un objeto
  std::string_view texto;  // de un texto; de un bloque, su JSON tal cual
  double numero = 0;
};

// Bloques de la raíz que se leen aparte (con nlohmann, como en la lectura completa).
bool EsBloque(std::string_view clave) {
  return clave == "fatiga" || clave == "exacto" || clave == "rodamientos" ||
         clave == "dimensionar";
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

class Arbol {
 public:
  explicit Arbol(std::string_view t) : t_(t) { nodos_.reserve(256); }

  // La raíz (nodo 0) es un objeto y tras él sólo hay blancos.
  bool Leer() {
    Blancos();
    if (p_ >= t_.size() || t_[p_] != '{' || !Valor({}, 0)) return false;
    Blancos();
    return p_ == t_.size();
  }

  const Nodo& operator[](uint32_t i) const { return nodos_[i]; }
  uint32_t Primero(uint32_t i) const { return i + 1 < nodos_[i].fin ? i + 1 : NINGUNO; }
  uint32_t Siguiente(uint32_t padre, uint32_t h) const {
    return nodos_[h].fin < nodos_[padre].fin ? nodos_[h].fin : NINGUNO;
  }
  uint32_t Miembro(uint32_t objeto, std::string_view clave) const {
    for (uint32_t h = Primero(objeto); h != NINGUNO; h = Siguiente(objeto, h))
      if (nodos_[h].clave == clave) return h;
    return NINGUNO;
  }

 private:
  bool Fin() const { return p_ >= t_.size(); }

  void Blancos() {
    while (!Fin() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r')) ++p_;
  }

  bool Valor(std::string_view clave, int nivel) {
    if (nivel > NIVELES || Fin()) return false;
    const auto i = static_cast<uint32_t>(nodos_.size());
    nodos_.emplace_back();
    nodos_[i].clave = clave;
    switch (t_[p_]) {
      case '{':
      case '[': {
        const bool objeto = t_[p_] == '{';
        const char cierre = objeto ? '}' : ']';
        nodos_[i].tipo = objeto ? Tipo::Objeto : Tipo::Lista;
        ++p_;
        Blancos();
        if (!Fin() && t_[p_] == cierre) {
          ++p_;
          break;
        }
        for (;;) {
          Blancos();
          std::string_view k;
          if (objeto) {
            if (!Cadena(k)) return false;
            for (uint32_t h = i + 1; h < nodos_.size(); h = nodos_[h].fin)
              if (nodos_[h].clave == k) return false;  // repetida
            Blancos();
            if (Fin() || t_[p_] != ':') return false;
            ++p_;
            Blancos();
          }
          if (!(objeto && nivel == 0 && EsBloque(k) ? Bloque(k) : Valor(k, nivel + 1)))
            return false;
          ++nodos_[i].hijos;
          Blancos();
          if (Fin()) return false;
          if (t_[p_] == ',') {
            ++p_;
            continue;
          }
          if (t_[p_] != cierre) return false;
          ++p_;
          break;
        }
        break;
      }
      case '"': {
        std::string_view s;
        if (!Cadena(s)) return false;
        nodos_[i].tipo = Tipo::Texto;
        nodos_[i].texto = s;
        break;
      }
      case 't':
      case 'f':
        nodos_[i].tipo = Tipo::Booleano;
        if (!Literal(t_[p_] == 't' ? "true" : "false")) return false;
        break;
      case 'n':
        if (!Literal("null")) return false;
        break;
      default: {
        double x = 0;
        if (!Numero(x)) return false;
        nodos_[i].tipo = Tipo::Numero;
        nodos_[i].numero = x;
      }
    }
    nodos_[i].fin = static_cast<uint32_t>(nodos_.size());
    return true;
  }

  // Texto sin escapes, de caracteres ASCII imprimibles.
  bool Cadena(std::string_view& s) {
    if (Fin() || t_[p_] != '"') return false;
    const size_t inicio = ++p_;
    for (; !Fin(); ++p_) {
      const auto c = static_cast<unsigned char>(t_[p_]);
      if (c == '"') {
        s = t_.substr(inicio, p_ - inicio);
        ++p_;
        return true;
      }
      if (c < 0x20 || c >= 0x80 || c == '\\') return false;
    }
    return false;
  }

  bool Literal(std::string_view l) {
    if (t_.substr(p_, l.size()) != l) return false;
    p_ += l.size();
    return true;
  }

  // Número con la gramática de JSON, al double más cercano (como strtod).
  bool Numero(double& x) {
    const size_t inicio = p_;
    if (!Fin() && t_[p_] == '-') ++p_;
    if (!Fin() && t_[p_] == '0') {
      ++p_;
    } else {
      if (Fin() || !Digito(t_[p_])) return false;
      while (!Fin() && Digito(t_[p_])) ++p_;
    }
    bool entero = true;
    if (!Fin() && t_[p_] == '.') {
      ++p_;
      if (Fin() || !Digito(t_[p_])) return false;
      while (!Fin() && Digito(t_[p_])) ++p_;
      entero = false;
    }
    if (!Fin() && (t_[p_] == 'e' || t_[p_] == 'E')) {
      ++p_;
      if (!Fin() && (t_[p_] == '+' || t_[p_] == '-')) ++p_;
      if (Fin() || !Digito(t_[p_])) return false;
      while (!Fin() && Digito(t_[p_])) ++p_;
      entero = false;
    }
    const auto r = std::from_chars(t_.data() + inicio, t_.data() + p_, x);
    if (r.ec != std::errc() || r.ptr != t_.data() + p_ || !std::isfinite(x)) return false;
    if (entero && x == 0) x = 0;  // "-0" es el entero 0, sin signo
    return true;
  }

  // Un bloque: sólo se busca su fin (lo lee nlohmann después).
  bool Bloque(std::string_view clave) {
    const auto i = static_cast<uint32_t>(nodos_.size());
    nodos_.emplace_back();
    nodos_[i].tipo = Tipo::Bloque;
    nodos_[i].clave = clave;
    nodos_[i].fin = i + 1;
    const size_t inicio = p_;
    int abiertos = 0;
    while (!Fin()) {
      const char c = t_[p_];
      if (c == '"') {
        for (++p_; !Fin() && t_[p_] != '"'; ++p_)
          if (t_[p_] == '\\') ++p_;
        if (Fin()) return false;
        ++p_;
        if (abiertos == 0) break;
      } else if (c == '{' || c == '[') {
        if (++abiertos > NIVELES) return false;
        ++p_;
      } else if (c == '}' || c == ']') {
        if (abiertos == 0) break;
        ++p_;
        if (--abiertos == 0) break;
      } else if (abiertos == 0 && (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
        break;
      } else {
        ++p_;
      }
    }
    nodos_[i].texto = t_.substr(inicio, p_ - inicio);
    return p_ > inicio;
  }

  std::string_view t_;
  size_t p_ = 0;
  std::vector<Nodo> nodos_;
};

// Las reglas de la lectura completa; false en cuanto algo no vale.
class Lectura {
 public:
  explicit Lectura(const Arbol& a) : a_(a) {}

  bool Claves(uint32_t o, std::initializer_list<std::string_view> validas) const {
    if (a_[o].tipo != Tipo::Objeto) return false;
    for (uint32_t h = a_.Primero(o); h != NINGUNO; h = a_.Siguiente(o, h)) {
      bool conocida = false;
      for (std::string_view v : validas) conocida = conocida || a_[h].clave == v;
      if (!conocida) return false;
    }
    return true;
  }

  bool Valor(uint32_t v, bool conSigno, Campo& c) const {
    c = Campo{};
    if (a_[v].tipo == Tipo::Nulo) return true;
    if (a_[v].tipo != Tipo::Numero) return false;
    const double x = a_[v].numero;
    if (std::fabs(x) >= VALOR_MAXIMO || (x < 0 && !conSigno)) return false;
    c.dado = true;
    c.valor = x;
    return true;
  }

  bool Numero(uint32_t o, std::string_view clave, Campo& c, bool conSigno = false) const {
    const uint32_t v = a_.Miembro(o, clave);
    if (v == NINGUNO) {
      c = Campo{};
      return true;
    }
    return Valor(v, conSigno, c);
  }

  // -1 si falta o es null, la posición entre los admitidos, -2 si es otra cosa.
  int Opcion(uint32_t o, std::string_view clave,
             std::initializer_list<std::string_view> admitidos) const {
    const uint32_t v = a_.Miembro(o, clave);
    if (v == NINGUNO || a_[v].tipo == Tipo::Nulo) return -1;
    if (a_[v].tipo != Tipo::Texto) return -2;
    int i = 0;
    for (std::string_view t : admitidos) {
      if (a_[v].texto == t) return i;
      ++i;
    }
    return -2;
  }

  // Lista opcional: NINGUNO si falta o es null (y debía estar: ok = false).
  uint32_t Lista(std::string_view clave, bool obligatoria, bool& ok) const {
    const uint32_t v = a_.Miembro(0, clave);
    if (v == NINGUNO || a_[v].tipo == Tipo::Nulo) {
      ok = ok && !obligatoria;
      return NINGUNO;
    }
    if (a_[v].tipo != Tipo::Lista || a_[v].hijos > MAXIMO_ENTRADAS) ok = false;
    return ok ? v : NINGUNO;
  }

  template <class F>
  bool CadaUno(std::string_view clave, bool obligatoria, F&& f) const {
    bool ok = true;
    const uint32_t l = Lista(clave, obligatoria, ok);
    if (l == NINGUNO) return ok;
    for (uint32_t h = a_.Primero(l); h != NINGUNO; h = a_.Siguiente(l, h))
      if (!f(h)) return false;
    return true;
  }

  bool Tramos(std::string_view clave, bool obligatoria, std::vector<TramoEntrada>& v) const {
    return CadaUno(clave, obligatoria, [&](uint32_t o) {
      TramoEntrada t;
      if (!Claves(o, {"diametro", "longitud"}) || !Numero(o, "diametro", t.diametro) ||
          !Numero(o, "longitud", t.longitud))
        return false;
      v.push_back(t);
      return true;
    });
  }

  bool Radios(std::string_view clave, std::vector<Campo>& v) const {
    return CadaUno(clave, false, [&](uint32_t h) {
      Campo c;
      if (!Valor(h, false, c)) return false;
      v.push_back(c);
      return true;
    });
  }

  bool Elemento(uint32_t o, ElementoEntrada& e) const {
    if (a_[o].tipo != Tipo::Objeto) return false;
    const int tipo = Opcion(o, "tipo", {"engranaje", "polea"});
    if (tipo < 0) return false;
    e.polea = tipo == 1;
    if (e.polea)
      return Claves(o, {"tipo", "distancia", "radio", "theta", "coeficiente"}) &&
             Numero(o, "distancia", e.distancia) && Numero(o, "radio", e.radio) &&
             Numero(o, "theta", e.theta) && Numero(o, "coeficiente", e.beta);
    if (!Claves(o, {"tipo", "distancia", "modulo", "dientes", "alfa", "theta", "beta", "papel",
                    "helice"}) ||
        !Numero(o, "distancia", e.distancia) || !Numero(o, "modulo", e.radio) ||
        !Numero(o, "dientes", e.dientes) || !Numero(o, "alfa", e.alfa) ||
        !Numero(o, "theta", e.theta) || !Numero(o, "beta", e.beta))
      return false;
    const int papel = Opcion(o, "papel", {"conductor", "conducido"});
    const int helice = Opcion(o, "helice", {"derecha", "izquierda"});
    if (papel == -2 || helice == -2) return false;
    e.conductor = papel != 1;
    e.derecha = helice != 1;
    return true;
  }

 private:
  const Arbol& a_;
};

bool LeerGeometria(const Lectura& l, EntradaEje& entrada) {
  if (!l.Claves(0, {"seccionesExt", "seccionesInt", "radiosExt", "radiosInt", "chaveteros",
                    "apoyos", "potencia", "revoluciones", "elementos", "exacto", "fatiga",
                    "dimensionar", "rodamientos"}))
    return false;  // claves desconocidas o cabecera de proyecto
  if (!l.Tramos("seccionesExt", true, entrada.seccionesExt) ||
      !l.Tramos("seccionesInt", false, entrada.seccionesInt) ||
      !l.Radios("radiosExt", entrada.radiosExt) || !l.Radios("radiosInt", entrada.radiosInt))
    return false;
  const bool chaveteros = l.CadaUno("chaveteros", false, [&](uint32_t o) {
    ChaveteroEntrada c;
    if (!l.Claves(o, {"x", "l", "b", "t", "r1"}) || !l.Numero(o, "x", c.x) ||
        !l.Numero(o, "l", c.l) || !l.Numero(o, "b", c.b) || !l.Numero(o, "t", c.t) ||
        !l.Numero(o, "r1", c.r1))
      return false;
    entrada.chaveteros.push_back(c);
    return true;
  });
  const bool apoyos = chaveteros && l.CadaUno("apoyos", true, [&](uint32_t o) {
    ApoyoEntrada a;
    if (!l.Claves(o, {"distancia", "tipo"}) || !l.Numero(o, "distancia", a.distancia))
      return false;
    const int tipo = l.Opcion(o, "tipo", {"fijo", "movil"});
    if (tipo == -2) return false;
    a.tipo = tipo < 0 ? TipoApoyoEntrada::Ninguno
                      : (tipo == 0 ? TipoApoyoEntrada::Fijo : TipoApoyoEntrada::Movil);
    entrada.apoyos.push_back(a);
    return true;
  });
  if (!apoyos || !l.Numero(0, "potencia", entrada.potencia) ||
      !l.Numero(0, "revoluciones", entrada.revoluciones, true))
    return false;
  return l.CadaUno("elementos", true, [&](uint32_t o) {
    ElementoEntrada e;
    if (!l.Elemento(o, e)) return false;
    entrada.elementos.push_back(e);
    return true;
  });
}

}  // namespace

bool LeerProyectoRapido(std::string_view texto, EntradaEje& entrada) {
  entrada = EntradaEje{};
  if (texto.size() > MAXIMO_BYTES) return false;
  Arbol a(texto);
  if (!a.Leer()) return false;
  const Lectura l(a);
  if (!LeerGeometria(l, entrada)) return false;
  // Los bloques, leídos por nlohmann como en la lectura completa.
  json bloques[4];
  const char* claves[4] = {"fatiga", "exacto", "rodamientos", "dimensionar"};
  const json* punteros[4] = {};
  for (int k = 0; k < 4; ++k) {
    const uint32_t b = a.Miembro(0, claves[k]);
    if (b == NINGUNO) continue;
    bloques[k] = json::parse(a[b].texto, nullptr, false);
    if (bloques[k].is_discarded()) return false;
    punteros[k] = &bloques[k];
  }
  return LeerBloques(punteros[0], punteros[1], punteros[2], entrada).empty();
}

}  // namespace ejes
