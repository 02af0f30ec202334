// Sólido STEP del eje leído de vuelta con OpenCASCADE: una pieza cerrada con el volumen y
// la caja del eje; los ejes que no pueden modelarse no dejan fichero.
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/CarpetaTemporal.h"
#include "output/step/SolidoEje.h"
#include "soporte/EjesPrueba.h"

namespace ejes::prueba {
namespace {

constexpr double PI = 3.14159265358979323846;
// Área de la enjuta de un redondeo de radio 1 y distancia de su centro de masas a la esquina.
const double ENJUTA = 1 - PI / 4;
const double CENTRO_ENJUTA = (10 - 3 * PI) / (12 - 3 * PI);

// Volumen que vacía un chavetero de planta redonda en los extremos en un cilindro de radio R.
double VolumenChavetero(const Chavetero& c, double R) {
  const double w = c.b / 2.0, fondo = R - c.t;
  const double recto = w * std::sqrt(R * R - w * w) + R * R * std::asin(w / R) - 2 * w * fondo;
  // Los dos extremos forman un círculo de radio w: integral con z = w sen(θ), sin singularidad.
  const int n = 4000;
  double extremos = 0;
  for (int i = 0; i <= n; ++i) {
    const double th = -PI / 2 + PI * i / n;
    const double f = 2 * w * w * std::cos(th) * std::cos(th) *
                     std::sqrt(R * R - w * w * std::sin(th) * std::sin(th));
    extremos += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
  }
  extremos = extremos * (PI / n) / 3 - PI * w * w * fondo;
  double v = (c.l - c.b) * recto + extremos;
  // El R1 del fondo deja material a lo largo del borde de la planta.
  const double a = ENJUTA * c.r1 * c.r1;
  v -= 2 * (c.l - c.b) * a + 2 * PI * (w - CENTRO_ENJUTA * c.r1) * a;
  return v;
}

// Volumen del eje calculado aparte: secciones, redondeos, huecos y chaveteros.
double VolumenEje(const DatosEje& d) {
  double v = 0;
  const auto& s = d.seccionesExt;
  for (int i = 0; i < Cantidad(s); ++i) {
    const double r = s[i].diametro / 2.0;
    v += PI * r * r * (s[i].fin - InicioSeccion(s, i));
    if (i + 1 < Cantidad(s) && d.radiosExt[i] > 0) {
      const double R = d.radiosExt[i];
      const double menor = std::min(s[i].diametro, s[i + 1].diametro) / 2.0;
      v += ENJUTA * R * R * 2 * PI * (menor + CENTRO_ENJUTA * R);
    }
  }
  const auto& h = d.seccionesInt;
  for (int i = 0; i < Cantidad(h); ++i) {
    const double r = h[i].diametro / 2.0;
    v -= PI * r * r * (h[i].fin - InicioSeccion(h, i));
    if (i + 1 < Cantidad(h) && d.radiosInt[i] > 0) {
      const double R = d.radiosInt[i];
      const double mayor = std::max(h[i].diametro, h[i + 1].diametro) / 2.0;
      v += ENJUTA * R * R * 2 * PI * (mayor - CENTRO_ENJUTA * R);
    }
  }
  for (const Chavetero& c : d.chaveteros) {
    if (c.b <= 0) continue;
    double D = 0;
    for (const Seccion& e : s)
      if (e.fin > c.x) {
        D = e.diametro;
        break;
      }
    v -= VolumenChavetero(c, D / 2);
  }
  return v;
}

struct Leido {
  int solidos = 0, conchasAbiertas = 0;
  bool valido = false;
  double volumen = 0;
  Bnd_Box caja;
};

Leido LeerStep(const std::string& ruta) {
  Leido l;
  STEPControl_Reader lector;
  EXPECT_EQ(lector.ReadFile(ruta.c_str()), IFSelect_RetDone);
  lector.TransferRoots();
  const TopoDS_Shape s = lector.OneShape();
  for (TopExp_Explorer e(s, TopAbs_SOLID); e.More(); e.Next()) ++l.solidos;
  for (TopExp_Explorer e(s, TopAbs_SHELL); e.More(); e.Next())
    if (!BRep_Tool::IsClosed(TopoDS::Shell(e.Current()))) ++l.conchasAbiertas;
  l.valido = BRepCheck_Analyzer(s).IsValid();
  GProp_GProps g;
  BRepGProp::VolumeProperties(s, g, 1e-9);  // integración adaptativa: caras con muchos agujeros
  l.volumen = g.Mass();
  BRepBndLib::AddOptimal(s, l.caja, false, false);
  return l;
}

struct Caso {
  const char* nombre;
  DatosEje eje;
};

std::vector<Caso> Casos() {
  std::vector<Caso> c;
  DatosEje d;
  d.seccionesExt = Tramos({{30, 20}, {40, 50}, {35, 30}});
  d.radiosExt = {1.5f, 2, 0};
  c.push_back({"tres secciones con redondeos", d});

  d = DatosEje{};
  d.seccionesExt = {{50, 120}};
  d.seccionesInt = {{20, 40}, {10, 100}};
  d.radiosInt = {1, 0};
  c.push_back({"dos huecos ciegos con redondeo", d});

  d = DatosEje{};
  d.seccionesExt = {{40, 100}};
  d.seccionesInt = {{16, 100}};
  c.push_back({"hueco pasante", d});

  d = DatosEje{};
  d.seccionesExt = Tramos({{40, 100}, {50, 60}});
  d.radiosExt = {2, 0};
  d.chaveteros = {{30, 40, 10, 5, 0.5f}, {110, 30, 8, 4, 0}};
  c.push_back({"dos chaveteros, uno con R1", d});

  // Todas las ranuras se restan de una vez y el cilindro se parte entre ellas: siguen
  // siendo una pieza con su volumen, también junto a un escalón redondeado.
  d = DatosEje{};
  d.seccionesExt = Tramos({{40, 130}, {50, 130}});
  d.radiosExt = {2, 0};
  d.seccionesInt = {{16, 260}};
  for (int k = 0; k < 12; ++k) {
    const float x = 5.f + 21.f * static_cast<float>(k) + (k >= 6 ? 3.f : 0.f);
    d.chaveteros.push_back({x, 16, 6, 3.5f, k % 2 ? 0.4f : 0.f});
  }
  c.push_back({"doce chaveteros seguidos a los dos lados de un escalón", d});

  PrepararEjeCalculado(d);
  c.push_back({"eje calculado de muestra", d});
  return c;
}

TEST(SolidoStep, UnaPiezaCerradaConElVolumenYLaCajaDelEje) {
  CarpetaTemporal carpeta;
  for (const Caso& c : Casos()) {
    SCOPED_TRACE(c.nombre);
    const std::string ruta = carpeta.Trabajo() + "/eje.step";
    const ResultadoStep r = EscribirStepEje(c.eje, ruta);
    ASSERT_TRUE(r.escrito) << r.error;
    EXPECT_TRUE(r.notas.empty());
    EXPECT_FALSE(std::filesystem::exists(ruta + ".tmp"));
    std::ifstream f(ruta);
    std::string cabecera;
    std::getline(f, cabecera);
    EXPECT_EQ(cabecera, "ISO-10303-21;");
    std::string todo((std::istreambuf_iterator<char>(f)), {});
    EXPECT_NE(todo.find("AUTOMOTIVE_DESIGN"), std::string::npos);  // AP214
    EXPECT_NE(todo.find("SI_UNIT(.MILLI.,.METRE.)"), std::string::npos);

    const Leido l = LeerStep(ruta);
    EXPECT_EQ(l.solidos, 1);
    EXPECT_EQ(l.conchasAbiertas, 0);
    EXPECT_TRUE(l.valido);
    const double esperado = VolumenEje(c.eje);
    // Los redondeos son del orden de 1e-4 del volumen: se exige mucho más que eso.
    EXPECT_NEAR(l.volumen / esperado, 1, 1e-6) << l.volumen << " frente a " << esperado;
    double x0, y0, z0, x1, y1, z1;
    l.caja.Get(x0, y0, z0, x1, y1, z1);
    const double radio = DiametroMaximo(c.eje) / 2.0;
    EXPECT_NEAR(x0, 0, 1e-3);
    EXPECT_NEAR(x1, LongitudEje(c.eje), 1e-3);
    for (double v : {y1, z1, -y0, -z0}) EXPECT_NEAR(v, radio, 1e-3);
  }
}

TEST(SolidoStep, ElR1QueNoCabeQuedaEnAristaVivaConUnaNota) {
  CarpetaTemporal carpeta;
  DatosEje d;
  d.seccionesExt = {{40, 100}};
  d.chaveteros = {{30, 40, 10, 5, 5}};  // R1 igual a media anchura
  const std::string ruta = carpeta.Trabajo() + "/eje.step";
  const ResultadoStep r = EscribirStepEje(d, ruta);
  ASSERT_TRUE(r.escrito) << r.error;
  ASSERT_EQ(r.notas.size(), 1u);
  EXPECT_EQ(r.notas[0],
            "El radio R1 de el chavetero 1 no cabe en el modelo: el fondo queda en arista viva");
  d.chaveteros[0].r1 = 0;
  EXPECT_NEAR(LeerStep(ruta).volumen / VolumenEje(d), 1, 1e-6);
}

TEST(SolidoStep, LoQueNoPuedeModelarseDaSuMensajeYNingunFichero) {
  CarpetaTemporal carpeta;
  struct Fallo {
    const char* motivo;
    void (*preparar)(DatosEje&);
  } fallos[] = {
      {"el eje no tiene secciones", [](DatosEje&) {}},
      {"el radio de redondeo exterior del cambio 1 no cabe en el escalón o en la longitud de la "
       "sección",
       [](DatosEje& d) {
         d.seccionesExt = Tramos({{30, 20}, {40, 50}});
         d.radiosExt = {6, 0};
       }},
      {"el hueco 1 no deja pared dentro de la sección exterior",
       [](DatosEje& d) {
         d.seccionesExt = Tramos({{30, 20}, {40, 50}});
         d.seccionesInt = {{30, 40}};
       }},
      {"el chavetero 1 no tiene una profundidad posible",
       [](DatosEje& d) {
         d.seccionesExt = {{40, 100}};
         d.chaveteros = {{30, 40, 10, 20, 0}};
       }},
      {"el chavetero 1 empieza fuera del eje",
       [](DatosEje& d) {
         d.seccionesExt = {{40, 100}};
         d.chaveteros = {{100, 40, 10, 5, 0}};
       }},
  };
  for (const Fallo& f : fallos) {
    DatosEje d;
    f.preparar(d);
    const std::string ruta = carpeta.Trabajo() + "/eje.step";
    const ResultadoStep r = EscribirStepEje(d, ruta);
    EXPECT_FALSE(r.escrito) << f.motivo;
    EXPECT_EQ(r.error, std::string("No se puede modelar el eje: ") + f.motivo + ".");
    EXPECT_FALSE(std::filesystem::exists(ruta)) << f.motivo;
  }
}

TEST(SolidoStep, CarpetaQueNoExisteDaMensaje) {
  CarpetaTemporal carpeta;
  DatosEje d;
  d.seccionesExt = {{40, 100}};
  const std::string ruta = carpeta.Trabajo() + "/no/existe/eje.step";
  const ResultadoStep r = EscribirStepEje(d, ruta);
  EXPECT_FALSE(r.escrito);
  EXPECT_NE(r.error.find("No se puede escribir el fichero STEP"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("no existe"), std::string::npos) << r.error;
}

}  // namespace
}  // namespace ejes::prueba
