#pragma once
// Ventana auxiliar con una imagen de consulta grande que se desplaza bajo un visor fijo.
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

#include "ui/Pantalla.h"

namespace ejes {

struct ConfigVisor {
  int anchoVentanaTw, altoVentanaTw;
  int anchoVisorTw, altoVisorTw;  // Picture1, colocado en 120, 120
  QString imagen;                 // ruta debajo de la carpeta del programa
  bool conHorizontal;             // barra HScroll1
};

class VisorReferencia : public Pantalla {
  Q_OBJECT
 public:
  VisorReferencia(Aplicacion& app, IdPantalla id, const QString& nombre, const QString& titulo,
                  const ConfigVisor& config);

  QWidget* Visor() const { return picture1_; }
  QLabel* Imagen() const { return picture2_; }
  QScrollBar* Vertical() const { return vscroll_; }
  QScrollBar* Horizontal() const { return hscroll_; }
  // Nota que sustituye a la imagen si falta o no se puede leer (vacía si se cargó).
  QString Nota() const { return nota_ ? nota_->text() : QString(); }
  // Píxeles a twips en esta pantalla.
  double PxATw(double px) const;

 protected:
  // Sustituye la imagen del fichero (o la nota de que falta) por un dibujo.
  void CambiarImagen(const QPixmap& pix);

 private:
  // Pasos 4, 6, 7 y 8: máximos, pasos, visibilidad y colocación de las barras.
  void Ajustar();
  void Desplazar();

  ConfigVisor config_;
  QFrame* picture1_ = nullptr;
  QWidget* cliente_ = nullptr;
  QLabel* picture2_ = nullptr;
  QScrollBar* vscroll_ = nullptr;
  QScrollBar* hscroll_ = nullptr;
  QLabel* nota_ = nullptr;
};

}  // namespace ejes
