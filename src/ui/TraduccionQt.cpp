#include "ui/TraduccionQt.h"

#include <QCoreApplication>
#include <QTranslator>

namespace ejes {

bool InstalarTraduccionQt(const QString& carpeta) {
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (!qt->load(QStringLiteral("qtbase_es"), carpeta) || !QCoreApplication::installTranslator(qt)) {
    delete qt;
    return false;
  }
  return true;
}

}  // namespace ejes
