#pragma once
// Base de datos de referencia (SQLite): conexión y conjuntos de filas de una tabla.
//
// El orden de la tabla es el orden de inserción (rowid). Todo valor del usuario se pasa
// como parámetro, nunca dentro del texto SQL, y cada escritura va en una transacción.
#include <set>
#include <string>
#include <vector>

struct sqlite3;

namespace ejes {

class Registros;

class BaseDatos {
 public:
  BaseDatos() = default;
  ~BaseDatos();
  BaseDatos(const BaseDatos&) = delete;
  BaseDatos& operator=(const BaseDatos&) = delete;

  // Abre Proyecto.sqlite de su lugar habitual (ver UbicacionBaseDatos.h), creándolo
  // con los datos incluidos en el programa si no existe o está vacío. Si el fichero está
  // dañado o no tiene las tablas del programa, no se toca: se abre una copia en memoria de
  // los datos incluidos y Aviso() explica por qué.
  bool Abrir();
  // Abre un fichero concreto, que debe existir, estar sano y tener las seis tablas con
  // exactamente sus columnas (ver ComprobacionBaseDatos.h). Si le falta la biblioteca de
  // rodamientos (un fichero anterior a ella), se le añade vacía.
  bool Abrir(const std::string& ruta);
  // Cierra la conexión; los conjuntos de filas abiertos sobre ella quedan cerrados.
  void Cerrar();

  bool Abierta() const { return bd_ != nullptr; }
  const std::string& Ruta() const { return ruta_; }
  // Motivo del último fallo, en castellano.
  const std::string& UltimoError() const { return error_; }
  // Explicación para el usuario cuando Abrir() rechazó el fichero y usa los datos
  // incluidos; vacía si no. Se da una vez por fichero rechazado: las aperturas
  // siguientes del mismo fichero devuelven vacío.
  std::string TomarAviso();
  // La conexión es la copia en memoria de los datos incluidos.
  bool EnMemoria() const { return enMemoria_; }
  // Veces que esta conexión se ha abierto con éxito.
  int Aperturas() const { return aperturas_; }
  // Conexiones abiertas ahora en todo el programa.
  static int ConexionesAbiertas();

 private:
  friend class Registros;
  void Fallo(const std::string& texto) const { error_ = texto; }
  bool AbrirConexion(sqlite3* bd);
  bool AbrirIncluidos(const std::string& rechazada, const std::string& motivo);

  sqlite3* bd_ = nullptr;
  std::string ruta_;
  mutable std::string error_;
  bool enMemoria_ = false;
  std::string aviso_;
  std::string rechazadaAvisada_;
  int aperturas_ = 0;
  std::set<Registros*> registros_;
};

// Conjunto de filas de una tabla entera, con fila actual.
class Registros {
 public:
  Registros() = default;
  ~Registros();
  Registros(const Registros&) = delete;
  Registros& operator=(const Registros&) = delete;

  // Lee la tabla entera y se sitúa en su primera fila.
  bool AbrirTabla(BaseDatos& bd, const std::string& tabla);
  void CerrarTabla();
  bool Abierto() const { return bd_ != nullptr; }
  const std::string& Tabla() const { return tabla_; }
  int Filas() const { return static_cast<int>(filas_.size()); }

  void MoveFirst();
  void MoveNext();
  void MovePrevious();
  void MoveLast();
  // Después de la última fila / antes de la primera (ambas en una tabla vacía).
  bool Eof() const;
  bool Bof() const;

  // Desde la fila actual hacia delante, la primera cuya columna vale exactamente el texto
  // (literal; en columnas numéricas se compara como número). Si no hay, queda en Eof.
  bool Find(const std::string& columna, const std::string& texto);

  bool TieneColumna(const std::string& columna) const { return Columna(columna) >= 0; }
  // Valor de una columna de la fila actual (0 o "" si no hay fila o columna).
  double Numero(const std::string& columna) const;
  std::string Texto(const std::string& columna) const;

  // Valor pendiente de una columna, para AddNew + Update o para Update de la fila actual.
  bool Poner(const std::string& columna, const std::string& texto);
  bool Poner(const std::string& columna, double valor);
  // Empieza una fila nueva; Update la añade al final y la deja como fila actual.
  void AddNew();
  bool Update();
  // Reescribe de una vez las columnas dadas de la fila actual y la vuelve a leer.
  bool Update(const std::vector<std::string>& columnas, const std::vector<std::string>& valores);
  // Borra la fila actual; queda en la siguiente (o en Eof).
  bool Delete();

  const std::string& UltimoError() const;

 private:
  friend class BaseDatos;
  struct Valor {
    enum Tipo { Nulo, Num, Txt } tipo = Nulo;
    double num = 0;
    std::string txt;
  };
  struct Fila {
    long long rowid = 0;
    std::vector<Valor> valores;
  };
  struct Pendiente {
    int columna;
    bool esTexto;
    std::string texto;
    double numero;
  };

  int Columna(const std::string& nombre) const;
  const Valor* Actual(const std::string& columna) const;
  bool Fallo(const std::string& texto) const;
  bool Convertir(const Pendiente& p, Valor& v) const;
  bool LeerFila(long long rowid, Fila& fila) const;
  bool Escribir(bool nueva, const std::vector<Pendiente>& cambios);
  void Soltar();

  BaseDatos* bd_ = nullptr;
  std::string tabla_;
  std::string idFila_;  // nombre de la identidad de fila que ninguna columna tapa
  std::vector<std::string> columnas_;
  std::vector<bool> numericas_;
  std::vector<Fila> filas_;
  int pos_ = 0;
  bool nueva_ = false;
  std::vector<Pendiente> pendientes_;
  mutable std::string error_;
};

}  // namespace ejes
