// Datos del eje: secciones, huecos, chaveteros con la norma, apoyos, transmisión y elementos.
#include <cmath>

#include "analysis/Fuerzas.h"
#include "numeros/Numeros.h"
#include "output/ResumenEstatico.h"
#include "output/informe/Secciones.h"

namespace ejes::informe {

// For values shown as they are stored. NaN and infinity print as a dash, and -0 becomes 0 because
// it compares equal to zero.
QString Campo(float v) {
  if (!std::isfinite(v)) return QStringLiteral("—");
  return QString::fromStdString(FormatoCampo(v == 0 ? 0.0f : v));
}

// For computed values, rounded before they are formatted. The zero test follows the rounding
// because rounding can itself produce the zero: -0.001 with 2 decimals ends up as plain 0.
QString Num(double v, int decimales) {
  if (!std::isfinite(v)) return QStringLiteral("—");
  double r = RedondearPar(v, decimales);
  if (r == 0) r = 0;  // sin "-0"
  return QString::fromStdString(Formato15(r));
}

// Whole degrees, with the product worked out in double: 0.349066 rad is 20.00001 degrees and
// prints as 20.
QString Grados(float radianes) {
  return Num(std::round(static_cast<double>(radianes) * 180.0 / PI), 0);
}

namespace {

const Qt::Alignment IZQ = Qt::AlignLeft;

// Tabla de una lista de secciones (exteriores o huecos) con su radio al final.
void TablaSecciones(DocumentoPdf& doc, const std::vector<Seccion>& s,
                    const std::vector<float>& radios, bool huecos) {
  // Rows keep the position in the list as their number, so a skipped entry leaves a gap and the
  // rest still match the input. The last section has no following one, so its end radius is a
  // dash; a radius missing from radios is shown as 0.
  std::vector<QStringList> filas;
  for (size_t i = 0; i < s.size(); ++i) {
    const float inicio = InicioSeccion(s, static_cast<int>(i));
    if (s[i].fin <= inicio) continue;  // sin longitud: no entrada
    const bool ultima = i + 1 == s.size();
    QString diam = Campo(s[i].diametro);
    // In a list of holes a zero diameter means a solid stretch, which keeps its row so that the
    // table covers the shaft without gaps.
    if (huecos && s[i].diametro == 0) diam = QStringLiteral("macizo");
    // The subtraction is done in double and cut to 4 decimals to hide float residue: from 0.1f to
    // 0.3f the difference is about 0.20000001 and prints as 0.2.
    filas.push_back({QString::number(i + 1), Campo(inicio), Campo(s[i].fin),
                     Num(static_cast<double>(s[i].fin) - inicio, 4), diam,
                     ultima ? QStringLiteral("—") : Campo(i < radios.size() ? radios[i] : 0)});
  }
  doc.Tabla({{QStringLiteral("Nº"), 12, Qt::AlignCenter},
             {QStringLiteral("Inicio (mm)"), 28},
             {QStringLiteral("Fin (mm)"), 28},
             {QStringLiteral("Longitud (mm)"), 30},
             {huecos ? QStringLiteral("Ø hueco (mm)") : QStringLiteral("Ø (mm)"), 30},
             {QStringLiteral("Radio al final (mm)"), 42}},
            filas, huecos ? QStringLiteral("Eje macizo: sin huecos interiores.")
                          : QStringLiteral("Sin secciones."));
}

// A list whose entries all have zero diameter counts as a solid shaft, so EscribirDatosEje prints
// a sentence instead of a table made up of "macizo" rows.
bool HayHuecos(const DatosEje& d) {
  for (const Seccion& s : d.seccionesInt)
    if (s.diametro > 0 && s.fin > 0) return true;
  return false;
}

void Chaveteros(DocumentoPdf& doc, const ContenidoInforme& c) {
  const DatosEje& d = c.datos;
  std::vector<QStringList> filas;
  QStringList notas;
  for (size_t k = 0; k < d.chaveteros.size(); ++k) {
    const Chavetero& ch = d.chaveteros[k];
    // Only a keyway with both width and length at zero is taken as an empty entry; with just one
    // of them at zero it is still listed.
    if (ch.b == 0 && ch.l == 0) continue;
    // The section gives the shaft diameter for the row. A negative index means none was found, and
    // the cell gets a dash.
    const int s = SeccionDelChavetero(d.seccionesExt, ch.x);
    QString veredicto = QStringLiteral("sin tablas");
    // The verdict depends on the list of remarks: none gives "Conforme", while one or more give
    // "Ver nota" and a numbered note each. Without tables the initial "sin tablas" stands and
    // there are no notes.
    if (c.conNorma) {
      const std::vector<std::string> obs = ObservacionesNorma(c.norma, d, k);
      veredicto = obs.empty() ? QStringLiteral("Conforme") : QStringLiteral("Ver nota");
      for (const std::string& o : obs) {
        // La pregunta de la pantalla, como constatación.
        QString nota = QString::fromStdString(o);
        nota.remove(QStringLiteral(" Aún así, ¿desea continuar?"));
        notas << QStringLiteral("Chavetero %1: %2").arg(k + 1).arg(nota);
      }
    }
    filas.push_back({QString::number(k + 1), Campo(ch.x), Campo(ch.l), Campo(ch.b), Campo(ch.t),
                     Campo(ch.r1),
                     s >= 0 ? Campo(d.seccionesExt[static_cast<size_t>(s)].diametro)
                            : QStringLiteral("—"),
                     veredicto});
  }
  doc.Tabla({{QStringLiteral("Nº"), 10, Qt::AlignCenter},
             {QStringLiteral("x (mm)"), 20},
             {QStringLiteral("L (mm)"), 20},
             {QStringLiteral("b (mm)"), 18},
             {QStringLiteral("t (mm)"), 18},
             {QStringLiteral("R1 (mm)"), 20},
             {QStringLiteral("Ø sección"), 22},
             {QStringLiteral("UNE 17102"), 42, Qt::AlignCenter}},
            filas, QStringLiteral("Sin chaveteros."));
  // Notes are held back until here because the table is written in one go, after the loop has
  // gathered the rows.
  for (const QString& n : notas) doc.Parrafo(n);
}

// The kind is deduced from the forces, not stored: zero tangential force means a pulley. For
// gears, a beta above zero separates helical from straight.
QString TipoElemento(const ElementoTransmision& e) {
  if (e.ft == 0) return QStringLiteral("Polea");
  return e.beta > 0 ? QStringLiteral("Engranaje helicoidal") : QStringLiteral("Engranaje recto");
}

}  // namespace

// Writes the tables from the input data towards the computed values. It expects c to come from
// PrepararInforme, since the last tables show the signed axial forces and the static results.
void EscribirDatosEje(DocumentoPdf& doc, const ContenidoInforme& c) {
  const DatosEje& d = c.datos;
  doc.Apartado(QStringLiteral("Secciones exteriores"));
  TablaSecciones(doc, d.seccionesExt, d.radiosExt, false);
  doc.Apartado(QStringLiteral("Huecos interiores"));
  if (HayHuecos(d))
    TablaSecciones(doc, d.seccionesInt, d.radiosInt, true);
  else
    doc.Parrafo(QStringLiteral("Eje macizo: sin huecos interiores."));

  doc.Apartado(QStringLiteral("Chaveteros"));
  Chaveteros(doc, c);

  doc.Apartado(QStringLiteral("Apoyos"));
  std::vector<QStringList> apoyos;
  for (size_t j = 0; j < d.apoyos.size(); ++j) {
    const Apoyo& a = d.apoyos[j];
    // A negative position marks a support without data. The number j + 1 still follows the full
    // list.
    if (a.distancia < 0) continue;
    // Any value of fijo other than 1 or 0 is reported as not indicated.
    apoyos.push_back({QString::number(j + 1), Campo(a.distancia),
                      a.fijo == 1   ? QStringLiteral("Fijo")
                      : a.fijo == 0 ? QStringLiteral("Móvil")
                                    : QStringLiteral("sin indicar")});
  }
  doc.Tabla({{QStringLiteral("Nº"), 12, Qt::AlignCenter},
             {QStringLiteral("Posición x (mm)"), 40},
             {QStringLiteral("Tipo"), 30, Qt::AlignCenter}},
            apoyos, QStringLiteral("Sin apoyos."));

  doc.Apartado(QStringLiteral("Transmisión"));
  // A single fixed row, so no text for an empty table is needed.
  doc.Tabla({{QStringLiteral("Potencia (C.V.)"), 45},
             {QStringLiteral("Velocidad (rpm)"), 45},
             {QStringLiteral("Momento torsor (Kg·mm)"), 60}},
            {{Campo(d.potencia), Campo(d.revoluciones), Campo(d.momentoTorsor)}}, QString());

  doc.Apartado(QStringLiteral("Elementos de transmisión: datos (mm y grados)"));
  std::vector<QStringList> datos, fuerzas;
  for (size_t i = 0; i < d.elementos.size(); ++i) {
    const ElementoTransmision& e = d.elementos[i];
    // The same filter and the same numbering are used for the components further down, so row 3
    // refers to the same element in the three tables.
    if (!Enviado(e)) continue;
    // The same test as in TipoElemento, so the type and the dashes agree: a pulley has no module,
    // teeth, alpha, beta, role or helix, and a gear has no coefficient.
    const bool polea = e.ft == 0;
    const QString nada = QStringLiteral("—");
    // The cells must follow the order of the columns declared in the table below, since nothing
    // else ties them together. A new column needs a change in both places.
    datos.push_back({QString::number(i + 1), TipoElemento(e), Campo(e.distancia), Num(e.radio, 3),
                     polea ? nada : Campo(e.modulo), polea ? nada : Campo(e.dientes),
                     polea ? nada : Grados(e.alfa), polea ? nada : Grados(e.beta), Grados(e.theta),
                     polea             ? nada
                     : e.papel == 0    ? QStringLiteral("Conductor")
                     : e.papel == 1    ? QStringLiteral("Conducido")
                                       : nada,
                     polea || e.helice == 2 ? nada
                     : e.helice == 0        ? QStringLiteral("Derecha")
                                            : QStringLiteral("Izquierda"),
                     polea ? Campo(e.coefPolea) : nada});
    // The last cell is the pulley force multiplied by its coefficient: 80 Kg with a coefficient of
    // 1.5 gives 120.
    fuerzas.push_back({QString::number(i + 1), Campo(e.ft), Campo(e.fr), Campo(e.fa), Campo(e.fp),
                       polea ? Num(static_cast<double>(e.fp) * e.coefPolea) : nada});
  }
  doc.Tabla({{QStringLiteral("Nº"), 7, Qt::AlignCenter},
             {QStringLiteral("Tipo"), 36, Qt::AlignLeft},
             {QStringLiteral("x"), 12},
             {QStringLiteral("Radio"), 17},
             {QStringLiteral("m"), 9},
             {QStringLiteral("z"), 9},
             {QStringLiteral("α"), 9},
             {QStringLiteral("β"), 9},
             {QStringLiteral("θ"), 9},
             {QStringLiteral("Papel"), 20, Qt::AlignCenter},
             {QStringLiteral("Hélice"), 18, Qt::AlignCenter},
             {QStringLiteral("Coef."), 12}},
            datos, QStringLiteral("Sin elementos de transmisión."));
  doc.Apartado(QStringLiteral("Elementos de transmisión: fuerzas calculadas (Kg)"));
  doc.Tabla({{QStringLiteral("Nº"), 12, Qt::AlignCenter},
             {QStringLiteral("Ft"), 28},
             {QStringLiteral("Fr"), 28},
             {QStringLiteral("Fa"), 28},
             {QStringLiteral("Fp"), 28},
             {QStringLiteral("Fp × coef."), 32}},
            fuerzas, QStringLiteral("Sin elementos de transmisión."));
  doc.Apartado(QStringLiteral("Componentes en los planos XY y XZ"));
  std::vector<QStringList> comp;
  const ResultadosEstaticos& r = c.estaticos;
  // Reads a result vector by element index and gives 0 past its end, so shorter vectors do not
  // break the table.
  auto En = [](const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0f; };
  for (size_t i = 0; i < d.elementos.size(); ++i) {
    if (!Enviado(d.elementos[i])) continue;
    // The force in each plane is the sum of the tangential, radial and pulley parts, added in
    // double: 100, -36.4 and 0 give 63.6. The couple from the axial force has its own column
    // because it is a moment, not a force.
    comp.push_back({QString::number(i + 1),
                    Num(static_cast<double>(En(r.ftXY, i)) + En(r.frXY, i) + En(r.fpXY, i)),
                    Campo(En(r.mAxialXY, i)),
                    Num(static_cast<double>(En(r.ftXZ, i)) + En(r.frXZ, i) + En(r.fpXZ, i)),
                    Campo(En(r.mAxialXZ, i))});
  }
  doc.Tabla({{QStringLiteral("Nº"), 12, Qt::AlignCenter},
             {QStringLiteral("F plano XY (Kg)"), 38},
             {QStringLiteral("Par XY (Kg·mm)"), 38},
             {QStringLiteral("F plano XZ (Kg)"), 38},
             {QStringLiteral("Par XZ (Kg·mm)"), 38}},
            comp, QStringLiteral("Sin elementos de transmisión."));
}

}  // namespace ejes::informe
