// Lectura y validación de forma de la descripción de un eje (entrada de la calculadora y
// proyectos guardados).
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "numeros/Numeros.h"
#include "proyecto/BloqueRodamientos.h"
#include "proyecto/Descripcion.h"

namespace ejes {

namespace {

using nlohmann::json;

// Mayor valor que cabe en un campo de 21 caracteres sin exponente.
constexpr double VALOR_MAXIMO = 1e21;

// Construye el árbol del texto en una sola pasada y recoge la posición del primer error de
// sintaxis sin lanzar excepciones; se detiene en el primer error o en cuanto el anidamiento
// pasa de MAXIMO_ANIDAMIENTO.
class Sintaxis {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  explicit Sintaxis(json& raiz) : arbol_(raiz, false) {}

  bool error = false;
  bool anidado = false;
  bool desbordado = false;
  size_t posicion = 0;

  bool null() { return arbol_.null(); }
  bool boolean(bool v) { return arbol_.boolean(v); }
  bool number_integer(number_integer_t v) { return arbol_.number_integer(v); }
  bool number_unsigned(number_unsigned_t v) { return arbol_.number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& t) { return arbol_.number_float(v, t); }
  bool string(string_t& v) { return arbol_.string(v); }
  bool binary(binary_t& v) { return arbol_.binary(v); }
  bool start_object(std::size_t n) { return Entrar() && arbol_.start_object(n); }
  bool key(string_t& v) { return arbol_.key(v); }
  bool end_object() {
    --nivel_;
    return arbol_.end_object();
  }
  bool start_array(std::size_t n) { return Entrar() && arbol_.start_array(n); }
  bool end_array() {
    --nivel_;
    return arbol_.end_array();
  }
  bool parse_error(std::size_t pos, const std::string& t, const nlohmann::detail::exception& e) {
    error = true;
    desbordado = e.id == 406;  // número que no cabe en un double
    posicion = pos;
    return arbol_.parse_error(pos, t, e);
  }

 private:
  bool Entrar() {
    if (++nivel_ <= MAXIMO_ANIDAMIENTO) return true;
    anidado = true;
    return false;
  }
  nlohmann::detail::json_sax_dom_parser<json> arbol_;
  size_t nivel_ = 0;
};

class Lector {
 public:
  std::string error;

  bool Ok() const { return error.empty(); }

  // Comprueba que el objeto sólo lleve claves conocidas.
  bool Claves(const json& o, const std::string& ruta, std::initializer_list<const char*> validas,
              const char* explicacion = nullptr) {
    if (!Ok()) return false;
    if (!o.is_object()) return Fallo(ruta + " debe ser un objeto JSON ({...})");
    for (auto it = o.begin(); it != o.end(); ++it) {
      bool conocida = false;
      for (const char* v : validas) conocida = conocida || it.key() == v;
      if (!conocida) {
        std::string m = "Clave desconocida \"" + it.key() + "\" en " + ruta;
        if (explicacion) m += std::string(" (") + explicacion + ")";
        return Fallo(m);
      }
    }
    return true;
  }

  // Campo numérico: ausente o null es un campo vacío.
  Campo Numero(const json& o, const char* clave, const std::string& ruta, bool conSigno = false) {
    if (!Ok()) return {};
    auto it = o.find(clave);
    if (it == o.end()) return {};
    return Valor(*it, ruta.empty() ? std::string(clave) : ruta + "." + clave, conSigno);
  }

  Campo Valor(const json& v, const std::string& donde, bool conSigno = false) {
    Campo c;
    if (!Ok() || v.is_null()) return c;
    if (!v.is_number()) {
      Fallo("\"" + donde + "\" debe ser un número");
      return c;
    }
    const double x = v.get<double>();
    if (!std::isfinite(x) || std::fabs(x) >= VALOR_MAXIMO) {
      Fallo("\"" + donde + "\" es demasiado grande para un campo de la pantalla");
      return c;
    }
    if (x < 0 && !conSigno) {
      Fallo("\"" + donde + "\" no puede ser negativo (el campo no admite el signo menos)");
      return c;
    }
    c.dado = true;
    c.valor = x;
    return c;
  }

  // Texto de entre los admitidos; devuelve su posición, -1 si falta, -2 si es otro.
  int Opcion(const json& o, const char* clave, const std::string& ruta,
             std::initializer_list<const char*> admitidos, const char* lista) {
    if (!Ok()) return -2;
    auto it = o.find(clave);
    if (it == o.end() || it->is_null()) return -1;
    const std::string donde = ruta + "." + clave;
    if (it->is_string()) {
      int i = 0;
      for (const char* a : admitidos) {
        if (it->get_ref<const std::string&>() == a) return i;
        ++i;
      }
    }
    Fallo("\"" + donde + "\" debe ser " + lista);
    return -2;
  }

  // Lista opcional (ausente o null: vacía).
  const json* Lista(const json& raiz, const char* clave, bool obligatoria) {
    if (!Ok()) return nullptr;
    auto it = raiz.find(clave);
    if (it == raiz.end() || it->is_null()) {
      if (obligatoria) Fallo(std::string("Falta la clave \"") + clave + "\"");
      return nullptr;
    }
    if (!it->is_array()) {
      Fallo(std::string("\"") + clave + "\" debe ser una lista JSON ([...])");
      return nullptr;
    }
    if (it->size() > MAXIMO_ENTRADAS) {
      Fallo(std::string("\"") + clave + "\" tiene demasiadas entradas (" +
            std::to_string(it->size()) + "; como mucho " + std::to_string(MAXIMO_ENTRADAS) + ")");
      return nullptr;
    }
    return &*it;
  }

  std::vector<TramoEntrada> Tramos(const json& raiz, const char* clave, bool obligatoria) {
    std::vector<TramoEntrada> v;
    const json* lista = Lista(raiz, clave, obligatoria);
    if (!lista) return v;
    for (size_t i = 0; i < lista->size() && Ok(); ++i) {
      const std::string ruta = Ruta(clave, i);
      const json& o = (*lista)[i];
      if (!Claves(o, ruta, {"diametro", "longitud"})) break;
      v.push_back({Numero(o, "diametro", ruta), Numero(o, "longitud", ruta)});
    }
    return v;
  }

  std::vector<Campo> Radios(const json& raiz, const char* clave) {
    std::vector<Campo> v;
    const json* lista = Lista(raiz, clave, false);
    if (!lista) return v;
    for (size_t i = 0; i < lista->size() && Ok(); ++i) v.push_back(Valor((*lista)[i], Ruta(clave, i)));
    return v;
  }

  static std::string Ruta(const char* clave, size_t i) {
    return std::string(clave) + "[" + std::to_string(i) + "]";
  }

 private:
  bool Fallo(const std::string& m) {
    if (error.empty()) error = m;
    return false;
  }
};

// Cabecera de un proyecto guardado por el programa ("formato" y "version"); un fichero
// de la calculadora no la lleva.
std::string ComprobarCabecera(const json& raiz) {
  const auto formato = raiz.find("formato");
  const auto version = raiz.find("version");
  if (formato == raiz.end() && version == raiz.end()) return "";
  if (formato == raiz.end() || !formato->is_string() ||
      formato->get_ref<const std::string&>() != FORMATO_PROYECTO)
    return std::string("El fichero no es un proyecto de eje: \"formato\" debe ser \"") +
           FORMATO_PROYECTO + "\"";
  // Un número entero en cualquier forma: 1, 1.0, 1e0 o uno mayor que 2^63.
  const double v = version != raiz.end() && version->is_number() ? version->get<double>() : 0;
  if (!(v >= 1) || !std::isfinite(v) || v != std::floor(v))
    return "El fichero no indica una versión válida del formato de proyecto (\"version\" "
           "debe ser un número entero)";
  if (v > VERSION_PROYECTO) {
    const std::string numero = version->is_number_unsigned()
                                   ? std::to_string(version->get<unsigned long long>())
                                   : version->is_number_integer() ? version->dump()
                                                                  : Formato15(v);
    return "El proyecto se guardó con una versión más reciente del programa (formato " + numero +
           "); esta versión sólo lee hasta la " + std::to_string(VERSION_PROYECTO) +
           ". Actualice el programa para abrirlo";
  }
  return "";
}

// Número opcional del bloque "exacto": ausente o null deja el valor por defecto.
std::string NumeroExacto(const json& o, const char* clave, double& valor) {
  const auto it = o.find(clave);
  if (it == o.end() || it->is_null()) return "";
  if (!it->is_number()) return std::string("\"exacto.") + clave + "\" debe ser un número";
  if (!std::isfinite(it->get<double>()))
    return std::string("\"exacto.") + clave + "\" es demasiado grande";
  valor = it->get<double>();
  return "";
}

// Bloque "exacto": las claves que faltan (o null) toman su valor por defecto.
std::string LeerExacto(const json& o, size_t elementos, MaterialExacto& m) {
  m = MaterialExacto{};
  if (!o.is_object()) return "\"exacto\" debe ser un objeto JSON ({...})";
  for (auto c = o.begin(); c != o.end(); ++c)
    if (c.key() != "E" && c.key() != "densidad" && c.key() != "masas" && c.key() != "cortante" &&
        c.key() != "poisson")
      return "Clave desconocida \"" + c.key() +
             "\" en exacto (E, densidad, masas, cortante, poisson)";
  std::string error = NumeroExacto(o, "E", m.E);
  if (error.empty()) error = NumeroExacto(o, "densidad", m.densidad);
  if (error.empty()) error = NumeroExacto(o, "poisson", m.poisson);
  if (!error.empty()) return error;
  const auto cortante = o.find("cortante");
  if (cortante != o.end() && !cortante->is_null()) {
    if (!cortante->is_boolean()) return "\"exacto.cortante\" debe ser true o false";
    m.cortante = cortante->get<bool>();
  }
  const auto masas = o.find("masas");
  if (masas != o.end() && !masas->is_null()) {
    if (!masas->is_array()) return "\"exacto.masas\" debe ser una lista JSON ([...])";
    if (masas->size() > elementos)
      return "\"exacto.masas\" tiene " + std::to_string(masas->size()) +
             " entradas y sólo hay " + std::to_string(elementos) + " elementos";
    for (size_t i = 0; i < masas->size(); ++i) {
      const json& v = (*masas)[i];
      if (v.is_null()) {
        m.masas.push_back(0);
      } else if (!v.is_number()) {
        return "\"exacto.masas[" + std::to_string(i) + "]\" debe ser un número";
      } else {
        m.masas.push_back(v.get<double>());
      }
    }
  }
  return ComprobarMaterialExacto(m);
}

// Bloques "fatiga", "exacto" y "rodamientos" (nullptr si no están).
std::string LeerBloques(const json* fatiga, const json* exacto, const json* rodamientos,
                        EntradaEje& entrada) {
  if (fatiga && !fatiga->is_null()) {
    entrada.conFatiga = true;
    entrada.fatiga = fatiga->dump();
  }
  if (exacto && !exacto->is_null()) {
    MaterialExacto material;
    const std::string error = LeerExacto(*exacto, entrada.elementos.size(), material);
    entrada.exacto = material;
    entrada.textoExacto = exacto->dump();
    if (!error.empty()) return error;
  }
  if (rodamientos && !rodamientos->is_null()) {
    entrada.conRodamientos = true;
    return LeerBloqueRodamientos(*rodamientos, entrada.rodamientos);
  }
  return "";
}

}  // namespace

std::string LeerProyecto(std::string_view texto, EntradaEje& entrada) {
  entrada = EntradaEje{};
  if (texto.size() > MAXIMO_BYTES)
    return "El fichero es demasiado grande para describir un eje (más de " +
           std::to_string(MAXIMO_BYTES / (1024 * 1024)) + " MB)";
  json raiz;
  Sintaxis sintaxis(raiz);
  json::sax_parse(texto, &sintaxis);
  if (sintaxis.anidado)
    return "El fichero anida listas u objetos a más de " + std::to_string(MAXIMO_ANIDAMIENTO) +
           " niveles: no describe un eje";
  if (sintaxis.desbordado)
    return "El fichero tiene un número demasiado grande hacia el carácter " +
           std::to_string(sintaxis.posicion);
  if (sintaxis.error)
    return "El fichero no es JSON válido (error de sintaxis hacia el carácter " +
           std::to_string(sintaxis.posicion) + ")";
  if (!raiz.is_object())
    return "El fichero debe contener un objeto JSON ({...}) con los datos del eje";

  Lector l;
  l.Claves(raiz, "el fichero",
           {"seccionesExt", "seccionesInt", "radiosExt", "radiosInt", "chaveteros", "apoyos",
            "potencia", "revoluciones", "elementos", "exacto", "fatiga", "dimensionar",
            "rodamientos", "formato", "version"},
           "vea ejes-calc --help");
  if (l.Ok()) {
    const std::string cabecera = ComprobarCabecera(raiz);
    if (!cabecera.empty()) return cabecera;
  }
  entrada.seccionesExt = l.Tramos(raiz, "seccionesExt", true);
  entrada.seccionesInt = l.Tramos(raiz, "seccionesInt", false);
  entrada.radiosExt = l.Radios(raiz, "radiosExt");
  entrada.radiosInt = l.Radios(raiz, "radiosInt");

  if (const json* lista = l.Lista(raiz, "chaveteros", false)) {
    for (size_t i = 0; i < lista->size() && l.Ok(); ++i) {
      const std::string ruta = Lector::Ruta("chaveteros", i);
      const json& o = (*lista)[i];
      if (!l.Claves(o, ruta, {"x", "l", "b", "t", "r1"})) break;
      entrada.chaveteros.push_back({l.Numero(o, "x", ruta), l.Numero(o, "l", ruta),
                                    l.Numero(o, "b", ruta), l.Numero(o, "t", ruta),
                                    l.Numero(o, "r1", ruta)});
    }
  }

  if (const json* lista = l.Lista(raiz, "apoyos", true)) {
    for (size_t i = 0; i < lista->size() && l.Ok(); ++i) {
      const std::string ruta = Lector::Ruta("apoyos", i);
      const json& o = (*lista)[i];
      if (!l.Claves(o, ruta, {"distancia", "tipo"})) break;
      ApoyoEntrada a;
      a.distancia = l.Numero(o, "distancia", ruta);
      const int tipo =
          l.Opcion(o, "tipo", ruta, {"fijo", "movil", "móvil"}, "\"fijo\" o \"movil\"");
      a.tipo = tipo < 0 ? TipoApoyoEntrada::Ninguno
                        : (tipo == 0 ? TipoApoyoEntrada::Fijo : TipoApoyoEntrada::Movil);
      entrada.apoyos.push_back(a);
    }
  }

  if (l.Ok()) {
    entrada.potencia = l.Numero(raiz, "potencia", "");
    entrada.revoluciones = l.Numero(raiz, "revoluciones", "", true);
  }

  if (const json* lista = l.Lista(raiz, "elementos", true)) {
    for (size_t i = 0; i < lista->size() && l.Ok(); ++i) {
      const std::string ruta = Lector::Ruta("elementos", i);
      const json& o = (*lista)[i];
      if (!o.is_object()) {
        l.Claves(o, ruta, {});
        break;
      }
      const int tipo = l.Opcion(o, "tipo", ruta, {"engranaje", "polea"},
                                "\"engranaje\" o \"polea\"");
      if (tipo == -1) {
        l.error = "Falta la clave \"tipo\" en " + ruta + " (\"engranaje\" o \"polea\")";
        break;
      }
      if (tipo < 0) break;
      ElementoEntrada e;
      e.polea = tipo == 1;
      if (e.polea) {
        if (!l.Claves(o, ruta, {"tipo", "distancia", "radio", "theta", "coeficiente"},
                      "una polea lleva distancia, radio, theta y coeficiente"))
          break;
        e.distancia = l.Numero(o, "distancia", ruta);
        e.radio = l.Numero(o, "radio", ruta);
        e.theta = l.Numero(o, "theta", ruta);
        e.beta = l.Numero(o, "coeficiente", ruta);
      } else {
        if (!l.Claves(o, ruta,
                      {"tipo", "distancia", "modulo", "dientes", "alfa", "theta", "beta", "papel",
                       "helice"},
                      "un engranaje lleva distancia, modulo, dientes, alfa, theta, beta, papel "
                      "y helice"))
          break;
        e.distancia = l.Numero(o, "distancia", ruta);
        e.radio = l.Numero(o, "modulo", ruta);
        e.dientes = l.Numero(o, "dientes", ruta);
        e.alfa = l.Numero(o, "alfa", ruta);
        e.theta = l.Numero(o, "theta", ruta);
        e.beta = l.Numero(o, "beta", ruta);
        const int papel = l.Opcion(o, "papel", ruta, {"conductor", "conducido"},
                                   "\"conductor\" o \"conducido\"");
        const int helice = l.Opcion(o, "helice", ruta, {"derecha", "izquierda"},
                                    "\"derecha\" o \"izquierda\"");
        e.conductor = papel != 1;
        e.derecha = helice != 1;
      }
      entrada.elementos.push_back(e);
    }
  }
  if (l.Ok()) {
    auto bloque = [&](const char* clave) {
      const auto it = raiz.find(clave);
      return it == raiz.end() ? nullptr : &*it;
    };
    l.error = LeerBloques(bloque("fatiga"), bloque("exacto"), bloque("rodamientos"), entrada);
  }
  if (!l.Ok()) entrada = EntradaEje{};
  return l.error;
}

}  // namespace ejes
