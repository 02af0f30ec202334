#include "ui/frm1Inicio.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/Aplicacion.h"
#include "ui/DibujoBmp.h"

namespace ejes {

namespace {
const QColor AZUL_OSCURO(0, 0, 128);
}  // namespace

frm1Inicio::frm1Inicio(Aplicacion& a)
    : Pantalla(a, IdPantalla::Inicio, "frm1Inicio", QStringLiteral("Inicio")) {
  auto* titulo = new QLabel(QStringLiteral("Cálculo de ejes de transmisión"), this);
  titulo->setObjectName("lblTitulo");
  QFont ft(QStringLiteral("Times New Roman"));
  ft.setStyleHint(QFont::Serif);
  ft.setPointSizeF(20.25);
  ft.setBold(true);
  ft.setUnderline(true);
  titulo->setFont(ft);
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  titulo->setLineWidth(1);
  QPalette pt = titulo->palette();
  pt.setColor(QPalette::Window, pt.color(QPalette::Button));
  pt.setColor(QPalette::WindowText, AZUL_OSCURO);
  titulo->setPalette(pt);
  titulo->setAutoFillBackground(true);
  Colocar(titulo, 1680, 360, 10095, 735);

  auto* imagen = new QLabel(this);
  imagen->setObjectName("imgInicio");
  imagen->setFrameStyle(QFrame::Box | QFrame::Plain);
  imagen->setLineWidth(1);
  imagen->setAlignment(Qt::AlignCenter);
  QPalette pi = imagen->palette();
  pi.setColor(QPalette::WindowText, Qt::black);
  pi.setColor(QPalette::Window, Qt::white);
  imagen->setPalette(pi);
  imagen->setAutoFillBackground(true);
  Colocar(imagen, 1680, 1365, 10095, 4785);
  PonerImagen(imagen);

  QFont fb = font();
  fb.setPointSize(12);
  fb.setBold(true);
  auto boton = [&](const char* nombre, const QString& texto, int izquierda) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    b->setFont(fb);
    Colocar(b, izquierda, 6540, 2415, 615);
    return b;
  };
  // Tres botones con el mismo hueco entre ellos, de un borde al otro del dibujo.
  connect(boton("cmdInstrucciones", QStringLiteral("Instrucciones"), 1680), &QPushButton::clicked,
          this, &frm1Inicio::cmdInstrucciones_Click);
  QPushButton* programa = boton("cmdPrograma", QStringLiteral("Programa"), 5520);
  connect(programa, &QPushButton::clicked, this, &frm1Inicio::cmdPrograma_Click);
  // Un proyecto guardado se abre en el asistente, en la pantalla más avanzada que alcanza.
  connect(boton("cmdAbrirProyecto", QStringLiteral("Abrir proyecto"), 9360), &QPushButton::clicked,
          this, [this] { app.AbrirProyectoElegido(this); });
  programa->setDefault(true);
  programa->setFocus();
}

void frm1Inicio::PonerImagen(QLabel* l) {
  const qreal ppp = devicePixelRatioF();
  const QString carpeta = app.carpetaPrograma + QStringLiteral("/Imagenes/");
  // En pantallas de alta densidad, el dibujo al doble de tamaño si está.
  QImage img;
  if (ppp > 1) img = LeerBmp(carpeta + QStringLiteral("Inicio@2x.bmp"));
  if (img.isNull()) img = LeerBmp(carpeta + QStringLiteral("Inicio.bmp"));
  if (img.isNull()) return;  // sin dibujo, el marco queda vacío
  const int borde = l->frameWidth();
  const QSize hueco = (l->size() - QSize(2 * borde, 2 * borde)) * ppp;
  const QSize tam = img.size().scaled(hueco, Qt::KeepAspectRatio);
  if (tam.isEmpty()) return;
  // El generado ya tiene el tamaño del hueco: ni se reduce ni se copia.
  if (img.size() != tam) img = img.scaled(tam, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap pm = QPixmap::fromImage(std::move(img));
  pm.setDevicePixelRatio(ppp);
  l->setPixmap(pm);
}

QString frm1Inicio::RutaGuia() const {
  return app.carpetaPrograma + QStringLiteral("/Guia_de_Usuario.pdf");
}

void frm1Inicio::cmdInstrucciones_Click() {
  if (!app.abrirDocumento || app.abrirDocumento(RutaGuia())) return;
  avisos.Nota(QStringLiteral("No se puede abrir la guía de usuario: no hay ningún programa para "
                             "ver documentos PDF. La guía está en «%1».")
                  .arg(QDir::toNativeSeparators(RutaGuia())));
}

void frm1Inicio::cmdPrograma_Click() { app.Avanzar(IdPantalla::Inicio, IdPantalla::Medidas); }

}  // namespace ejes
