#include "output/informe/Informe.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <memory>

#include "output/EscrituraSegura.h"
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
      {"Dimensionado del eje", [](const ContenidoInforme& c) { return c.dimensionado.has_value(); },
       informe::EscribirDimensionado},
      {"Rodamientos de los apoyos",
       [](const ContenidoInforme& c) { return c.rodamientos.has_value(); },
       informe::EscribirRodamientos},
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
  const std::string que = "el informe";
  // Un destino imposible se dice antes de componer.
  if (error = ComprobarDestino(ruta, que); !error.empty()) return false;
  // Primera pasada para saber la página de cada sección y el total; la segunda, con el
  // índice ya numerado, es el informe. Las dos en memoria: el disco sólo ve el final.
  std::vector<EntradaIndice> indice, indice2;
  int total = 0, total2 = 0;
  QBuffer borrador, memoria;
  borrador.open(QIODevice::WriteOnly);
  memoria.open(QIODevice::WriteOnly);
  bool bien;
  {
    QPdfWriter w(&borrador);
    bien = Componer(w, c, {}, 0, indice, total);
  }
  if (bien) {
    QPdfWriter w(&memoria);
    bien = Componer(w, c, indice, total, indice2, total2);
  }
  if (!bien) {
    error = "No se ha podido componer el informe.";
    return false;
  }
  const QByteArray& pdf = memoria.data();
  error = EscribirFicheroSeguro(ruta, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())), que);
  return error.empty();
}

}  // namespace ejes
