// Modelo exacto: el modelo usado (Timoshenko o Euler–Bernoulli), reacciones y flectores en
// los puntos del diagrama junto a los de los tres momentos, la mayor flecha con el efecto del
// cortante, los giros en los apoyos, la deformada y la velocidad crítica.
#include <cmath>

#include "draw/LienzoRotulado.h"
#include "draw/VistasExactas.h"
#include "output/informe/Secciones.h"

namespace ejes::informe {

namespace {

template <class T>
double En(const std::vector<T>& v, size_t i) {
  return i < v.size() ? static_cast<double>(v[i]) : 0.0;
}

void TablaPlano(DocumentoPdf& doc, const ContenidoInforme& c, Plano plano) {
  const ResultadosEstaticos& r = c.estaticos;
  const ResultadoExacto& x = *c.exacto;
  const bool xy = plano == PLANO_XY;
  const PlanoExacto& px = xy ? x.xy : x.xz;
  const auto& r3 = xy ? r.reaccionesXY : r.reaccionesXZ;
  const auto& m3Izq = xy ? r.mfXYIzq : r.mfXZIzq;
  const auto& m3Der = xy ? r.mfXYDer : r.mfXZDer;
  std::vector<QStringList> filas;
  for (size_t p = 0; p < x.xPuntos.size(); ++p) {
    const size_t k = static_cast<size_t>(En(x.indicePuntos, p));
    const bool apoyo = p < x.tipoPuntos.size() && x.tipoPuntos[p] == PUNTO_APOYO;
    const QString nombre =
        (apoyo ? QStringLiteral("Apoyo %1") : QStringLiteral("Elemento %1")).arg(k + 1);
    const QString sin = QStringLiteral("—");
    filas.push_back({nombre, Num(x.xPuntos[p], 3), apoyo ? Num(En(r3, k)) : sin,
                     apoyo ? Num(En(px.reacciones, k)) : sin, Num(En(m3Izq, p)),
                     Num(En(px.mfIzq, p))});
    // Un par en el punto: el flector de la derecha en su propia fila.
    const double d3 = En(m3Der, p), dx = En(px.mfDer, p);
    if (std::fabs(d3 - En(m3Izq, p)) > 1e-3 || std::fabs(dx - En(px.mfIzq, p)) > 1e-3)
      filas.push_back({QStringLiteral("  (derecha)"), Num(x.xPuntos[p], 3), sin, sin, Num(d3), Num(dx)});
  }
  doc.Tabla({{QStringLiteral("Punto"), 30, Qt::AlignLeft},
             {QStringLiteral("x (mm)"), 20},
             {QStringLiteral("R tres mom. (Kg)"), 30},
             {QStringLiteral("R exacta (Kg)"), 30},
             {QStringLiteral("Mf tres mom. (Kg·mm)"), 30},
             {QStringLiteral("Mf exacto (Kg·mm)"), 30}},
            filas, QStringLiteral("Sin puntos del diagrama."));
}

}  // namespace

void EscribirModeloExacto(DocumentoPdf& doc, const ContenidoInforme& c) {
  const ResultadoExacto& x = *c.exacto;
  if (!x.definido) {
    doc.Parrafo(QString::fromStdString(x.motivo.empty() ? "El modelo exacto no está definido."
                                                         : x.motivo));
    return;
  }
  if (x.material.cortante)
    doc.Parrafo(QStringLiteral(
                    "Viga de Timoshenko (con la deformación por cortante: G = E / (2 (1 + ν)) y "
                    "el coeficiente de cortante de Cowper de cada trozo; en la velocidad crítica, "
                    "también la inercia de giro de las secciones) con la rigidez real de cada "
                    "trozo del eje y apoyos articulados rígidos, resuelta en cada plano. "
                    "Material: E = %1 GPa, ν = %3, densidad %2 kg/m³. Los giros son los de las "
                    "secciones. Junto a cada valor, el de los tres momentos.")
                    .arg(Num(x.material.E, 3), Num(x.material.densidad, 1),
                         Num(x.material.poisson, 3)));
  else
    doc.Parrafo(QStringLiteral(
                    "Viga de Euler–Bernoulli (sin la deformación por cortante) con la rigidez "
                    "real de cada trozo del eje y apoyos articulados rígidos, resuelta en cada "
                    "plano. Material: E = %1 GPa, densidad %2 kg/m³. Junto a cada valor, el de "
                    "los tres momentos.")
                    .arg(Num(x.material.E, 3), Num(x.material.densidad, 1)));
  doc.Apartado(QStringLiteral("Reacciones y flectores, plano XY"));
  TablaPlano(doc, c, PLANO_XY);
  doc.Apartado(QStringLiteral("Reacciones y flectores, plano XZ"));
  TablaPlano(doc, c, PLANO_XZ);

  doc.Apartado(QStringLiteral("Flecha y giros"));
  doc.Parrafo(QStringLiteral("Mayor flecha (resultante de los dos planos): %1 mm en x = %2 mm.")
                  .arg(QString::fromStdString(TextoCifras(x.flechaMaxima.valor)),
                       Num(x.flechaMaxima.x, 2)));
  if (x.material.cortante)
    doc.Parrafo(QStringLiteral("Efecto del cortante: la mayor flecha es un %1 % mayor que la de "
                               "la viga de Euler–Bernoulli.")
                    .arg(Num(x.efectoCortante * 100, 1)));
  std::vector<QStringList> giros;
  for (size_t j = 0; j < c.datos.apoyos.size(); ++j)
    giros.push_back({QString::number(j + 1), Campo(c.datos.apoyos[j].distancia),
                     QString::fromStdString(TextoCifras(En(x.giroApoyos, j) * 1000))});
  doc.Tabla({{QStringLiteral("Apoyo"), 20, Qt::AlignCenter},
             {QStringLiteral("x (mm)"), 30},
             {QStringLiteral("Giro resultante (mrad)"), 50}},
            giros, QStringLiteral("Sin apoyos."));
  const double alto = DocumentoPdf::ANCHO_UTIL_MM / 2;
  LienzoPdf l = doc.NuevoLienzo(alto);
  {
    LienzoRotulado rotulado(l);  // rótulos sin pisarse ni pisar las curvas, como en pantalla
    VistaDeformada(rotulado, c.datos, x, PLANO_TOTAL);
  }
  doc.Figura(l, alto, QStringLiteral("Flecha (mm) y giro (mrad) a lo largo del eje, resultantes."));

  doc.Apartado(QStringLiteral("Velocidad crítica"));
  if (!x.criticaDefinida) {
    doc.Parrafo(QStringLiteral("La velocidad crítica no está definida: el eje no tiene masa."));
    return;
  }
  const double giro = std::fabs(static_cast<double>(c.datos.revoluciones));
  doc.Parrafo(QStringLiteral("Primera velocidad crítica de flexión: %1 rpm. Velocidad de giro: %2 rpm.")
                  .arg(Num(x.velocidadCritica, 0), Num(giro, 0)));
  const std::string aviso = AvisoVelocidadCritica(giro, x.velocidadCritica);
  doc.Parrafo(aviso.empty()
                  ? QStringLiteral("La velocidad de giro está lejos de la crítica.")
                  : QStringLiteral("Aviso: ") + QString::fromStdString(aviso));
}

}  // namespace ejes::informe
