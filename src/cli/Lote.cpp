// Lote de ejes: lectura por trozos, un grupo fijo de hilos y la salida en el orden de entrada.
// La memoria no crece con el número de líneas: sólo hay en curso unas pocas por hilo.
#include "cli/Lote.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "cli/CalcFatiga.h"
#include "cli/Calculadora.h"
#include "proyecto/Descripcion.h"

namespace ejes::calc {

namespace {

constexpr size_t TROZO = 1 << 16;
// Tandas en curso por hilo y bytes en curso como mucho (salvo una sola tanda mayor); una
// tanda lleva hasta LINEAS_POR_TANDA líneas o BYTES_POR_TANDA (o una sola línea mayor).
constexpr size_t TANDAS_POR_HILO = 4;
constexpr size_t LINEAS_POR_TANDA = 8;
constexpr size_t BYTES_POR_TANDA = 256 * 1024;
constexpr size_t BYTES_EN_CURSO = 16 * 1024 * 1024;

struct Linea {
  size_t orden = 0;
  const std::string* fichero = nullptr;  // nullptr: la entrada estándar
  size_t numero = 0;                     // desde 1 en su fichero; 0: el fichero entero
  std::string texto;
  std::string motivo;  // rechazada antes de calcularla (demasiado grande, sin fichero)
};

struct Hecho {
  std::string salida;  // su línea de salida, con el salto
  std::string notas;   // para la salida de errores
  bool rechazada = false;
};

std::string Donde(const Linea& l) {
  std::string d = l.fichero ? *l.fichero + ": " : std::string();
  if (l.numero) d += "línea " + std::to_string(l.numero) + ": ";
  return d;
}

Hecho Rechazo(const Linea& l, const std::string& motivo) {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  if (l.fichero) o["fichero"] = *l.fichero;
  if (l.numero) o["linea"] = l.numero;
  o["rechazo"] = motivo;
  Hecho h;
  h.salida = o.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  h.rechazada = true;
  return h;
}

Hecho Calcular(const Linea& l, DatosFatigaLote& fatiga) {
  if (!l.motivo.empty()) return Rechazo(l, l.motivo);
  if (l.texto.find_first_not_of(" \t\r") == std::string::npos)
    return Rechazo(l, "La línea está vacía: cada línea describe un eje");
  SalidasCalc s;
  s.compacta = true;
  ResultadoCalculadora r = CalcularTexto(l.texto, s, &fatiga);
  Hecho h;
  if (r.estado != 0) {
    std::string motivo;
    for (const std::string& e : r.errores) motivo += (motivo.empty() ? "" : "\n") + e;
    h = Rechazo(l, motivo);
  } else {
    h.salida = std::move(r.salida);
  }
  for (const std::string& n : r.notas) h.notas += Donde(l) + n + "\n";
  return h;
}

// Escritura con su propio búfer en un descriptor; false en cuanto falla.
class Escritor {
 public:
  explicit Escritor(int fd) : fd_(fd) {}
  void Poner(const std::string& s) {
    buffer_ += s;
    if (buffer_.size() >= TROZO) Vaciar();
  }
  void Vaciar() {
    size_t hecho = 0;
    while (bien_ && hecho < buffer_.size()) {
      const ssize_t n = write(fd_, buffer_.data() + hecho, buffer_.size() - hecho);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) bien_ = false;
      else hecho += static_cast<size_t>(n);
    }
    buffer_.clear();
  }
  bool Bien() const { return bien_; }

 private:
  int fd_;
  std::string buffer_;
  bool bien_ = true;
};

// Las líneas de un descriptor, leídas por trozos. Una línea de más de MAXIMO_BYTES no se
// guarda: se salta hasta su fin y sale con su motivo.
class LectorLineas {
 public:
  LectorLineas(int fd, const std::string* fichero) : fd_(fd), fichero_(fichero) {}
  // antesDeEsperar se llama antes de cada lectura del descriptor (que puede esperar).
  template <class F>
  bool Siguiente(Linea& l, F&& antesDeEsperar) {
    l.texto.clear();
    l.motivo.clear();
    l.fichero = fichero_;
    bool grande = false, algo = false;
    for (;;) {
      const size_t salto = pendiente_.find('\n', pos_);
      const size_t fin = salto == std::string::npos ? pendiente_.size() : salto;
      algo = algo || fin > pos_ || salto != std::string::npos;
      if (!grande) {
        l.texto.append(pendiente_, pos_, fin - pos_);
        if (l.texto.size() > MAXIMO_BYTES) {
          grande = true;
          std::string().swap(l.texto);
        }
      }
      if (salto != std::string::npos) {
        pos_ = salto + 1;
        break;
      }
      pendiente_.clear();
      pos_ = 0;
      if (fin_) {
        if (!algo) return false;
        break;  // la última línea, sin salto
      }
      antesDeEsperar();
      pendiente_.resize(TROZO);
      ssize_t n;
      do n = read(fd_, pendiente_.data(), TROZO);
      while (n < 0 && errno == EINTR);
      if (n <= 0) {
        error_ = n < 0;
        fin_ = true;
        n = 0;
      }
      pendiente_.resize(static_cast<size_t>(n));
    }
    l.numero = ++numero_;
    if (!l.texto.empty() && l.texto.back() == '\r') l.texto.pop_back();
    if (grande)
      l.motivo = "La línea es demasiado grande para describir un eje (más de " +
                 std::to_string(MAXIMO_BYTES / (1024 * 1024)) + " MB)";
    return true;
  }
  bool Error() const { return error_; }
  // La siguiente línea está ya entera en el búfer (o la entrada acabó): no hay que esperar.
  bool SinEsperar() const { return fin_ || pendiente_.find('\n', pos_) != std::string::npos; }

 private:
  int fd_;
  const std::string* fichero_;
  std::string pendiente_;
  size_t pos_ = 0;
  size_t numero_ = 0;
  bool fin_ = false;
  bool error_ = false;
};

// Las líneas de todas las entradas, en orden, y el rechazo de cada fichero que no se puede
// abrir o leer.
class Entradas {
 public:
  explicit Entradas(const OpcionesLote& o) : ficheros_(o.ficheros.empty() ? estandar_ : o.ficheros) {}
  ~Entradas() { Cerrar(); }

  // false cuando se acaban. antesDeEsperar se llama antes de cada lectura.
  template <class F>
  bool Siguiente(Linea& l, F&& antesDeEsperar) {
    while (i_ < ficheros_.size()) {
      const std::string& f = ficheros_[i_];
      if (!lector_) {
        deEstandar_ = f == "-";
        nombre_ = deEstandar_ ? nullptr : &f;
        fd_ = deEstandar_ ? STDIN_FILENO : open(f.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
          ++i_;
          return Rechazo(l, "No se puede abrir el fichero \"" + f + "\"");
        }
        lector_ = std::make_unique<LectorLineas>(fd_, nombre_);
      }
      if (lector_->Siguiente(l, antesDeEsperar)) {
        l.orden = orden_++;
        return true;
      }
      const bool error = lector_->Error();
      Cerrar();
      ++i_;
      if (error) return Rechazo(l, "No se puede leer el fichero \"" + f + "\"");
    }
    return false;
  }

  // La siguiente línea se tiene sin esperar a la entrada.
  bool SinEsperar() const { return !lector_ || lector_->SinEsperar(); }

 private:
  bool Rechazo(Linea& l, std::string motivo) {
    l = Linea{};
    l.orden = orden_++;
    l.fichero = nombre_;
    l.motivo = std::move(motivo);
    return true;
  }
  void Cerrar() {
    if (!lector_) return;
    lector_.reset();
    if (!deEstandar_) close(fd_);
  }

  // Los nombres de las líneas apuntan a los de las opciones, que duran todo el lote.
  static inline const std::vector<std::string> estandar_{"-"};
  const std::vector<std::string>& ficheros_;
  size_t i_ = 0;
  size_t orden_ = 0;
  std::unique_ptr<LectorLineas> lector_;
  int fd_ = -1;
  bool deEstandar_ = false;
  const std::string* nombre_ = nullptr;
};

int Estado(bool rechazada, const Escritor& salida) {
  if (!salida.Bien()) {
    std::cerr << "No se han podido escribir los resultados en la salida estándar\n";
    return 2;
  }
  return rechazada ? 1 : 0;
}

// Un solo hilo: cada línea se calcula y se escribe según llega.
int LoteSecuencial(const OpcionesLote& o) {
  DatosFatigaLote fatiga;
  Escritor salida(STDOUT_FILENO);
  bool rechazada = false;
  Entradas entradas(o);
  for (Linea l; entradas.Siguiente(l, [&] { salida.Vaciar(); });) {
    const Hecho h = Calcular(l, fatiga);
    if (!h.notas.empty()) std::cerr << h.notas << std::flush;
    rechazada = rechazada || h.rechazada;
    salida.Poner(h.salida);
  }
  salida.Vaciar();
  return Estado(rechazada, salida);
}

// Varios hilos, todos iguales: cada uno toma una tanda de líneas de la entrada, la calcula y
// la deja para la salida; el que deja la que toca escribe en orden todas las que ya están.
// Nadie espera a un hilo lector ni a uno escritor, y los hilos se hablan una vez por tanda.
struct Tanda {
  size_t orden = 0;
  size_t bytes = 0;
  std::vector<Linea> lineas;
  // Lo calculado, todo junto: lo libera quien escribe, de una vez.
  bool calculada = false;
  Hecho hecho;
};

int LoteParalelo(const OpcionesLote& o, unsigned hilos) {
  DatosFatigaLote fatiga;
  // Entrada: quien la lee la tiene para sí (puede esperar en read).
  std::mutex mEntrada;
  Entradas entradas(o);
  size_t orden = 0;
  bool acabada = false;
  // Tandas en curso, de que se toman hasta que se escriben.
  std::mutex mCurso;
  std::condition_variable hayHueco;
  size_t enCurso = 0, bytesEnCurso = 0;
  const size_t limite = TANDAS_POR_HILO * hilos;
  // Salida: las tandas calculadas y quién escribe.
  std::mutex mSalida;
  std::map<size_t, Tanda> hechas;
  size_t siguiente = 0;
  bool escribiendo = false;
  Escritor salida(STDOUT_FILENO);
  bool rechazada = false;

  auto liberar = [&](size_t bytes) {
    {
      std::lock_guard<std::mutex> c(mCurso);
      --enCurso;
      bytesEnCurso -= bytes;
    }
    hayHueco.notify_one();
  };
  // Con el turno de escribir: todas las tandas que tocan, y la salida vaciada antes de soltarlo.
  auto escribir = [&] {
    for (bool vaciada = false;;) {
      Tanda t;
      {
        std::lock_guard<std::mutex> c(mSalida);
        if (hechas.empty() || hechas.begin()->first != siguiente) {
          if (vaciada) {
            escribiendo = false;
            return;
          }
        } else {
          t = std::move(hechas.begin()->second);
          hechas.erase(hechas.begin());
          ++siguiente;
        }
      }
      if (!t.calculada) {
        salida.Vaciar();
        vaciada = true;
        continue;
      }
      vaciada = false;
      if (!t.hecho.notas.empty()) std::cerr << t.hecho.notas << std::flush;
      rechazada = rechazada || t.hecho.rechazada;
      salida.Poner(t.hecho.salida);
      liberar(t.bytes);
    }
  };
  auto trabajar = [&] {
    for (;;) {
      {
        std::unique_lock<std::mutex> c(mCurso);
        hayHueco.wait(c, [&] {
          return enCurso == 0 || (enCurso < limite && bytesEnCurso < BYTES_EN_CURSO);
        });
        ++enCurso;
      }
      Tanda t;
      {
        std::lock_guard<std::mutex> c(mEntrada);
        // Sin esperar a la entrada si ya se tiene algo que calcular.
        for (Linea l; !acabada && t.lineas.size() < LINEAS_POR_TANDA && t.bytes < BYTES_POR_TANDA &&
                      (t.lineas.empty() || entradas.SinEsperar());) {
          if (!entradas.Siguiente(l, [] {})) {
            acabada = true;
            break;
          }
          t.bytes += l.texto.size();
          t.lineas.push_back(std::move(l));
          l = Linea{};
        }
        if (!t.lineas.empty()) t.orden = orden++;
      }
      if (t.lineas.empty()) {
        liberar(0);
        return;
      }
      {
        std::lock_guard<std::mutex> c(mCurso);
        bytesEnCurso += t.bytes;
      }
      for (const Linea& l : t.lineas) {
        const Hecho h = Calcular(l, fatiga);
        if (t.hecho.salida.empty()) t.hecho.salida.reserve(h.salida.size() * t.lineas.size() * 5 / 4);
        t.hecho.salida += h.salida;
        t.hecho.notas += h.notas;
        t.hecho.rechazada = t.hecho.rechazada || h.rechazada;
      }
      t.calculada = true;
      std::vector<Linea>().swap(t.lineas);
      {
        std::lock_guard<std::mutex> c(mSalida);
        hechas.emplace(t.orden, std::move(t));
        if (escribiendo) continue;
        escribiendo = true;
      }
      escribir();
    }
  };
  std::vector<std::thread> grupo;
  for (unsigned i = 1; i < hilos; ++i) grupo.emplace_back(trabajar);
  trabajar();
  for (std::thread& t : grupo) t.join();
  salida.Vaciar();
  return Estado(rechazada, salida);
}

}  // namespace

unsigned NucleosDisponibles() {
  cpu_set_t c;
  if (sched_getaffinity(0, sizeof c, &c) == 0 && CPU_COUNT(&c) > 0)
    return static_cast<unsigned>(CPU_COUNT(&c));
  const unsigned n = std::thread::hardware_concurrency();
  return n ? n : 1;
}

bool LeerOpcionesLote(const std::vector<std::string>& argumentos, OpcionesLote& o,
                      std::string& error) {
  o = OpcionesLote{};
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    if (a.rfind("-j", 0) == 0) {
      std::string n = a.substr(2);
      if (n.empty()) {
        if (i + 1 >= argumentos.size()) {
          error = "-j necesita el número de hilos";
          return false;
        }
        n = argumentos[++i];
      }
      unsigned v = 0;
      const auto r = std::from_chars(n.data(), n.data() + n.size(), v);
      if (r.ec != std::errc() || r.ptr != n.data() + n.size() || v < 1 || v > 1024) {
        error = "-j necesita un número de hilos entre 1 y 1024, no \"" + n + "\"";
        return false;
      }
      o.hilos = v;
    } else if (a == "--step" || a == "--libro" || a == "--informe") {
      error = a + " escribe los ficheros de un solo eje: no se admite con --lote";
      return false;
    } else if (a.size() > 1 && a[0] == '-') {
      error = "Opción desconocida \"" + a + "\" con --lote";
      return false;
    } else if (a.empty()) {
      error = "Falta el nombre de un fichero";
      return false;
    } else {
      o.ficheros.push_back(a);
    }
  }
  return true;
}

int EjecutarLote(const OpcionesLote& o) {
  const unsigned hilos = o.hilos ? o.hilos : NucleosDisponibles();
  return hilos == 1 ? LoteSecuencial(o) : LoteParalelo(o, hilos);
}

}  // namespace ejes::calc
