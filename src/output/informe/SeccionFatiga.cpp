// Fatiga de la sección estudiada: datos del material, factores, tensiones, Kf y los
// resultados S-N y E-N con sus dos curvas.
#include "draw/DibujoCurvaEN.h"
#include "draw/DibujoCurvaSN.h"
#include "draw/VistaRecorrido.h"
#include "draw/VistasExactas.h"
#include "fatigue/CurvaEN.h"
#include "fatigue/CurvaSN.h"
#include "output/informe/Secciones.h"

namespace ejes::informe {

namespace {

QString Cifras(double v, int cifras = 4) {
  if (!std::isfinite(v)) return QStringLiteral("—");
  return QString::fromStdString(TextoCifras(v, cifras));
}

// Tabla de dos columnas: magnitud (con su unidad) y valor.
void Valores(DocumentoPdf& doc, const std::vector<QStringList>& filas) {
  doc.Tabla({{QStringLiteral("Magnitud"), 110, Qt::AlignLeft}, {QStringLiteral("Valor"), 60}},
            filas, QStringLiteral("Sin valores."));
}

}  // namespace

void EscribirFatiga(DocumentoPdf& doc, const ContenidoInforme& c) {
  ResultadoFatiga r = *c.fatiga;
  const CurvaSN sn = CalcularSN(r);
  doc.Parrafo(QStringLiteral("Sección estudiada: x = %1 mm. Teoría recomendada: %2.")
                  .arg(Campo(r.distanciaSeccion), c.recomendadaEN ? QStringLiteral("E-N")
                                                                  : QStringLiteral("S-N")));
  // Todo lo que se dio para el cálculo: sin ello los resultados no se pueden rehacer.
  if (c.entradaFatiga) {
    const EntradaFatiga& e = *c.entradaFatiga;
    auto dato = [&](CampoFatiga k) { return Campo(static_cast<float>(e.Valor(k))); };
    doc.Apartado(QStringLiteral("Datos del cálculo"));
    Valores(doc, {{QStringLiteral("Material"),
                   e.material.empty() ? QStringLiteral("escrito a mano (no es de la biblioteca)")
                                      : QString::fromStdString(e.material)},
                  {QStringLiteral("Acabado superficial"), QString::fromStdString(e.acabado)},
                  {QStringLiteral("Temperatura de trabajo (ºC)"), dato(CampoFatiga::Temperatura)},
                  {QStringLiteral("Probabilidad de vida, confiabilidad (%)"),
                   dato(CampoFatiga::Probabilidad)},
                  {QStringLiteral("Factor de efectos diversos Kg"),
                   dato(CampoFatiga::EfectosDiversos)},
                  {QStringLiteral("Constante de Neuber a (mm)"), dato(CampoFatiga::A)},
                  {QStringLiteral("Desviación típica σ del límite de fatiga"),
                   dato(CampoFatiga::Desviacion)}});
  }
  doc.Apartado(QStringLiteral("Material"));
  Valores(doc, {{QStringLiteral("Tensión de rotura Su (MPa)"), Campo(r.tensionRotura)},
                {QStringLiteral("Límite elástico Sy (MPa)"), Campo(r.limiteElastico)},
                {QStringLiteral("Ratio de fatiga Se′/Su"), Campo(r.ratioFatiga)},
                {QStringLiteral("Log (ciclos) del límite de fatiga"), QString::number(r.logCiclos)},
                {QStringLiteral("Límite de fatiga de la probeta Se′ (MPa)"), Cifras(r.limiteFatigaProbeta)},
                {QStringLiteral("Módulo de Young E (MPa)"), Campo(r.moduloYoung)},
                {QStringLiteral("n′"), Campo(r.nPrima)},
                {QStringLiteral("k′ (MPa)"), Campo(r.kPrima)},
                {QStringLiteral("σ′f (MPa)"), Campo(r.sigmaPrimaF)},
                {QStringLiteral("b"), Campo(r.exponenteB)},
                {QStringLiteral("ε′f"), Campo(r.epsilonPrimaF)},
                {QStringLiteral("c"), Campo(r.exponenteC)}});
  doc.Apartado(QStringLiteral("Factores del límite de fatiga"));
  Valores(doc, {{QStringLiteral("Acabado superficial Ka"), Cifras(r.factorAcabado)},
                {QStringLiteral("Tamaño Kb"), Cifras(r.factorTamano)},
                {QStringLiteral("Confiabilidad Kc"), Cifras(r.factorConfiabilidad)},
                {QStringLiteral("Temperatura Kd"), Cifras(r.factorTemperatura)},
                {QStringLiteral("Concentración de tensiones Ke = 1/Kf"), Cifras(r.factorConcentracion)},
                {QStringLiteral("Efectos diversos Kg"), Cifras(r.factorEfectosDiversos)},
                {QStringLiteral("Entalla"), r.hayEntalla ? (r.hayRedondeo ? QStringLiteral("cambio de sección con radio")
                                                                          : QStringLiteral("chavetero"))
                                                         : QStringLiteral("sin entalla")},
                {QStringLiteral("Kt"), r.hayEntalla ? Cifras(r.factorKt) : QStringLiteral("—")},
                {QStringLiteral("Sensibilidad a la entalla q"),
                 r.hayEntalla ? Cifras(r.sensibilidadEntalla) : QStringLiteral("—")},
                {QStringLiteral("Kf"), Cifras(r.factorKf)},
                {QStringLiteral("Kf a 1000 ciclos"), Cifras(r.kfMilCiclos)}});
  doc.Apartado(QStringLiteral("Tensiones en la sección"));
  Valores(doc, {{QStringLiteral("Momento flector resultante (Kg·mm)"), Cifras(r.momentoFlectorSeccion, 6)},
                {QStringLiteral("Tensión de flexión σ (MPa)"), Cifras(r.tensionFlexion)},
                {QStringLiteral("Tensión de torsión τ (MPa)"), Cifras(r.tensionTorsion)}});

  doc.Apartado(QStringLiteral("Resultados S-N"));
  Valores(doc, {{QStringLiteral("Límite de fatiga corregido Se (MPa)"), Cifras(r.limiteFatiga)},
                {QStringLiteral("Coeficiente de seguridad"),
                 r.hayCoefSeguridad ? Campo(r.coefSeguridad) : QStringLiteral("sin tensiones")},
                {QStringLiteral("Vida S-N (ciclos)"),
                 QString::fromStdString(TextoVida(r.vidaInfinitaSN, r.ciclosSN, r.roturaSN))}});
  const double alto = DocumentoPdf::ANCHO_UTIL_MM / 2;
  {
    LienzoPdf l = doc.NuevoLienzo(alto);
    DibujarCurvaSN(l, r, sn, LecturasSN{});
    doc.Figura(l, alto, QStringLiteral("Curva S-N (ejes logarítmicos) con el punto de trabajo."));
  }
  doc.Apartado(QStringLiteral("Resultados E-N"));
  Valores(doc, {{QStringLiteral("Tensión máxima en la entalla (MPa)"), Cifras(r.tensionMaxEntalla)},
                {QStringLiteral("Amplitud de deformación εa"), Cifras(r.deformacionAmplitud)},
                {QStringLiteral("Vida E-N (ciclos)"),
                 QString::fromStdString(TextoVida(r.vidaInfinitaEN, r.ciclosEN, r.roturaEN))}});
  LienzoPdf l = doc.NuevoLienzo(alto);
  DibujarCurvaEN(l, r, AbrirEN(r), LecturasEN{});
  doc.Figura(l, alto, QStringLiteral("Curva E-N (deformación–vida) con el punto de trabajo."));
}

}  // namespace ejes::informe
