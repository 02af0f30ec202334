// Diagramas de los dos planos y sus resultantes, cada uno con su valor mayor; reacciones.
#include <algorithm>
#include <functional>

#include "draw/Diagramas.h"
#include "draw/LienzoReenvio.h"
#include "draw/LienzoRotulado.h"
#include "output/ResumenEstatico.h"
#include "output/informe/Secciones.h"

namespace ejes::informe {

namespace {

using Dibujo = std::function<void(Lienzo&, const DatosEje&, const ResultadosEstaticos&)>;

struct Diagrama {
  const char* titulo;  // el de la pantalla de resultados
  Dibujo dibujar;
  MaximoDiagrama maximo;
  const char* unidad;
  bool constante = false;  // el mismo valor en todo el eje
};

QString PieMaximo(const Diagrama& g) {
  if (!g.maximo.hay) return QStringLiteral("%1: todos los valores son 0.").arg(QString::fromUtf8(g.titulo));
  if (g.constante)
    return QStringLiteral("%1: %2 %3 en todo el eje.")
        .arg(QString::fromUtf8(g.titulo), Num(g.maximo.valor), QString::fromUtf8(g.unidad));
  return QStringLiteral("%1. Valor mayor: %2 %3 en x = %4 mm.")
      .arg(QString::fromUtf8(g.titulo), Num(g.maximo.valor), QString::fromUtf8(g.unidad),
           Num(g.maximo.x, 3));
}

// Extensión horizontal común: cada vista pide la suya (según su valor mayor) y el lienzo
// dibuja todas con la misma, para que x = 0 y cada abscisa caigan en el mismo sitio de la
// página en todos los diagramas.
struct Horizontal {
  bool hay = false;
  double x1 = 0, x2 = 0;
  void Sumar(double a, double b) {
    if (!hay) {
      x1 = a;
      x2 = b;
    } else {
      x1 = std::min(x1, a);
      x2 = std::max(x2, b);
    }
    hay = true;
  }
};

// Anota la extensión horizontal que pide la vista; con 'comun', la cambia por ella.
class MismaHorizontal : public LienzoReenvio {
 public:
  MismaHorizontal(Lienzo& destino, Horizontal& pedida, const Horizontal* comun)
      : LienzoReenvio(destino), pedida_(pedida), comun_(comun) {}
  void Scale(double x1, double y1, double x2, double y2) override {
    pedida_.Sumar(std::min(x1, x2), std::max(x1, x2));
    if (comun_ && comun_->hay) {
      x1 = comun_->x1;
      x2 = comun_->x2;
    }
    d_.Scale(x1, y1, x2, y2);
  }

 private:
  Horizontal& pedida_;
  const Horizontal* comun_;
};

// La extensión que abarca la de todas las vistas de las listas.
Horizontal Comun(const DocumentoPdf& doc, const ContenidoInforme& c,
                 const std::vector<std::vector<Diagrama>>& listas) {
  Horizontal h;
  for (const auto& lista : listas)
    for (const Diagrama& g : lista) {
      LienzoPdf l = doc.NuevoLienzo(ALTO_FRANJA_MM);
      MismaHorizontal medida(l, h, nullptr);
      g.dibujar(medida, c.datos, c.estaticos);
    }
  return h;
}

void Dibujar(DocumentoPdf& doc, const ContenidoInforme& c, const std::vector<Diagrama>& lista,
             const Horizontal& comun) {
  for (const Diagrama& g : lista) {
    LienzoPdf l = doc.NuevoLienzo(ALTO_FRANJA_MM);
    {
      Horizontal pedida;
      MismaHorizontal misma(l, pedida, &comun);
      LienzoRotulado rotulado(misma);  // rótulos sin pisarse ni pisar el dibujo, como en pantalla
      g.dibujar(rotulado, c.datos, c.estaticos);
    }
    doc.Figura(l, ALTO_FRANJA_MM, PieMaximo(g));
  }
}

Dibujo DePlano(void (*vista)(Lienzo&, const DatosEje&, const ResultadosEstaticos&, Plano),
               Plano p) {
  return [vista, p](Lienzo& l, const DatosEje& d, const ResultadosEstaticos& r) {
    vista(l, d, r, p);
  };
}

}  // namespace

void EscribirDiagramas(DocumentoPdf& doc, const ContenidoInforme& c) {
  const DatosEje& d = c.datos;
  const ResultadosEstaticos& r = c.estaticos;
  MaximoDiagrama torsor{d.momentoTorsor != 0, d.momentoTorsor, 0};
  const std::vector<Diagrama> axiales = {
      {"Esfuerzos Axiales (Kg)", [](Lienzo& l, const DatosEje& x, const ResultadosEstaticos&) { VistaAxiales(l, x); },
       MaximoAxil(d), "Kg"},
      {"Momentos Torsores (Kg·mm)",
       [](Lienzo& l, const DatosEje& x, const ResultadosEstaticos&) { VistaTorsores(l, x); }, torsor,
       "Kg·mm", true}};
  const std::vector<Diagrama> cortantes = {
      {"Esfuerzos Cortantes Plano XY (Kg)", DePlano(VistaCortantes, PLANO_XY),
       MaximoCortante(r, PLANO_XY), "Kg"},
      {"Esfuerzos Cortantes Plano XZ (Kg)", DePlano(VistaCortantes, PLANO_XZ),
       MaximoCortante(r, PLANO_XZ), "Kg"},
      {"Esfuerzos Cortantes, resultante (Kg)", VistaCortantesTotal,
       MaximoCortante(r, PLANO_TOTAL), "Kg"}};
  const std::vector<Diagrama> flectores = {
      {"Momentos Flectores Plano XY (Kg·mm)", DePlano(VistaFlectores, PLANO_XY),
       MaximoFlector(r, PLANO_XY), "Kg·mm"},
      {"Momentos Flectores Plano XZ (Kg·mm)", DePlano(VistaFlectores, PLANO_XZ),
       MaximoFlector(r, PLANO_XZ), "Kg·mm"},
      {"Momentos Flectores, resultante (Kg·mm)", VistaFlectoresTotal,
       MaximoFlector(r, PLANO_TOTAL), "Kg·mm"}};
  const bool planos = d.apoyos.size() >= 2;
  const Horizontal comun =
      planos ? Comun(doc, c, {axiales, cortantes, flectores}) : Comun(doc, c, {axiales});
  doc.Apartado(QStringLiteral("Esfuerzos axiales y momento torsor"));
  Dibujar(doc, c, axiales, comun);
  if (!planos) {
    doc.Parrafo(QStringLiteral(
        "Con un solo apoyo no hay diagramas de esfuerzos cortantes ni de momentos flectores."));
    return;
  }
  doc.Apartado(QStringLiteral("Esfuerzos cortantes"));
  Dibujar(doc, c, cortantes, comun);
  doc.Apartado(QStringLiteral("Momentos flectores"));
  Dibujar(doc, c, flectores, comun);
}

void EscribirReacciones(DocumentoPdf& doc, const ContenidoInforme& c) {
  const DatosEje& d = c.datos;
  const ResultadosEstaticos& r = c.estaticos;
  auto En = [](const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0f; };
  double sumaFa = 0;
  for (const ElementoTransmision& e : d.elementos) sumaFa += e.fa;
  std::vector<QStringList> filas;
  for (size_t j = 0; j < d.apoyos.size(); ++j) {
    const Apoyo& a = d.apoyos[j];
    const double xy = En(r.reaccionesXY, j), xz = En(r.reaccionesXZ, j);
    filas.push_back({QString::number(j + 1), Campo(a.distancia),
                     a.fijo == 1 ? QStringLiteral("Fijo") : QStringLiteral("Móvil"), Num(xy),
                     Num(xz), Num(std::sqrt(xy * xy + xz * xz)),
                     a.fijo == 1 ? Num(-sumaFa) : QStringLiteral("—")});
  }
  doc.Tabla({{QStringLiteral("Nº"), 10, Qt::AlignCenter},
             {QStringLiteral("x (mm)"), 20},
             {QStringLiteral("Tipo"), 18, Qt::AlignCenter},
             {QStringLiteral("R plano XY (Kg)"), 31},
             {QStringLiteral("R plano XZ (Kg)"), 31},
             {QStringLiteral("Resultante (Kg)"), 31},
             {QStringLiteral("Axial (Kg)"), 29}},
            filas, QStringLiteral("Sin apoyos."));
  doc.Parrafo(QStringLiteral(
      "Signos: positivas hacia +y (plano XY) y +z (plano XZ). La resultante es la raíz de la "
      "suma de los cuadrados; la axial es la reacción del apoyo fijo a las fuerzas axiales."));
  const std::vector<Diagrama> reacciones = {
      {"Reacciones de los Apoyos Plano XY (Kg)", DePlano(VistaReacciones, PLANO_XY),
       MaximoReaccion(d, r, PLANO_XY), "Kg"},
      {"Reacciones de los Apoyos Plano XZ (Kg)", DePlano(VistaReacciones, PLANO_XZ),
       MaximoReaccion(d, r, PLANO_XZ), "Kg"},
      {"Reacciones de los Apoyos, resultante (Kg)", VistaReaccionesTotal,
       MaximoReaccion(d, r, PLANO_TOTAL), "Kg"}};
  Dibujar(doc, c, reacciones, Comun(doc, c, {reacciones}));
}

}  // namespace ejes::informe
