#pragma once
// Pantalla de fatiga: sección, condiciones de trabajo y material del cálculo, y la
// biblioteca de materiales de la base de datos de referencia.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

#include "data/BibliotecaMateriales.h"
#include "fatigue/CalculoFatiga.h"
#include "fatigue/DatosFatiga.h"
#include "fatigue/Recorrido.h"
#include "ui/CampoNumerico.h"
#include "ui/Pantalla.h"

namespace ejes {

class frm12Fatiga : public Pantalla {
  Q_OBJECT
 public:
  explicit frm12Fatiga(Aplicacion& app);
  // Con otro documento (otro eje, deshacer): los campos muestran su entrada de fatiga, el
  // "Calcular" y el "Recorrer eje" aceptados se repiten con las entradas del documento, y sus
  // ventanas abiertas se abren de nuevo con el resultado.
  void DocumentoSustituido() override;
  // La sección elegida en el recorrido pasa al campo de distancia.
  void DocumentoCambiado() override;

  // La biblioteca de materiales se ha leído de la base de datos de referencia.
  bool BibliotecaAbierta() const { return hayBiblioteca_; }
  // Último "Recorrer eje" aceptado (vacío si aún no hay); lo lee su ventana al abrirse.
  const Recorrido& UltimoRecorrido() const { return documento.recorrido; }

 private:
  void CrearControles();
  void CrearCamposMaterial(QWidget* marco, std::array<CampoNumerico*, CAMPOS_MATERIAL>& campos,
                           const QString& prefijo);
  void Abrir();
  void LlenarListas();

  // Selección en las listas: la del usuario y la que hace la propia pantalla.
  void SeleccionNombre();
  void SeleccionModificar();
  // Sitúa la tabla en el material de la lista y da sus textos (vacíos si su tensión de
  // rotura es 0). Con la bandera puesta sólo la quita y devuelve false.
  bool MaterialElegido(const QComboBox* lista, bool& ignorar, TextosMaterial& textos);
  void ElegirNombre(int i);
  void ElegirModificar(int i);
  // Elige la entrada (la primera si no está) sin los pasos de la selección.
  static void SituarSinLlenar(QComboBox* lista, int i);

  void ProponerA(CampoNumerico* rotura, QComboBox* lista, CampoNumerico* a);
  void Anadir();
  void Modificar();
  void Eliminar();
  void Calcular();
  // "Recorrer eje": los mismos datos y comprobaciones que "Calcular" en todo el eje.
  void Recorrer();
  // "Dimensionar": los mismos datos y comprobaciones que "Recorrer eje"; abre su ventana.
  void Dimensionar();
  // "Informe PDF": el informe del eje con la fatiga del último "Calcular" y el último recorrido.
  void Informe();
  // Campos de la pantalla.
  EntradaFatiga LeerEntrada() const;
  void PonerCampos(const EntradaFatiga& e);
  // Lo que muestra la pantalla recién abierta.
  EntradaFatiga EntradaInicial() const;
  // La entrada del documento en los campos y su cálculo con este eje (o el bloque del
  // proyecto abierto, que pasa a ser la entrada si se acepta), y su último recorrido.
  void CargarDocumento();
  void TomarBloque();
  // El cálculo de la sección con este eje.
  CalculoFatiga CalcularCon(const EntradaFatiga& e) const;
  // Entrada aceptada: al documento, con su resultado.
  void Guardar(const EntradaFatiga& e, const CalculoFatiga& c);
  // Las pantallas S-N y E-N pedidas, con el resultado del documento.
  void MostrarCurvas(bool sn, bool en);
  // Avisa del rechazo y lleva el foco al campo culpable; true si el cálculo se aceptó.
  bool Aceptado(const CalculoFatiga& c);
  void Atras();

  TextosMaterial TextosBiblioteca() const;
  void VaciarBiblioteca();
  bool BibliotecaDisponible();
  void FalloEscritura(const std::string& error);
  // Lee otra vez la biblioteca tras una escritura; si no puede, avisa y false.
  bool Releer();
  QWidget* CampoDe(CampoFatiga c) const;

  std::vector<Material> materiales_;  // la biblioteca, en el orden de la tabla
  bool hayBiblioteca_ = false;
  // Los materiales con que se leen los nombres del bloque de un proyecto (los incluidos si no
  // hay biblioteca).
  std::vector<Material> materialesBloque_;
  TablasFatiga tablas_;   // de la base de datos, o las del programa; leídas al abrirse
  std::string errorBase_;
  // El resultado del documento es el de su entrada con este eje.
  bool hayCalculo_ = false;

  bool ignorarNombre_ = false;
  bool ignorarModificar_ = false;
  bool modificacionPermitida_ = false;

  CampoNumerico* txtDistancia_ = nullptr;
  CampoNumerico* txtTemperatura_ = nullptr;
  CampoNumerico* txtProbabilidad_ = nullptr;
  CampoNumerico* txtEfectosDiversos_ = nullptr;
  QComboBox* cboAcabado_ = nullptr;
  QComboBox* cboNombre_ = nullptr;
  QComboBox* cboModificarMaterial_ = nullptr;
  // Índice CampoMaterial; la entrada 0 (nombre) sólo existe en la biblioteca.
  std::array<CampoNumerico*, CAMPOS_MATERIAL> material_{};
  std::array<CampoNumerico*, CAMPOS_MATERIAL> biblioteca_{};
};

}  // namespace ejes
