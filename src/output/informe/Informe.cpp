#include "output/informe/Informe.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <memory>

#include "output/informe/DocumentoPdf.h"
#include "output/informe/Secciones.h"

namespace ejes {

std::vector<SeccionInforme> SeccionesInforme() {
  auto siempre = [](const ContenidoInforme&) { return true; };
  return {
      {"Datos del eje", siempre, informe::EscribirDatosEje},
      {"Perfil acotado", siempre, informe::EscribirPerfil},
      {"Vistas de fuerzas", siempre, informe::EscribirFuerzas},
      {"Diagramas", siempre, informe::EscribirDiagramas},
      {"Reacciones de los apoyos", siempre, informe::EscribirReacciones},
      {"Modelo exacto", [](const ContenidoInforme& c) { return c.exacto.has_value(); },
       informe::EscribirModeloExacto},
      {"Fatiga de la sección estudiada",
       [](const ContenidoInforme& c) { return c.fatiga.has_value(); }, informe::EscribirFatiga},
      {"Coeficiente de seguridad a lo largo del eje",
       [](const ContenidoInforme& c) { return c.recorrido.has_value() && c.recorrido->aceptado; },
       informe::EscribirRecorrido},
  };
}

namespace {

// Una pasada completa sobre el escritor dado; devuelve el índice y el número de páginas.
bool Componer(QPdfWriter& w, const ContenidoInforme& c, std::vector<EntradaIndice> indice,
              int total, std::vector<EntradaIndice>& indiceSalida, int& totalSalida) {
  w.setPageSize(QPageSize(QPageSize::A4));
  w.setPageOrientation(QPageLayout::Portrait);
  w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  w.setResolution(1200);
  w.setCreator(QStringLiteral("ejes"));
  w.setTitle(QStringLiteral("Comprobación del eje %1").arg(QString::fromStdString(c.proyecto)));
  auto doc = std::make_unique<DocumentoPdf>(w, QString::fromStdString(c.proyecto),
                                            QString::fromStdString(c.fecha), std::move(indice),
                                            total);
  if (!doc->Correcto()) return false;
  doc->Portada(QStringLiteral("Comprobación de un eje de transmisión"));
  for (const SeccionInforme& s : SeccionesInforme()) {
    if (s.disponible && !s.disponible(c)) continue;
    doc->Seccion(QString::fromStdString(s.titulo));
    s.escribir(*doc, c);
  }
  indiceSalida = doc->Indice();
  totalSalida = doc->Pagina();
  doc.reset();  // cierra la última página
  return true;
}

}  // namespace

bool EscribirInforme(const std::string& ruta, const ContenidoInforme& c, std::string& error) {
  // Primera pasada en memoria para saber la página de cada sección y el total.
  QBuffer memoria;
  memoria.open(QIODevice::WriteOnly);
  std::vector<EntradaIndice> indice;
  int total = 0;
  {
    QPdfWriter borrador(&memoria);
    if (!Componer(borrador, c, {}, 0, indice, total)) {
      error = "No se ha podido componer el informe.";
      return false;
    }
  }
  QFile fichero(QString::fromStdString(ruta));
  if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    // El texto del sistema viene en inglés: se dice en castellano qué comprobar.
    error = "No se puede escribir el informe «" + ruta +
            "»: compruebe que la carpeta existe y que se puede escribir en ella.";
    return false;
  }
  std::vector<EntradaIndice> indice2;
  int total2 = 0;
  bool bien;
  {
    QPdfWriter w(&fichero);
    bien = Componer(w, c, indice, total, indice2, total2);
  }
  fichero.close();
  if (!bien || fichero.error() != QFileDevice::NoError) {
    error = "No se ha podido escribir el informe «" + ruta + "».";
    QFile::remove(QString::fromStdString(ruta));
    return false;
  }
  return true;
}

}  // namespace ejes
