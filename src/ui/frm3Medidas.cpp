#include "ui/frm3Medidas.h"

#include <QSignalBlocker>

#include "draw/Perfil.h"
#include "editores/EdicionSecciones.h"
#include "numeros/Numeros.h"
#include "ui/Aplicacion.h"
#include "ui/Controles.h"

namespace ejes {

namespace {

// La lista muestra los números 1 … n; no cambia la selección salvo que sobre.
void Numerar(QComboBox* cbo, int n) {
  QSignalBlocker bloqueo(cbo);
  while (cbo->count() > n) cbo->removeItem(cbo->count() - 1);
  while (cbo->count() < n) cbo->addItem(QString::number(cbo->count() + 1));
}

// Diámetro y longitud de la sección k en los campos (vacíos si no son positivos).
void Mostrar(const std::vector<Seccion>& s, int k, CampoNumerico* diam, CampoNumerico* lon) {
  if (k < 0 || k >= Cantidad(s)) return;
  const Seccion& x = s[static_cast<size_t>(k)];
  if (x.diametro > 0) diam->PonerValor(x.diametro); else diam->clear();
  if (!(x.fin > 0)) {
    lon->clear();
    return;
  }
  // La longitud más corta que, enviada otra vez, deja el mismo fin.
  const float inicio = InicioSeccion(s, k);
  const double l = DecimalQueGuarda(x.fin, static_cast<double>(LongitudSeccion(s, k)),
                                    [inicio](double v) { return static_cast<float>(inicio + v); });
  lon->setText(QString::fromStdString(FormatoDecimal(l)));
}

}  // namespace

frm3Medidas::Marco frm3Medidas::CrearControles(const QString& sufijo, const QString& titulo,
                                                int izquierda) {
  const QString nombreMarco = sufijo == "Ext" ? "FraExteriores" : "FraInteriores";
  Marco m{};
  m.marco = CrearMarco(this, nombreMarco, titulo);
  Colocar(m.marco, izquierda, 3720, 5700, 2400);
  QWidget* f = m.marco;
  auto colocar = [this](QWidget* w, int x, int y, int an, int al) {
    w->setGeometry(Tw(x), Tw(y), Tw(an), Tw(al));
  };
  colocar(Etiqueta(f, "lblDiametro" + sufijo, "Diámetro"), 240, 480, 1200, 315);
  m.txtDiam = new CampoNumerico(f, "txtDiam" + sufijo);
  colocar(m.txtDiam, 1440, 420, 1455, 375);
  colocar(Etiqueta(f, "lblMmDiametro" + sufijo, "mm"), 3000, 480, 495, 315);
  colocar(Etiqueta(f, "lblLongitud" + sufijo, "Longitud"), 240, 1080, 1200, 315);
  m.txtLong = new CampoNumerico(f, "txtLong" + sufijo);
  colocar(m.txtLong, 1440, 1020, 1455, 375);
  colocar(Etiqueta(f, "lblMmLongitud" + sufijo, "mm"), 3000, 1080, 495, 315);
  colocar(Etiqueta(f, "lblSeccion" + sufijo, "Sección"), 240, 1680, 1200, 315);
  m.cbo = ListaFija(f, "cbo" + sufijo);
  m.cbo->addItem("1");
  colocar(m.cbo, 1440, 1620, 975, 375);
  m.cmdEnviar = Boton(f, "cmdEnviar" + sufijo, "Enviar");
  colocar(m.cmdEnviar, 3960, 420, 1455, 495);
  m.cmdEliminar = Boton(f, "cmdEliminar" + sufijo, "Eliminar");
  colocar(m.cmdEliminar, 3960, 1140, 1455, 495);
  return m;
}

frm3Medidas::frm3Medidas(Aplicacion& a)
    : Pantalla(a, IdPantalla::Medidas, "frm3Medidas", QStringLiteral("Medidas")) {
  pctDibujo = new LienzoQt(this, "pctDibujo", Tw(12000), Tw(3000));
  Colocar(pctDibujo, 720, 480, 12000, 3000);

  ext_ = CrearControles("Ext", "Exteriores", 720);
  int_ = CrearControles("Int", "Interiores", 7020);
  FraExteriores = ext_.marco;
  FraInteriores = int_.marco;
  txtDiamExt = ext_.txtDiam;
  txtLongExt = ext_.txtLong;
  cboExt = ext_.cbo;
  txtDiamInt = int_.txtDiam;
  txtLongInt = int_.txtLong;
  cboInt = int_.cbo;

  cmdAtras = Boton(this, "cmdAtras", "Atrás");
  Colocar(cmdAtras, 720, 6720, 1695, 495);
  cmdSiguiente = Boton(this, "cmdSiguiente", "Siguiente");
  Colocar(cmdSiguiente, 11025, 6720, 1695, 495);

  if (app.Restaurando()) {
    CargarDocumento();
  } else {
    // Carga: lista de una sección vacía en cada parte; los huecos esperan al exterior.
    Editor().Abrir();
    cboExt->setCurrentIndex(0);
    cboInt->setCurrentIndex(0);
    FraInteriores->setEnabled(false);
  }

  // Elegir en la lista, por el usuario o desde el programa, muestra la sección.
  connect(cboExt, &QComboBox::currentIndexChanged, this, &frm3Medidas::SeleccionExterior);
  connect(cboExt, &QComboBox::activated, this, &frm3Medidas::SeleccionExterior);
  connect(cboInt, &QComboBox::currentIndexChanged, this, &frm3Medidas::SeleccionInterior);
  connect(cboInt, &QComboBox::activated, this, &frm3Medidas::SeleccionInterior);
  connect(ext_.cmdEnviar, &QPushButton::clicked, this, &frm3Medidas::EnviarExt);
  connect(ext_.cmdEliminar, &QPushButton::clicked, this, &frm3Medidas::EliminarExt);
  connect(int_.cmdEnviar, &QPushButton::clicked, this, &frm3Medidas::EnviarInt);
  connect(int_.cmdEliminar, &QPushButton::clicked, this, &frm3Medidas::EliminarInt);
  connect(cmdSiguiente, &QPushButton::clicked, this, &frm3Medidas::Siguiente);
  connect(cmdAtras, &QPushButton::clicked, this, &frm3Medidas::Atras);
}

void frm3Medidas::SeleccionExterior(int k) { Mostrar(datos.seccionesExt, k, txtDiamExt, txtLongExt); }

void frm3Medidas::SeleccionInterior(int k) { Mostrar(datos.seccionesInt, k, txtDiamInt, txtLongInt); }

void frm3Medidas::Redibujar() {
  const int ultimo = AplicarReglaLongitudInterior(datos);
  DibujarPerfil(*pctDibujo, datos);
  if (ultimo >= 0) {
    avisos.Cuidado(Q(MSG_LONGITUD_INT_MAYOR));
    AjustarListaInterior(ultimo);
  }
}

void frm3Medidas::AjustarListaInterior(int ultimo) {
  if (cboInt->currentIndex() > ultimo) cboInt->setCurrentIndex(ultimo);
  Numerar(cboInt, Cantidad(datos.seccionesInt));
}

void frm3Medidas::EnviarExt() {
  const int k = cboExt->currentIndex();
  const std::string aviso = Editor().EnviarExterior(
      k, {LeerCampo(txtDiamExt->text().toStdString()), LeerCampo(txtLongExt->text().toStdString())});
  if (!aviso.empty()) {
    avisos.Cuidado(Q(aviso));
    return;
  }
  Redibujar();
  FraInteriores->setEnabled(true);
  if (!avisos.Preguntar(Q(MSG_OTRA_SECCION))) {
    avisos.Nota(Q(MSG_PULSE_SIGUIENTE));
    return;
  }
  if (!Editor().AnadirOtraExterior(k, txtLongExt->Valor())) return;
  Numerar(cboExt, Cantidad(datos.seccionesExt));
  cboExt->setCurrentIndex(k + 1);
  txtDiamExt->clear();
  txtLongExt->clear();
  txtDiamExt->setFocus();
}

void frm3Medidas::EliminarExt() {
  const int k = cboExt->currentIndex();
  if (Cantidad(datos.seccionesExt) > 1) {
    const int nueva = Editor().EliminarExterior(k);
    if (nueva != k) cboExt->setCurrentIndex(nueva);
    Numerar(cboExt, Cantidad(datos.seccionesExt));
    Mostrar(datos.seccionesExt, nueva, txtDiamExt, txtLongExt);
  }
  Redibujar();
}

void frm3Medidas::EnviarInt() {
  const int k = cboInt->currentIndex();
  const ResultadoInterior r = Editor().EnviarInterior(
      k, {LeerCampo(txtDiamInt->text().toStdString()), LeerCampo(txtLongInt->text().toStdString())});
  if (r.textoLongitud) txtLongInt->setText(Q(*r.textoLongitud));
  for (const std::string& aviso : r.avisos) avisos.Cuidado(Q(aviso));
  if (!r.guardado) return;
  if (r.recortado >= 0) AjustarListaInterior(r.recortado);
  if (!r.confirmado) return;
  Redibujar();
  if (!r.preguntarOtra || !avisos.Preguntar(Q(MSG_OTRA_SECCION))) return;
  if (!Editor().AnadirOtroInterior(k, txtLongInt->Valor())) return;
  Numerar(cboInt, Cantidad(datos.seccionesInt));
  cboInt->setCurrentIndex(k + 1);
  txtDiamInt->clear();
  txtLongInt->clear();
  txtDiamInt->setFocus();
}

void frm3Medidas::EliminarInt() {
  const int k = cboInt->currentIndex();
  if (Cantidad(datos.seccionesInt) > 1) {
    const int nueva = Editor().EliminarInterior(k);
    if (nueva != k) cboInt->setCurrentIndex(nueva);
    Numerar(cboInt, Cantidad(datos.seccionesInt));
    Mostrar(datos.seccionesInt, nueva, txtDiamInt, txtLongInt);
  } else {
    Editor().EliminarInterior(k);
    txtDiamInt->clear();
    txtLongInt->clear();
  }
  Redibujar();
}

void frm3Medidas::Siguiente() {
  // Una copia añadida tras "Sí" y nunca enviada alargaría el eje sin que se vea: se
  // pregunta si se quita; con "No" se sigue con ella y no se vuelve a preguntar.
  if (Estado().exteriorSinEnviar >= 0) {
    const int nueva = Editor().DescartarCopiaSinEnviar(avisos.Preguntar(Q(MSG_COPIA_SIN_ENVIAR)));
    if (nueva >= 0) {
      Numerar(cboExt, Cantidad(datos.seccionesExt));
      cboExt->setCurrentIndex(nueva);
      Mostrar(datos.seccionesExt, nueva, txtDiamExt, txtLongExt);
      Redibujar();
    }
  }
  switch (Editor().Siguiente()) {
    case PasoSiguiente::SinExterior:
      avisos.Cuidado(Q(MSG_FALTA_SECCION));
      return;
    case PasoSiguiente::SinConfirmar:
      avisos.Cuidado(Q(MSG_CONFIRME_INTERIOR));
      return;
    case PasoSiguiente::Nada:
      return;
    case PasoSiguiente::Redondeos:
      app.Avanzar(IdPantalla::Medidas, IdPantalla::Redondeos);
      return;
    case PasoSiguiente::Chaveteros:
      documento.Redondeos(dialogo).Reiniciar();
      app.Avanzar(IdPantalla::Medidas, IdPantalla::Chaveteros);
      return;
  }
}

void frm3Medidas::Atras() {
  if (!avisos.ConfirmarRetroceso()) return;
  Editor().Reiniciar();
  app.Retroceder(IdPantalla::Medidas, IdPantalla::Inicio);
}

}  // namespace ejes

namespace ejes {

void frm3Medidas::CargarDocumento() {
  Numerar(cboExt, Cantidad(datos.seccionesExt));
  Numerar(cboInt, Cantidad(datos.seccionesInt));
  FraInteriores->setEnabled(Estado().hayExterior);
  // Como tras enviar la última de cada lista.
  cboExt->setCurrentIndex(Cantidad(datos.seccionesExt) - 1);
  SeleccionExterior(cboExt->currentIndex());
  cboInt->setCurrentIndex(Cantidad(datos.seccionesInt) - 1);
  SeleccionInterior(cboInt->currentIndex());
  DibujarPerfil(*pctDibujo, datos);
}

}  // namespace ejes
