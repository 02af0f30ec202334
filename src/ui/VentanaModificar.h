#pragma once
// "Modificar datos": la descripción entera del eje terminado en tablas que se pueden
// editar. "Aceptar" la aplica a un documento nuevo con las órdenes de los editores; si un
// editor la rechaza, se dice por qué, se elige la celda culpable y el eje no cambia.
#include <QWidget>
#include <string>

#include "proyecto/Descripcion.h"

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
  // La descripción de las tablas y el material de sus campos.
  EntradaEje Leer() const;
  MaterialExacto LeerMaterial() const;
  // Elige la celda de la lista y la entrada rechazadas, en la columna que nombra el mensaje.
  void ElegirCelda(const std::string& lista, int indice, const std::string& mensaje);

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
