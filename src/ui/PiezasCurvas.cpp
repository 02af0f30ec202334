#include "ui/PiezasCurvas.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <string_view>

#include "numeros/Numeros.h"
#include "ui/Aplicacion.h"
#include "ui/Avisos.h"
#include "ui/CampoNumerico.h"
#include "ui/Controles.h"
#include "ui/LienzoQt.h"
#include "ui/Salida.h"

namespace ejes {

QString TituloVentanaCurva(const char* curva, float x) {
  return QString::fromUtf8(curva) + QStringLiteral(" — x = ") + Q(FormatoCorto(x)) +
         QStringLiteral(" mm");
}

QLabel* TituloCurva(Pantalla& p) {
  auto* l = new QLabel(&p);
  l->setObjectName("lblTitulo");
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  QFont letra(QStringLiteral("Bookman Old Style"), 12, QFont::Bold);
  letra.setStyleHint(QFont::Serif);
  l->setFont(letra);
  FondoDeBoton(l);
  p.Colocar(l, 2520, 120, 5535, 375);
  return l;
}

void BotonesCurva(Pantalla& p, Aplicacion& app, const QString& tituloImpresion) {
  struct {
    const char* nombre;
    const char* texto;
    int izquierda;
  } botones[] = {{"cmdImprimir", "Imprimir", 10440},
                 {"cmdGuardar", "Guardar", 11400},
                 {"cmdCerrar", "Cerrar", 12360}};
  for (const auto& b : botones) {
    QPushButton* boton = Boton(&p, b.nombre, Q(b.texto));
    p.Colocar(boton, b.izquierda, 5880, 900, 420);
  }
  ConectarImprimirGuardar(p, app, p.Control<QPushButton>("cmdImprimir"),
                          p.Control<QPushButton>("cmdGuardar"), tituloImpresion, SUBRAYADO_FATIGA);
  const IdPantalla id = p.Id();
  QObject::connect(p.Control<QPushButton>("cmdCerrar"), &QPushButton::clicked, &p,
                   [&app, id] { app.Descartar(id); });
}

CalculadoraCurva CrearCalculadora(Pantalla& p, QGroupBox* padre, const DefinicionCalculadora& d,
                                  int arriba) {
  CalculadoraCurva c;
  c.marco = CrearMarco(padre, d.marco, Q(d.titulo));
  p.Colocar(c.marco, 120, arriba, 2895, 1455);
  // Etiquetas con su propio negro: el título del marco cambia de color.
  p.Colocar(EtiquetaNegra(c.marco, Q(d.letra)), 105, 420, 225, 285);
  c.entrada = new CampoNumerico(c.marco, d.entrada, ClaseCampo::Decimal, true);
  p.Colocar(c.entrada, 330, 360, 885, 345);
  p.Colocar(EtiquetaNegra(c.marco, Q(d.flecha)), 1230, 420, 615, 285);
  c.salida = new CampoNumerico(c.marco, d.salida, ClaseCampo::SoloLectura, false);
  p.Colocar(c.salida, 1845, 360, 945, 345);
  c.calcular = Boton(c.marco, d.calcular, QStringLiteral("Calcular"));
  p.Colocar(c.calcular, 300, 870, 1095, 420);
  c.borrar = Boton(c.marco, d.borrar, QStringLiteral("Borrar"));
  p.Colocar(c.borrar, 1500, 870, 1095, 420);
  return c;
}

void BorrarCalculadora(const CalculadoraCurva& c) {
  c.entrada->clear();
  c.salida->clear();
  ColorTituloMarco(c.marco, COLOR_TEXTO);
}

void RechazarLectura(Avisos& avisos, const CalculadoraCurva& c, const std::string& rechazo,
                     bool vaciarEntrada) {
  avisos.Cuidado(Q(rechazo));
  if (vaciarEntrada) c.entrada->clear();
  c.salida->clear();
  c.entrada->setFocus();
}

LienzoQt* DibujoCurva(Pantalla& p, int altoTw) {
  auto* dibujo = new LienzoQt(&p, "pctDibujo", p.Tw(10080), p.Tw(altoTw));
  p.Colocar(dibujo, 120, 600, 10080, altoTw);
  dibujo->setEnabled(false);
  LetraRotulosCurva(*dibujo);
  auto* picture1 = new QLabel(dibujo);
  picture1->setObjectName("Picture1");
  p.Colocar(picture1, 0, 0, 10080, altoTw);
  picture1->setVisible(false);
  return dibujo;
}

ResultadosCurva MarcoResultados(Pantalla& p, const FilaResultado& arriba, const FilaResultado& abajo) {
  QGroupBox* marco = CrearMarco(&p, "fraResultados", QStringLiteral("Resultados "));
  p.Colocar(marco, 10260, 60, 3135, 1215);
  auto fila = [&](const FilaResultado& f, int alto) {
    QLabel* etiqueta = EtiquetaNegra(marco, f.nombreEtiqueta, QString::fromUtf8(f.etiqueta));
    if (std::string_view(f.etiqueta).find('<') != std::string_view::npos)
      etiqueta->setTextFormat(Qt::RichText);
    p.Colocar(etiqueta, f.izquierda, f.arriba, f.ancho, f.alto);
    auto* campo = new CampoNumerico(marco, f.campo, ClaseCampo::SoloLectura, false);
    p.Colocar(campo, 480, alto, 1455, 345);
    if (*f.unidad)
      p.Colocar(EtiquetaNegra(marco, f.nombreUnidad, QString::fromUtf8(f.unidad)), 2010, alto + 60,
                600, 285);
    return campo;
  };
  return {fila(arriba, 330), fila(abajo, 720)};
}

void ColorTituloMarco(QGroupBox* marco, Color color) {
  QPalette pal = marco->palette();
  const QColor c = color == COLOR_TEXTO ? QColor(Qt::black)
                                        : QColor(static_cast<int>(color & 0xFF),
                                                 static_cast<int>((color >> 8) & 0xFF),
                                                 static_cast<int>((color >> 16) & 0xFF));
  pal.setColor(QPalette::WindowText, c);
  marco->setPalette(pal);
}

void LetraRotulosCurva(QWidget& dibujo) {
  QFont letra = dibujo.font();
  letra.setPointSizeF(8);
  letra.setStretch(QFont::SemiCondensed);
  dibujo.setFont(letra);
}

QString Redondeado(double valor, int decimales) {
  return Q(FormatoCampo(Float32(RedondearPar(valor, decimales))));
}

void MostrarResultado(CampoNumerico* campo, const QString& texto) {
  // Letra del campo tal como se creó; un texto largo la achica hasta caber entero.
  const char* base = "tamanoLetraBase";
  if (!campo->property(base).isValid()) campo->setProperty(base, campo->font().pointSizeF());
  QFont letra = campo->font();
  letra.setPointSizeF(campo->property(base).toDouble());
  const int ancho = campo->width() - ANCHO_BORDES_CAMPO;
  while (letra.pointSizeF() > LETRA_MINIMA_RESULTADO &&
         QFontMetrics(letra).horizontalAdvance(texto) > ancho)
    letra.setPointSizeF(letra.pointSizeF() - 0.5);
  campo->setFont(letra);
  campo->setText(texto);
  campo->setCursorPosition(0);
}

void MostrarResultado(CampoNumerico* campo, float valor) {
  MostrarResultado(campo, Q(FormatoCorto(valor)));
}

}  // namespace ejes
