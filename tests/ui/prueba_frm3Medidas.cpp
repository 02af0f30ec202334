#include "ui/frm3Medidas.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "editores/EdicionSecciones.h"
#include "soporte/Ayudas.h"
#include "ui/LienzoQt.h"

using namespace ejes;
using namespace ejes::prueba;

namespace {

const QString PREGUNTA_OTRA = QString::fromUtf8(MSG_OTRA_SECCION);

std::vector<float> Fines(const std::vector<Seccion>& s) {
  std::vector<float> f;
  for (const Seccion& x : s) f.push_back(x.fin);
  return f;
}

struct Medidas : Entorno {
  QWidget* p = nullptr;
  Medidas() {
    // Restos de una visita anterior: la carga los borra.
    app.datos.seccionesExt = {{10, 5}, {20, 9}};
    app.datos.seccionesInt = {{4, 5}};
    p = app.Mostrar(IdPantalla::Medidas);
    EXPECT_NE(p, nullptr);
  }
  // Escribe una sección exterior, pulsa "Enviar" y contesta a la pregunta.
  void Exterior(const QString& diametro, const QString& longitud, bool otra) {
    Escribir(p, "txtDiamExt", diametro);
    Escribir(p, "txtLongExt", longitud);
    avisos.Responder({otra});
    Pulsar(p, "cmdEnviarExt");
  }
  void Interior(const QString& diametro, const QString& longitud) {
    Escribir(p, "txtDiamInt", diametro);
    Escribir(p, "txtLongInt", longitud);
    Pulsar(p, "cmdEnviarInt");
  }
  const DatosEje& d() const { return app.datos; }
  QImage Dibujo() const { return Hallar<LienzoQt>(p, "pctDibujo")->Imagen(); }
  bool Visible(IdPantalla id) const {
    Pantalla* s = app.Buscar(id);
    return s && s->isVisible();
  }
};

// Un solo aviso de advertencia con el texto dado.
void EsperarCuidado(const AvisosGuion& a, const char* texto) {
  ASSERT_EQ(a.mensajes.size(), 1u) << a.Textos().join(" | ").toStdString();
  EXPECT_EQ(a.mensajes[0].texto, QString::fromUtf8(texto));
  EXPECT_EQ(a.mensajes[0].titulo, QString::fromUtf8("¡Cuidado!"));
  EXPECT_EQ(a.mensajes[0].icono, Icono::Advertencia);
  EXPECT_FALSE(a.mensajes[0].esPregunta);
}

int PixelesDibujados(const QImage& img) {
  const QRgb fondo = img.pixel(0, 0);
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != fondo) ++n;
  return n;
}

}  // namespace

TEST(frm3Medidas, CargaControlesYTextos) {
  Medidas m;
  EXPECT_EQ(m.p->windowTitle(), "Medidas");
  EXPECT_EQ(Hallar<QGroupBox>(m.p, "FraExteriores")->title(), "Exteriores");
  EXPECT_EQ(Hallar<QGroupBox>(m.p, "FraInteriores")->title(), "Interiores");
  for (const char* b : {"cmdEnviarExt", "cmdEnviarInt"})
    EXPECT_EQ(Hallar<QAbstractButton>(m.p, b)->text(), "Enviar");
  for (const char* b : {"cmdEliminarExt", "cmdEliminarInt"})
    EXPECT_EQ(Hallar<QAbstractButton>(m.p, b)->text(), "Eliminar");
  EXPECT_EQ(Hallar<QAbstractButton>(m.p, "cmdAtras")->text(), QString::fromUtf8("Atrás"));
  EXPECT_EQ(Hallar<QAbstractButton>(m.p, "cmdSiguiente")->text(), "Siguiente");
  QStringList etiquetas;
  for (QLabel* l : m.p->findChildren<QLabel*>()) etiquetas << l->text();
  for (const char* t : {"Diámetro", "Longitud", "Sección", "mm"})
    EXPECT_EQ(etiquetas.count(QString::fromUtf8(t)), t[0] == 'm' ? 4 : 2) << t;
  EXPECT_EQ(Elementos(m.p, "cboExt"), QStringList{"1"});
  EXPECT_EQ(Elementos(m.p, "cboInt"), QStringList{"1"});
  // Los huecos esperan a la primera sección exterior.
  EXPECT_FALSE(Hallar<QGroupBox>(m.p, "FraInteriores")->isEnabled());
  for (const char* c : {"txtDiamInt", "txtLongInt", "cboInt", "cmdEnviarInt", "cmdEliminarInt"})
    EXPECT_FALSE(Hallar<QWidget>(m.p, c)->isEnabled()) << c;
  EXPECT_TRUE(Hallar<QWidget>(m.p, "txtDiamExt")->isEnabled());
  // Y se ven desactivadas: sus etiquetas en gris, las del exterior en negro.
  EXPECT_LT(GrisMasOscuro(Hallar<QLabel>(m.p, "lblDiametroExt")), 80);
  EXPECT_GT(GrisMasOscuro(Hallar<QLabel>(m.p, "lblDiametroInt")), 100);
  EXPECT_EQ(Fines(m.d().seccionesExt), std::vector<float>{0});
  EXPECT_EQ(Fines(m.d().seccionesInt), std::vector<float>{0});
  EXPECT_EQ(PixelesDibujados(m.Dibujo()), 0);
  // El dibujo: 12000 × 3000 twips a 720, 480.
  auto* lienzo = Hallar<LienzoQt>(m.p, "pctDibujo");
  EXPECT_EQ(lienzo->geometry(), QRect(48, 32, 800, 200));
  EXPECT_FALSE(lienzo->isEnabled());
}

TEST(frm3Medidas, SeccionesExterioresYReajuste) {
  Medidas m;
  m.Exterior("30", "20", true);
  // Copia de la sección en la segunda posición, elegida y con los campos vacíos.
  EXPECT_EQ(Fines(m.d().seccionesExt), (std::vector<float>{20, 40}));
  EXPECT_EQ(Elementos(m.p, "cboExt"), (QStringList{"1", "2"}));
  EXPECT_EQ(Hallar<QComboBox>(m.p, "cboExt")->currentIndex(), 1);
  EXPECT_EQ(Texto(m.p, "txtDiamExt"), "");
  EXPECT_EQ(Texto(m.p, "txtLongExt"), "");
  EXPECT_TRUE(Hallar<QGroupBox>(m.p, "FraInteriores")->isEnabled());
  EXPECT_TRUE(Hallar<QWidget>(m.p, "cmdEnviarInt")->isEnabled());
  EXPECT_GT(PixelesDibujados(m.Dibujo()), 0);
  m.Exterior("40", "50", true);
  m.Exterior("30", "30", false);
  EXPECT_EQ(Fines(m.d().seccionesExt), (std::vector<float>{20, 70, 100}));
  ASSERT_EQ(m.avisos.mensajes.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.avisos.mensajes[i].texto, PREGUNTA_OTRA);
    EXPECT_EQ(m.avisos.mensajes[i].titulo, QString::fromUtf8("¡Atención!"));
    EXPECT_EQ(m.avisos.mensajes[i].icono, Icono::Pregunta);
  }
  EXPECT_EQ(m.avisos.mensajes[3].texto, QString::fromUtf8(MSG_PULSE_SIGUIENTE));
  EXPECT_EQ(m.avisos.mensajes[3].titulo, QString::fromUtf8("¡Atención!"));
  EXPECT_EQ(m.avisos.mensajes[3].icono, Icono::Informacion);

  // La segunda se elige, se ve con su longitud y se alarga: las siguientes se desplazan.
  Elegir(m.p, "cboExt", 1);
  EXPECT_EQ(Texto(m.p, "txtDiamExt"), "40");
  EXPECT_EQ(Texto(m.p, "txtLongExt"), "50");
  m.Exterior("40", "60", false);
  EXPECT_EQ(Fines(m.d().seccionesExt), (std::vector<float>{20, 80, 110}));
  Elegir(m.p, "cboExt", 2);
  EXPECT_EQ(Texto(m.p, "txtLongExt"), "30");
  EXPECT_EQ(m.avisos.preguntasSinGuion, 0);
}

TEST(frm3Medidas, RechazosExteriores) {
  struct Caso {
    const char* diametro;
    const char* longitud;
    const char* mensaje;
  } casos[] = {
      {"", "20", MSG_INDIQUE_DIAMETRO_EXT},
      {"30", "", MSG_INDIQUE_LONGITUD_EXT},
      {"0", "20", MSG_DIAMETRO_EXT_CERO},
      {"30", ".", MSG_LONGITUD_EXT_CERO},
  };
  Medidas m;
  for (const Caso& c : casos) {
    m.avisos.Vaciar();
    m.Exterior(c.diametro, c.longitud, true);
    EsperarCuidado(m.avisos, c.mensaje);
    EXPECT_EQ(m.avisos.respuestas.size(), 1u);  // no se preguntó nada
    EXPECT_EQ(Fines(m.d().seccionesExt), std::vector<float>{0});
    EXPECT_FALSE(Hallar<QGroupBox>(m.p, "FraInteriores")->isEnabled());
    EXPECT_EQ(PixelesDibujados(m.Dibujo()), 0);
  }
  // Las teclas que no son de número no llegan al campo.
  Escribir(m.p, "txtDiamExt", "3a0-e ,5,");
  EXPECT_EQ(Texto(m.p, "txtDiamExt"), "30.5");
  m.avisos.Vaciar();
  Pulsar(m.p, "cmdSiguiente");
  EsperarCuidado(m.avisos, MSG_FALTA_SECCION);
  EXPECT_TRUE(m.Visible(IdPantalla::Medidas));
}

TEST(frm3Medidas, EliminarExterior) {
  Medidas m;
  m.Exterior("30", "20", true);
  m.Exterior("40", "50", true);
  m.Exterior("35", "30", false);
  Elegir(m.p, "cboExt", 1);
  Pulsar(m.p, "cmdEliminarExt");
  EXPECT_EQ(Fines(m.d().seccionesExt), (std::vector<float>{20, 50}));
  EXPECT_EQ(Elementos(m.p, "cboExt"), (QStringList{"1", "2"}));
  EXPECT_EQ(Hallar<QComboBox>(m.p, "cboExt")->currentIndex(), 1);
  EXPECT_EQ(Texto(m.p, "txtDiamExt"), "35");
  EXPECT_EQ(Texto(m.p, "txtLongExt"), "30");
  // La última elegida: la selección pasa a la anterior.
  Pulsar(m.p, "cmdEliminarExt");
  EXPECT_EQ(Fines(m.d().seccionesExt), std::vector<float>{20});
  EXPECT_EQ(Elementos(m.p, "cboExt"), QStringList{"1"});
  EXPECT_EQ(Texto(m.p, "txtDiamExt"), "30");
  EXPECT_EQ(Texto(m.p, "txtLongExt"), "20");
  // Con una sola sección sólo se redibuja.
  Pulsar(m.p, "cmdEliminarExt");
  EXPECT_EQ(Fines(m.d().seccionesExt), std::vector<float>{20});
  EXPECT_FLOAT_EQ(m.d().seccionesExt[0].diametro, 30);
  EXPECT_GT(PixelesDibujados(m.Dibujo()), 0);
}

TEST(frm3Medidas, HuecosComprobacionesYLimite) {
  Medidas m;
  m.Exterior("30", "20", true);
  m.Exterior("40", "80", false);  // 0-20 Ø30, 20-100 Ø40
  struct Caso {
    const char* diametro;
    const char* longitud;
    const char* mensaje;
  } rechazos[] = {
      {"", "20", MSG_INDIQUE_DIAMETRO_INT},
      {"10", "", MSG_INDIQUE_LONGITUD_INT},
      {"10", "0", MSG_LONGITUD_INT_CERO},
  };
  for (const Caso& c : rechazos) {
    m.avisos.Vaciar();
    m.Interior(c.diametro, c.longitud);
    EsperarCuidado(m.avisos, c.mensaje);
    EXPECT_EQ(Fines(m.d().seccionesInt), std::vector<float>{0});
  }
  // Diámetro igual al exterior que toca: se guarda pero no se confirma.
  m.avisos.Vaciar();
  m.Interior("30", "20");
  EsperarCuidado(m.avisos, "4El diámetro interior debe ser menor que el exterior");
  EXPECT_EQ(Fines(m.d().seccionesInt), std::vector<float>{20});
  m.avisos.Vaciar();
  Pulsar(m.p, "cmdSiguiente");
  EsperarCuidado(m.avisos, MSG_CONFIRME_INTERIOR);
  // Hueco único más largo que el eje: se queda en 100 sin mensaje y ya no se pregunta.
  m.avisos.Vaciar();
  m.Interior("20", "150");
  EXPECT_TRUE(m.avisos.mensajes.empty()) << m.avisos.Textos().join("|").toStdString();
  EXPECT_EQ(Texto(m.p, "txtLongInt"), "100");
  EXPECT_EQ(Fines(m.d().seccionesInt), std::vector<float>{100});
  // Diámetro 0: tramo macizo, se admite y se pregunta por otro.
  m.avisos.Responder({true});
  m.Interior("0", "40");
  ASSERT_EQ(m.avisos.mensajes.size(), 1u);
  EXPECT_EQ(m.avisos.mensajes[0].texto, PREGUNTA_OTRA);
  EXPECT_EQ(Fines(m.d().seccionesInt), (std::vector<float>{40, 80}));
  EXPECT_EQ(Elementos(m.p, "cboInt"), (QStringList{"1", "2"}));
  EXPECT_EQ(Hallar<QComboBox>(m.p, "cboInt")->currentIndex(), 1);
  EXPECT_EQ(Texto(m.p, "txtLongInt"), "");
  // La copia aún no está confirmada.
  m.avisos.Vaciar();
  Pulsar(m.p, "cmdSiguiente");
  EsperarCuidado(m.avisos, MSG_CONFIRME_INTERIOR);
  // El último hueco no puede pasar del eje: aviso y longitud corregida.
  m.avisos.Vaciar();
  m.Interior("25", "70");
  EsperarCuidado(m.avisos, MSG_LONGITUD_INT_MAYOR);
  EXPECT_EQ(Texto(m.p, "txtLongInt"), "60");
  EXPECT_EQ(Fines(m.d().seccionesInt), (std::vector<float>{40, 100}));
  EXPECT_FLOAT_EQ(m.d().seccionesInt[1].diametro, 25);
  m.avisos.Vaciar();
  Pulsar(m.p, "cmdSiguiente");
  EXPECT_TRUE(m.avisos.mensajes.empty());
  EXPECT_TRUE(m.Visible(IdPantalla::Redondeos));
  EXPECT_FALSE(m.Visible(IdPantalla::Medidas));
}

TEST(frm3Medidas, AcortarElExteriorRecortaLosHuecos) {
  Medidas m;
  m.Exterior("40", "100", false);
  m.avisos.Responder({true});
  m.Interior("10", "30");
  m.avisos.Responder({true});
  m.Interior("20", "30");
  m.Interior("10", "40");  // huecos 30, 60, 100; ya no se pregunta
  EXPECT_EQ(Fines(m.d().seccionesInt), (std::vector<float>{30, 60, 100}));
  EXPECT_EQ(Hallar<QComboBox>(m.p, "cboInt")->currentIndex(), 2);
  m.avisos.Vaciar();
  Elegir(m.p, "cboExt", 0);
  m.Exterior("40", "50", false);
  // El aviso del recorte sale al dibujar, antes de la pregunta.
  ASSERT_EQ(m.avisos.mensajes.size(), 3u);
  EXPECT_EQ(m.avisos.mensajes[0].texto, QString::fromUtf8(MSG_LONGITUD_INT_MAYOR));
  EXPECT_EQ(m.avisos.mensajes[0].icono, Icono::Advertencia);
  EXPECT_EQ(m.avisos.mensajes[1].texto, PREGUNTA_OTRA);
  EXPECT_EQ(Fines(m.d().seccionesInt), (std::vector<float>{30, 50}));
  EXPECT_EQ(Elementos(m.p, "cboInt"), (QStringList{"1", "2"}));
  EXPECT_EQ(Hallar<QComboBox>(m.p, "cboInt")->currentIndex(), 1);
  EXPECT_EQ(Texto(m.p, "txtLongInt"), "20");
}

TEST(frm3Medidas, EliminarHuecos) {
  Medidas m;
  m.Exterior("40", "100", false);
  m.avisos.Responder({true});
  m.Interior("10", "30");
  m.Interior("20", "30");
  Elegir(m.p, "cboInt", 0);
  Pulsar(m.p, "cmdEliminarInt");
  EXPECT_EQ(Fines(m.d().seccionesInt), std::vector<float>{30});
  EXPECT_EQ(Elementos(m.p, "cboInt"), QStringList{"1"});
  EXPECT_EQ(Texto(m.p, "txtDiamInt"), "20");
  EXPECT_EQ(Texto(m.p, "txtLongInt"), "30");
  // El único hueco no se quita: su fin vuelve a 0 y los campos se vacían.
  Pulsar(m.p, "cmdEliminarInt");
  EXPECT_EQ(Fines(m.d().seccionesInt), std::vector<float>{0});
  EXPECT_FLOAT_EQ(m.d().seccionesInt[0].diametro, 20);
  EXPECT_EQ(Texto(m.p, "txtDiamInt"), "");
  EXPECT_EQ(Texto(m.p, "txtLongInt"), "");
}

TEST(frm3Medidas, SiguienteSinRedondeosVaAChaveteros) {
  Medidas m;
  m.app.datos.radiosExt = {3, 4};
  m.app.datos.radiosInt = {5, 6};
  m.Exterior("40", "100", false);
  m.avisos.Vaciar();
  Pulsar(m.p, "cmdSiguiente");
  EXPECT_TRUE(m.Visible(IdPantalla::Chaveteros));
  EXPECT_FALSE(m.Visible(IdPantalla::Medidas));
  EXPECT_EQ(m.app.Buscar(IdPantalla::Redondeos), nullptr);
  EXPECT_EQ(m.d().radiosExt, std::vector<float>{0});
  EXPECT_EQ(m.d().radiosInt, std::vector<float>{0});
  // La pantalla sigue cargada con sus datos.
  ASSERT_NE(m.app.Buscar(IdPantalla::Medidas), nullptr);
  EXPECT_EQ(Fines(m.d().seccionesExt), std::vector<float>{100});
}

TEST(frm3Medidas, SiguienteConVariasSeccionesVaARedondeos) {
  Medidas m;
  m.Exterior("40", "50", true);
  m.avisos.Vaciar();
  m.avisos.Responder({false});  // la copia sin enviar se queda
  Pulsar(m.p, "cmdSiguiente");  // la copia cuenta como segunda sección
  EXPECT_EQ(m.avisos.Textos(), QStringList{QString::fromUtf8(MSG_COPIA_SIN_ENVIAR)});
  EXPECT_TRUE(m.Visible(IdPantalla::Redondeos));
  EXPECT_FALSE(m.Visible(IdPantalla::Medidas));
  EXPECT_EQ(m.app.Buscar(IdPantalla::Chaveteros), nullptr);
  EXPECT_EQ(Fines(m.d().seccionesExt), (std::vector<float>{50, 100}));
}

TEST(frm3Medidas, CopiaSinEnviarSePreguntaAlSeguir) {
  struct Caso {
    bool enviarCopia;   // se envía la copia antes de "Siguiente"
    bool quitar;        // respuesta a la pregunta, si llega
    std::vector<float> fines;
    IdPantalla destino;
  } casos[] = {
      {false, true, {120}, IdPantalla::Chaveteros},
      {true, true, {120, 180}, IdPantalla::Redondeos},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.enviarCopia);
    Medidas m;
    m.Exterior("40", "120", true);
    if (c.enviarCopia) m.Exterior("30", "60", false);
    m.avisos.Vaciar();
    m.avisos.Responder({c.quitar});
    Pulsar(m.p, "cmdSiguiente");
    const QStringList preguntas =
        c.enviarCopia ? QStringList{} : QStringList{QString::fromUtf8(MSG_COPIA_SIN_ENVIAR)};
    EXPECT_EQ(m.avisos.Textos(), preguntas);
    if (!preguntas.isEmpty()) {
      EXPECT_TRUE(m.avisos.mensajes[0].esPregunta);
      EXPECT_EQ(m.avisos.mensajes[0].icono, Icono::Pregunta);
    }
    EXPECT_EQ(Fines(m.d().seccionesExt), c.fines);
    EXPECT_TRUE(m.Visible(c.destino));
  }
}

TEST(frm3Medidas, AtrasNoYSi) {
  Medidas m;
  m.app.Mostrar(IdPantalla::Inicio);
  m.app.Ocultar(IdPantalla::Inicio);
  m.Exterior("40", "100", false);
  m.avisos.Vaciar();
  m.avisos.Responder({false});
  Pulsar(m.p, "cmdAtras");
  ASSERT_EQ(m.avisos.mensajes.size(), 1u);
  EXPECT_EQ(m.avisos.mensajes[0].texto, TEXTO_RETROCEDER);
  EXPECT_EQ(m.avisos.mensajes[0].titulo, QString::fromUtf8("¡Cuidado!"));
  EXPECT_EQ(m.avisos.mensajes[0].icono, Icono::Pregunta);
  EXPECT_TRUE(m.Visible(IdPantalla::Medidas));
  EXPECT_EQ(Fines(m.d().seccionesExt), std::vector<float>{100});

  m.avisos.Responder({true});
  Pulsar(m.p, "cmdAtras");
  Procesar();
  EXPECT_EQ(m.app.Buscar(IdPantalla::Medidas), nullptr);
  EXPECT_TRUE(m.Visible(IdPantalla::Inicio));
  EXPECT_EQ(Fines(m.d().seccionesExt), std::vector<float>{0});
  EXPECT_EQ(m.d().seccionesExt[0].diametro, 0);
  // Una visita nueva empieza de cero.
  QWidget* otra = m.app.Mostrar(IdPantalla::Medidas);
  ASSERT_NE(otra, nullptr);
  EXPECT_EQ(Elementos(otra, "cboExt"), QStringList{"1"});
  EXPECT_FALSE(Hallar<QGroupBox>(otra, "FraInteriores")->isEnabled());
}

TEST(frm3Medidas, NumerosExtremosNoRompenNada) {
  Medidas m;
  m.Exterior(QString(21, '9'), QString(21, '9'), true);
  EXPECT_EQ(Fines(m.d().seccionesExt), (std::vector<float>{1e21f, 2e21f}));
  // Tras 1E+21 una longitud tan corta no mueve el fin: cuenta como cero.
  m.avisos.Vaciar();
  m.Exterior("0.000001", "0.0000001", false);
  EsperarCuidado(m.avisos, MSG_LONGITUD_EXT_CERO);
  EXPECT_EQ(Fines(m.d().seccionesExt), (std::vector<float>{1e21f, 2e21f}));
  for (const Seccion& s : m.d().seccionesExt) {
    EXPECT_TRUE(std::isfinite(s.fin));
    EXPECT_TRUE(std::isfinite(s.diametro));
  }
  Elegir(m.p, "cboExt", 0);
  EXPECT_EQ(Texto(m.p, "txtDiamExt"), "1E+21");
  for (const char* c : {"txtDiamExt", "txtLongExt"}) {
    EXPECT_FALSE(Texto(m.p, c).contains("nan", Qt::CaseInsensitive));
    EXPECT_FALSE(Texto(m.p, c).contains("inf", Qt::CaseInsensitive));
  }
  EXPECT_GT(PixelesDibujados(m.Dibujo()), 0);
}

TEST(frm3Medidas, MedidasVueltasAMostrarReenvianLoMismo) {
  // Al volver a una sección, el campo enseña el número más corto que, enviado otra vez, deja
  // el mismo float (con siete cifras, 33.33334 y 100 cambiarían lo guardado).
  Medidas m;
  m.Exterior("33.333334", "100.00001", true);
  m.Exterior("40", "2.3809524", false);
  const std::vector<float> fines = Fines(m.d().seccionesExt);
  for (int i : {0, 1}) {
    Elegir(m.p, "cboExt", i);
    const QString diametro = Texto(m.p, "txtDiamExt");
    const QString longitud = Texto(m.p, "txtLongExt");
    // 33.333336 es el float de 33.333334; 2.38095 basta para volver a 102.38096 desde 100.00001.
    EXPECT_EQ(diametro, i == 0 ? "33.333336" : "40");
    EXPECT_EQ(longitud, i == 0 ? "100.00001" : "2.38095");
    m.Exterior(diametro, longitud, false);
    EXPECT_EQ(Fines(m.d().seccionesExt), fines) << i;
    EXPECT_EQ(m.d().seccionesExt[static_cast<size_t>(i)].diametro, diametro.toFloat());
  }
}
