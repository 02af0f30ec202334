// "Recorrer eje" en la pantalla de fatiga como un usuario: las comprobaciones de "Calcular",
// la ventana con el perfil, la curva y la tabla de las secciones más débiles, y la fila o la
// curva pulsadas que llevan su abscisa a "Distancia".
#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include "data/CarpetaTemporal.h"
#include "soporte/Ayudas.h"
#include "soporte/EjesPrueba.h"
#include "ui/LienzoQt.h"
#include "ui/frm16Recorrido.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

class VentanaRecorrido : public ::testing::Test {
 protected:
  CarpetaTemporal carpeta;  // antes que la aplicación: la base de datos va en ella
  Entorno e;
  Pantalla* f = nullptr;

  void SetUp() override {
    f = AbrirFatiga(e);
    ASSERT_NE(f, nullptr);
    ElegirMaterial(f);
  }
  void Recorrer() {
    e.avisos.Vaciar();
    Pulsar(f, "cmdRecorrer");
    Procesar();
  }
  frm16Recorrido* Ventana() const { return e.app.Buscar<frm16Recorrido>(IdPantalla::Recorrido); }
};

}  // namespace

TEST_F(VentanaRecorrido, RechazaComoCalcularYAbreLaVentanaOrdenada) {
  // Sin distancia: el recorrido no la necesita. Una temperatura fuera de tabla se rechaza
  // con el mensaje de "Calcular" y el foco en su campo.
  Escribir(f, "txtTemperatura", "10");
  Recorrer();
  EXPECT_EQ(e.avisos.Textos(),
            QStringList({"La temperatura de trabajo está fuera de la tabla de temperaturas: debe "
                         "estar entre 20 y 600 ºC"}));
  EXPECT_TRUE(Hallar<QLineEdit>(f, "txtTemperatura")->hasFocus());
  EXPECT_EQ(Ventana(), nullptr);

  Escribir(f, "txtTemperatura", "20");
  Recorrer();
  EXPECT_TRUE(e.avisos.Textos().isEmpty()) << e.avisos.Textos().join('|').toStdString();
  frm16Recorrido* v = Ventana();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->windowTitle(), "Coeficiente de seguridad a lo largo del eje");
  const Recorrido& rec = v->Resultado();
  ASSERT_TRUE(rec.aceptado);
  ASSERT_GE(rec.minimo, 0);

  auto* tabla = Hallar<QTableWidget>(v, "tblDebiles");
  ASSERT_EQ(tabla->rowCount(), static_cast<int>(rec.debiles.size()));
  ASSERT_GE(tabla->rowCount(), 2);
  EXPECT_EQ(tabla->columnCount(), 8);
  // La primera fila es el mínimo; después, de la más débil a la menos.
  const PuntoRecorrido& m = rec.puntos[static_cast<size_t>(rec.minimo)];
  EXPECT_EQ(tabla->item(0, 0)->text(), QString::fromStdString(FormatoCampo(m.x)));
  EXPECT_EQ(tabla->item(0, 1)->text(), QString::fromUtf8(TextoCausa(m.causa)));
  for (int i = 1; i < tabla->rowCount(); ++i)
    EXPECT_LE(tabla->item(i - 1, 5)->text().toDouble(), tabla->item(i, 5)->text().toDouble()) << i;
  for (int i = 0; i < tabla->rowCount(); ++i)
    for (int j = 0; j < 8; ++j) {
      const QString t = tabla->item(i, j)->text();
      EXPECT_FALSE(t.isEmpty() || t.contains("nan", Qt::CaseInsensitive) ||
                   (t.contains("inf", Qt::CaseInsensitive) && t != "infinita"))
          << i << "," << j << " " << t.toStdString();
    }

  // Una fila pulsada lleva su abscisa a "Distancia".
  const int fila = tabla->rowCount() - 1;
  tabla->scrollToItem(tabla->item(fila, 0));
  const QRect celda = tabla->visualItemRect(tabla->item(fila, 2));
  QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
  EXPECT_EQ(Texto(f, "txtDistancia"), tabla->item(fila, 0)->text());

  // La curva pulsada en el pixel del mínimo lleva la abscisa del mínimo.
  LienzoQt& c = v->Coeficiente();
  const int px = static_cast<int>(std::lround((m.x - c.ScaleLeft()) * c.EscalaX()));
  QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(px, c.height() / 2));
  EXPECT_EQ(Texto(f, "txtDistancia"), QString::fromStdString(FormatoCampo(m.x)));

  // Cerrar la ventana sólo la cierra.
  v->close();
  Procesar();
  EXPECT_EQ(Ventana(), nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(e.app.Terminando());

  // Otro recorrido abre otra ventana.
  Recorrer();
  ASSERT_NE(Ventana(), nullptr);
  EXPECT_TRUE(Ventana()->isVisible());
}

TEST_F(VentanaRecorrido, AtrasEnLaFatigaCierraLaVentanaYOtraVisitaEmpiezaSinElla) {
  Recorrer();
  ASSERT_NE(Ventana(), nullptr);
  ASSERT_TRUE(Ventana()->isVisible());

  // "Atrás" deja la pantalla de fatiga: la ventana del recorrido se va con ella.
  Pulsar(f, "cmdAtras");
  Procesar();
  EXPECT_EQ(e.app.Buscar(IdPantalla::Fatiga), nullptr);
  EXPECT_EQ(Ventana(), nullptr);
  Pantalla* res = e.app.Buscar(IdPantalla::Resultados);
  ASSERT_NE(res, nullptr);
  EXPECT_TRUE(res->isVisible());
  EXPECT_FALSE(e.app.Terminando());

  // De vuelta en la fatiga no hay ventana hasta otro recorrido, y la nueva escribe en ella.
  Pulsar(res, "cmdFatiga");
  f = e.app.Buscar(IdPantalla::Fatiga);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Ventana(), nullptr);
  Elegir(f, "cboNombre", Hallar<QComboBox>(f, "cboNombre")->findText(SAE1045));
  Recorrer();
  frm16Recorrido* v = Ventana();
  ASSERT_NE(v, nullptr);
  auto* tabla = Hallar<QTableWidget>(v, "tblDebiles");
  ASSERT_GE(tabla->rowCount(), 1);
  const QRect celda = tabla->visualItemRect(tabla->item(0, 2));
  QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
  EXPECT_EQ(Texto(f, "txtDistancia"), tabla->item(0, 0)->text());
}
