#pragma once
// Objeto de aplicación: el modelo único y como mucho una instancia de cada pantalla.
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "draw/Escala.h"
#include "model/DatosEje.h"
#include "ui/Avisos.h"
#include "ui/Pantalla.h"

namespace ejes {

class Aplicacion {
 public:
  explicit Aplicacion(Avisos& avisos);
  ~Aplicacion();

  DatosEje datos;
  AnchosDibujo anchos;
  Avisos& avisos;

  // Carpeta del programa: debajo de ella están la guía, las imágenes y los resultados.
  QString carpetaPrograma;
  // Abre un documento con su programa asociado (sustituible en las pruebas).
  std::function<void(const QString& ruta)> abrirDocumento;

  // Muestra la pantalla, creándola si no existe.
  Pantalla* Mostrar(IdPantalla id);
  void Ocultar(IdPantalla id);
  // Oculta y destruye la pantalla: la próxima vez se crea de nuevo.
  void Descartar(IdPantalla id);
  Pantalla* Buscar(IdPantalla id) const;
  template <class T>
  T* Buscar(IdPantalla id) const {
    return static_cast<T*>(Buscar(id));
  }

  // "Siguiente": muestra la nueva y oculta la actual sin descartarla.
  void Avanzar(IdPantalla desde, IdPantalla hacia);
  // "Atrás" confirmado: muestra la anterior, oculta y descarta la actual.
  void Retroceder(IdPantalla desde, IdPantalla hacia);

  // Una pantalla se ha cerrado con su control de ventana.
  void VentanaCerrada(IdPantalla id);
  // Cierra todas las pantallas y termina la aplicación.
  void Terminar();
  bool Terminando() const { return terminando_; }

  // Pantallas del grupo cuyo cierre termina la aplicación.
  static bool EnGrupoPrincipal(IdPantalla id);

 private:
  std::array<std::unique_ptr<Pantalla>, static_cast<size_t>(IdPantalla::Cantidad)> pantallas_;
  bool terminando_ = false;
};

// Crea la pantalla pedida (nullptr si aún no existe en el programa).
std::unique_ptr<Pantalla> CrearPantalla(Aplicacion& app, IdPantalla id);

}  // namespace ejes
