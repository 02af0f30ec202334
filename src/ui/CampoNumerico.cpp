#include "ui/CampoNumerico.h"

#include <QKeyEvent>
#include <QValidator>

#include "numeros/Numeros.h"

namespace ejes {

namespace {

// Filtra también el texto pegado o arrastrado, para que el campo nunca tenga un texto que
// la lectura del número interprete mal.
class ValidadorCampo : public QValidator {
 public:
  ValidadorCampo(ClaseCampo clase, QObject* padre) : QValidator(padre), clase_(clase) {}
  State validate(QString& entrada, int&) const override {
    std::string t = entrada.toStdString();
    if (!TextoAdmisible(clase_, t)) return Invalid;
    entrada = QString::fromStdString(t);
    return Acceptable;
  }

 private:
  ClaseCampo clase_;
};

}  // namespace

CampoNumerico::CampoNumerico(QWidget* padre, const QString& nombre, ClaseCampo clase,
                             bool seleccionarAlEntrar)
    : QLineEdit(padre), clase_(clase), seleccionarAlEntrar_(seleccionarAlEntrar) {
  setObjectName(nombre);
  if (clase_ != ClaseCampo::Libre) {
    setValidator(new ValidadorCampo(clase_, this));
    setDragEnabled(false);
  }
  if (clase_ == ClaseCampo::SoloLectura) setReadOnly(true);
}

double CampoNumerico::Valor() const { return LeerNumero(text().toStdString()); }

void CampoNumerico::PonerValor(float valor) { setText(QString::fromStdString(FormatoCorto(valor))); }

void CampoNumerico::keyPressEvent(QKeyEvent* e) {
  if (clase_ == ClaseCampo::Libre) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  // Seleccionar todo y copiar no cambian el texto: son los del campo de texto. Los demás
  // atajos de control se descartan, como cualquier tecla de control.
  if (e->matches(QKeySequence::SelectAll) || e->matches(QKeySequence::Copy)) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  const QString t = e->text();
  // Teclas sin carácter (flechas, inicio, fin, suprimir) no pasan por el filtro.
  if (t.isEmpty() || e->key() == Qt::Key_Delete || e->key() == Qt::Key_Tab ||
      e->key() == Qt::Key_Backtab) {
    if (clase_ == ClaseCampo::SoloLectura && e->key() == Qt::Key_Delete) {
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
    return;
  }
  const ushort u = t.at(0).unicode();
  char tecla = u < 128 ? static_cast<char>(u) : 0;
  if (e->key() == Qt::Key_Backspace) tecla = TECLA_RETROCESO;
  if (tecla == 0) {
    e->accept();
    return;
  }
  char r = FiltrarTecla(clase_, text().toStdString(), cursorPosition(), tecla);
  if (r == 0) {
    e->accept();
    return;
  }
  if (r == TECLA_RETROCESO) {
    backspace();
  } else {
    insert(QString(QChar(r)));
  }
  e->accept();
}

void CampoNumerico::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (!seleccionarAlEntrar_) return;
  const int n = static_cast<int>(text().size());
  setSelection(n, -n);  // todo seleccionado, cursor en 0
  if (e->reason() == Qt::MouseFocusReason) ignorarRaton_ = true;
}

void CampoNumerico::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // Sólo cuando el foco pasa a otro control de la ventana: no al abrirse un mensaje u otra
  // ventana, ni al cerrarse o destruirse la propia (la pantalla ya no podría atenderlo).
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  emit focoPerdido();
}

void CampoNumerico::mousePressEvent(QMouseEvent* e) {
  if (ignorarRaton_) {
    e->accept();
    return;
  }
  QLineEdit::mousePressEvent(e);
}

void CampoNumerico::mouseReleaseEvent(QMouseEvent* e) {
  if (ignorarRaton_) {
    ignorarRaton_ = false;
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

}  // namespace ejes
