#include "ui/frm7Apoyos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "draw/DibujosEje.h"
#include "ui/Aplicacion.h"
#include "ui/CampoNumerico.h"
#include "ui/Controles.h"
#include "ui/ImagenApoyos.h"
#include "ui/LienzoQt.h"

namespace ejes {

frm7Apoyos::frm7Apoyos(Aplicacion& a)
    : Pantalla(a, IdPantalla::Apoyos, "frm7Apoyos", QStringLiteral("Apoyos")) {
  CrearControles();

  if (app.Restaurando()) {
    CargarDocumento();
    return;
  }
  // Carga: indicadores iniciales, una sola entrada conservando la 0, primer apoyo elegido
  // y el dibujo del eje con sus chaveteros.
  Editor().Abrir();
  cboApoyos_->addItem(QStringLiteral("1"));
  cboApoyos_->setCurrentIndex(0);
  Seleccionar(0);
  Redibujar(false);
}

void frm7Apoyos::CrearControles() {
  pctDibujo_ = new LienzoQt(this, QStringLiteral("pctDibujo"), Tw(12000), Tw(3000));
  pctDibujo_->move(Tw(720), Tw(480));

  QGroupBox* marco = CrearMarco(this, QStringLiteral("frmApoyos"), QStringLiteral("Apoyos"));
  Colocar(marco, 720, 3720, 5400, 2880);

  Colocar(Etiqueta(marco, QStringLiteral("lblApoyo"), QStringLiteral("Apoyo nº")), 360, 480, 1200,
          315);
  cboApoyos_ = ListaFija(marco, QStringLiteral("cboApoyos"));
  Colocar(cboApoyos_, 1680, 420, 1095, 375);

  Colocar(Etiqueta(marco, QStringLiteral("lblDistancia"), QStringLiteral("Distancia")), 360, 1080,
          1200, 315);
  txtDistancia_ = new CampoNumerico(marco, QStringLiteral("txtDistancia"), ClaseCampo::Decimal);
  Colocar(txtDistancia_, 1680, 1020, 1575, 375);
  Colocar(Etiqueta(marco, QStringLiteral("lblMm"), QStringLiteral("mm")), 3360, 1080, 495, 315);

  QGroupBox* tipo = CrearMarco(marco, QStringLiteral("frmTipo"), QStringLiteral("Tipo"));
  Colocar(tipo, 360, 1560, 2895, 1140);
  optFijo_ = Opcion(tipo, QStringLiteral("optFijo"), QStringLiteral("Fijo"));
  Colocar(optFijo_, 360, 360, 2175, 315);
  optMovil_ = Opcion(tipo, QStringLiteral("optMovil"), QStringLiteral("Móvil"));
  Colocar(optMovil_, 360, 720, 2175, 315);

  QPushButton* enviar = Boton(marco, QStringLiteral("cmdEnviar"), QStringLiteral("Enviar"));
  Colocar(enviar, 3720, 1620, 1335, 495);
  QPushButton* eliminar =
      Boton(marco, QStringLiteral("cmdEliminarApo"), QStringLiteral("Eliminar"));
  Colocar(eliminar, 3720, 2220, 1335, 495);

  auto* img = new QLabel(this);
  img->setObjectName(QStringLiteral("Img1"));
  img->setFrameShape(QFrame::Box);
  img->setLineWidth(1);
  Colocar(img, 6600, 3720, 6120, 2880);
  img->setPixmap(ImagenExplicativaApoyos(img->width() - 2, img->height() - 2, *marco));
  img->setAlignment(Qt::AlignCenter);

  QPushButton* atras = Boton(this, QStringLiteral("cmdAtras"), QStringLiteral("Atrás"));
  Colocar(atras, 720, 6720, 1695, 495);
  QPushButton* siguiente =
      Boton(this, QStringLiteral("cmdSiguiente"), QStringLiteral("Siguiente"));
  Colocar(siguiente, 11025, 6720, 1695, 495);

  connect(cboApoyos_, &QComboBox::activated, this, &frm7Apoyos::Seleccionar);
  connect(enviar, &QPushButton::clicked, this, &frm7Apoyos::Enviar);
  connect(eliminar, &QPushButton::clicked, this, &frm7Apoyos::Eliminar);
  connect(atras, &QPushButton::clicked, this, &frm7Apoyos::Atras);
  connect(siguiente, &QPushButton::clicked, this, &frm7Apoyos::Siguiente);
}

void frm7Apoyos::MarcarTipo(TipoElegido tipo) {
  // Sin exclusión mientras se quitan las marcas, para poder dejar ninguna.
  optFijo_->setAutoExclusive(false);
  optMovil_->setAutoExclusive(false);
  optFijo_->setChecked(tipo == TipoElegido::Fijo);
  optMovil_->setChecked(tipo == TipoElegido::Movil);
  optFijo_->setAutoExclusive(true);
  optMovil_->setAutoExclusive(true);
}

TipoElegido frm7Apoyos::TipoMarcado() const {
  if (optFijo_->isChecked()) return TipoElegido::Fijo;
  if (optMovil_->isChecked()) return TipoElegido::Movil;
  return TipoElegido::Ninguno;
}

void frm7Apoyos::Redibujar(bool conApoyos) {
  DibujarEjeApoyos(*pctDibujo_, datos);
  if (conApoyos) DibujarApoyos(*pctDibujo_, ApoyosParaDibujar(datos, Estado()));
}

void frm7Apoyos::Seleccionar(int k) {
  if (k < 0 || k >= Cantidad(datos.apoyos)) return;
  const Apoyo& a = datos.apoyos[static_cast<size_t>(k)];
  if (!ApoyoColocado(datos, k, Estado())) {
    txtDistancia_->clear();
    MarcarTipo(TipoElegido::Ninguno);
    return;
  }
  MarcarTipo(a.fijo == APOYO_FIJO ? TipoElegido::Fijo : TipoElegido::Movil);
  if (a.distancia > LongitudEje(datos))
    txtDistancia_->clear();
  else
    txtDistancia_->PonerValor(a.distancia);
}

void frm7Apoyos::Enviar() {
  const int k = cboApoyos_->currentIndex();
  if (k < 0) return;

  // Los avisos y la pregunta del segundo fijo, del editor, en su orden.
  const std::optional<double> distancia = txtDistancia_->Vacio()
                                              ? std::nullopt
                                              : std::optional<double>(txtDistancia_->Valor());
  const ResultadoEnvioApoyo r = Editor().Enviar(k, distancia, TipoMarcado());
  if (r.posicion.vaciarCampo) txtDistancia_->clear();
  if (r.tipo.pasaAMovil) MarcarTipo(TipoElegido::Movil);

  if (!r.Aceptado()) return;
  if (Estado().ordenValido) Redibujar(true);

  switch (Editor().TrasEnviar()) {
    case TrasAceptarApoyo::PreguntarOtro:
      if (avisos.Preguntar(Q(PREGUNTA_OTRO_APOYO))) {
        Editor().AnadirOtro();
        const int nuevo = Cantidad(datos.apoyos) - 1;
        cboApoyos_->addItem(QString::number(nuevo + 1));
        cboApoyos_->setCurrentIndex(nuevo);
        txtDistancia_->clear();
        // Se quita "Fijo"; "Móvil" se marca con un fijo ya puesto y, si no, queda como esté.
        const bool movil = Estado().hayFijo || TipoMarcado() == TipoElegido::Movil;
        MarcarTipo(movil ? TipoElegido::Movil : TipoElegido::Ninguno);
      } else {
        avisos.Nota(Q(NOTA_APOYOS_SIGUIENTE));
      }
      break;
    case TrasAceptarApoyo::AvisarSiguiente:
      avisos.Nota(Q(NOTA_APOYOS_SIGUIENTE));
      break;
    case TrasAceptarApoyo::Nada:
      break;
  }
}

void frm7Apoyos::Eliminar() {
  const int k = cboApoyos_->currentIndex();
  if (k < 0) return;
  const bool unico = Cantidad(datos.apoyos) <= 1;
  const int elegido = Editor().Eliminar(k);
  if (unico) {
    txtDistancia_->PonerValor(datos.apoyos[0].distancia);
  } else {
    cboApoyos_->setCurrentIndex(elegido);
    cboApoyos_->removeItem(cboApoyos_->count() - 1);
    Seleccionar(elegido);
  }
  Redibujar(true);
}

void frm7Apoyos::Siguiente() {
  if (std::optional<std::string> rechazo = Editor().Siguiente()) {
    avisos.Cuidado(Q(*rechazo));
    return;
  }
  app.Avanzar(IdPantalla::Apoyos, IdPantalla::Cargas);
}

void frm7Apoyos::Atras() {
  if (!avisos.ConfirmarRetroceso()) return;
  Editor().Reiniciar();
  app.Retroceder(IdPantalla::Apoyos, IdPantalla::Chaveteros);
}

}  // namespace ejes

namespace ejes {

void frm7Apoyos::CargarDocumento() {
  const int n = Cantidad(datos.apoyos);
  cboApoyos_->clear();
  for (int i = 1; i <= n; ++i) cboApoyos_->addItem(QString::number(i));
  cboApoyos_->setCurrentIndex(n - 1);
  Seleccionar(n - 1);
  Redibujar(Estado().hayApoyo);
}

}  // namespace ejes
