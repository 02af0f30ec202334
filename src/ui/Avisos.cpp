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

bool AvisosQt::Pregunta(const QString& texto, const QString& titulo, Icono icono,
                        PorDefecto porDefecto) {
  QMessageBox caja(IconoQt(icono), titulo, texto, QMessageBox::NoButton,
                   QApplication::activeWindow());
  QPushButton* si = caja.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
  QPushButton* no = caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
  caja.setDefaultButton(porDefecto == PorDefecto::No ? no : si);
  caja.setEscapeButton(no);
  caja.exec();
  return caja.clickedButton() == si;
}

RespuestaSalida AvisosQt::ConfirmarSalidaConGuardar() {
  QMessageBox caja(QMessageBox::Question, TITULO_ATENCION, TEXTO_SALIR, QMessageBox::NoButton,
                   QApplication::activeWindow());
  QPushButton* guardar = caja.addButton(QStringLiteral("Guardar"), QMessageBox::AcceptRole);
  QPushButton* si = caja.addButton(QStringLiteral("Sí"), QMessageBox::DestructiveRole);
  QPushButton* no = caja.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
  caja.setDefaultButton(no);
  caja.setEscapeButton(no);
  caja.exec();
  if (caja.clickedButton() == guardar) return RespuestaSalida::Guardar;
  return caja.clickedButton() == si ? RespuestaSalida::Salir : RespuestaSalida::Cancelar;
}

namespace {
Icono IconoDe(IconoDialogo i) {
  switch (i) {
    case IconoDialogo::Pregunta: return Icono::Pregunta;
    case IconoDialogo::Informacion: return Icono::Informacion;
    case IconoDialogo::Advertencia: break;
  }
  return Icono::Advertencia;
}
}  // namespace

void DialogoAvisos::Avisar(const std::string& texto, const std::string& titulo,
                           IconoDialogo icono) {
  avisos_.Aviso(QString::fromStdString(texto), QString::fromStdString(titulo), IconoDe(icono));
}

bool DialogoAvisos::Preguntar(const std::string& texto, const std::string& titulo,
                              IconoDialogo icono) {
  return avisos_.Pregunta(QString::fromStdString(texto), QString::fromStdString(titulo),
                          IconoDe(icono));
}

}  // namespace ejes
