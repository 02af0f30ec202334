#pragma once
// Escritura directa del JSON de resultados en un texto, sin árbol intermedio: los mismos
// bytes que daba el árbol de nlohmann tras NumerosCortos (compacto o con sangría de 2).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ejes::calc {

class EscritorJson {
 public:
  // sangria 0: una sola línea, sin espacios.
  explicit EscritorJson(unsigned sangria = 0);

  void AbrirObjeto();
  void CerrarObjeto();
  void AbrirLista();
  void CerrarLista();
  // Clave de un miembro (texto sin caracteres que escapar: las del programa).
  void Clave(std::string_view clave);

  // Número no entero: con las cifras de su valor en float (como NumerosCortos).
  void Numero(double v);
  // Valor guardado en float, con las cifras que lo identifican.
  void Corto(float f);
  void Entero(long long v);
  void Texto(std::string_view s);
  void Nulo();
  // Un valor ya montado (con sus números acortados aquí, como NumerosCortos).
  void Valor(nlohmann::ordered_json v);

  // Abreviaturas de Clave + valor.
  void Numero(std::string_view clave, double v) { Clave(clave); Numero(v); }
  void Corto(std::string_view clave, float f) { Clave(clave); Corto(f); }
  void Entero(std::string_view clave, long long v) { Clave(clave); Entero(v); }
  void Texto(std::string_view clave, std::string_view s) { Clave(clave); Texto(s); }
  void Numeros(std::string_view clave, const std::vector<double>& v);

  // Ningún número escrito era infinito ni NaN.
  bool Finita() const { return finita_; }
  std::string& Resultado() { return texto_; }

 private:
  void Separar();  // coma y salto antes de un valor o de una clave
  void Sangrar();
  void Abrir(char c);
  void Cerrar(char c);
  void Doble(double d);
  void Float(float f);                // el double ValorCorto(f), como el árbol
  void Cifras(uint64_t m, int e);     // m · 10^e, como el árbol

  std::string texto_;
  unsigned sangria_;
  unsigned nivel_ = 0;
  bool primero_ = true;   // aún nada en el objeto o lista abierto
  bool trasClave_ = false;
  bool finita_ = true;
};

}  // namespace ejes::calc
