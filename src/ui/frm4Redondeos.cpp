#include "ui/frm4Redondeos.h"

#include <QPixmap>

#include "draw/DibujosEje.h"
#include "draw/Perfil.h"
#include "editores/EdicionRedondeos.h"
#include "ui/Aplicacion.h"
#include "ui/Controles.h"

namespace ejes {

frm4Redondeos::frm4Redondeos(Aplicacion& a)
    : Pantalla(a, IdPantalla::Redondeos, "frm4Redondeos",
               QStringLiteral("Redondeos en cambios de sección")) {
  pctDibujo_ = new LienzoQt(this, "pctDibujo", Tw(12000), Tw(3000));
  Colocar(pctDibujo_, 720, 480, 12000, 3000);

  auto* fraRedondeos = CrearMarco(this, "fraRedondeos", QStringLiteral("Redondeo"));
  Colocar(fraRedondeos, 720, 3720, 6240, 2760);
  ext_ = CrearLado(fraRedondeos, "Ext", QStringLiteral("Exterior"), 240);
  int_ = CrearLado(fraRedondeos, "Int", QStringLiteral("Interior"), 3240);

  imgRed_ = new QLabel(this);
  imgRed_->setObjectName("imgRed");
  imgRed_->setScaledContents(true);
  imgRed_->setFrameShape(QFrame::Box);
  QPixmap foto(app.carpetaPrograma + "/Imagenes/Redondeos.jpg");
  if (!foto.isNull()) imgRed_->setPixmap(foto);
  Colocar(imgRed_, 7200, 3720, 5520, 2760);

  auto* cmdAtras = Boton(this, "cmdAtras", QStringLiteral("Atrás"));
  Colocar(cmdAtras, 8520, 6720, 1920, 600);
  auto* cmdSiguiente = Boton(this, "cmdSiguiente", QStringLiteral("Siguiente"));
  Colocar(cmdSiguiente, 10800, 6720, 1920, 600);

  connect(ext_.lista, &QComboBox::activated, this,
          [this](int i) { Seleccionar(ext_, datos.radiosExt, i); });
  connect(int_.lista, &QComboBox::activated, this,
          [this](int i) { Seleccionar(int_, datos.radiosInt, i); });
  connect(ext_.enviar, &QPushButton::clicked, this, &frm4Redondeos::EnviarExterior);
  connect(int_.enviar, &QPushButton::clicked, this, &frm4Redondeos::EnviarInterior);
  connect(cmdSiguiente, &QPushButton::clicked, this, &frm4Redondeos::Siguiente);
  connect(cmdAtras, &QPushButton::clicked, this, &frm4Redondeos::Atras);

  // Carga: radios a cero, listas de cambios, marcos sin uso desactivados y perfil simple;
  // con los radios de un documento ya hecho, éstos y el perfil redondeado.
  if (!app.Restaurando()) Editor().Abrir();
  LlenarLista(ext_, Cantidad(datos.seccionesExt));
  LlenarLista(int_, Cantidad(datos.seccionesInt));
  if (app.Restaurando()) {
    Seleccionar(ext_, datos.radiosExt, ext_.lista->currentIndex());
    Seleccionar(int_, datos.radiosInt, int_.lista->currentIndex());
    Redibujar();
  } else {
    DibujarPerfilSimple(*pctDibujo_, datos);
  }
}

frm4Redondeos::Lado frm4Redondeos::CrearLado(QWidget* padre, const QString& sufijo,
                                             const QString& titulo, int izquierda) {
  Lado l;
  l.marco = CrearMarco(padre, "fra" + titulo, titulo);
  Colocar(l.marco, izquierda, 300, 2760, 2220);

  Colocar(Etiqueta(l.marco, QStringLiteral("Sección")), 240, 420, 960, 315);
  l.lista = ListaFija(l.marco, "cbo" + sufijo);
  Colocar(l.lista, 1320, 360, 1080, 375);

  Colocar(Etiqueta(l.marco, QStringLiteral("Radio")), 240, 1020, 960, 315);
  l.radio = new CampoNumerico(l.marco, "txtRadio" + sufijo, ClaseCampo::Decimal);
  Colocar(l.radio, 1320, 960, 840, 375);
  Colocar(Etiqueta(l.marco, QStringLiteral("mm")), 2220, 1020, 420, 315);

  l.enviar = Boton(l.marco, "cmdEnviar" + sufijo, QStringLiteral("Enviar"));
  Colocar(l.enviar, 720, 1560, 1320, 435);
  return l;
}

void frm4Redondeos::LlenarLista(Lado& lado, int tramos) {
  lado.lista->clear();
  for (int i = 1; i <= CantidadCambios(tramos); ++i) lado.lista->addItem(QString::number(i));
  lado.lista->setCurrentIndex(0);
  // Con un solo tramo no hay cambios que redondear.
  lado.marco->setEnabled(tramos > 1);
}

void frm4Redondeos::Seleccionar(Lado& lado, const std::vector<float>& radios, int i) {
  const float r = (i >= 0 && i < Cantidad(radios)) ? radios[static_cast<size_t>(i)] : 0.0f;
  if (r == 0)
    lado.radio->clear();
  else
    lado.radio->PonerValor(r);
}

void frm4Redondeos::EnviarExterior() {
  const int k = ext_.lista->currentIndex();
  const ResultadoRadioExterior r = Editor().EnviarExterior(k, ext_.radio->Valor());
  for (const std::string& aviso : r.avisos) avisos.Cuidado(Q(aviso));
  if (!r.aceptado) return;
  if (k + 1 < ext_.lista->count()) {
    ext_.lista->setCurrentIndex(k + 1);
    ext_.radio->clear();
    ext_.radio->setFocus();
  }
  Redibujar();
}

void frm4Redondeos::EnviarInterior() {
  const int k = int_.lista->currentIndex();
  const ResultadoRadioInterior r = Editor().EnviarInterior(k, int_.radio->Valor());
  if (r.reducido) int_.radio->PonerValor(r.valor);
  Redibujar();
}

void frm4Redondeos::Redibujar() {
  pctDibujo_->Cls();
  DibujarInteriorRedondeado(*pctDibujo_, datos);
  DibujarPerfilRedondeado(*pctDibujo_, datos);
}

void frm4Redondeos::Siguiente() {
  const std::string aviso = Editor().Siguiente();
  if (!aviso.empty()) {
    avisos.Cuidado(Q(aviso));
    return;
  }
  app.Avanzar(IdPantalla::Redondeos, IdPantalla::Chaveteros);
}

void frm4Redondeos::Atras() {
  if (!avisos.ConfirmarRetroceso()) return;
  Editor().Reiniciar();
  app.Retroceder(IdPantalla::Redondeos, IdPantalla::Medidas);
}

}  // namespace ejes
