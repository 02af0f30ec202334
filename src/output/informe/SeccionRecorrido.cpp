// Recorrido a fatiga: el perfil y el coeficiente de seguridad a lo largo del eje, el mínimo y
// la tabla de las secciones más débiles.
#include "draw/VistaRecorrido.h"
#include "draw/VistasExactas.h"
#include "fatigue/CurvaSN.h"
#include "output/informe/Secciones.h"

namespace ejes::informe {

namespace {

QString Cifras(double v) {
  if (!std::isfinite(v)) return QStringLiteral("—");
  return QString::fromStdString(TextoCifras(v, 4));
}

QString Vida(bool infinita, float ciclos, bool rotura) {
  return QString::fromStdString(TextoVida(infinita, ciclos, rotura));
}

}  // namespace

void EscribirRecorrido(DocumentoPdf& doc, const ContenidoInforme& c) {
  const Recorrido& r = *c.recorrido;
  doc.Parrafo(QStringLiteral(
                  "El cálculo de la sección repetido en %1 abscisas: extremos, cambios de sección, "
                  "comienzo, mitad y final de cada chavetero, puntos del diagrama y una malla "
                  "uniforme, con el material y las condiciones de la sección estudiada.")
                  .arg(r.puntos.size()));
  if (r.minimo >= 0)
    doc.Parrafo(QString::fromStdString(RotuloMinimo(r.puntos[static_cast<size_t>(r.minimo)])) +
                QStringLiteral("."));
  else
    doc.Parrafo(QStringLiteral("Ninguna abscisa tiene tensiones: no hay coeficiente de seguridad."));
  auto vidaMinima = [&](int i, bool en) {
    if (i < 0) return QStringLiteral("infinita en todo el eje");
    const PuntoRecorrido& p = r.puntos[static_cast<size_t>(i)];
    if (en ? p.roturaEN : p.roturaSN)
      return QStringLiteral("%1 en x = %2 mm").arg(QString::fromUtf8(TEXTO_ROTURA_PRIMER_CICLO), Campo(p.x));
    return QStringLiteral("%1 ciclos en x = %2 mm")
        .arg(Vida(false, en ? p.ciclosEN : p.ciclosSN, false), Campo(p.x));
  };
  doc.Parrafo(QStringLiteral("Vida S-N más corta: %1. Vida E-N más corta: %2.")
                  .arg(vidaMinima(r.vidaMinimaSN, false), vidaMinima(r.vidaMinimaEN, true)));

  const double altoPerfil = DocumentoPdf::ANCHO_UTIL_MM / 6;
  const double altoCurva = DocumentoPdf::ANCHO_UTIL_MM / 3;
  {
    LienzoPdf l = doc.NuevoLienzo(altoPerfil);
    DibujarPerfilRecorrido(l, c.datos, l.AnchoPx(), l.AltoPx());
    doc.Figura(l, altoPerfil, QStringLiteral("Perfil del eje, con la misma escala horizontal que la curva."));
  }
  {
    LienzoPdf l = doc.NuevoLienzo(altoCurva);
    DibujarCoefRecorrido(l, c.datos, r);
    doc.Figura(l, altoCurva, QStringLiteral("Coeficiente de seguridad S-N a lo largo del eje; en rojo, n = 1."));
  }
  doc.Apartado(QStringLiteral("Secciones más débiles"));
  std::vector<QStringList> filas;
  for (int i : r.debiles) {
    const PuntoRecorrido& p = r.puntos[static_cast<size_t>(i)];
    filas.push_back({Campo(p.x), QString::fromUtf8(TextoCausa(p.causa)), Cifras(p.factorKf),
                     Cifras(p.tensionFlexion), Cifras(p.tensionTorsion),
                     p.hayCoefSeguridad ? Campo(p.coefSeguridad) : QStringLiteral("—"),
                     Vida(p.vidaInfinitaSN, p.ciclosSN, p.roturaSN),
                     Vida(p.vidaInfinitaEN, p.ciclosEN, p.roturaEN)});
  }
  doc.Tabla({{QStringLiteral("x (mm)"), 18},
             {QStringLiteral("Causa"), 28, Qt::AlignLeft},
             {QStringLiteral("Kf"), 16},
             {QStringLiteral("σ (MPa)"), 20},
             {QStringLiteral("τ (MPa)"), 20},
             {QStringLiteral("n"), 16},
             {QStringLiteral("Vida S-N"), 26},
             {QStringLiteral("Vida E-N"), 26}},
            filas, QStringLiteral("Sin secciones con coeficiente de seguridad."));
}

}  // namespace ejes::informe
