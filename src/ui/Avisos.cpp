#include "ui/Avisos.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ejes {

namespace {

QMessageBox::Icon IconoQt(Icono icono) {
  switch (icono) {
    case Icono::Advertencia: return QMessageBox::Warning;
    case Icono::Pregunta: return QMessageBox::Question;
    case Icono::Informacion: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void AvisosQt::Aviso(const QString& texto, const QString& titulo, Icono icono) {
  QMessageBox caja(IconoQt(icono), titulo, texto, QMessageBox::NoButton,
                   QApplication::activeWindow());
  caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
  caja.exec();
}

bool AvisosQt::Pregunta(const QString& texto, const QString& titulo, Icono icono) {
  QMessageBox caja(IconoQt(icono), titulo, texto, QMessageBox::NoButton,
                   QApplication::activeWindow());
  QPushButton* si = caja.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
  QPushButton* no = caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
  caja.setDefaultButton(si);
  caja.setEscapeButton(no);
  caja.exec();
  return caja.clickedButton() == si;
}

}  // namespace ejes
