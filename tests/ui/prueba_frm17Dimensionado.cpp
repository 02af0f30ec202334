// Ventana del dimensionado abierta con "Dimensionar" de la pantalla de fatiga: campos
// comprobados como en la pantalla de fatiga, el cálculo con su tabla y "Aplicar".
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "soporte/Ayudas.h"
#include "ui/frm17Dimensionado.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

// Con el eje de muestra o, si se da, con un ejemplo abierto como proyecto.
frm17Dimensionado* AbrirDimensionado(Entorno& e, const char* ejemplo = nullptr) {
  Pantalla* f = nullptr;
  if (ejemplo) {
    e.app.Mostrar(IdPantalla::Inicio);
    if (!e.app.AbrirProyecto(QStringLiteral(EJES_EJEMPLOS "/") + ejemplo)) return nullptr;
    Pantalla* r = e.app.Buscar(IdPantalla::Resultados);
    if (!r) return nullptr;
    Pulsar(r, "cmdFatiga");
    f = e.app.Buscar(IdPantalla::Fatiga);
  } else {
    f = AbrirFatiga(e);
  }
  if (!f) return nullptr;
  ElegirMaterial(f);
  Pulsar(f, "cmdDimensionar");
  Procesar();
  return e.app.Buscar<frm17Dimensionado>(IdPantalla::Dimensionado);
}

void EsperarFin(frm17Dimensionado* d) {
  for (int i = 0; i < 600 && d->Calculando(); ++i) QTest::qWait(20);
  ASSERT_FALSE(d->Calculando());
}

QString Celda(QTableWidget* t, int fila, int columna) {
  const QTableWidgetItem* c = t->item(fila, columna);
  return c ? c->text() : QString();
}

TEST(frm17Dimensionado, DimensionaMuestraLaPropuestaYLaAplica) {
  Entorno e;
  frm17Dimensionado* d = AbrirDimensionado(e, "tres_apoyos.json");
  ASSERT_NE(d, nullptr);
  std::vector<float> antes;
  for (const auto& s : e.app.datos.seccionesExt) antes.push_back(s.diametro);
  EXPECT_EQ(d->windowTitle().left(20), QStringLiteral("Dimensionado del eje"));
  auto* tabla = Hallar<QTableWidget>(d, "tblSecciones");
  ASSERT_EQ(tabla->rowCount(), 5);
  EXPECT_EQ(Celda(tabla, 2, 1), QStringLiteral("55"));
  EXPECT_FALSE(e.app.Buscar(IdPantalla::Fatiga)->windowTitle().endsWith(QStringLiteral("*")));
  EXPECT_FALSE(Hallar<QPushButton>(d, "cmdAplicar")->isEnabled());

  Escribir(d, "txtFlecha", "0.1");
  Pulsar(d, "cmdDimensionar");
  EsperarFin(d);
  const ResultadoDimensionado& r = d->Resultado();
  ASSERT_TRUE(r.cumple) << r.mensaje;
  for (int i = 0; i < tabla->rowCount(); ++i) {
    EXPECT_EQ(Celda(tabla, i, 3).toDouble(), r.diametros[static_cast<size_t>(i)]);
    EXPECT_FALSE(Celda(tabla, i, 4).isEmpty());
  }
  EXPECT_TRUE(Hallar<QLabel>(d, "lblEstado")->text().contains(QStringLiteral("más ligera")));
  EXPECT_TRUE(Hallar<QLabel>(d, "lblMasa")->text().contains(QStringLiteral(" kg")));
  auto* limites = Hallar<QTableWidget>(d, "tblLimites");
  EXPECT_EQ(Celda(limites, 0, 3), QStringLiteral("Sí"));
  EXPECT_EQ(Celda(limites, 1, 3), QStringLiteral("Sí"));
  EXPECT_EQ(Celda(limites, 2, 3), QStringLiteral("No se exige"));

  // La pantalla de resultados abierta vuelve a calcular con el eje propuesto, avisada por la
  // aplicación: su velocidad crítica es la de una pantalla de resultados nueva sobre ese eje.
  auto* critica = Hallar<QLabel>(e.app.Buscar(IdPantalla::Resultados), "lblCritica");
  const QString criticaAntes = critica->text();
  ASSERT_FALSE(criticaAntes.isEmpty());
  Pulsar(d, "cmdAplicar");
  for (size_t i = 0; i < r.diametros.size(); ++i)
    EXPECT_EQ(e.app.datos.seccionesExt[i].diametro, r.diametros[i]);
  EXPECT_NE(critica->text(), criticaAntes);
  {
    Entorno otro;
    otro.app.datos = e.app.datos;
    otro.app.documento.material = e.app.documento.material;
    Pantalla* nueva = otro.app.Mostrar(IdPantalla::Resultados);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(critica->text(), Hallar<QLabel>(nueva, "lblCritica")->text());
  }
  EXPECT_TRUE(e.app.Buscar(IdPantalla::Fatiga)->windowTitle().endsWith(QStringLiteral("*")));
  EXPECT_EQ(Celda(tabla, 0, 1).toDouble(), r.diametros[0]);
  EXPECT_FALSE(Hallar<QPushButton>(d, "cmdAplicar")->isEnabled());
  // La masa de "ahora" es la del eje aplicado.
  EXPECT_TRUE(Hallar<QLabel>(d, "lblMasa")->text().startsWith(
      QStringLiteral("Masa del eje: %1 kg ahora").arg(QString::number(r.masaPropuesta, 'f', 3))))
      << Hallar<QLabel>(d, "lblMasa")->text().toStdString();

  // Ctrl+Z en la pantalla de fatiga vuelve al eje de antes, sin asterisco; Ctrl+Y, al propuesto.
  const std::vector<float> propuestos = r.diametros;
  auto Pulsar = [&](int tecla) {
    Pantalla* f = e.app.Buscar(IdPantalla::Fatiga);
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QTest::keyClick(f, static_cast<Qt::Key>(tecla), Qt::ControlModifier);
    Procesar();
  };
  Pulsar(Qt::Key_Z);
  ASSERT_EQ(e.app.datos.seccionesExt.size(), antes.size());
  for (size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(e.app.datos.seccionesExt[i].diametro, antes[i]);
  EXPECT_FALSE(e.app.Buscar(IdPantalla::Fatiga)->windowTitle().endsWith(QStringLiteral("*")));
  Pulsar(Qt::Key_Y);
  for (size_t i = 0; i < propuestos.size(); ++i)
    EXPECT_EQ(e.app.datos.seccionesExt[i].diametro, propuestos[i]);
}

// Lo que la pantalla de fatiga calculó con el eje de antes no vale tras "Aplicar": su resultado,
// el del informe y el de las curvas, es el de un "Calcular" con el eje propuesto.
TEST(frm17Dimensionado, LaFatigaAbiertaVuelveACalcularConElEjeAplicado) {
  Entorno e;
  frm17Dimensionado* d = AbrirDimensionado(e, "tres_apoyos.json");
  ASSERT_NE(d, nullptr);
  Pantalla* f = e.app.Buscar(IdPantalla::Fatiga);
  ASSERT_NE(f, nullptr);
  Escribir(f, "txtDistancia", "120");
  Elegir(f, "cboAcabado", 2);
  Pulsar(f, "cmdCalcular");
  Procesar();
  ASSERT_TRUE(e.app.documento.entradaFatiga.has_value()) << e.avisos.Textos().join(QStringLiteral(" | ")).toStdString();
  const ResultadoFatiga antes = e.app.documento.fatiga;
  Escribir(d, "txtFlecha", "0.1");
  Pulsar(d, "cmdDimensionar");
  EsperarFin(d);
  ASSERT_TRUE(d->Resultado().cumple) << d->Resultado().mensaje;
  Pulsar(d, "cmdAplicar");
  Procesar();
  const ResultadoFatiga aplicado = e.app.documento.fatiga;
  EXPECT_NE(aplicado, antes);
  Pulsar(f, "cmdCalcular");
  Procesar();
  EXPECT_EQ(e.app.documento.fatiga, aplicado);
  EXPECT_EQ(e.app.Buscar(IdPantalla::Dimensionado), d);
}

TEST(frm17Dimensionado, UnaSeccionFijaNoCambia) {
  Entorno e;
  frm17Dimensionado* d = AbrirDimensionado(e);
  ASSERT_NE(d, nullptr);
  const float antes = e.app.datos.seccionesExt[1].diametro;
  Pulsar(d, "chkFija2");
  Pulsar(d, "cmdDimensionar");
  EsperarFin(d);
  ASSERT_TRUE(d->Resultado().cumple);
  EXPECT_EQ(d->Resultado().diametros[1], antes);
  EXPECT_EQ(Celda(Hallar<QTableWidget>(d, "tblSecciones"), 1, 4), QStringLiteral("Fija"));
}

TEST(frm17Dimensionado, CamposQueNoValenAvisanYLlevanElFoco) {
  const struct {
    const char* campo;
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {"txtCoefSeguridad", "", "Indique el coeficiente de seguridad mínimo"},
      {"txtCoefSeguridad", "0", "El coeficiente de seguridad debe ser mayor que 0"},
      {"txtFlecha", "0", "La flecha máxima en los elementos debe ser mayor que 0"},
      {"txtGiro", ".", "El giro máximo en los apoyos debe ser mayor que 0"},
      {"txtMargen", "0", "El margen de la velocidad crítica debe ser mayor que 0"},
      {"txtDiametroMaximo", "0", "El diámetro máximo debe ser mayor que 0"},
  };
  Entorno e;
  frm17Dimensionado* d = AbrirDimensionado(e);
  ASSERT_NE(d, nullptr);
  d->activateWindow();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    const QString antes = Texto(d, c.campo);
    Escribir(d, c.campo, c.texto);
    e.avisos.Vaciar();
    Pulsar(d, "cmdDimensionar");
    ASSERT_EQ(e.avisos.Textos(), QStringList{QString::fromUtf8(c.mensaje)});
    EXPECT_EQ(QApplication::focusWidget(), d->findChild<QWidget*>(c.campo));
    EXPECT_FALSE(d->Calculando());
    Escribir(d, c.campo, antes);
  }
  // Lista propia con algo que no es un diámetro.
  Elegir(d, "cboSerie", 3);
  Escribir(d, "txtSerie", "20 25 x");
  e.avisos.Vaciar();
  Pulsar(d, "cmdDimensionar");
  EXPECT_EQ(e.avisos.Textos(),
            QStringList{QStringLiteral("La lista propia sólo admite diámetros en mm mayores que "
                                       "0, separados por espacios")});
  EXPECT_EQ(QApplication::focusWidget(), d->findChild<QWidget*>("txtSerie"));
  Escribir(d, "txtSerie", "");
  e.avisos.Vaciar();
  Pulsar(d, "cmdDimensionar");
  EXPECT_EQ(e.avisos.Textos(), QStringList{QStringLiteral("La serie de diámetros no tiene ningún valor")});
}

TEST(frm17Dimensionado, SinNadaQueCumplaLoDiceYNoSeAplica) {
  Entorno e;
  frm17Dimensionado* d = AbrirDimensionado(e);
  ASSERT_NE(d, nullptr);
  Escribir(d, "txtFlecha", "0.00001");
  Pulsar(d, "cmdDimensionar");
  EsperarFin(d);
  EXPECT_FALSE(d->Resultado().cumple);
  EXPECT_TRUE(Hallar<QLabel>(d, "lblEstado")->text().contains(QStringLiteral("flecha")));
  EXPECT_FALSE(Hallar<QPushButton>(d, "cmdAplicar")->isEnabled());
  EXPECT_EQ(Celda(Hallar<QTableWidget>(d, "tblLimites"), 1, 3), QStringLiteral("No"));
}

// Sin material, "Dimensionar" avisa como "Recorrer eje" y no abre la ventana.
TEST(frm17Dimensionado, LosDatosDeFatigaSeCompruebanComoAlRecorrer) {
  Entorno e;
  Pantalla* f = AbrirFatiga(e);
  ASSERT_NE(f, nullptr);
  Pulsar(f, "cmdRecorrer");
  const QStringList alRecorrer = e.avisos.Textos();
  ASSERT_FALSE(alRecorrer.isEmpty());
  e.avisos.Vaciar();
  Pulsar(f, "cmdDimensionar");
  Procesar();
  EXPECT_EQ(e.avisos.Textos(), alRecorrer);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtRotura"));
  EXPECT_EQ(e.app.Buscar(IdPantalla::Dimensionado), nullptr);
}

TEST(frm17Dimensionado, CerrarDescartaLaVentana) {
  Entorno e;
  frm17Dimensionado* d = AbrirDimensionado(e);
  ASSERT_NE(d, nullptr);
  Pulsar(d, "cmdCerrar");
  Procesar();
  EXPECT_EQ(e.app.Buscar(IdPantalla::Dimensionado), nullptr);
  EXPECT_NE(e.app.Buscar(IdPantalla::Fatiga), nullptr);
}

}  // namespace
