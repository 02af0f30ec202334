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

void AvisosGuion::Aviso(const QString& texto, const QString& titulo, Icono icono) {
  mensajes.push_back({texto, titulo, icono, false, false});
}

bool AvisosGuion::Pregunta(const QString& texto, const QString& titulo, Icono icono,
                           PorDefecto porDefecto) {
  bool r = false;
  if (respuestas.empty()) {
    ++preguntasSinGuion;
  } else {
    r = respuestas.front();
    respuestas.pop_front();
  }
  mensajes.push_back({texto, titulo, icono, true, r, porDefecto});
  return r;
}

void AvisosGuion::Responder(std::initializer_list<bool> r) {
  for (bool b : r) respuestas.push_back(b);
}

QStringList AvisosGuion::Textos() const {
  QStringList l;
  for (const Mensaje& m : mensajes) l << m.texto;
  return l;
}

void AvisosGuion::Vaciar() {
  mensajes.clear();
  respuestas.clear();
  preguntasSinGuion = 0;
}

}  // namespace ejes
