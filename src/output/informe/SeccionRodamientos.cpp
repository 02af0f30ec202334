// Rodamientos de los apoyos: lo que se pide, los datos de cada rodamiento y la tabla de
// cargas, vidas, seguridad estática y giro con su veredicto y su margen.
#include <cmath>

#include "numeros/FormatoResultado.h"
#include "output/informe/Secciones.h"

namespace ejes::informe {

namespace {

QString R(double v) { return QString::fromStdString(FormatoResultado(v)); }

// "sí (+25 %)" o "NO (−40 %)"; margen 0: infinito.
QString Veredicto(bool cumple, double margen) {
  QString t = cumple ? QStringLiteral("sí") : QStringLiteral("NO");
  if (!(margen > 0)) return t;
  const double por = std::round((margen - 1) * 100);
  return t + QStringLiteral(" (%1%2 %)").arg(por < 0 ? QStringLiteral("−") : QStringLiteral("+"),
                                           QString::number(std::fabs(por), 'f', 0));
}

}  // namespace

void EscribirRodamientos(DocumentoPdf& doc, const ContenidoInforme& c) {
  const DatosRodamientos& d = c.datosRodamientos;
  doc.Parrafo(QStringLiteral("Cargas desde las reacciones y los giros del modelo exacto (1 Kg = "
                             "9.80665 N); la carga axial la lleva el apoyo fijo. Vida requerida "
                             "%1 h con una confiabilidad del %2 % (factor a1 de ISO 281); "
                             "seguridad estática requerida %3. Capacidades C y C0 del catálogo "
                             "del usuario.")
                  .arg(R(d.vidaRequerida), R(d.confiabilidad), R(d.seguridadEstatica)));
  std::vector<QStringList> datos;
  for (const Rodamiento& b : d.rodamientos) {
    auto medida = [](double v) { return v > 0 ? R(v) : QStringLiteral("—"); };
    datos.push_back({QString::number(b.apoyo + 1), QString::fromUtf8(NombreTipoRodamiento(b.tipo)),
                     QString::fromStdString(b.designacion), medida(b.d), medida(b.D), medida(b.B),
                     R(b.C), R(b.C0), R(b.giroAdmisible)});
  }
  doc.Tabla({{QStringLiteral("Apoyo"), 14, Qt::AlignLeft},
             {QStringLiteral("Tipo"), 34, Qt::AlignLeft},
             {QStringLiteral("Designación"), 24, Qt::AlignLeft},
             {QStringLiteral("d (mm)"), 14},
             {QStringLiteral("D (mm)"), 14},
             {QStringLiteral("B (mm)"), 14},
             {QStringLiteral("C (kN)"), 16},
             {QStringLiteral("C0 (kN)"), 16},
             {QStringLiteral("Giro adm. (rad)"), 24}},
            datos, QStringLiteral("Sin rodamientos."));
  const ResultadoRodamientos& r = *c.rodamientos;
  if (!r.rechazo.empty()) {
    doc.Parrafo(QString::fromStdString(r.rechazo));
    return;
  }
  doc.Apartado(QStringLiteral("Cargas y vidas"));
  std::vector<QStringList> cargas, veredictos;
  const QString infinita = QStringLiteral("infinita");
  for (const ResultadoRodamiento& o : r.rodamientos) {
    cargas.push_back({QString::number(o.apoyo + 1), R(o.Fr), R(o.Fa), R(o.X), R(o.Y),
                      o.conE ? R(o.e) : QStringLiteral("—"), R(o.P), R(o.P0),
                      o.vidaInfinita ? infinita : R(o.L10), o.vidaInfinita ? infinita : R(o.L10h),
                      o.vidaInfinita ? infinita : R(o.Lnm)});
    veredictos.push_back({QString::number(o.apoyo + 1), o.estaticaInfinita ? infinita : R(o.s0),
                          R(o.giro), Veredicto(o.cumpleVida, o.margenVida),
                          Veredicto(o.cumpleEstatica, o.margenEstatica),
                          Veredicto(o.cumpleGiro, o.margenGiro)});
  }
  doc.Tabla({{QStringLiteral("Apoyo"), 12, Qt::AlignLeft},
             {QStringLiteral("Fr (N)"), 17},
             {QStringLiteral("Fa (N)"), 17},
             {QStringLiteral("X"), 10},
             {QStringLiteral("Y"), 10},
             {QStringLiteral("e"), 14},
             {QStringLiteral("P (N)"), 17},
             {QStringLiteral("P0 (N)"), 17},
             {QStringLiteral("L10 (10⁶)"), 18},
             {QStringLiteral("L10h (h)"), 19},
             {QStringLiteral("Lnm (h)"), 19}},
            cargas, QStringLiteral("Sin rodamientos."));
  doc.Apartado(QStringLiteral("Veredictos"));
  doc.Tabla({{QStringLiteral("Apoyo"), 14, Qt::AlignLeft},
             {QStringLiteral("s0"), 22},
             {QStringLiteral("Giro (rad)"), 26},
             {QStringLiteral("Vida"), 36},
             {QStringLiteral("Estática"), 36},
             {QStringLiteral("Giro"), 36}},
            veredictos, QStringLiteral("Sin rodamientos."));
  for (const ResultadoRodamiento& o : r.rodamientos)
    if (!o.avisoDiametro.empty()) doc.Parrafo(QString::fromStdString(o.avisoDiametro) + QLatin1Char('.'));
}

}  // namespace ejes::informe
