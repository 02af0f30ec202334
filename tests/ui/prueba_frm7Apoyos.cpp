#include "ui/frm7Apoyos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "editores/EdicionApoyos.h"
#include "soporte/Ayudas.h"
#include "ui/Controles.h"
#include "ui/LienzoQt.h"
#include "ui/frm5Chaveteros.h"

namespace ejes {
namespace {

using namespace prueba;

// Eje escalonado de 300 mm (Ø40 hasta 100, Ø60 hasta 200, Ø40 hasta 300) con un
// chavetero de 40 × 10 en x = 20.
void PrepararEje(DatosEje& d) {
  d.seccionesExt = {{40, 100}, {60, 200}, {40, 300}};
  d.seccionesInt = {{0, 300}};
  d.radiosExt = {2, 3, 0};
  d.radiosInt = {0};
  Chavetero c;
  c.x = 20;
  c.l = 40;
  c.b = 10;
  c.t = 5;
  c.r1 = 0.5;
  d.chaveteros = {c};
}

class PantallaApoyos : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepararEje(e.app.datos);
    v = e.app.Mostrar(IdPantalla::Apoyos);
    ASSERT_NE(v, nullptr);
  }

  // Escribe la distancia, marca el tipo y pulsa "Enviar" con las respuestas dadas.
  void Enviar(const QString& distancia, TipoElegido tipo, std::initializer_list<bool> respuestas) {
    Escribir(v, "txtDistancia", distancia);
    if (tipo == TipoElegido::Fijo) Pulsar(v, "optFijo");
    if (tipo == TipoElegido::Movil) Pulsar(v, "optMovil");
    e.avisos.Responder(respuestas);
    Pulsar(v, "cmdEnviar");
  }

  bool Marcada(const char* opcion) { return Hallar<QRadioButton>(v, opcion)->isChecked(); }
  int Elegido() { return Hallar<QComboBox>(v, "cboApoyos")->currentIndex(); }
  const std::vector<Apoyo>& Apoyos() { return e.app.datos.apoyos; }
  const frm7Apoyos& Pantalla() { return *static_cast<frm7Apoyos*>(v); }

  // Mensajes grabados de una vez, y se vacía el guion.
  std::vector<AvisosGuion::Mensaje> Mensajes() {
    auto m = e.avisos.mensajes;
    e.avisos.Vaciar();
    return m;
  }

  Entorno e;
  QWidget* v = nullptr;
};

TEST_F(PantallaApoyos, CargaConSusControlesYElDibujo) {
  EXPECT_EQ(v->windowTitle(), "Apoyos");
  struct Rotulo {
    const char* control;
    const char* texto;
  };
  for (const Rotulo& r : {Rotulo{"optFijo", "Fijo"}, Rotulo{"optMovil", "Móvil"},
                          Rotulo{"cmdEnviar", "Enviar"}, Rotulo{"cmdEliminarApo", "Eliminar"},
                          Rotulo{"cmdAtras", "Atrás"}, Rotulo{"cmdSiguiente", "Siguiente"}}) {
    auto* b = Hallar<QAbstractButton>(v, r.control);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), Q(r.texto));
    EXPECT_TRUE(b->isEnabled()) << r.control;
  }
  EXPECT_EQ(Hallar<QGroupBox>(v, "frmApoyos")->title(), "Apoyos");
  EXPECT_EQ(Hallar<QGroupBox>(v, "frmTipo")->title(), "Tipo");
  QStringList rotulos;
  for (auto* l : v->findChildren<QLabel*>()) rotulos << l->text();
  for (const char* t : {"Apoyo nº", "Distancia", "mm"}) EXPECT_TRUE(rotulos.contains(Q(t))) << t;
  EXPECT_FALSE(Hallar<QLabel>(v, "Img1")->pixmap().isNull());
  EXPECT_FALSE(Hallar<QComboBox>(v, "cboApoyos")->isEditable());

  EXPECT_EQ(Elementos(v, "cboApoyos"), QStringList{"1"});
  EXPECT_EQ(Texto(v, "txtDistancia"), "");
  EXPECT_FALSE(Marcada("optFijo"));
  EXPECT_FALSE(Marcada("optMovil"));
  EXPECT_FALSE(Pantalla().Estado().hayApoyo);
  EXPECT_TRUE(Pantalla().Estado().ordenValido);
  EXPECT_FALSE(Pantalla().Estado().hayFijo);

  // La franja de dibujo: 12000 × 3000 twips en 720, 480, sin entradas; extensión con la base
  // del mayor diámetro más 25 (4 × 85 = 340 > 300).
  auto* dibujo = Hallar<LienzoQt>(v, "pctDibujo");
  ASSERT_NE(dibujo, nullptr);
  auto* p = static_cast<ejes::Pantalla*>(v);
  EXPECT_EQ(dibujo->geometry(), QRect(p->Tw(720), p->Tw(480), p->Tw(12000), p->Tw(3000)));
  EXPECT_FALSE(dibujo->isEnabled());
  EXPECT_FLOAT_EQ(e.app.anchos.anchoApoyos, 340);
  EXPECT_DOUBLE_EQ(dibujo->ScaleLeft(), -0.05 * 340);
  // La ranura del chavetero está dibujada (línea en y = 5 entre 25 y 55).
  const QColor fondo = dibujo->ColorQt(COLOR_FONDO);
  PuntoPx ranura = dibujo->APixel(40, 5);
  EXPECT_NE(dibujo->Imagen().pixelColor(int(ranura.x), int(ranura.y + 0.5)), fondo);
  // Aún sin símbolos de apoyo bajo el eje.
  PuntoPx debajo = dibujo->APixel(150, -38.5);
  EXPECT_EQ(dibujo->Imagen().pixelColor(int(debajo.x), int(debajo.y + 0.5)), fondo);
}

TEST_F(PantallaApoyos, LaCargaConservaLaPrimeraEntrada) {
  e.app.Descartar(IdPantalla::Apoyos);
  Procesar();
  Apoyo a;
  a.distancia = 80;
  a.fijo = APOYO_FIJO;
  e.app.datos.apoyos = {a, Apoyo{}, Apoyo{}};
  v = e.app.Mostrar(IdPantalla::Apoyos);
  ASSERT_EQ(Apoyos().size(), 1u);
  EXPECT_FLOAT_EQ(Apoyos()[0].distancia, 80);
  EXPECT_EQ(Texto(v, "txtDistancia"), "80");
  EXPECT_TRUE(Marcada("optFijo"));
}

TEST_F(PantallaApoyos, ApoyoJustoEnLNoOfreceOtro) {
  Enviar("300", TipoElegido::Movil, {});
  auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].texto, Q(NOTA_APOYOS_SIGUIENTE));
  EXPECT_EQ(m[0].titulo, TITULO_ATENCION);
  EXPECT_EQ(m[0].icono, Icono::Informacion);
  EXPECT_FALSE(m[0].esPregunta);
  EXPECT_EQ(Apoyos().size(), 1u);
  EXPECT_FLOAT_EQ(Apoyos()[0].distancia, 300);
  EXPECT_EQ(Apoyos()[0].fijo, APOYO_MOVIL);
  EXPECT_EQ(Elementos(v, "cboApoyos"), QStringList{"1"});
  EXPECT_TRUE(Pantalla().Estado().hayApoyo);
}

TEST_F(PantallaApoyos, OtroApoyoPropuestoMovilTrasUnFijoYSegundoFijoRechazado) {
  Enviar("0", TipoElegido::Fijo, {true});
  auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].texto, Q(PREGUNTA_OTRO_APOYO));
  EXPECT_EQ(m[0].titulo, TITULO_ATENCION);
  EXPECT_EQ(m[0].icono, Icono::Pregunta);
  // El hueco nuevo: número añadido y elegido, campo vacío, "Móvil" propuesto.
  EXPECT_EQ(Elementos(v, "cboApoyos"), (QStringList{"1", "2"}));
  EXPECT_EQ(Elegido(), 1);
  EXPECT_EQ(Texto(v, "txtDistancia"), "");
  EXPECT_FALSE(Marcada("optFijo"));
  EXPECT_TRUE(Marcada("optMovil"));
  ASSERT_EQ(Apoyos().size(), 2u);
  EXPECT_FALSE(Pantalla().Estado().ordenValido);

  Enviar("200", TipoElegido::Fijo, {false, false});
  m = Mensajes();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].texto, Q(PREGUNTA_SEGUNDO_FIJO));
  EXPECT_EQ(m[0].titulo, TITULO_CUIDADO);
  EXPECT_EQ(m[0].icono, Icono::Pregunta);
  EXPECT_TRUE(m[0].esPregunta);
  EXPECT_EQ(m[1].texto, Q(PREGUNTA_OTRO_APOYO));
  EXPECT_EQ(m[2].texto, Q(NOTA_APOYOS_SIGUIENTE));
  EXPECT_EQ(Apoyos()[0].fijo, APOYO_FIJO);
  EXPECT_FLOAT_EQ(Apoyos()[1].distancia, 200);
  EXPECT_EQ(Apoyos()[1].fijo, APOYO_MOVIL);
  EXPECT_TRUE(Marcada("optMovil"));
  EXPECT_TRUE(Pantalla().Estado().ordenValido);
}

TEST_F(PantallaApoyos, SinTipoSeAvisaYSinFijoElHuecoNuevoConservaMovil) {
  // El campo vacío es lo primero que se rechaza; sin tipo no se avisa del tipo.
  Pulsar(v, "cmdEnviar");
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q(AVISO_APOYO_SIN_DISTANCIA)});
  // Con posición pero sin tipo.
  e.avisos.Vaciar();
  Enviar("50", TipoElegido::Ninguno, {});
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q(AVISO_APOYO_SIN_TIPO)});
  EXPECT_EQ(Apoyos()[0].fijo, APOYO_SIN_TIPO);
  EXPECT_FALSE(Pantalla().Estado().hayApoyo);
  // Móvil y "Sí": el hueco nuevo quita "Fijo" pero "Móvil" sigue marcado como estaba.
  e.avisos.Vaciar();
  Enviar("50", TipoElegido::Movil, {true});
  EXPECT_EQ(Elegido(), 1);
  EXPECT_FALSE(Pantalla().Estado().hayFijo);
  EXPECT_FALSE(Marcada("optFijo"));
  EXPECT_TRUE(Marcada("optMovil"));
  EXPECT_EQ(Texto(v, "txtDistancia"), "");
  e.avisos.Vaciar();
  Enviar("120", TipoElegido::Ninguno, {false});
  EXPECT_EQ(Apoyos().size(), 2u);
  EXPECT_FLOAT_EQ(Apoyos()[1].distancia, 120);
  EXPECT_EQ(Apoyos()[1].fijo, APOYO_MOVIL);
}

TEST_F(PantallaApoyos, RechazosDeLaPosicionVacianElCampo) {
  Enviar("100", TipoElegido::Fijo, {true});
  e.avisos.Vaciar();
  Enviar("301", TipoElegido::Movil, {});
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q(AVISO_APOYO_FUERA_DEL_EJE)});
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_CUIDADO);
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Advertencia);
  EXPECT_EQ(Texto(v, "txtDistancia"), "");
  e.avisos.Vaciar();
  Enviar("60", TipoElegido::Movil, {});
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q(AVISO_APOYO_ANTES_DEL_ANTERIOR)});
  EXPECT_EQ(Texto(v, "txtDistancia"), "");
  EXPECT_FLOAT_EQ(Apoyos()[1].distancia, 0);
  EXPECT_EQ(Apoyos().size(), 2u);
}

TEST_F(PantallaApoyos, PosicionRepetidaGuardaMenosUno) {
  Enviar("100", TipoElegido::Fijo, {true});
  e.avisos.Vaciar();
  Enviar("100", TipoElegido::Movil, {});
  auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].texto, Q(AVISO_APOYO_REPETIDO));
  EXPECT_EQ(m[0].titulo, TITULO_CUIDADO);
  EXPECT_EQ(m[0].icono, Icono::Advertencia);
  EXPECT_FLOAT_EQ(Apoyos()[1].distancia, -1);
  EXPECT_FLOAT_EQ(Apoyos()[0].distancia, 100);
  EXPECT_EQ(Texto(v, "txtDistancia"), "");
  // No se puede continuar con un apoyo rechazado.
  Pulsar(v, "cmdSiguiente");
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q(AVISO_CONFIRME_ULTIMO_APOYO)});
  EXPECT_EQ(e.app.Buscar(IdPantalla::Cargas), nullptr);
  // Volver a elegirlo lo muestra vacío.
  Elegir(v, "cboApoyos", 0);
  Elegir(v, "cboApoyos", 1);
  EXPECT_EQ(Texto(v, "txtDistancia"), "");
  EXPECT_FALSE(Marcada("optMovil"));
}

TEST_F(PantallaApoyos, SiguienteEsperaAlApoyoNuevoHastaEnviarloOBorrarlo) {
  Pulsar(v, "cmdSiguiente");
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q(AVISO_EJE_SIN_APOYOS)});
  e.avisos.Vaciar();

  Enviar("0", TipoElegido::Fijo, {true});
  e.avisos.Vaciar();
  Pulsar(v, "cmdSiguiente");
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q(AVISO_CONFIRME_ULTIMO_APOYO)});
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_CUIDADO);
  e.avisos.Vaciar();
  // Corregir el primero mientras espera el nuevo no basta.
  Elegir(v, "cboApoyos", 0);
  EXPECT_EQ(Texto(v, "txtDistancia"), "0");
  EXPECT_TRUE(Marcada("optFijo"));
  Enviar("10", TipoElegido::Fijo, {});
  EXPECT_TRUE(e.avisos.Textos().isEmpty());
  EXPECT_EQ(Apoyos().size(), 2u);
  Pulsar(v, "cmdSiguiente");
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q(AVISO_CONFIRME_ULTIMO_APOYO)});
  e.avisos.Vaciar();

  // Borrar el nuevo deja continuar.
  Elegir(v, "cboApoyos", 1);
  Pulsar(v, "cmdEliminarApo");
  EXPECT_EQ(Elementos(v, "cboApoyos"), QStringList{"1"});
  Pulsar(v, "cmdSiguiente");
  EXPECT_TRUE(e.avisos.Textos().isEmpty());
  ASSERT_NE(e.app.Buscar(IdPantalla::Apoyos), nullptr);
  EXPECT_TRUE(e.app.Buscar(IdPantalla::Apoyos)->isHidden());
}

TEST_F(PantallaApoyos, SiguienteTrasEnviarElNuevo) {
  Enviar("0", TipoElegido::Fijo, {true});
  Enviar("250", TipoElegido::Movil, {false});
  e.avisos.Vaciar();
  Pulsar(v, "cmdSiguiente");
  EXPECT_TRUE(e.avisos.Textos().isEmpty());
  EXPECT_TRUE(v->isHidden());
  ASSERT_EQ(Apoyos().size(), 2u);
  EXPECT_FLOAT_EQ(Apoyos()[1].distancia, 250);
}

TEST_F(PantallaApoyos, BorrarElPrimeroDeVarios) {
  Enviar("0", TipoElegido::Fijo, {true});
  Enviar("150", TipoElegido::Movil, {true});
  Enviar("300", TipoElegido::Movil, {});
  ASSERT_EQ(Apoyos().size(), 3u);
  e.avisos.Vaciar();
  Elegir(v, "cboApoyos", 0);
  Pulsar(v, "cmdEliminarApo");
  EXPECT_TRUE(e.avisos.Textos().isEmpty());
  EXPECT_EQ(Elementos(v, "cboApoyos"), (QStringList{"1", "2"}));
  EXPECT_EQ(Elegido(), 0);
  ASSERT_EQ(Apoyos().size(), 2u);
  EXPECT_FLOAT_EQ(Apoyos()[0].distancia, 150);
  EXPECT_FLOAT_EQ(Apoyos()[1].distancia, 300);
  EXPECT_EQ(Texto(v, "txtDistancia"), "150");
  EXPECT_TRUE(Marcada("optMovil"));
  // El fijo se ha borrado, pero los nuevos se siguen proponiendo móviles.
  EXPECT_TRUE(Pantalla().Estado().hayFijo);

  // Borrar el último elige el anterior.
  Elegir(v, "cboApoyos", 1);
  Pulsar(v, "cmdEliminarApo");
  EXPECT_EQ(Elementos(v, "cboApoyos"), QStringList{"1"});
  EXPECT_EQ(Elegido(), 0);
  // El único: su posición vuelve a 0 y ya no hay apoyos.
  Pulsar(v, "cmdEliminarApo");
  ASSERT_EQ(Apoyos().size(), 1u);
  EXPECT_FLOAT_EQ(Apoyos()[0].distancia, 0);
  EXPECT_EQ(Texto(v, "txtDistancia"), "0");
  Pulsar(v, "cmdSiguiente");
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q(AVISO_EJE_SIN_APOYOS)});
}

// Borrar el apoyo aceptado mientras espera el nuevo: el hueco que queda no es un apoyo.
TEST_F(PantallaApoyos, BorrarElAceptadoMientrasEsperaElNuevo) {
  Enviar("150", TipoElegido::Fijo, {true});
  e.avisos.Vaciar();
  Elegir(v, "cboApoyos", 0);
  Pulsar(v, "cmdEliminarApo");
  EXPECT_EQ(Elementos(v, "cboApoyos"), QStringList{"1"});
  EXPECT_EQ(Texto(v, "txtDistancia"), "");
  auto* dibujo = Hallar<LienzoQt>(v, "pctDibujo");
  PuntoPx base = dibujo->APixel(4, -20 - 8.5);
  EXPECT_EQ(dibujo->Imagen().pixelColor(int(base.x), int(base.y + 0.5)),
            dibujo->ColorQt(COLOR_FONDO));
  Pulsar(v, "cmdSiguiente");
  EXPECT_EQ(e.avisos.Textos(), QStringList{Q(AVISO_CONFIRME_ULTIMO_APOYO)});
  EXPECT_EQ(e.app.Buscar(IdPantalla::Cargas), nullptr);
}

// El símbolo de un apoyo en el cambio de Ø40 a Ø60 queda bajo el Ø60.
TEST_F(PantallaApoyos, ApoyoEnUnHombroSeDibujaBajoLaSeccionMayor) {
  Enviar("100", TipoElegido::Fijo, {false});
  auto* dibujo = Hallar<LienzoQt>(v, "pctDibujo");
  const QColor fondo = dibujo->ColorQt(COLOR_FONDO);
  auto color = [&](double x, double y) {
    PuntoPx q = dibujo->APixel(x, y);
    return dibujo->Imagen().pixelColor(int(q.x), int(q.y + 0.5));
  };
  EXPECT_NE(color(106, -38.5), fondo);  // base bajo el Ø60: y0 = -30
  EXPECT_EQ(color(106, -28.5), fondo);  // no bajo el Ø40
}

TEST_F(PantallaApoyos, AtrasPreguntaYDescarta) {
  Enviar("100", TipoElegido::Fijo, {false});
  e.avisos.Vaciar();
  e.avisos.Responder({false});
  Pulsar(v, "cmdAtras");
  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  EXPECT_EQ(e.avisos.mensajes[0].texto, TEXTO_RETROCEDER);
  EXPECT_EQ(e.avisos.mensajes[0].titulo, TITULO_CUIDADO);
  EXPECT_EQ(e.avisos.mensajes[0].icono, Icono::Pregunta);
  EXPECT_FLOAT_EQ(Apoyos()[0].distancia, 100);
  EXPECT_NE(e.app.Buscar(IdPantalla::Apoyos), nullptr);
}

}  // namespace
}  // namespace ejes

namespace ejes {
namespace {

// Desde los chaveteros a los apoyos y vuelta atrás: la norma sigue a mano.
TEST(PantallaApoyosAtras, VuelveAChaveterosConSuNorma) {
  prueba::Entorno e;
  PrepararEje(e.app.datos);
  auto* cha = static_cast<frm5Chaveteros*>(e.app.Mostrar(IdPantalla::Chaveteros));
  ASSERT_NE(cha, nullptr);
  ASSERT_TRUE(cha->ConNorma());
  prueba::Pulsar(cha, "cmdSiguiente");
  QWidget* v = e.app.Buscar(IdPantalla::Apoyos);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->isVisible());

  prueba::Escribir(v, "txtDistancia", "100");
  prueba::Pulsar(v, "optFijo");
  e.avisos.Responder({false});
  prueba::Pulsar(v, "cmdEnviar");
  e.avisos.Vaciar();
  e.avisos.Responder({true});
  prueba::Pulsar(v, "cmdAtras");
  EXPECT_EQ(e.avisos.Textos(), QStringList{TEXTO_RETROCEDER});
  ASSERT_EQ(e.app.datos.apoyos.size(), 1u);
  EXPECT_FLOAT_EQ(e.app.datos.apoyos[0].distancia, 0);
  EXPECT_EQ(e.app.datos.apoyos[0].fijo, 0);
  EXPECT_TRUE(cha->isVisible());
  EXPECT_TRUE(cha->ConNorma());
  prueba::Procesar();
  EXPECT_EQ(e.app.Buscar(IdPantalla::Apoyos), nullptr);

  // Una pantalla de apoyos nueva empieza sin apoyos.
  prueba::Pulsar(cha, "cmdSiguiente");
  v = e.app.Buscar(IdPantalla::Apoyos);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(prueba::Elementos(v, "cboApoyos"), QStringList{"1"});
  EXPECT_EQ(prueba::Texto(v, "txtDistancia"), "");
}

}  // namespace
}  // namespace ejes
