// Los diálogos propios de Qt (guardar el BMP, el STEP, el informe) salen en castellano.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/TraduccionQt.h"

namespace ejes::prueba {
namespace {

QString TextoBuscarEn() {
  QFileDialog d;
  d.setOption(QFileDialog::DontUseNativeDialog);
  auto* l = d.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  return l ? l->text() : QString();
}

TEST(TraduccionQt, SinFicheroDeTraduccionNoSeInstalaNada) {
  QTemporaryDir vacia;
  EXPECT_FALSE(InstalarTraduccionQt(vacia.path()));
  EXPECT_EQ(TextoBuscarEn(), QStringLiteral("Look in:"));
}

TEST(TraduccionQt, ElDialogoDeGuardarSaleEnCastellano) {
  // La de la instalación de Qt (paquete qt6-translations-l10n), u otra carpeta dada.
  QString carpeta = qEnvironmentVariable("EJES_TRADUCCIONES_QT");
  if (carpeta.isEmpty()) carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(carpeta + QStringLiteral("/qtbase_es.qm")))
    GTEST_SKIP() << "falta qtbase_es.qm en " << carpeta.toStdString()
                 << ": instale qt6-translations-l10n (scripts/preparar.sh)";
  ASSERT_TRUE(InstalarTraduccionQt(carpeta));
  const QString texto = TextoBuscarEn();
  EXPECT_FALSE(texto.isEmpty());
  EXPECT_NE(texto, QStringLiteral("Look in:"));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("&Save"));
}

}  // namespace
}  // namespace ejes::prueba
