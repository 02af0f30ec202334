#pragma once
// Textos propios de Qt (diálogos de ficheros e impresión, menús de los campos) en castellano.
#include <QLibraryInfo>
#include <QString>

namespace ejes {

// Instala en la aplicación la traducción al castellano de Qt que haya en carpeta (la de la
// instalación de Qt si no se da). Sin ella los diálogos quedan en inglés: devuelve false.
bool InstalarTraduccionQt(const QString& carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace ejes
