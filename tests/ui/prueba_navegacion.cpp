// Navegación del asistente: avanzar, retroceder, ventanas laterales y cierre.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <ostream>

#include "soporte/Ayudas.h"

namespace ejes {

// Nombre legible de la pantalla en los casos parametrizados.
void PrintTo(IdPantalla id, std::ostream* os) { *os << NombrePantalla(id).toStdString(); }

namespace {

using namespace prueba;

constexpr IdPantalla GRUPO_PRINCIPAL[] = {
    IdPantalla::Inicio, IdPantalla::Medidas, IdPantalla::Redondeos, IdPantalla::Chaveteros,
    IdPantalla::Tabla,  IdPantalla::Apoyos,  IdPantalla::Cargas,    IdPantalla::Resultados};

// La base de datos que abra alguna pantalla se crea en una carpeta temporal.
class Navegacion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    qputenv("XDG_DATA_HOME", carpeta.path().toLocal8Bit());
  }

  Pantalla* Inicio() { return e.app.Buscar(IdPantalla::Inicio); }
  Pantalla* Medidas() { return e.app.Buscar(IdPantalla::Medidas); }

  // Arranque del programa y "Programa".
  Pantalla* AbrirMedidas() {
    Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
    EXPECT_NE(inicio, nullptr);
    if (!inicio) return nullptr;
    Pulsar(inicio, "cmdPrograma");
    return Medidas();
  }

  // Una sección exterior aceptada: Ø30, 20 mm, sin añadir otra.
  void EnviarSeccion(Pantalla* medidas) {
    Escribir(medidas, "txtDiamExt", "30");
    Escribir(medidas, "txtLongExt", "20");
    e.avisos.Responder({false});
    Pulsar(medidas, "cmdEnviarExt");
    e.avisos.Vaciar();
  }

  // Ejecuta el bucle de sucesos con la acción pendiente; devuelve si terminó por sí solo.
  bool EjecutarBucle(const std::function<void()>& accion) {
    bool vigilante = false;
    QTimer seguridad;
    seguridad.setSingleShot(true);
    QObject::connect(&seguridad, &QTimer::timeout, [&] {
      vigilante = true;
      QCoreApplication::exit(1);
    });
    seguridad.start(30000);
    QTimer::singleShot(0, qApp, accion);
    const int r = QApplication::exec();
    seguridad.stop();
    return !vigilante && r == 0;
  }

  std::vector<QPointer<Pantalla>> Vivas() {
    std::vector<QPointer<Pantalla>> v;
    for (int i = 0; i < static_cast<int>(IdPantalla::Cantidad); ++i)
      if (Pantalla* p = e.app.Buscar(static_cast<IdPantalla>(i))) v.emplace_back(p);
    return v;
  }

  void EsperarTodasDestruidas(const std::vector<QPointer<Pantalla>>& antes) {
    Procesar();
    for (int i = 0; i < static_cast<int>(IdPantalla::Cantidad); ++i)
      EXPECT_EQ(e.app.Buscar(static_cast<IdPantalla>(i)), nullptr) << "pantalla " << i;
    for (const auto& p : antes) EXPECT_TRUE(p.isNull()) << "una pantalla sigue viva";
    EXPECT_TRUE(e.app.Terminando());
  }

  QTemporaryDir carpeta;
  Entorno e;
};

TEST_F(Navegacion, ProgramaMuestraMedidasYOcultaElInicio) {
  Pantalla* medidas = AbrirMedidas();
  ASSERT_NE(medidas, nullptr);
  EXPECT_TRUE(medidas->isVisible());
  ASSERT_NE(Inicio(), nullptr);
  EXPECT_FALSE(Inicio()->isVisible());
  EXPECT_EQ(medidas->windowTitle(), QStringLiteral("Medidas"));
  // Como mucho una instancia: mostrarla otra vez da la misma.
  EXPECT_EQ(e.app.Mostrar(IdPantalla::Medidas), medidas);
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

TEST_F(Navegacion, AtrasDesdeMedidasConNoNoCambiaNada) {
  Pantalla* medidas = AbrirMedidas();
  ASSERT_NE(medidas, nullptr);
  EnviarSeccion(medidas);
  ASSERT_FLOAT_EQ(e.app.datos.seccionesExt[0].fin, 20);

  e.avisos.Responder({false});
  Pulsar(medidas, "cmdAtras");
  Procesar();

  ASSERT_EQ(e.avisos.mensajes.size(), 1u);
  const auto& m = e.avisos.mensajes[0];
  EXPECT_EQ(m.texto, TEXTO_RETROCEDER);
  EXPECT_EQ(m.titulo, QStringLiteral("¡Cuidado!"));
  EXPECT_EQ(m.icono, Icono::Pregunta);
  EXPECT_TRUE(m.esPregunta);
  EXPECT_EQ(Medidas(), medidas);
  EXPECT_TRUE(medidas->isVisible());
  EXPECT_FALSE(Inicio()->isVisible());
  ASSERT_EQ(e.app.datos.seccionesExt.size(), 1u);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesExt[0].diametro, 30);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesExt[0].fin, 20);
  EXPECT_EQ(Texto(medidas, "txtDiamExt"), QStringLiteral("30"));
}

TEST_F(Navegacion, AtrasDesdeMedidasConSiVuelveAlInicioYLaProximaEmpiezaDeNuevo) {
  Pantalla* medidas = AbrirMedidas();
  ASSERT_NE(medidas, nullptr);
  EnviarSeccion(medidas);
  QPointer<Pantalla> vieja(medidas);

  e.avisos.Responder({true});
  Pulsar(medidas, "cmdAtras");
  // La pantalla se descarta desde su propio manejador: sigue viva hasta volver al bucle.
  EXPECT_EQ(Medidas(), nullptr);
  ASSERT_NE(Inicio(), nullptr);
  EXPECT_TRUE(Inicio()->isVisible());
  Procesar();
  EXPECT_TRUE(vieja.isNull());
  ASSERT_EQ(e.app.datos.seccionesExt.size(), 1u);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesExt[0].diametro, 0);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesExt[0].fin, 0);
  ASSERT_EQ(e.app.datos.seccionesInt.size(), 1u);
  EXPECT_FLOAT_EQ(e.app.datos.seccionesInt[0].fin, 0);

  e.avisos.Vaciar();
  Pulsar(Inicio(), "cmdPrograma");
  Pantalla* nueva = Medidas();
  ASSERT_NE(nueva, nullptr);
  EXPECT_TRUE(nueva->isVisible());
  EXPECT_FALSE(Inicio()->isVisible());
  EXPECT_TRUE(Texto(nueva, "txtDiamExt").isEmpty());
  EXPECT_TRUE(Texto(nueva, "txtLongExt").isEmpty());
  EXPECT_EQ(Elementos(nueva, "cboExt"), QStringList{QStringLiteral("1")});
  EXPECT_TRUE(e.avisos.mensajes.empty());
}

TEST_F(Navegacion, AvanzarOcultaSinDescartarYRetrocederDescarta) {
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(inicio, nullptr);
  ASSERT_TRUE(e.app.Avanzar(IdPantalla::Inicio, IdPantalla::Ratios));
  Pantalla* ratios = e.app.Buscar(IdPantalla::Ratios);
  ASSERT_NE(ratios, nullptr);
  EXPECT_FALSE(inicio->isVisible());
  EXPECT_EQ(e.app.Buscar(IdPantalla::Inicio), inicio);

  QPointer<Pantalla> r(ratios);
  ASSERT_TRUE(e.app.Retroceder(IdPantalla::Ratios, IdPantalla::Inicio));
  EXPECT_EQ(e.app.Buscar(IdPantalla::Inicio), inicio);
  EXPECT_TRUE(inicio->isVisible());
  EXPECT_EQ(e.app.Buscar(IdPantalla::Ratios), nullptr);
  Procesar();
  EXPECT_TRUE(r.isNull());
}

TEST_F(Navegacion, SiLaPantallaNuevaNoPuedeMostrarseLaActualSigueALaVista) {
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(inicio, nullptr);
  EXPECT_FALSE(e.app.Avanzar(IdPantalla::Inicio, IdPantalla::Cantidad));
  EXPECT_FALSE(e.app.Retroceder(IdPantalla::Inicio, IdPantalla::Cantidad));
  EXPECT_TRUE(inicio->isVisible());
  EXPECT_EQ(e.app.Buscar(IdPantalla::Inicio), inicio);
}

TEST_F(Navegacion, VentanaLateralEncimaSinOcultarLaDeDebajo) {
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  Pantalla* ratios = e.app.Mostrar(IdPantalla::Ratios);
  ASSERT_NE(inicio, nullptr);
  ASSERT_NE(ratios, nullptr);
  EXPECT_TRUE(inicio->isVisible());
  EXPECT_TRUE(ratios->isVisible());
  // Cerrar el visor solo lo oculta: sigue cargado y el programa sigue.
  ratios->close();
  Procesar();
  EXPECT_EQ(e.app.Buscar(IdPantalla::Ratios), ratios);
  EXPECT_FALSE(ratios->isVisible());
  EXPECT_TRUE(inicio->isVisible());
  EXPECT_FALSE(e.app.Terminando());
  EXPECT_EQ(e.app.Mostrar(IdPantalla::Ratios), ratios);
  EXPECT_TRUE(ratios->isVisible());
}

TEST_F(Navegacion, LasPantallasNuevasSeAbrenCentradas) {
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(inicio, nullptr);
  const QRect zona = inicio->screen()->availableGeometry();
  const QRect g = inicio->geometry();
  // Mismo margen a cada lado (salvo el redondeo de la mitad).
  EXPECT_LE(std::abs((g.left() - zona.left()) - (zona.right() - g.right())), 2);
  EXPECT_LE(std::abs((g.top() - zona.top()) - (zona.bottom() - g.bottom())), 2);
}

TEST_F(Navegacion, CerrarLaVentanaVisibleTerminaAunqueHayaOcultas) {
  Pantalla* medidas = AbrirMedidas();
  ASSERT_NE(medidas, nullptr);
  ASSERT_FALSE(Inicio()->isVisible());
  const auto antes = Vivas();
  ASSERT_EQ(antes.size(), 2u);
  EXPECT_TRUE(EjecutarBucle([medidas] { medidas->close(); }));
  EsperarTodasDestruidas(antes);
}

TEST_F(Navegacion, CerrarUnaVentanaOcultaDelGrupoTambienTermina) {
  ASSERT_NE(AbrirMedidas(), nullptr);
  Pantalla* inicio = Inicio();
  const auto antes = Vivas();
  EXPECT_TRUE(EjecutarBucle([inicio] { inicio->close(); }));
  EsperarTodasDestruidas(antes);
}

TEST_F(Navegacion, CerrarSinVentanaALaVistaTermina) {
  // Solo queda a la vista el visor de ratios: al cerrarlo no puede seguir el programa oculto.
  ASSERT_NE(AbrirMedidas(), nullptr);
  e.app.Ocultar(IdPantalla::Medidas);
  Pantalla* ratios = e.app.Mostrar(IdPantalla::Ratios);
  ASSERT_NE(ratios, nullptr);
  const auto antes = Vivas();
  EXPECT_TRUE(EjecutarBucle([ratios] { ratios->close(); }));
  EsperarTodasDestruidas(antes);
}

// Cada una de las ocho pantallas del grupo, al cerrar su ventana, cierra todas las demás.
class CierreDelGrupo : public Navegacion, public ::testing::WithParamInterface<IdPantalla> {};

TEST_P(CierreDelGrupo, CierraTodasYTerminaElBucle) {
  Pantalla* inicio = e.app.Mostrar(IdPantalla::Inicio);
  ASSERT_NE(inicio, nullptr);
  Pantalla* v = e.app.Mostrar(GetParam());
  ASSERT_NE(v, nullptr) << "no se pudo crear " << NombrePantalla(GetParam()).toStdString();
  e.app.Mostrar(IdPantalla::Ratios);  // una pantalla fuera del grupo también se cierra
  const auto antes = Vivas();
  EXPECT_TRUE(EjecutarBucle([v] { v->close(); }));
  EsperarTodasDestruidas(antes);
  // Terminado, no se crean más pantallas.
  EXPECT_EQ(e.app.Mostrar(IdPantalla::Inicio), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, CierreDelGrupo, ::testing::ValuesIn(GRUPO_PRINCIPAL),
                         [](const auto& caso) { return NombrePantalla(caso.param).toStdString(); });

}  // namespace
}  // namespace ejes
