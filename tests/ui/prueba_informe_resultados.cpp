// "Informe PDF" de la pantalla de resultados: diálogo cancelado, informe escrito y abierto,
// y destino imposible avisado sin abrir nada. El de la pantalla de fatiga, con el último
// "Calcular" y el último "Recorrer eje".
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "data/CarpetaTemporal.h"
#include "numeros/Numeros.h"
#include "soporte/Ayudas.h"
#include "soporte/EjesPrueba.h"
#include "soporte/SinModulos.h"
#include "ui/frm11Resultados.h"

namespace ejes::prueba {
namespace {

std::string TextoPdf(const QString& pdf) {
  const QString salida = pdf + ".txt";
  const std::string orden = "pdftotext -layout '" + pdf.toStdString() + "' '" +
                            salida.toStdString() + "' 2>/dev/null";
  if (std::system(orden.c_str()) != 0) return {};
  std::ifstream f(salida.toStdString());
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct InformeResultados : ::testing::Test {
  Entorno e;
  frm11Resultados* v = nullptr;
  QTemporaryDir carpeta;
  void SetUp() override {
    e.app.Mostrar(IdPantalla::Cargas);
    PrepararEjeCalculado(e.app.datos);
    e.app.Avanzar(IdPantalla::Cargas, IdPantalla::Resultados);
    v = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
    ASSERT_NE(v, nullptr);
  }
};

TEST_F(InformeResultados, BotonEnSuSitioYCancelarNoHaceNada) {
  auto* b = Hallar<QPushButton>(v, "cmdInforme");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->text(), "Informe PDF");
  EXPECT_TRUE(b->isEnabled());
  EXPECT_EQ(b->geometry(), QRect(v->Tw(8520), v->Tw(6000), v->Tw(1455), v->Tw(495)));
  Pulsar(v, "cmdInforme");
  EXPECT_EQ(e.rutasInformePedidas, 1);
  EXPECT_TRUE(e.avisos.mensajes.empty());
  EXPECT_TRUE(e.documentosAbiertos.isEmpty());
  EXPECT_TRUE(QDir(carpeta.path()).isEmpty());
}

TEST_F(InformeResultados, EscribeElInformeDelEjeDeLaPantallaYLoAbre) {
  e.rutaInforme = carpeta.filePath("reductora");  // sin extensión: se añade .pdf
  Pulsar(v, "cmdInforme");
  const QString pdf = carpeta.filePath("reductora.pdf");
  EXPECT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("\n").toStdString();
  EXPECT_EQ(e.documentosAbiertos, QStringList{pdf});
  const std::string texto = TextoPdf(pdf);
  ASSERT_FALSE(texto.empty());
  // El proyecto es el del programa (aún sin guardar), no el nombre del PDF.
  EXPECT_NE(texto.find("Proyecto: Sin título"), std::string::npos);
  EXPECT_EQ(texto.find("Proyecto: reductora"), std::string::npos);
  // Las reacciones son las que calculó la pantalla.
  const ResultadosEstaticos& r = v->Resultados();
  for (size_t j = 0; j < e.app.datos.apoyos.size(); ++j)
    for (float R : {r.reaccionesXY[j], r.reaccionesXZ[j]})
      EXPECT_NE(texto.find(Formato15(RedondearPar(R, 2))), std::string::npos) << R;
  // El informe no cambia lo que muestra la pantalla.
  EXPECT_EQ(Hallar<QLabel>(v, "lblPlano")->text(), "Eje Plano XY");
}

TEST_F(InformeResultados, SinVisorDePdfDiceDondeQuedaElInforme) {
  e.hayVisorPdf = false;
  e.rutaInforme = carpeta.filePath("reductora.pdf");
  Pulsar(v, "cmdInforme");
  ASSERT_TRUE(QFileInfo(e.rutaInforme).isFile());
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_TRUE(e.avisos.mensajes[0].texto.contains(QDir::toNativeSeparators(e.rutaInforme)))
      << e.avisos.mensajes[0].texto.toStdString();
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Informacion);
}

TEST_F(InformeResultados, DestinoImposibleSeAvisaYNoSeAbre) {
  e.rutaInforme = carpeta.filePath("no/existe/informe.pdf");
  Pulsar(v, "cmdInforme");
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_TRUE(e.avisos.mensajes[0].texto.startsWith("No se puede escribir el informe"))
      << e.avisos.mensajes[0].texto.toStdString();
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_CUIDADO);
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Advertencia);
  EXPECT_TRUE(e.documentosAbiertos.isEmpty());
}

TEST_F(InformeResultados, SinElModuloDelInformeSeAvisaYNoSeAbreNada) {
  SinModulos sin;
  e.rutaInforme = carpeta.filePath("reductora.pdf");
  Pulsar(v, "cmdInforme");
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_TRUE(e.avisos.mensajes[0].texto.startsWith(
      "No está instalado el módulo del informe en PDF («ejes_informe.so»)"))
      << e.avisos.mensajes[0].texto.toStdString();
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Advertencia);
  EXPECT_FALSE(QFileInfo::exists(e.rutaInforme));
  EXPECT_TRUE(e.documentosAbiertos.isEmpty());
}

struct InformeFatiga : ::testing::Test {
  CarpetaTemporal base;  // antes que la aplicación: la base de datos va en ella
  Entorno e;
  Pantalla* f = nullptr;
  QTemporaryDir carpeta;
  void SetUp() override {
    f = AbrirFatiga(e);
    ASSERT_NE(f, nullptr);
    ElegirMaterial(f);
  }
  std::string Informe(const QString& nombre) {
    e.rutaInforme = carpeta.filePath(nombre);
    e.avisos.Vaciar();
    Pulsar(f, "cmdInforme");
    EXPECT_TRUE(e.avisos.mensajes.empty()) << e.avisos.Textos().join("\n").toStdString();
    return TextoPdf(carpeta.filePath(nombre));
  }
};

TEST_F(InformeFatiga, ConLaFatigaDelUltimoCalcularYElUltimoRecorrido) {
  // Sin "Calcular" ni "Recorrer eje": el eje y el modelo exacto, sin fatiga.
  std::string texto = Informe("antes.pdf");
  ASSERT_FALSE(texto.empty());
  EXPECT_NE(texto.find("Modelo exacto"), std::string::npos);
  EXPECT_EQ(texto.find("Fatiga de la sección estudiada"), std::string::npos);
  EXPECT_EQ(texto.find("Coeficiente de seguridad a lo largo del eje"), std::string::npos);

  Escribir(f, "txtDistancia", "180");
  e.avisos.Responder({});
  Pulsar(f, "cmdCalcular");
  Escribir(f, "txtDistancia", "20");  // lo escrito después no cuenta: cuenta el cálculo
  Pulsar(f, "cmdRecorrer");
  Procesar();
  texto = Informe("fatiga.pdf");
  EXPECT_NE(texto.find("Fatiga de la sección estudiada"), std::string::npos);
  EXPECT_NE(texto.find("Sección estudiada: x = 180 mm"), std::string::npos);
  EXPECT_NE(texto.find(FormatoCampo(e.app.resultadoFatiga.tensionRotura)), std::string::npos);
  EXPECT_NE(texto.find("Coeficiente de seguridad a lo largo del eje"), std::string::npos);
  EXPECT_NE(texto.find("Secciones más débiles"), std::string::npos);
  EXPECT_NE(texto.find("Mínimo n = "), std::string::npos);
  EXPECT_EQ(texto.find("nan"), std::string::npos);
  EXPECT_EQ(e.documentosAbiertos.size(), 2);
}

}  // namespace
}  // namespace ejes::prueba
