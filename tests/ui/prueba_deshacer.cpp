// Deshacer y rehacer: cada orden aceptada de las pantallas del asistente es un paso; volver a
// un estado muestra la pantalla en que se vio, con su parte del documento.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "proyecto/EscrituraProyecto.h"
#include "soporte/Ayudas.h"
#include "ui/Controles.h"

namespace ejes {
namespace {

using namespace prueba;

const QString EJEMPLOS = QStringLiteral(EJES_EJEMPLOS);

constexpr IdPantalla ASISTENTE[] = {IdPantalla::Medidas, IdPantalla::Redondeos,
                                    IdPantalla::Chaveteros, IdPantalla::Apoyos,
                                    IdPantalla::Cargas,     IdPantalla::Resultados};

class Deshacer : public ::testing::Test {
 protected:
  // La pantalla del asistente a la vista (nullptr si no hay ninguna).
  Pantalla* Actual() {
    for (IdPantalla id : ASISTENTE)
      if (Pantalla* p = e.app.Buscar(id); p && p->isVisible()) return p;
    return nullptr;
  }
  // Escribe en un campo de la pantalla a la vista.
  void Poner(const char* campo, const char* texto) { Escribir(Actual(), campo, texto); }
  // Pulsa un botón de la pantalla a la vista con las respuestas dadas a sus preguntas y
  // apunta el estado al que lleva: si el documento no cambia, el mismo estado visto en otra
  // pantalla.
  void Orden(const char* boton, std::initializer_list<bool> respuestas = {}) {
    e.avisos.respuestas.clear();
    e.avisos.Responder(respuestas);
    Pulsar(Actual(), boton);
    Procesar();
    e.avisos.respuestas.clear();
    ASSERT_NE(Actual(), nullptr);
    const std::string texto = EscribirProyecto(e.app.documento);
    if (!estados.empty() && estados.back().texto == texto)
      estados.back().pantalla = Actual()->Id();
    else
      estados.push_back({texto, Actual()->Id()});
  }
  // Ctrl+Z o Ctrl+Y en la pantalla a la vista, con el foco en su primer botón.
  void Atajo(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::ControlModifier) {
    Pantalla* p = Actual();
    ASSERT_NE(p, nullptr);
    p->findChild<QPushButton*>()->setFocus();
    QTest::keyClick(p, tecla, mod);
    Procesar();
  }
  // Teclea el ejemplo de dos apoyos hasta los resultados.
  void TeclearDosApoyos() {
    Pulsar(e.app.Mostrar(IdPantalla::Inicio), "cmdPrograma");
    Orden("cmdSiguiente");  // sin secciones: rechazado, el estado de partida
    const char* tramos[][2] = {{"30", "60"}, {"40", "180"}, {"30", "60"}};
    for (int k = 0; k < 3; ++k) {
      Poner("txtDiamExt", tramos[k][0]);
      Poner("txtLongExt", tramos[k][1]);
      Orden("cmdEnviarExt", {k < 2});
    }
    Orden("cmdSiguiente");
    for (int k = 0; k < 2; ++k) {
      Poner("txtRadioExt", "2");
      Orden("cmdEnviarExt");
    }
    Orden("cmdSiguiente");
    Orden("cmdSiguiente");
    const char* apoyos[][2] = {{"30", "optFijo"}, {"270", "optMovil"}};
    for (int k = 0; k < 2; ++k) {
      Poner("txtDistancia", apoyos[k][0]);
      Pulsar(Actual(), apoyos[k][1]);
      Orden("cmdEnviar", {k == 0});
    }
    Orden("cmdSiguiente");
    for (auto& f : {std::pair{"txtDist", "100"}, {"txtPot", "10"}, {"txtRev", "1000"},
                    {"txtRad", "2"}, {"txtZet", "20"}, {"txtAlf", "20"}, {"txtTit", "0"},
                    {"txtBet", "0"}})
      Poner(f.first, f.second);
    Orden("cmdEnviar", {true});
    Pulsar(Actual(), "optPolea");
    for (auto& f : {std::pair{"txtDist", "200"}, {"txtRad", "100"}, {"txtTit", "90"},
                    {"txtBet", "3"}})
      Poner(f.first, f.second);
    Orden("cmdEnviar", {false});
    Orden("cmdSiguiente");
  }
  QString Critica() {
    Pantalla* r = e.app.Buscar(IdPantalla::Resultados);
    return r && r->isVisible() ? Hallar<QLabel>(r, "lblCritica")->text() : QString();
  }
  void EsperarEstado(size_t i) {
    SCOPED_TRACE("estado " + std::to_string(i));
    EXPECT_EQ(EscribirProyecto(e.app.documento), estados[i].texto);
    ASSERT_NE(Actual(), nullptr);
    EXPECT_EQ(Actual()->Id(), estados[i].pantalla);
  }

  struct Estado {
    std::string texto;
    IdPantalla pantalla;
  };
  Entorno e;
  std::vector<Estado> estados;
};

TEST_F(Deshacer, CadaOrdenDelAsistenteEsUnPasoAtrasYAdelante) {
  TeclearDosApoyos();
  ASSERT_EQ(Actual()->Id(), IdPantalla::Resultados) << e.avisos.Textos().join("\n").toStdString();
  const QString critica = Critica();
  ASSERT_FALSE(critica.isEmpty());
  // Secciones, radios, apoyos, elementos y el "Siguiente" que abre cada pantalla.
  ASSERT_GT(estados.size(), 10u);
  e.avisos.Vaciar();
  for (size_t i = estados.size() - 1; i-- > 0;) {
    Atajo(Qt::Key_Z);
    EsperarEstado(i);
  }
  // En el principio no hay nada más que deshacer.
  Atajo(Qt::Key_Z);
  EsperarEstado(0);
  for (size_t i = 1; i < estados.size(); ++i) {
    Atajo(i % 2 ? Qt::Key_Y : Qt::Key_Z, i % 2 ? Qt::ControlModifier
                                               : Qt::ControlModifier | Qt::ShiftModifier);
    EsperarEstado(i);
  }
  EXPECT_EQ(Critica(), critica);
  EXPECT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("\n").toStdString();
}

TEST_F(Deshacer, EnUnCampoNumericoLaTeclaEsDelDocumento) {
  TeclearDosApoyos();
  const size_t n = estados.size();
  Atajo(Qt::Key_Z);
  EsperarEstado(n - 2);
  ASSERT_EQ(Actual()->Id(), IdPantalla::Cargas);
  // El campo no deshace lo escrito: Ctrl+Z con el foco en él deshace el paso anterior.
  auto* campo = Hallar<QLineEdit>(Actual(), "txtDist");
  campo->setFocus();
  QTest::keyClicks(campo, "5");
  QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier);
  Procesar();
  EsperarEstado(n - 3);
  campo = Hallar<QLineEdit>(Actual(), "txtDist");
  campo->setFocus();
  QTest::keyClick(campo, Qt::Key_Y, Qt::ControlModifier);
  Procesar();
  EsperarEstado(n - 2);
}

TEST_F(Deshacer, UnaOrdenDeshechaVuelveAlEstadoGuardadoYLaFatigaSeVaConElEjeAMedias) {
  e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_TRUE(e.app.AbrirProyecto(EJEMPLOS + "/tres_apoyos.json"));
  Procesar();
  const std::string abierto = EscribirProyecto(e.app.documento);
  auto Titulo = [&] { return Actual()->windowTitle(); };
  // Atrás hasta los elementos y fuera el último.
  Orden("cmdAtras", {true});
  ASSERT_EQ(Actual()->Id(), IdPantalla::Cargas);
  Elegir(Actual(), "cboCargas", 2);
  Orden("cmdEliminar", {true});
  ASSERT_NE(EscribirProyecto(e.app.documento), abierto);
  EXPECT_TRUE(Titulo().endsWith("*"));
  Orden("cmdSiguiente");
  ASSERT_EQ(Actual()->Id(), IdPantalla::Resultados) << e.avisos.Textos().join("\n").toStdString();
  Pulsar(Actual(), "cmdFatiga");
  Procesar();
  Pantalla* fatiga = e.app.Buscar(IdPantalla::Fatiga);
  ASSERT_NE(fatiga, nullptr);
  ASSERT_TRUE(fatiga->isVisible());

  // Ctrl+Z en la fatiga: el eje abierto, en la pantalla de elementos, sin fatiga ni "*".
  fatiga->findChild<QPushButton*>()->setFocus();
  QTest::keyClick(fatiga, Qt::Key_Z, Qt::ControlModifier);
  Procesar();
  EXPECT_EQ(EscribirProyecto(e.app.documento), abierto);
  ASSERT_NE(Actual(), nullptr);
  EXPECT_EQ(Actual()->Id(), IdPantalla::Cargas);
  EXPECT_EQ(Elementos(Actual(), "cboCargas").size(), 3);
  EXPECT_EQ(e.app.Buscar(IdPantalla::Fatiga), nullptr);
  EXPECT_FALSE(Titulo().endsWith("*"));
  // Ctrl+Y: el eje sin el elemento, con sus resultados.
  Atajo(Qt::Key_Y);
  EXPECT_EQ(Actual()->Id(), IdPantalla::Resultados);
  EXPECT_TRUE(Titulo().endsWith("*"));
  EXPECT_EQ(e.app.datos.elementos.size(), 2u);
}

TEST_F(Deshacer, ModificarDatosSeCierraAlVolverAUnEjeAMedias) {
  e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_TRUE(e.app.AbrirProyecto(EJEMPLOS + "/tres_apoyos.json"));
  Procesar();
  Orden("cmdAtras", {true});
  Elegir(Actual(), "cboCargas", 2);
  Orden("cmdEliminar", {true});
  Orden("cmdSiguiente");
  ASSERT_EQ(Actual()->Id(), IdPantalla::Resultados);
  Pulsar(Actual(), "cmdModificar");
  Procesar();
  QWidget* v = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmModificar" && w->isVisible()) v = w;
  ASSERT_NE(v, nullptr);
  Hallar<QPushButton>(v, "cmdCancelar")->setFocus();
  QTest::keyClick(v, Qt::Key_Z, Qt::ControlModifier);
  Procesar();
  EXPECT_FALSE(v->isVisible());
  ASSERT_NE(Actual(), nullptr);
  EXPECT_EQ(Actual()->Id(), IdPantalla::Cargas);
  EXPECT_EQ(Elementos(Actual(), "cboCargas").size(), 3);
}

}  // namespace
}  // namespace ejes
