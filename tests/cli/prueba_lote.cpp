// ejes-calc --lote: una línea de salida por línea de entrada, en su orden, idéntica a la
// ejecución suelta de cada eje (o su rechazo con el número de línea); el estado dice si se
// rechazó alguna; la salida empieza antes de que acabe la entrada.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "soporte/EjecucionCalc.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace ejes::prueba {
namespace {

std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> v;
  std::istringstream s(texto);
  for (std::string l; std::getline(s, l);) v.push_back(l);
  return v;
}

// Lo que daría el lote para una ejecución suelta: su objeto en una línea, o el rechazo con
// los mensajes de error (las últimas líneas de la salida de errores, tras las notas).
std::string ComoLinea(const Ejecucion& e, size_t numero, size_t notas) {
  if (e.estado == 0) return ordered_json::parse(e.salida).dump();
  std::vector<std::string> l = Lineas(e.errores);
  std::string motivo;
  for (size_t i = notas; i < l.size(); ++i) motivo += (motivo.empty() ? "" : "\n") + l[i];
  return ordered_json{{"linea", numero}, {"rechazo", motivo}}.dump();
}

// Cada entrada de las salidas de regresión (buenas y rechazadas) y los dos ejemplos, en una
// línea cada una.
std::vector<std::string> Entradas() {
  std::vector<fs::path> ficheros;
  for (const auto& f : fs::directory_iterator(EJES_REGRESION))
    if (f.path().extension() == ".json") ficheros.push_back(f.path());
  std::sort(ficheros.begin(), ficheros.end());
  ficheros.push_back(fs::path(EJES_EJEMPLOS) / "dos_apoyos.json");
  ficheros.push_back(fs::path(EJES_EJEMPLOS) / "tres_apoyos.json");
  std::vector<std::string> v;
  for (const fs::path& f : ficheros) {
    std::string t = Leer(f.string());
    while (!t.empty() && t.back() == '\n') t.pop_back();
    std::replace(t.begin(), t.end(), '\n', ' ');  // JSON: un salto es un espacio
    v.push_back(t);
  }
  // Con bloque de fatiga (las tablas, leídas una vez para todo el lote): por nombre, con el
  // recorrido del eje, con un material que no existe y con una sección fuera del eje.
  const std::string SAE1045 = "\"SAE 1045 (laminado en caliente y normalizado)\"";
  for (const std::string& fatiga :
       {"{\"distancia\": 150, \"material\": " + SAE1045 + "}",
        "{\"distancia\": 80, \"material\": " + SAE1045 + ", \"recorrido\": true}",
        std::string("{\"distancia\": 150, \"material\": \"Acero que no existe\"}"),
        "{\"distancia\": 900, \"material\": " + SAE1045 + "}"}) {
    std::string t = v.back();
    t.insert(t.rfind('}'), ", \"fatiga\": " + fatiga);
    v.push_back(t);
  }
  return v;
}

std::string Fichero(const std::string& nombre, const std::string& contenido) {
  const std::string ruta = Temporal(nombre);
  std::ofstream(ruta, std::ios::binary) << contenido;
  return ruta;
}

TEST(Lote, CadaLineaComoSuEjecucionSueltaYEnSuOrden) {
  std::vector<std::string> entradas = Entradas();
  entradas.push_back("{\"x\": 1}");
  entradas.push_back("");
  entradas.push_back("no es JSON");
  entradas.push_back("[1, 2]");
  std::string lote;
  for (const std::string& e : entradas) lote += e + "\n";
  const std::string ruta = Fichero("lote.jsonl", lote);
  for (const char* hilos : {"-j 1", "-j 3", "-j16"}) {
    const Ejecucion r = EjecutarCalc(std::string("--lote ") + hilos + " < '" + ruta + "'");
    EXPECT_EQ(r.estado, 1) << hilos << r.errores;  // hay líneas rechazadas
    const std::vector<std::string> salida = Lineas(r.salida);
    ASSERT_EQ(salida.size(), entradas.size()) << hilos;
    const std::vector<std::string> notas = Lineas(r.errores);
    for (size_t i = 0; i < entradas.size(); ++i) {
      const std::string prefijo = "línea " + std::to_string(i + 1) + ": ";
      const size_t n = static_cast<size_t>(std::count_if(notas.begin(), notas.end(), [&](const std::string& l) {
        return l.rfind(prefijo, 0) == 0;
      }));
      const Ejecucion suelta =
          entradas[i].empty() ? Ejecucion{2, "", "La línea está vacía: cada línea describe un eje\n"}
                              : EjecutarCalc("'" + Fichero("suelta.json", entradas[i]) + "'");
      EXPECT_EQ(salida[i], ComoLinea(suelta, i + 1, n)) << hilos << " línea " << i + 1;
      // Las notas de la ejecución suelta, con su línea delante.
      std::string esperadas, dadas;
      const std::vector<std::string> s = Lineas(suelta.errores);
      for (size_t k = 0; k < n && k < s.size(); ++k) esperadas += prefijo + s[k] + "\n";
      for (const std::string& l : notas)
        if (l.rfind(prefijo, 0) == 0) dadas += l + "\n";
      EXPECT_EQ(dadas, esperadas) << hilos << " línea " << i + 1;
    }
  }
}

TEST(Lote, TodasAceptadasEstadoCeroYMuchasLineasEnOrden) {
  const std::vector<std::string> ejemplos = {
      ordered_json::parse(Leer(std::string(EJES_EJEMPLOS) + "/dos_apoyos.json")).dump(),
      ordered_json::parse(Leer(std::string(EJES_EJEMPLOS) + "/tres_apoyos.json")).dump()};
  std::string lote;
  for (int i = 0; i < 300; ++i) lote += ejemplos[static_cast<size_t>(i % 3 == 0)] + "\n";
  const std::string ruta = Fichero("muchas.jsonl", lote);
  const Ejecucion uno = EjecutarCalc("--lote -j 1 '" + ruta + "'");
  const Ejecucion ocho = EjecutarCalc("-j 8 --lote - < '" + ruta + "'");
  EXPECT_EQ(uno.estado, 0) << uno.errores;
  EXPECT_EQ(ocho.estado, 0) << ocho.errores;
  EXPECT_EQ(ocho.salida, uno.salida);
  const std::string dos = ordered_json::parse(EjecutarCalc("'" + std::string(EJES_EJEMPLOS) + "/dos_apoyos.json'").salida).dump();
  const std::string tres = ordered_json::parse(EjecutarCalc("'" + std::string(EJES_EJEMPLOS) + "/tres_apoyos.json'").salida).dump();
  const std::vector<std::string> l = Lineas(uno.salida);
  ASSERT_EQ(l.size(), 300u);
  for (size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i], i % 3 == 0 ? tres : dos) << i;
}

TEST(Lote, VariosFicherosConSuNombreEnCadaRechazo) {
  const std::string bueno = ordered_json::parse(Leer(std::string(EJES_EJEMPLOS) + "/dos_apoyos.json")).dump();
  const std::string a = Fichero("a.jsonl", bueno + "\n{}\n");
  const std::string b = Fichero("b.jsonl", bueno);  // sin salto final
  const std::string falta = Temporal("no_existe.jsonl");
  const Ejecucion r = EjecutarCalc("--lote '" + a + "' '" + falta + "' '" + b + "'");
  EXPECT_EQ(r.estado, 1);
  const std::vector<std::string> l = Lineas(r.salida);
  ASSERT_EQ(l.size(), 4u) << r.salida;
  const std::string salida =
      ordered_json::parse(EjecutarCalc("'" + std::string(EJES_EJEMPLOS) + "/dos_apoyos.json'").salida).dump();
  EXPECT_EQ(l[0], salida);
  EXPECT_EQ(l[1], ordered_json({{"fichero", a}, {"linea", 2}, {"rechazo", "Falta la clave \"seccionesExt\""}}).dump());
  EXPECT_EQ(l[2], ordered_json({{"fichero", falta}, {"rechazo", "No se puede abrir el fichero \"" + falta + "\""}}).dump());
  EXPECT_EQ(l[3], salida);
}

TEST(Lote, LineaDemasiadoGrandeSeRechazaYSigueLaSiguiente) {
  const std::string bueno = ordered_json::parse(Leer(std::string(EJES_EJEMPLOS) + "/dos_apoyos.json")).dump();
  const std::string grande = "{\"seccionesExt\": [" + std::string(5 * 1024 * 1024, ' ') + "]}";
  const std::string ruta = Fichero("grande.jsonl", grande + "\n" + bueno + "\n");
  const Ejecucion r = EjecutarCalc("--lote -j 2 < '" + ruta + "'");
  EXPECT_EQ(r.estado, 1);
  const std::vector<std::string> l = Lineas(r.salida);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], R"j({"linea":1,"rechazo":"La línea es demasiado grande para describir un eje (más de 4 MB)"})j");
  EXPECT_EQ(ordered_json::parse(l[1])["momentoTorsor"], 7162.0);
}

TEST(Lote, OpcionesQueNoValen) {
  const struct {
    const char* argumentos;
    const char* mensaje;
  } casos[] = {
      {"--lote --step s.step", "--step escribe los ficheros de un solo eje: no se admite con --lote"},
      {"--lote --informe i.pdf", "--informe escribe los ficheros de un solo eje"},
      {"--libro l.xlsx --lote", "--libro escribe los ficheros de un solo eje"},
      {"--lote -j 0", "-j necesita un número de hilos entre 1 y 1024, no \"0\""},
      {"--lote -j dos", "-j necesita un número de hilos entre 1 y 1024, no \"dos\""},
      {"--lote -j", "-j necesita el número de hilos"},
      {"--lote --rapido", "Opción desconocida \"--rapido\" con --lote"},
  };
  for (const auto& c : casos) {
    const Ejecucion r = EjecutarCalc(std::string(c.argumentos) + " </dev/null");
    EXPECT_EQ(r.estado, 2) << c.argumentos;
    EXPECT_EQ(r.errores.rfind(c.mensaje, 0), 0u) << c.argumentos << "\n" << r.errores;
    EXPECT_NE(r.errores.find("Uso: "), std::string::npos) << c.argumentos;
    EXPECT_EQ(r.salida, "") << c.argumentos;
  }
}

// Con la entrada aún abierta, el resultado de la primera línea ya ha salido.
TEST(Lote, LaSalidaEmpiezaAntesDeQueAcabeLaEntrada) {
  for (const char* hilos : {"1", "4"}) {
    int entrada[2], salida[2];
    ASSERT_EQ(pipe(entrada), 0);
    ASSERT_EQ(pipe(salida), 0);
    const pid_t h = fork();
    if (h == 0) {
      dup2(entrada[0], 0);
      dup2(salida[1], 1);
      close(entrada[1]);
      close(salida[0]);
      execl(EJES_CALC, EJES_CALC, "--lote", "-j", hilos, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(entrada[0]);
    close(salida[1]);
    const std::string linea =
        ordered_json::parse(Leer(std::string(EJES_EJEMPLOS) + "/dos_apoyos.json")).dump() + "\n";
    ASSERT_EQ(write(entrada[1], linea.data(), linea.size()), static_cast<ssize_t>(linea.size()));
    std::string leido;
    while (leido.find('\n') == std::string::npos) {
      pollfd p{salida[0], POLLIN, 0};
      if (poll(&p, 1, 20000) <= 0) break;
      char b[4096];
      const ssize_t n = read(salida[0], b, sizeof b);
      if (n <= 0) break;
      leido.append(b, static_cast<size_t>(n));
    }
    EXPECT_NE(leido.find("\"momentoTorsor\":7162.0"), std::string::npos) << hilos << leido;
    close(entrada[1]);
    int estado = 0;
    char b[4096];
    while (read(salida[0], b, sizeof b) > 0) {
    }
    close(salida[0]);
    waitpid(h, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << hilos;
  }
}

}  // namespace
}  // namespace ejes::prueba
