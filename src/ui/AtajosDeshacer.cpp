#include "ui/AtajosDeshacer.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

#include "ui/Aplicacion.h"
#include "ui/CampoNumerico.h"

namespace ejes {

namespace {

const QKeySequence REHACER[] = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

bool EsRehacer(const QKeyEvent& k) {
  const QKeySequence s(k.keyCombination());
  for (const QKeySequence& r : REHACER)
    if (s == r) return true;
  return k.matches(QKeySequence::Redo);
}

// Deja pasar la tecla al atajo del documento cuando el campo no tiene nada que hacer con ella.
class CedeTecla : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* suceso) override {
    if (suceso->type() != QEvent::ShortcutOverride) return false;
    const auto* campo = qobject_cast<QLineEdit*>(objeto);
    const auto* k = static_cast<QKeyEvent*>(suceso);
    if (!campo) return false;
    // Un campo numérico no deshace lo escrito: la tecla siempre es del documento.
    if (const auto* n = qobject_cast<const CampoNumerico*>(campo); n && n->Clase() != ClaseCampo::Libre)
      return k->matches(QKeySequence::Undo) || EsRehacer(*k);
    if (k->matches(QKeySequence::Undo)) return !campo->isUndoAvailable();
    if (EsRehacer(*k)) return !campo->isRedoAvailable();
    return false;
  }
};

}  // namespace

void PonerAtajosDeshacer(QWidget& ventana, Aplicacion& app) {
  auto* deshacer = new QShortcut(QKeySequence::Undo, &ventana);
  deshacer->setObjectName(QStringLiteral("atajoDeshacer"));
  QObject::connect(deshacer, &QShortcut::activated, &ventana, [&app] { app.Deshacer(); });
  for (const QKeySequence& s : REHACER) {
    auto* rehacer = new QShortcut(s, &ventana);
    rehacer->setObjectName(QStringLiteral("atajoRehacer"));
    QObject::connect(rehacer, &QShortcut::activated, &ventana, [&app] { app.Rehacer(); });
  }
  auto* filtro = new CedeTecla(&ventana);
  for (QLineEdit* campo : ventana.findChildren<QLineEdit*>()) campo->installEventFilter(filtro);
}

}  // namespace ejes
