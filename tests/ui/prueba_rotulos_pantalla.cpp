// Rótulos de la pantalla de resultados y de la de elementos con la letra de verdad: ninguno
// pisa a otro ni al dibujo ni se sale de la franja. Con EJES_CAPTURAS=carpeta guarda además
// una captura de cada vista para mirarla.
#include <QDir>
#include <QImage>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Calculo.h"
#include "draw/DiagramasSeleccion.h"
#include "draw/LienzoRotulado.h"
#include "draw/Rotulos.h"
#include "draw/SeleccionExacta.h"
#include "draw/DibujoCurvaEN.h"
#include "draw/DibujoCurvaSN.h"
#include "fatigue/CurvaEN.h"
#include "fatigue/CurvaSN.h"
#include "soporte/ResultadoFatigaPrueba.h"
#include "ui/frm13ResultadosSN.h"
#include "ui/frm15ResultadosEN.h"
#include "draw/LienzoReenvio.h"
#include "draw/VistaFuerzas.h"
#include "soporte/Ayudas.h"
#include "soporte/EjesPrueba.h"
#include "ui/LienzoQt.h"
#include "ui/frm11Resultados.h"
#include "ui/frm8Cargas.h"

namespace ejes::prueba {
namespace {

// Pasa todo a otra superficie y apunta los textos y las líneas visibles (en píxeles).
class LienzoEspia : public LienzoReenvio {
 public:
  explicit LienzoEspia(Lienzo& d) : LienzoReenvio(d) {}
  struct Texto {
    std::string texto;
    CajaPx caja;
  };
  std::vector<Texto> textos;
  std::vector<TramoPx> lineas;

  void Cls() override {
    textos.clear();
    lineas.clear();
    d_.Cls();
  }
  void Line(double a, double b, double c, double e) override { Line(a, b, c, e, d_.ForeColor()); }
  void Line(double a, double b, double c, double e, Color color) override {
    d_.Line(a, b, c, e, color);
    if (color == COLOR_FONDO) return;
    TramoPx t;
    APixeles(d_, a, b, t.x1, t.y1);
    APixeles(d_, c, e, t.x2, t.y2);
    lineas.push_back(t);
  }
  void Caja(double a, double b, double c, double e) override {
    d_.Caja(a, b, c, e);
    for (auto [x1, y1, x2, y2] : {std::array{a, b, c, b}, std::array{c, b, c, e},
                                  std::array{c, e, a, e}, std::array{a, e, a, b}}) {
      TramoPx t;
      APixeles(d_, x1, y1, t.x1, t.y1);
      APixeles(d_, x2, y2, t.x2, t.y2);
      lineas.push_back(t);
    }
  }
  void Print(const std::string& t) override {
    if (t.find_first_not_of(' ') != std::string::npos)
      textos.push_back({t, CajaTexto(d_, d_.CurrentX(), d_.CurrentY(), t)});
    d_.Print(t);
  }
};

void Comprobar(const LienzoEspia& l, int ancho, int alto) {
  for (size_t i = 0; i < l.textos.size(); ++i) {
    const auto& [texto, c] = l.textos[i];
    EXPECT_TRUE(c.x1 >= 0 && c.y1 >= 0 && c.x2 <= ancho && c.y2 <= alto) << "[" << texto << "] se sale";
    const CajaPx justa{c.x1 + 0.25, c.y1 + 0.25, c.x2 - 0.25, c.y2 - 0.25};
    for (const TramoPx& t : l.lineas)
      EXPECT_FALSE(CortaInterior(justa, t))
          << "[" << texto << "] pisado por " << t.x1 << "," << t.y1 << " " << t.x2 << "," << t.y2;
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(SeSolapan(c, l.textos[j].caja)) << "[" << texto << "] pisa [" << l.textos[j].texto << "]";
  }
}

void Capturar(QWidget* w, const QString& nombre) {
  const QString carpeta = qEnvironmentVariable("EJES_CAPTURAS");
  if (carpeta.isEmpty()) return;
  QDir().mkpath(carpeta);
  w->grab().save(carpeta + "/" + nombre + ".png");
}

struct Vista {
  VistaResultados vista;
  const char* nombre;
};
const Vista VISTAS[] = {{VistaResultados::EjeXY, "eje_xy"},
                        {VistaResultados::EjeXZ, "eje_xz"},
                        {VistaResultados::Axiales, "axiales"},
                        {VistaResultados::Torsores, "torsores"},
                        {VistaResultados::FlectoresXY, "flectores_xy"},
                        {VistaResultados::FlectoresXZ, "flectores_xz"},
                        {VistaResultados::FlectoresTotal, "flectores_total"},
                        {VistaResultados::CortantesXY, "cortantes_xy"},
                        {VistaResultados::CortantesXZ, "cortantes_xz"},
                        {VistaResultados::CortantesTotal, "cortantes_total"},
                        {VistaResultados::ReaccionesXY, "reacciones_xy"},
                        {VistaResultados::ReaccionesXZ, "reacciones_xz"},
                        {VistaResultados::ReaccionesTotal, "reacciones_total"}};

struct Caso {
  const char* nombre;
  DatosEje datos;
};

std::vector<Caso> Casos() {
  std::vector<Caso> v{{"hueco", EjeHuecoHelicoidal()}, {"tres", EjeHuecoTresApoyos()},
                       {"apretados", EjeRotulosApretados()}};
  DatosEje calculado;
  PrepararEjeCalculado(calculado);
  v.push_back({"calculado", calculado});
  return v;
}

TEST(RotulosEnPantalla, ResultadosConLaLetraDeVerdad) {
  for (Caso& caso : Casos()) {
    Entorno e;
    e.app.carpetaPrograma = QStringLiteral(EJES_BINARIOS);  // con la decoración generada
    e.app.Mostrar(IdPantalla::Cargas);
    e.app.datos = caso.datos;
    ASSERT_TRUE(e.app.Avanzar(IdPantalla::Cargas, IdPantalla::Resultados));
    auto* v = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
    ASSERT_NE(v, nullptr);
    ResultadosEstaticos r;
    CalcularEstatico(e.app.datos, r);
    for (const Vista& vista : VISTAS) {
      SCOPED_TRACE(std::string(caso.nombre) + " " + vista.nombre);
      LienzoEspia espia(v->Dibujo());
      DibujarVistaResultados(vista.vista, espia, e.app.datos, r);
      Comprobar(espia, v->Dibujo().AnchoPx(), v->Dibujo().AltoPx());
      v->Dibujo().update();
      Capturar(v, QString("%1_%2").arg(caso.nombre, vista.nombre));
    }
  }
}

TEST(RotulosEnPantalla, FuerzasDeLaPantallaDeElementos) {
  for (Caso& caso : Casos()) {
    Entorno e;
    e.app.datos = caso.datos;
    auto* v = static_cast<frm8Cargas*>(e.app.Mostrar(IdPantalla::Cargas));
    ASSERT_NE(v, nullptr);
    e.app.datos = caso.datos;
    auto* dibujo = v->findChild<LienzoQt*>("pctDibujo");
    ASSERT_NE(dibujo, nullptr);
    for (Plano plano : {PLANO_XY, PLANO_XZ}) {
      SCOPED_TRACE(std::string(caso.nombre) + (plano == PLANO_XY ? " XY" : " XZ"));
      LienzoEspia espia(*dibujo);
      {
        LienzoRotulado l(espia);
        DibujarEjeCargas(l, e.app.datos, plano);
        DibujarFuerzasXY(l, e.app.datos, plano);
        DibujarFuerzasXZ(l, e.app.datos, plano);
      }
      Comprobar(espia, dibujo->AnchoPx(), dibujo->AltoPx());
      dibujo->update();
      Capturar(v, QString("elementos_%1_%2").arg(caso.nombre, plano == PLANO_XY ? "xy" : "xz"));
    }
  }
}

TEST(RotulosEnPantalla, DeformadaYModeloExacto) {
  for (Caso& caso : Casos()) {
    Entorno e;
    e.app.Mostrar(IdPantalla::Cargas);
    e.app.datos = caso.datos;
    ASSERT_TRUE(e.app.Avanzar(IdPantalla::Cargas, IdPantalla::Resultados));
    auto* v = e.app.Buscar<frm11Resultados>(IdPantalla::Resultados);
    ASSERT_NE(v, nullptr);
    ResultadosEstaticos r;
    CalcularEstatico(e.app.datos, r);
    const ResultadoExacto x = CalcularModeloExacto(e.app.datos, r, MaterialExacto{});
    ASSERT_TRUE(x.definido) << caso.nombre;
    for (OpcionExacta opcion : {OpcionExacta::Deformada, OpcionExacta::Modelo})
      for (Plano plano : {PLANO_XY, PLANO_XZ, PLANO_TOTAL}) {
        SCOPED_TRACE(std::string(caso.nombre) +
                     (opcion == OpcionExacta::Deformada ? " deformada " : " exacto ") +
                     std::to_string(static_cast<int>(plano)));
        LienzoEspia espia(v->Dibujo());
        DibujarVistaExacta(opcion, plano, espia, e.app.datos, r, x);
        Comprobar(espia, v->Dibujo().AnchoPx(), v->Dibujo().AltoPx());
        v->Dibujo().update();
        Capturar(v, QString("%1_%2_%3")
                        .arg(caso.nombre,
                             opcion == OpcionExacta::Deformada ? "deformada" : "exacto")
                        .arg(static_cast<int>(plano)));
      }
  }
}

TEST(RotulosEnPantalla, CurvaSN) {
  for (float sigma : {40.f, 300.f, 450.f}) {
    SCOPED_TRACE(sigma);
    Entorno e;
    ResultadoFatiga r = ResultadoAcero(sigma, 40);
    e.app.resultadoFatiga = r;
    e.app.Mostrar(IdPantalla::ResultadosSN);
    auto* sn = e.app.Buscar<frm13ResultadosSN>(IdPantalla::ResultadosSN);
    ASSERT_NE(sn, nullptr);
    {
      ResultadoFatiga x = r;
      const CurvaSN c = CalcularSN(x);
      LienzoEspia espia(sn->Dibujo());
      DibujarCurvaSNRotulada(espia, x, c, LecturasSN{});
      Comprobar(espia, sn->Dibujo().AnchoPx(), sn->Dibujo().AltoPx());
      // Entre dos rótulos, al menos un par de píxeles: que no se lean como un solo número.
      for (size_t i = 0; i < espia.textos.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
          const CajaPx a = espia.textos[i].caja, b = espia.textos[j].caja;
          EXPECT_FALSE(SeSolapan({a.x1 - 2, a.y1, a.x2 + 2, a.y2}, b))
              << "[" << espia.textos[i].texto << "] junto a [" << espia.textos[j].texto << "]";
        }
      Capturar(sn, QString("sn_%1").arg(sigma));
    }
  }
}

TEST(RotulosEnPantalla, DecadasDeLaCurvaEN) {
  // Vidas cortas y una casi infinita (una tensión pequeña): de 6 a 25 décadas en el eje.
  for (float ciclos : {250000.f, 1e12f, 2.8e23f}) {
    SCOPED_TRACE(ciclos);
    Entorno e;
    const ResultadoFatiga r = ResultadoAcero(300, 0, ciclos);
    e.app.resultadoFatiga = r;
    e.app.Mostrar(IdPantalla::ResultadosEN);
    auto* en = e.app.Buscar<frm15ResultadosEN>(IdPantalla::ResultadosEN);
    ASSERT_NE(en, nullptr);
    const CurvaEN c = AbrirEN(r);
    LienzoEspia espia(en->Dibujo());
    DibujarCurvaEN(espia, r, c, LecturasEN{});
    int decadas = 0;
    // Los rótulos separados al menos 2 píxeles, salvo cada "10" y su exponente, que se
    // escriben seguidos.
    const auto& t = espia.textos;
    for (size_t i = 0; i < t.size(); ++i) {
      decadas += t[i].texto == "10";
      for (size_t j = 0; j < i; ++j) {
        if (j + 1 == i && t[j].texto == "10") continue;
        const CajaPx a = t[i].caja, b = t[j].caja;
        EXPECT_FALSE(SeSolapan({a.x1 - 2, a.y1, a.x2 + 2, a.y2}, b))
            << "[" << t[i].texto << "] junto a [" << t[j].texto << "]";
      }
    }
    EXPECT_GE(decadas, 3);  // el eje sigue rotulado
    Capturar(en, QString("en_%1").arg(static_cast<double>(ciclos)));
  }
}

}  // namespace
}  // namespace ejes::prueba
