#include "ui/InformePantalla.h"

#include <QDir>
#include <QFileInfo>

#include "output/SalidasModulos.h"
#include "output/informe/Informe.h"
#include "ui/Aplicacion.h"

namespace ejes {

bool GuardarInformePdf(Aplicacion& app, QWidget* padre, const DatosEje& datos,
                       const std::function<void(ContenidoInforme&)>& completar) {
  if (!app.pedirRutaInforme) return false;
  QString ruta = app.pedirRutaInforme(padre, QDir::home().filePath(QStringLiteral("informe_eje.pdf")));
  if (ruta.isEmpty()) return false;
  if (!ruta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) ruta += QStringLiteral(".pdf");
  // El nombre del proyecto abierto o guardado (el de la barra de título), no el del PDF.
  const std::string proyecto =
      app.RutaProyecto().isEmpty() ? std::string("Sin título")
                                   : QFileInfo(app.RutaProyecto()).completeBaseName().toStdString();
  std::string error;
  ContenidoInforme contenido =
      PrepararInforme(datos, proyecto, FechaDeHoy(), app.documento.material);
  PonerRodamientos(contenido, app.rodamientos);
  if (completar) completar(contenido);
  // El capítulo del dimensionado, mientras el eje tenga los diámetros propuestos.
  if (const auto& d = app.documento.dimensionado; d && d->secciones.size() == datos.seccionesExt.size()) {
    bool igual = true;
    for (size_t i = 0; i < datos.seccionesExt.size(); ++i)
      igual = igual && d->secciones[i].propuesto == datos.seccionesExt[i].diametro;
    if (igual) contenido.dimensionado = d;
  }
  if (!EscribirInformePdf(ruta.toStdString(), contenido, error)) {
    app.avisos.Cuidado(QString::fromStdString(error));
    return false;
  }
  if (app.abrirDocumento && !app.abrirDocumento(ruta))
    app.avisos.Nota(QStringLiteral("El informe se ha guardado en «%1», pero no hay ningún programa "
                                   "para ver documentos PDF.")
                        .arg(QDir::toNativeSeparators(ruta)));
  return true;
}

}  // namespace ejes
