#pragma once
// Objeto de aplicación: el documento (el eje con el que se trabaja), la base de datos de
// referencia y como mucho una instancia de cada pantalla.
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/ModeloExacto.h"
#include "data/BaseDatos.h"
#include "draw/Escala.h"
#include "fatigue/ResultadoFatiga.h"
#include "model/DatosEje.h"
#include "proyecto/DocumentoEje.h"
#include "ui/Avisos.h"
#include "ui/Pantalla.h"

class QPrinter;
class QWidget;

namespace ejes {

class Aplicacion {
 public:
  explicit Aplicacion(Avisos& avisos);
  ~Aplicacion();

  // El documento; las pantallas leen y escriben en él. Al abrir un proyecto o aplicar
  // datos se sustituye su contenido: las referencias a él siguen valiendo.
  DocumentoEje documento;
  DatosEje& datos = documento.datos;
  // Resultado del último "Calcular" de fatiga; lo leen las pantallas S-N y E-N al abrirse.
  ResultadoFatiga& resultadoFatiga = documento.fatiga;
  // Rodamientos de los apoyos (ventana "Rodamientos" de la pantalla de resultados).
  DatosRodamientos& rodamientos = documento.rodamientos;
  // Plano mostrado en las pantallas de elementos y de resultados: estado de la vista, no del
  // eje; al volver de resultados, la de elementos sigue en el plano que aquélla dejó.
  Plano planoVista = PLANO_XY;
  Avisos& avisos;
  // Base de datos de referencia (Proyecto.sqlite): la única conexión del programa. Se abre
  // la primera vez que una pantalla la pide (BaseReferencia) y dura hasta el final.
  BaseDatos baseDatos;
  // baseDatos, abierta si aún no lo estaba; un fichero que se deja de lado se avisa una vez.
  // Si no se puede abrir (motivo en UltimoError), la siguiente petición lo intenta otra vez.
  BaseDatos& BaseReferencia();

  // Carpeta del programa: debajo de ella están la guía y las imágenes (la del ejecutable o,
  // instalado, la carpeta de datos compartida). El programa nunca escribe en ella.
  QString carpetaPrograma;
  // Carpeta bajo la que se proponen los resultados ("Resultados", "Programa base datos"):
  // la del ejecutable compilado o, instalado, la de datos del usuario (CarpetaSalidas).
  QString carpetaSalidas;
  // Abre un documento con su programa asociado (sustituible en las pruebas). La forma
  // por defecto no hace nada si el fichero no existe. Devuelve false sólo cuando no hay
  // programa que pueda abrirlo.
  std::function<bool(const QString& ruta)> abrirDocumento;
  // Diálogo de guardar (sustituible en las pruebas): ruta elegida, vacía si se cancela. No
  // pregunta por los ficheros que ya existen: eso lo hace quien lo llama.
  std::function<QString(QWidget* padre, const QString& titulo, const QString& inicial,
                        const QString& filtro)>
      pedirFicheroGuardar;
  // Impresora en la que se imprime (sustituible en las pruebas; nullptr si no hay ninguna).
  // Sin darla, la predeterminada del sistema, que busca el módulo de la impresión.
  std::function<std::shared_ptr<QPrinter>()> impresora;
  // Pide dónde guardar el informe en PDF (sustituible en las pruebas); vacío si se cancela.
  std::function<QString(QWidget* padre, const QString& propuesta)> pedirRutaInforme;

  // ---- Proyecto (ui/ProyectoAplicacion.cpp) ----
  // Diálogo de abrir (sustituible en las pruebas): ruta elegida, vacía si se cancela.
  std::function<QString(QWidget* padre, const QString& titulo, const QString& filtro)>
      pedirFicheroAbrir;
  // Ruta del proyecto abierto o guardado; vacía si aún no tiene nombre.
  const QString& RutaProyecto() const { return rutaProyecto_; }
  // Lo enviado en las pantallas difiere de lo último guardado o abierto.
  bool HayCambiosSinGuardar() const;
  // Abre el proyecto en el asistente, desde la pantalla de inicio. Un fichero que no se
  // puede leer o no describe un eje se avisa y no toca nada (false).
  bool AbrirProyecto(const QString& ruta);
  // "Abrir proyecto": pide el fichero y lo abre.
  bool AbrirProyectoElegido(QWidget* padre);
  // "Guardar proyecto" (o, con pedirRuta o sin nombre aún, "Guardar como…"); false si se
  // cancela o no se puede escribir (avisado).
  bool GuardarProyecto(QWidget* padre, bool pedirRuta);
  // Títulos de las pantallas con el nombre del proyecto y "*" si hay cambios sin guardar.
  void ActualizarTitulos();
  // Mientras se crean las pantallas del asistente para un documento ya hecho (abrir un
  // proyecto): cada pantalla muestra su parte del documento en vez de empezarla.
  bool Restaurando() const { return restaurando_; }

  // ---- Cambios del eje terminado (ui/ProyectoAplicacion.cpp) ----
  // Sustituye el documento por otro completo (ya aplicado y aceptado): se rehacen las
  // pantallas hasta la de resultados, y una pantalla de fatiga abierta (con sus ventanas de
  // resultados y del recorrido) vuelve a calcular con él. Queda para deshacer.
  void SustituirDocumento(DocumentoEje nuevo);
  // Deshacer y rehacer los cambios del documento: cada orden aceptada que lo cambia (en una
  // pantalla del asistente, "Modificar datos", los resultados o la fatiga) guarda entero el
  // estado anterior, con la pantalla del asistente en que se vio por última vez; volver a
  // él muestra esa pantalla con su parte del documento, como al abrir un proyecto. false si
  // no hay nada que deshacer o rehacer.
  bool Deshacer();
  bool Rehacer();
  // "Modificar datos": la ventana con la descripción entera en tablas.
  void ModificarDatos();
  // Lo que muestra la pantalla ha cambiado en el documento: que lo vuelva a leer.
  void AvisarCambio(IdPantalla id) {
    if (Pantalla* p = Buscar(id)) p->DocumentoCambiado();
  }
  // El eje del documento ha cambiado entero: que la pantalla vuelva a calcular con él.
  void AvisarSustitucion(IdPantalla id) {
    if (Pantalla* p = Buscar(id)) p->DocumentoSustituido();
  }

  // Muestra la pantalla, creándola (centrada) si no existe, por encima de las demás.
  // nullptr si la pantalla no existe en el programa o la aplicación está terminando.
  Pantalla* Mostrar(IdPantalla id);
  // Sitio de una pantalla recién creada: centrada, o junto a la de fatiga si la acompaña.
  void Colocar(Pantalla& p, IdPantalla id);
  void Ocultar(IdPantalla id);
  // Oculta y destruye la pantalla: la próxima vez se crea de nuevo. La destrucción es
  // diferida, así que puede llamarse desde un manejador de la propia pantalla.
  void Descartar(IdPantalla id);
  Pantalla* Buscar(IdPantalla id) const;
  template <class T>
  T* Buscar(IdPantalla id) const {
    return static_cast<T*>(Buscar(id));
  }

  // "Siguiente": muestra la nueva y oculta la actual sin descartarla. Si la nueva no
  // puede mostrarse, la actual sigue a la vista (false).
  bool Avanzar(IdPantalla desde, IdPantalla hacia);
  // "Atrás" confirmado: muestra la anterior, oculta y descarta la actual.
  bool Retroceder(IdPantalla desde, IdPantalla hacia);

  // Se pide cerrar una pantalla con su control de ventana. Si eso termina la aplicación y
  // ya hay datos del eje, se pregunta antes ("No" por defecto); false si no debe cerrarse.
  bool PuedeCerrarse(IdPantalla id);
  // Una pantalla se ha cerrado con su control de ventana. Las del grupo principal y la de
  // fatiga terminan la aplicación; las de resultados de fatiga se descartan; los dos
  // visores se ocultan. Si no queda ninguna ventana a la vista, también se termina.
  void VentanaCerrada(IdPantalla id);
  // Cierra todas las pantallas, las destruye (diferido) y sale del bucle de sucesos.
  void Terminar();
  bool Terminando() const { return terminando_; }

  // Pantallas cuyo cierre termina la aplicación (el grupo principal y la de fatiga).
  static bool CierreTermina(IdPantalla id);

 private:
  void Desechar(std::unique_ptr<Pantalla>& p);
  // Botones y atajo de guardar y seguimiento de los cambios en una pantalla recién creada.
  void PrepararPantalla(Pantalla& p);
  std::string TextoActual() const;
  // Sustituye el documento y muestra, desde la de medidas, las pantallas del asistente
  // hasta la que alcanza, cada una con su parte del documento.
  void MostrarDocumento(DocumentoEje nuevo, PasoAsistente hasta, bool conservarFatiga = false);
  // Un estado de la historia: el documento y la pantalla del asistente en que se vio.
  struct EstadoHistoria {
    DocumentoEje documento;
    PasoAsistente paso = PasoAsistente::Secciones;
  };
  // Cambia el documento por uno de la historia, sin guardarlo de nuevo en ella.
  void VolverA(EstadoHistoria estado);
  // Pasa el estado actual a `hacia` y vuelve al último de `desde` (deshacer: desde la lista de
  // deshacer hacia la de rehacer; rehacer, al revés). false si `desde` está vacía.
  bool Moverse(std::vector<EstadoHistoria>& desde, std::vector<EstadoHistoria>& hacia);
  // Guarda en la historia el estado anterior si el documento ha cambiado.
  void RegistrarCambio();
  // Pantalla del asistente más avanzada que existe (la que se está usando); ninguna en la
  // de inicio.
  std::optional<PasoAsistente> PasoActual() const;

  QString rutaProyecto_;
  std::string textoGuardado_;   // texto de lo último guardado o abierto
  bool restaurando_ = false;
  // Historia para deshacer: el último estado registrado, los anteriores y los deshechos.
  std::optional<EstadoHistoria> registrado_;
  std::string textoRegistrado_;  // texto del estado registrado
  std::vector<EstadoHistoria> deshacer_, rehacer_;
  std::unique_ptr<QWidget> modificar_;  // ventana de "Modificar datos"
  bool HayVisible(IdPantalla salvo) const;

  std::array<std::unique_ptr<Pantalla>, static_cast<size_t>(IdPantalla::Cantidad)> pantallas_;
  // Pantallas descartadas que esperan su destrucción diferida.
  std::vector<QPointer<Pantalla>> descartadas_;
  bool terminando_ = false;
};

// Crea la pantalla pedida (nullptr si aún no existe en el programa).
std::unique_ptr<Pantalla> CrearPantalla(Aplicacion& app, IdPantalla id);

}  // namespace ejes
