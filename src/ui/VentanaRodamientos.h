#pragma once
// Ventana "Rodamientos de los apoyos" de la pantalla de resultados: un rodamiento por apoyo,
// lo que se pide a todos, sus resultados con los que no cumplen marcados y la biblioteca de
// rodamientos del usuario.
#include <QWidget>
#include <vector>

#include "analysis/ModeloExacto.h"
#include "analysis/Rodamientos.h"
#include "analysis/ResultadosEstaticos.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace ejes {

class Aplicacion;
class CampoNumerico;
class Pantalla;

class VentanaRodamientos : public QWidget {
  Q_OBJECT
 public:
  // Ventana propia de la pantalla de resultados, que le presta sus tablas y su modelo
  // exacto (los lee cada vez que calcula). Muestra los rodamientos de la aplicación.
  VentanaRodamientos(Pantalla& resultados, Aplicacion& app, const ResultadosEstaticos& r,
                     const ResultadoExacto& exacto);

  // "Calcular": comprueba los campos, guarda los rodamientos en la aplicación y calcula.
  // false si un dato se rechaza (avisado, con el foco en su campo).
  bool Calcular();
  // Vuelve a calcular con lo último aceptado (el modelo exacto ha cambiado); nada si aún no
  // se ha calculado.
  void Recalcular();
  // El documento ha cambiado entero (otros diámetros): muestra sus rodamientos y recalcula.
  void DocumentoCambiado();
  // Lo último calculado (vacío si no se ha calculado o se rechazó).
  const ResultadoRodamientos& Resultado() const { return resultado_; }

 private:
  struct Fila {
    QComboBox* tipo = nullptr;
    QLineEdit* designacion = nullptr;
    CampoNumerico *d = nullptr, *D = nullptr, *B = nullptr, *C = nullptr, *C0 = nullptr;
    CampoNumerico *X = nullptr, *Y = nullptr, *p = nullptr, *giro = nullptr;
  };
  void CrearControles(Pantalla& p);
  void CrearFila(int k);
  void CambiarTipo(int k, int anterior);
  void MostrarDatos(const DatosRodamientos& d);
  void PonerRodamiento(int k, const Rodamiento* b);
  // Lee los campos; false con el aviso y el foco en el primero que falla.
  bool LeerCampos(DatosRodamientos& d);
  bool LeerFila(int k, Rodamiento& b);
  void MostrarResultados();
  void Calculo(const DatosRodamientos& d);

  // Biblioteca: cada operación abre la base de datos si no lo está y la deja como estaba.
  void LlenarBiblioteca(const QString& elegir = QString());
  void UsarDeBiblioteca();
  void AnadirABiblioteca();
  void ModificarBiblioteca();
  void EliminarDeBiblioteca();
  bool FilaParaBiblioteca(Rodamiento& b);

  Aplicacion& app_;
  const ResultadosEstaticos& estaticos_;
  const ResultadoExacto& exacto_;
  bool calculado_ = false;
  ResultadoRodamientos resultado_;

  CampoNumerico* txtVida_ = nullptr;
  CampoNumerico* txtConfiabilidad_ = nullptr;
  CampoNumerico* txtSeguridad_ = nullptr;
  QTableWidget* tblRodamientos_ = nullptr;
  QTableWidget* tblResultados_ = nullptr;
  QComboBox* cboBiblioteca_ = nullptr;
  QComboBox* cboApoyoBiblioteca_ = nullptr;
  std::vector<Fila> filas_;
};

}  // namespace ejes
