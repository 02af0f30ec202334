#pragma once
// Base de todas las pantallas del asistente: tamaño en twips, fondo azul, cierre.
#include <QGroupBox>
#include <QWidget>

#include "draw/Escala.h"
#include "model/DatosEje.h"
#include "proyecto/DocumentoEje.h"
#include "ui/Avisos.h"

namespace ejes {

class Aplicacion;
class BaseDatos;

enum class IdPantalla {
  Inicio,
  Medidas,
  Redondeos,
  Chaveteros,
  Tabla,
  Apoyos,
  Cargas,
  Resultados,
  Fatiga,
  ResultadosSN,
  Ratios,
  ResultadosEN,
  Recorrido,
  Dimensionado,
  Cantidad
};

// Nombre de la clase de cada pantalla ("frm3Medidas"); Cantidad si el nombre no existe.
QString NombrePantalla(IdPantalla id);
IdPantalla PantallaPorNombre(const QString& nombre);

inline constexpr int ANCHO_PANTALLA_TW = 13455;
inline constexpr int ALTO_PANTALLA_TW = 7830;

class Pantalla : public QWidget {
  Q_OBJECT
 public:
  Pantalla(Aplicacion& app, IdPantalla id, const QString& nombre, const QString& titulo,
           int anchoTw = ANCHO_PANTALLA_TW, int altoTw = ALTO_PANTALLA_TW);

  IdPantalla Id() const { return id_; }
  // Twips a píxeles de esta pantalla (15 twips = 1 px a 96 ppp).
  int Tw(double twips) const;
  // Coloca un control con posición y tamaño en twips.
  void Colocar(QWidget* w, int izquierda, int arriba, int ancho, int alto) const;

  // Busca un control hijo por su nombre.
  template <class T>
  T* Control(const QString& nombre) const {
    return findChild<T*>(nombre);
  }

  // El documento se ha sustituido por otro (datos modificados, deshacer): la pantalla, que
  // se conserva, vuelve a calcular lo suyo con él.
  virtual void DocumentoSustituido() {}
  // Otra ventana ha cambiado en el documento algo que esta pantalla muestra.
  virtual void DocumentoCambiado() {}
  // Título propio de la pantalla (sin el nombre del proyecto).
  const QString& TituloPropio() const { return titulo_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

  Aplicacion& app;
  DocumentoEje& documento;
  DatosEje& datos;
  AnchosDibujo& anchos;
  Avisos& avisos;
  BaseDatos& baseDatos;
  // Preguntas y avisos de los editores, con las cajas de mensaje.
  DialogoAvisos dialogo;

 private:
  IdPantalla id_;
  QString titulo_;
};

// Marco con fondo de cara de botón y texto negro sobre la pantalla azul.
QGroupBox* CrearMarco(QWidget* padre, const QString& nombre, const QString& titulo);

}  // namespace ejes
