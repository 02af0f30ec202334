#include "ui/Salida.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QBuffer>
#include <unistd.h>

#include "data/UbicacionBaseDatos.h"
#include "output/EscrituraSegura.h"
#include "output/LibroCad.h"
#include "output/Modulos.h"
#include "output/SalidasModulos.h"
#include "ui/Aplicacion.h"
#include "ui/Controles.h"
#include "ui/impresion/Impresion.h"

namespace ejes {

namespace {

// La carpeta existe y se puede escribir en ella o, si falta, podría crearse: se mira la más
// cercana que exista, sin crear nada.
bool Escribible(const QString& carpeta) {
  QString c = QDir::cleanPath(QDir(carpeta).absolutePath());
  while (!QFileInfo::exists(c)) {
    const QString arriba = QFileInfo(c).path();
    if (arriba == c) return false;
    c = arriba;
  }
  return QFileInfo(c).isDir() && access(QFile::encodeName(c).constData(), W_OK) == 0;
}

// La carpeta propuesta, creada al guardar en ella si aún falta; si al final no se guarda
// nada, se quita otra vez (sólo si sigue vacía).
class CarpetaAlGuardar {
 public:
  CarpetaAlGuardar(const QString& ruta, const QString& propuesta) {
    const QString carpeta = QFileInfo(ruta).absolutePath();
    if (!QFileInfo(carpeta).isDir() &&
        QDir::cleanPath(carpeta) == QDir::cleanPath(QDir(propuesta).absolutePath()) &&
        QDir().mkpath(carpeta))
      creada_ = carpeta;
  }
  ~CarpetaAlGuardar() {
    if (!creada_.isEmpty() && !guardado_) QDir().rmdir(creada_);
  }
  CarpetaAlGuardar(const CarpetaAlGuardar&) = delete;
  CarpetaAlGuardar& operator=(const CarpetaAlGuardar&) = delete;
  void Guardado() { guardado_ = true; }

 private:
  QString creada_;
  bool guardado_ = false;
};

// El motivo, en castellano, de la escritura segura.
void AvisarFallo(Aplicacion& app, const std::string& error) {
  if (!error.empty()) app.avisos.Cuidado(Q(error));
}

}  // namespace

QString PedirFichero(QWidget& ventana, Aplicacion& app, const QString& titulo,
                     const QString& inicial, const QString& filtro, const QString& extension) {
  if (!app.pedirFicheroGuardar) return {};
  QString ruta = app.pedirFicheroGuardar(&ventana, titulo, inicial, filtro);
  if (ruta.isEmpty()) return {};
  if (QFileInfo(ruta).suffix().isEmpty()) ruta += QLatin1Char('.') + extension;
  if (QFileInfo::exists(ruta) &&
      !app.avisos.Preguntar(QStringLiteral("El fichero \"%1\" ya existe. ¿Desea reemplazarlo?")
                                .arg(QDir::toNativeSeparators(ruta))))
    return {};
  return ruta;
}

QString CarpetaSalida(const QString& base, const QString& nombre) {
  const QString propia = base.isEmpty() ? QString() : base + QLatin1Char('/') + nombre;
  if (!propia.isEmpty() && Escribible(propia)) return propia;
  const QString usuario = Q(CarpetaDatosUsuario());
  if (!usuario.isEmpty()) {
    const QString otra = usuario + QLatin1Char('/') + nombre;
    if (propia.isEmpty() || Escribible(otra)) return otra;
  }
  return propia.isEmpty() ? nombre : propia;
}

QImage CapturarAreaCliente(QWidget& ventana) {
  const QImage captura = ventana.grab(QRect(QPoint(0, 0), ventana.size())).toImage();
  QClipboard* portapapeles = QGuiApplication::clipboard();
  QImage leida;
  if (portapapeles) {
    portapapeles->clear();
    portapapeles->setImage(captura);
    leida = portapapeles->image();
  }
  if (leida.isNull()) leida = captura;
  if (auto* picture1 = ventana.findChild<QLabel*>(QStringLiteral("Picture1")))
    picture1->setPixmap(QPixmap::fromImage(leida));
  return leida;
}

void ImprimirPantalla(QWidget& ventana, Aplicacion& app, const QString& titulo,
                      const QString& subrayado) {
  PaginaPantalla pagina;
  pagina.foto = CapturarAreaCliente(ventana);
  pagina.ppp = ventana.logicalDpiX() > 0 ? ventana.logicalDpiX() : 96;
  pagina.titulo = titulo;
  pagina.subrayado = subrayado;
  // La impresora dada (las pruebas) o, sin ella, la predeterminada, que busca el módulo.
  std::shared_ptr<QPrinter> dada;
  if (app.impresora && !(dada = app.impresora())) {
    app.avisos.Cuidado(TEXTO_SIN_IMPRESORA);
    return;
  }
  std::string error;
  auto* imprimir = reinterpret_cast<FuncionImpresion*>(
      FuncionModulo(MODULO_IMPRESION, SIMBOLO_IMPRESION, error));
  if (!imprimir) {
    app.avisos.Cuidado(Q(error));
    return;
  }
  ResultadoImpresion r = ResultadoImpresion::Fallo;
  imprimir(dada.get(), pagina, r);
  if (r == ResultadoImpresion::SinImpresora) app.avisos.Cuidado(TEXTO_SIN_IMPRESORA);
  if (r == ResultadoImpresion::Fallo) app.avisos.Cuidado(TEXTO_ERROR_IMPRESORA);
}

void GuardarPantalla(QWidget& ventana, Aplicacion& app) {
  const QImage foto = CapturarAreaCliente(ventana);
  const QString propuesta = CarpetaSalida(app.carpetaSalidas, QStringLiteral("Resultados"));
  const QString ruta = PedirFichero(ventana, app, QStringLiteral("Guardar"), propuesta,
                                    QStringLiteral("Imagen (bmp) (*.bmp)"), QStringLiteral("bmp"));
  if (ruta.isEmpty()) return;
  QByteArray bmp;
  QBuffer memoria(&bmp);
  memoria.open(QIODevice::WriteOnly);
  if (!foto.save(&memoria, "BMP")) {
    AvisarFallo(app, MotivoEscritura(ruta.toStdString(), -1, "la imagen"));
    return;
  }
  CarpetaAlGuardar carpeta(ruta, propuesta);
  const std::string error = EscribirFicheroSeguro(
      QFile::encodeName(ruta).toStdString(),
      std::string_view(bmp.constData(), static_cast<size_t>(bmp.size())), "la imagen");
  if (error.empty()) carpeta.Guardado();
  AvisarFallo(app, error);
}

void ConectarImprimirGuardar(QWidget& ventana, Aplicacion& app, QAbstractButton* imprimir,
                             QAbstractButton* guardar, const QString& titulo,
                             const QString& subrayado) {
  QWidget* w = &ventana;
  Aplicacion* a = &app;
  if (imprimir) {
    imprimir->setEnabled(true);
    QObject::connect(imprimir, &QAbstractButton::clicked, w,
                     [w, a, titulo, subrayado] { ImprimirPantalla(*w, *a, titulo, subrayado); });
  }
  if (guardar) {
    guardar->setEnabled(true);
    QObject::connect(guardar, &QAbstractButton::clicked, w, [w, a] { GuardarPantalla(*w, *a); });
  }
}

namespace {
// Sin programa para abrirlo, se dice dónde ha quedado el libro.
void NoSeAbre(Aplicacion& app, const QString& ruta) {
  app.avisos.Nota(QStringLiteral("El libro de Solid Edge se ha escrito, pero no hay ningún programa "
                                 "para abrir «%1».")
                      .arg(QDir::toNativeSeparators(ruta)));
}
}  // namespace

void ExportarSolidEdge(Aplicacion& app) {
  if (!app.avisos.Preguntar(TEXTO_SOLID_EDGE)) return;
  const QString carpeta = CarpetaSalida(app.carpetaSalidas, QStringLiteral("Programa base datos"));
  const LibroCad libro = DisponerLibroCad(app.datos);
  if (!libro.dentroDeLimites) app.avisos.Nota(Q(AVISO_LIMITES_LIBRO));
  const QString ruta = carpeta + QStringLiteral("/Libro1.xlsx");
  CarpetaAlGuardar nueva(ruta, carpeta);  // se escribe ya: ahora sí hace falta
  std::string error;
  if (!EscribirLibroCad(libro, ruta.toStdString(), error)) {
    app.avisos.Cuidado(Q(error));
    return;
  }
  nueva.Guardado();
  // La pieza que el usuario haya dejado junto al programa o en su carpeta de datos.
  const QString pieza = QStringLiteral("/Solid Edge/Eje.par");
  for (const QString& base : {app.carpetaSalidas, app.carpetaPrograma, Q(CarpetaDatosUsuario())}) {
    if (!base.isEmpty() && QFileInfo(base + pieza).isFile()) {
      if (!app.abrirDocumento(base + pieza)) NoSeAbre(app, base + pieza);
      return;
    }
  }
  if (!app.abrirDocumento(carpeta)) NoSeAbre(app, carpeta + QStringLiteral("/Libro1.xlsx"));
}

void ExportarStep(QWidget& ventana, Aplicacion& app) {
  const QString propuesta = CarpetaSalida(app.carpetaSalidas, QStringLiteral("Resultados"));
  const QString ruta = PedirFichero(ventana, app, QStringLiteral("Exportar STEP"),
                                    propuesta + QStringLiteral("/Eje.step"),
                                    QStringLiteral("Modelo STEP (*.step *.stp)"), QStringLiteral("step"));
  if (ruta.isEmpty()) return;
  CarpetaAlGuardar carpeta(ruta, propuesta);
  const ResultadoStep r = EscribirStep(app.datos, ruta.toStdString());
  if (!r.escrito) {
    app.avisos.Cuidado(Q(r.error));
    return;
  }
  carpeta.Guardado();
  for (const std::string& nota : r.notas) app.avisos.Nota(Q(nota));
}

}  // namespace ejes
