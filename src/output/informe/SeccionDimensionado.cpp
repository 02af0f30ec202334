// Dimensionado del eje: los límites y la serie, la tabla de las secciones con su diámetro
// propuesto y su criterio limitante, la masa y cada límite con su valor.
#include "output/informe/Secciones.h"

namespace ejes::informe {

namespace {

QString Cifras(double v, int cifras = 4) {
  if (!std::isfinite(v)) return QStringLiteral("—");
  return QString::number(v, 'g', cifras);
}

QString SiNo(bool exigido, bool cumple) {
  return !exigido ? QStringLiteral("no se exige") : (cumple ? QStringLiteral("sí") : QStringLiteral("no"));
}

}  // namespace

void EscribirDimensionado(DocumentoPdf& doc, const ContenidoInforme& c) {
  const DimensionadoInforme& d = *c.dimensionado;
  QStringList limites{QStringLiteral("coeficiente de seguridad mínimo a lo largo del eje %1")
                          .arg(Num(d.coefSeguridad))};
  if (d.flechaElementos)
    limites << QStringLiteral("flecha en cada elemento hasta %1 mm").arg(Cifras(*d.flechaElementos));
  if (d.giroApoyos)
    limites << QStringLiteral("giro en cada apoyo hasta %1 rad").arg(Cifras(*d.giroApoyos));
  if (d.margenVelocidadCritica)
    limites << QStringLiteral("primera velocidad crítica al menos %1 veces la de giro")
                   .arg(Num(*d.margenVelocidadCritica));
  if (d.diametroMaximo) limites << QStringLiteral("diámetro máximo %1 mm").arg(Cifras(*d.diametroMaximo));
  doc.Parrafo(QStringLiteral("Diámetros exteriores de la serie %1, los más ligeros que cumplen: %2. "
                             "Se conservan las longitudes, los huecos, los radios, los apoyos y "
                             "los elementos y el sentido de cada cambio de sección; cada "
                             "chavetero toma la fila UNE 17102 del diámetro nuevo de su sección.")
                  .arg(QString::fromStdString(d.serie), limites.join(QStringLiteral("; "))));

  std::vector<QStringList> filas;
  for (size_t i = 0; i < d.secciones.size(); ++i) {
    const DimensionadoInforme::Seccion& s = d.secciones[i];
    filas.push_back({QString::number(i + 1), Campo(s.inicial),
                     s.fija ? QStringLiteral("sí") : QStringLiteral("no"), Campo(s.propuesto),
                     s.fija ? QStringLiteral("—") : QString::fromStdString(s.limitante)});
  }
  doc.Tabla({{QStringLiteral("Sección"), 20},
             {QStringLiteral("Ø inicial (mm)"), 30},
             {QStringLiteral("Fija"), 16},
             {QStringLiteral("Ø propuesto (mm)"), 34},
             {QStringLiteral("Criterio limitante"), 70, Qt::AlignLeft}},
            filas, QStringLiteral("Sin secciones."));
  doc.Parrafo(QStringLiteral("Masa del eje (acero del modelo exacto, sin los huecos): %1 kg la "
                             "inicial, %2 kg %3.")
                  .arg(Num(d.masaInicial, 3), Num(d.masaPropuesta, 3),
                       d.cumple ? QStringLiteral("la propuesta") : QStringLiteral("con los mayores diámetros")));

  const bool coefCumple = !d.hayCoef || d.coefSeguridadMinimo >= static_cast<float>(d.coefSeguridad);
  std::vector<QStringList> valores = {
      {QStringLiteral("Coeficiente de seguridad mínimo"),
       d.hayCoef ? QStringLiteral("%1 en x = %2 mm (%3)")
                       .arg(Campo(d.coefSeguridadMinimo), Campo(d.xCoef), QString::fromStdString(d.causa))
                 : QStringLiteral("—"),
       Num(d.coefSeguridad), SiNo(true, coefCumple)},
      {QStringLiteral("Mayor flecha en un elemento (mm)"), Cifras(d.flechaMaxima),
       d.flechaElementos ? Cifras(*d.flechaElementos) : QStringLiteral("—"),
       SiNo(bool(d.flechaElementos), d.flechaElementos && d.flechaMaxima <= *d.flechaElementos)},
      {QStringLiteral("Mayor giro en un apoyo (rad)"), Cifras(d.giroMaximo),
       d.giroApoyos ? Cifras(*d.giroApoyos) : QStringLiteral("—"),
       SiNo(bool(d.giroApoyos), d.giroApoyos && d.giroMaximo <= *d.giroApoyos)},
      {QStringLiteral("Velocidad crítica (rpm)"),
       d.criticaDefinida ? Num(d.velocidadCritica, 0) : QStringLiteral("—"),
       d.margenVelocidadCritica ? Num(d.criticaPedida, 0) : QStringLiteral("—"),
       SiNo(bool(d.margenVelocidadCritica),
            d.margenVelocidadCritica && d.criticaDefinida && d.velocidadCritica >= d.criticaPedida)},
  };
  doc.Tabla({{QStringLiteral("Límite"), 62, Qt::AlignLeft},
             {QStringLiteral("Valor"), 58},
             {QStringLiteral("Pedido"), 26},
             {QStringLiteral("Cumple"), 24}},
            valores, QString());
  if (!d.cumple)
    doc.Parrafo(QString::fromStdString(d.mensaje));
  else if (d.exacto)
    doc.Parrafo(QStringLiteral("Es la combinación más ligera de la serie que cumple los límites, "
                               "comprobada frente a todas las más ligeras (%1 evaluaciones).")
                    .arg(d.evaluaciones));
  else
    doc.Parrafo(QStringLiteral("Es la mejor combinación encontrada, sin demostrar que sea la más "
                               "ligera: ninguna sección un tamaño menor, ni dos secciones un tamaño "
                               "cada una, dan un eje que cumpla y pese menos (%1 evaluaciones).")
                    .arg(d.evaluaciones));
}

}  // namespace ejes::informe
