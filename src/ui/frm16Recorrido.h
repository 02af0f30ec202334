#pragma once
// Ventana del recorrido a fatiga: el perfil del eje, el coeficiente de seguridad a lo largo
// del eje debajo y la tabla de las secciones más débiles. Pulsar una fila o la curva lleva
// esa abscisa a la "Distancia" de la pantalla de fatiga.
#include "fatigue/Recorrido.h"
#include "ui/Pantalla.h"

class QTableWidget;

namespace ejes {

class LienzoQt;

class frm16Recorrido : public Pantalla {
  Q_OBJECT
 public:
  explicit frm16Recorrido(Aplicacion& app);

  const Recorrido& Resultado() const { return recorrido_; }
  LienzoQt& Perfil() { return *pctPerfil_; }
  LienzoQt& Coeficiente() { return *pctCoeficiente_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* suceso) override;

 private:
  void CrearControles();
  void LlenarTabla();
  void Redibujar();
  // Escribe la abscisa en la "Distancia" de la pantalla de fatiga, si está abierta.
  void PonerDistancia(float x);

  // Copias al abrirse: un recorrido posterior no cambia lo que se ve aquí.
  DatosEje eje_;
  Recorrido recorrido_;

  LienzoQt* pctPerfil_ = nullptr;
  LienzoQt* pctCoeficiente_ = nullptr;
  QTableWidget* tblDebiles_ = nullptr;
};

}  // namespace ejes
