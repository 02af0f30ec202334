#include "ui/CampoNumerico.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ejes;

namespace {

// Ventana con un campo de cada clase y otro control al que pasar el foco.
struct Ventana {
  QWidget w;
  CampoNumerico* decimal = new CampoNumerico(&w, "decimal");
  CampoNumerico* menos = new CampoNumerico(&w, "menos", ClaseCampo::DecimalConMenos);
  CampoNumerico* velocidad = new CampoNumerico(&w, "velocidad", ClaseCampo::Velocidad);
  CampoNumerico* lectura = new CampoNumerico(&w, "lectura", ClaseCampo::SoloLectura, false);
  CampoNumerico* libre = new CampoNumerico(&w, "libre", ClaseCampo::Libre, false);
  Ventana() {
    auto* l = new QVBoxLayout(&w);
    for (QWidget* c : std::initializer_list<QWidget*>{decimal, menos, velocidad, lectura, libre})
      l->addWidget(c);
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  }
};

// Foco con el tabulador y teclas una a una, como un usuario.
void Teclear(CampoNumerico* c, const QString& teclas) {
  c->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(c, teclas);
}

}  // namespace

TEST(CampoNumerico, ClaseDecimal) {
  Ventana v;
  Teclear(v.decimal, "1,5");
  EXPECT_EQ(v.decimal->text(), "1.5");
  QTest::keyClicks(v.decimal, ",.a -e+*");  // segundo separador, letras, signo: nada
  EXPECT_EQ(v.decimal->text(), "1.5");
  QTest::keyClick(v.decimal, Qt::Key_Return);
  QTest::keyClick(v.decimal, Qt::Key_Backspace);
  EXPECT_EQ(v.decimal->text(), "1.");
  EXPECT_DOUBLE_EQ(v.decimal->Valor(), 1);
  v.decimal->clear();
  Teclear(v.decimal, ".");
  EXPECT_EQ(v.decimal->text(), ".");
  EXPECT_DOUBLE_EQ(v.decimal->Valor(), 0);
  // No pasa de 21 caracteres; el retroceso sigue valiendo.
  v.decimal->clear();
  Teclear(v.decimal, QString(25, '9'));
  EXPECT_EQ(v.decimal->text(), QString(21, '9'));
  QTest::keyClick(v.decimal, Qt::Key_Backspace);
  EXPECT_EQ(v.decimal->text().size(), 20);
  EXPECT_TRUE(std::isfinite(v.decimal->Valor()));
}

TEST(CampoNumerico, SeleccionaTodoAlEntrarYLaTeclaLoSustituye) {
  Ventana v;
  v.decimal->setText("12.5");
  v.menos->setFocus(Qt::TabFocusReason);
  v.decimal->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(v.decimal->selectedText(), "12.5");
  EXPECT_EQ(v.decimal->cursorPosition(), 0);
  // El texto seleccionado aún tiene punto: el punto no entra.
  QTest::keyClick(v.decimal, '.');
  EXPECT_EQ(v.decimal->text(), "12.5");
  QTest::keyClick(v.decimal, '7');
  EXPECT_EQ(v.decimal->text(), "7");
  // Con el ratón también queda todo seleccionado.
  v.menos->setFocus(Qt::TabFocusReason);
  v.decimal->setText("345");
  QTest::mouseClick(v.decimal, Qt::LeftButton, {}, QPoint(5, v.decimal->height() / 2));
  EXPECT_TRUE(v.decimal->hasFocus());
  EXPECT_EQ(v.decimal->selectedText(), "345");
}

TEST(CampoNumerico, FocoPerdidoSoloAlPasarAOtroControl) {
  Ventana v;
  QSignalSpy perdido(v.decimal, &CampoNumerico::focoPerdido);
  v.decimal->setFocus(Qt::TabFocusReason);
  v.menos->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(perdido.count(), 1);
  // Otra ventana (un mensaje, un visor) que se activa no cuenta.
  v.decimal->setFocus(Qt::TabFocusReason);
  QWidget otra;
  otra.show();
  otra.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
  EXPECT_EQ(perdido.count(), 1);
  otra.hide();
  // Ni destruir la ventana con el campo enfocado.
  auto* ventana = new Ventana;
  ventana->decimal->setFocus(Qt::TabFocusReason);
  int avisos = 0;
  QObject::connect(ventana->decimal, &CampoNumerico::focoPerdido, [&avisos] { ++avisos; });
  delete ventana;
  EXPECT_EQ(avisos, 0);
}

TEST(CampoNumerico, ConMenosVelocidadYSoloLectura) {
  Ventana v;
  Teclear(v.menos, "-0,085");
  EXPECT_EQ(v.menos->text(), "-0.085");
  EXPECT_DOUBLE_EQ(v.menos->Valor(), -0.085);
  v.menos->clear();
  Teclear(v.menos, "0-8");
  EXPECT_EQ(v.menos->text(), "0-8");
  EXPECT_DOUBLE_EQ(v.menos->Valor(), 0);

  Teclear(v.velocidad, "15-00");
  EXPECT_EQ(v.velocidad->text(), "1500");
  QTest::keyClick(v.velocidad, Qt::Key_Home);
  QTest::keyClick(v.velocidad, '-');
  EXPECT_EQ(v.velocidad->text(), "-1500");
  QTest::keyClick(v.velocidad, Qt::Key_Home);
  QTest::keyClick(v.velocidad, '-');
  EXPECT_EQ(v.velocidad->text(), "-1500");
  EXPECT_DOUBLE_EQ(v.velocidad->Valor(), -1500);

  v.lectura->setText("12");
  Teclear(v.lectura, "3-");
  QTest::keyClick(v.lectura, Qt::Key_Backspace);
  QTest::keyClick(v.lectura, Qt::Key_Delete);
  EXPECT_EQ(v.lectura->text(), "12");

  Teclear(v.libre, "Acero 1,5");
  EXPECT_EQ(v.libre->text(), "Acero 1,5");
}

TEST(CampoNumerico, ElTextoPegadoTambienSeFiltra) {
  Ventana v;
  QClipboard* portapapeles = QApplication::clipboard();
  v.decimal->setFocus(Qt::TabFocusReason);
  portapapeles->setText("1,25");
  v.decimal->paste();
  EXPECT_EQ(v.decimal->text(), "1.25");
  for (const char* malo : {"abc", "3e5", "1.2.3", "-4", "12 mm", "nan", "inf"}) {
    v.decimal->setText("7");
    v.decimal->selectAll();
    portapapeles->setText(malo);
    v.decimal->paste();
    EXPECT_EQ(v.decimal->text(), "7") << malo;
  }
  // El atajo de pegar es una tecla de control: se descarta.
  v.decimal->setText("7");
  v.decimal->end(false);
  portapapeles->setText("8");
  QTest::keyClick(v.decimal, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(v.decimal->text(), "7");
  // En la velocidad, un signo pegado sólo al principio.
  v.velocidad->setText("");
  portapapeles->setText("-90");
  v.velocidad->paste();
  EXPECT_EQ(v.velocidad->text(), "-90");
  portapapeles->setText("-");
  v.velocidad->paste();
  EXPECT_EQ(v.velocidad->text(), "-90");
}

TEST(CampoNumerico, ControlASeleccionaTodoYControlCCopia) {
  Ventana v;
  QClipboard* portapapeles = QApplication::clipboard();
  for (CampoNumerico* c : {v.decimal, v.menos, v.velocidad, v.lectura, v.libre}) {
    SCOPED_TRACE(c->objectName().toStdString());
    c->setText("-12.5");
    c->setFocus(Qt::TabFocusReason);
    c->end(false);
    ASSERT_FALSE(c->hasSelectedText());
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(c->selectedText(), "-12.5");
    portapapeles->clear();
    QTest::keyClick(c, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(portapapeles->text(), "-12.5");
    EXPECT_EQ(c->text(), "-12.5");
    // Con todo seleccionado, una cifra lo sustituye (salvo en el de sólo lectura).
    QTest::keyClicks(c, "7");
    EXPECT_EQ(c->text(), c == v.lectura ? "-12.5" : "7");
  }
}

TEST(CampoNumerico, EscribeConElFormatoDeLosCampos) {
  Ventana v;
  v.decimal->PonerValor(1e7f);
  EXPECT_EQ(v.decimal->text(), "1E+07");
  EXPECT_DOUBLE_EQ(v.decimal->Valor(), 1e7);
  v.decimal->PonerValor(358.1f);
  EXPECT_EQ(v.decimal->text(), "358.1");
  v.decimal->clear();
  EXPECT_TRUE(v.decimal->Vacio());
  EXPECT_DOUBLE_EQ(v.decimal->Valor(), 0);
}
