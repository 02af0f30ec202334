#pragma once
// "Modificar datos": la descripción entera del eje terminado en tablas que se pueden
// editar. "Aceptar" la aplica a un documento nuevo con las órdenes de los editores; si un
// editor la rechaza, se dice por qué, se elige la celda culpable y el eje no cambia. Cada
// tabla tiene "Añadir fila" (tras la elegida) y "Eliminar fila" (la elegida).
#include <QWidget>
#include <string>

#include "proyecto/Descripcion.h"

class QGroupBox;
class QLineEdit;
class QTableWidget;

namespace ejes {

class Aplicacion;

class VentanaModificar : public QWidget {
  Q_OBJECT
 public:
  explicit VentanaModificar(Aplicacion& app);
  // Llena las tablas con la descripción del documento de la aplicación.
  void Cargar();

 private:
  void Aceptar();
  // Fila nueva tras la elegida (al final si no hay ninguna) y borrado de la elegida.
  void AnadirFila(QTableWidget* t);
  void EliminarFila(QTableWidget* t);
  // Rellena la fila (ya insertada) de apoyos o de elementos; origen: índice del apoyo en
  // el documento (-1 en una fila nueva).
  void PonerApoyo(int fila, const ApoyoEntrada& a, int origen);
  void PonerElemento(int fila, const ElementoEntrada& e, double masa);
  // La descripción de las tablas y el material de sus campos.
  EntradaEje Leer() const;
  MaterialExacto LeerMaterial() const;
  // Elige la celda de la lista y la entrada rechazadas, en la columna que nombra el mensaje.
  void ElegirCelda(const std::string& lista, int indice, const std::string& mensaje);
  // Marco con la tabla y sus botones de filas.
  QGroupBox* Marco(const QString& titulo, QTableWidget* t);

  Aplicacion& app_;
  QTableWidget* tblSecciones_ = nullptr;
  QTableWidget* tblHuecos_ = nullptr;
  QTableWidget* tblRadiosExt_ = nullptr;
  QTableWidget* tblRadiosInt_ = nullptr;
  QTableWidget* tblChaveteros_ = nullptr;
  QTableWidget* tblApoyos_ = nullptr;
  QTableWidget* tblElementos_ = nullptr;
  QLineEdit* txtPotencia_ = nullptr;
  QLineEdit* txtRevoluciones_ = nullptr;
  QLineEdit* txtE_ = nullptr;
  QLineEdit* txtDensidad_ = nullptr;
};

}  // namespace ejes
