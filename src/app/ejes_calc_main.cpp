// Calculadora de línea de órdenes (sin interfaz gráfica):
// ejes-calc [--libro FICHERO.xlsx] [--step FICHERO.step] [--informe INFORME.pdf] FICHERO.json
// ejes-calc --lote [-j N] [FICHERO.jsonl...]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/CalcFatiga.h"
#include "cli/Calculadora.h"
#include "cli/Lote.h"
#include "output/EscrituraSegura.h"
#include "output/SalidasModulos.h"
#include "proyecto/Descripcion.h"
#include "output/informe/Informe.h"

int main(int argc, char** argv) {
  using namespace ejes::calc;
  using ejes::MAXIMO_BYTES;
  const std::string uso =
      "Uso: ejes-calc [--libro FICHERO.xlsx] [--step FICHERO.step] [--informe INFORME.pdf] "
      "FICHERO.json\n       ejes-calc --lote [-j N] [FICHERO.jsonl...]   (ejes-calc --help "
      "explica el formato)\n";
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << TextoAyuda();
    return 0;
  }
  const std::vector<std::string> argumentos(argv + 1, argv + argc);
  if (const auto l = std::find(argumentos.begin(), argumentos.end(), "--lote");
      l != argumentos.end()) {
    std::vector<std::string> resto(argumentos.begin(), l);
    resto.insert(resto.end(), l + 1, argumentos.end());
    OpcionesLote o;
    std::string error;
    if (!LeerOpcionesLote(resto, o, error)) {
      std::cerr << error << "\n" << uso;
      return 2;
    }
    return EjecutarLote(o);
  }
  // Opciones de ficheros de salida, cada una con su nombre detrás; queda el del eje.
  SalidasCalc salidas;
  std::vector<std::string> resto;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    std::string* destino = a == "--libro"     ? &salidas.libro
                          : a == "--step"    ? &salidas.step
                          : a == "--informe" ? &salidas.informe
                                             : nullptr;
    if (!destino) {
      resto.push_back(a);
      continue;
    }
    if (i + 1 >= argc || std::string(argv[i + 1]).empty() || !destino->empty()) {
      std::cerr << uso;
      return 2;
    }
    *destino = argv[++i];
  }
  if (resto.size() != 1 || resto[0].empty()) {
    std::cerr << uso;
    return 2;
  }
  const std::string nombre = resto[0];
  const std::string& informe = salidas.informe;
  // Antes de leer y calcular: salidas distintas entre sí y de la entrada, en sitios donde
  // se puede escribir un fichero.
  std::string rechazo = ejes::ComprobarSalidasDistintas(
      {{"--libro", salidas.libro}, {"--step", salidas.step}, {"--informe", informe}},
      nombre == "-" ? std::string() : nombre);
  using Salida = std::pair<const std::string*, const char*>;
  for (const auto& [ruta, que] : {Salida{&salidas.libro, "el libro"},
                                  Salida{&salidas.step, "el fichero STEP"}, Salida{&informe, "el informe"}})
    if (rechazo.empty() && !ruta->empty()) rechazo = ejes::ComprobarDestino(*ruta, que);
  if (!rechazo.empty()) {
    std::cerr << rechazo << "\n";
    return 2;
  }
  // Se lee como mucho un byte más del límite, para saber si lo pasa, por trozos: la memoria
  // crece con lo que trae la entrada, no con el límite.
  auto Leer = [](std::istream& f, std::string& texto, size_t previsto) {
    texto.clear();
    texto.reserve(std::min(previsto, MAXIMO_BYTES + 1));
    char trozo[1 << 16];
    while (f && texto.size() <= MAXIMO_BYTES) {
      const size_t pedir = std::min(sizeof trozo, MAXIMO_BYTES + 1 - texto.size());
      f.read(trozo, static_cast<std::streamsize>(pedir));
      texto.append(trozo, static_cast<size_t>(f.gcount()));
    }
    return !f.bad();
  };
  std::string texto;
  bool leido = false;
  if (nombre == "-") {
    leido = Leer(std::cin, texto, 0);
  } else {
    // Una tubería o un dispositivo no se abre: podría esperar sin fin.
    if (const std::string noLegible = ejes::ComprobarLectura(nombre); !noLegible.empty()) {
      std::cerr << noLegible << "\n";
      return 2;
    }
    std::ifstream f(nombre, std::ios::binary);
    if (!f) {
      std::cerr << "No se puede abrir el fichero \"" << nombre << "\"\n";
      return 2;
    }
    std::error_code ec;
    const auto tamano = std::filesystem::file_size(nombre, ec);
    leido = Leer(f, texto, ec ? 0 : static_cast<size_t>(tamano));
  }
  if (!leido) {
    std::cerr << "No se puede leer el fichero \"" << nombre << "\"\n";
    return 2;
  }
  const ResultadoCalculadora r = CalcularTexto(texto, salidas);
  for (const std::string& n : r.notas) std::cerr << n << "\n";
  for (const std::string& e : r.errores) std::cerr << e << "\n";
  if (r.estado != 0) return r.estado;
  bool faltaModulo = r.faltaModulo;
  if (!informe.empty()) {
    // El mismo eje que acaba de calcularse, para el informe (el proyecto es el fichero).
    std::string error;
    const std::string proyecto =
        nombre == "-" ? "entrada estándar" : std::filesystem::path(nombre).stem().string();
    ejes::ContenidoInforme c =
        ejes::PrepararInforme(r.datos, proyecto, ejes::FechaDeHoy(), r.material);
    ejes::PonerRodamientos(c, r.rodamientos);
    c.dimensionado = r.dimensionado;
    FatigaInforme f;
    std::string motivo;
    if (r.conFatiga && FatigaParaInforme(r.fatiga, c.datos, c.estaticos, f, motivo)) {
      c.fatiga = f.resultado;
      c.entradaFatiga = f.entrada;
      c.recomendadaEN = f.recomendadaEN;
      if (f.recorrido.aceptado) c.recorrido = f.recorrido;
    }
    bool sinModulo = false;
    if (!ejes::EscribirInformePdf(informe, c, error, &sinModulo)) {
      std::cerr << (sinModulo ? "Aviso: " : "")
                << (error.empty() ? "No se ha podido escribir el informe" : error) << "\n";
      if (!sinModulo) return 2;
      faltaModulo = true;  // se sigue con los resultados
    }
  }
  std::cout << r.salida;
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "No se han podido escribir los resultados en la salida estándar\n";
    return 2;
  }
  return faltaModulo ? 3 : 0;
}
