#include "ui/frm13ResultadosSN.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "draw/DibujoCurvaSN.h"
#include "ui/Aplicacion.h"
#include "ui/CampoNumerico.h"
#include "numeros/Numeros.h"
#include "ui/Controles.h"
#include "ui/LienzoQt.h"
#include "ui/PiezasCurvas.h"
#include "ui/Salida.h"

namespace ejes {

namespace {

// Ciclos hallados tal como se muestran: enteros, "Vida Infinita" o nada si no hay lectura.
QString TextoCiclos(double ciclos) {
  if (std::isnan(ciclos)) return QString();
  if (!std::isfinite(Float32(ciclos))) return Q(TEXTO_VIDA_INFINITA);
  return Redondeado(ciclos, 0);
}

}  // namespace

frm13ResultadosSN::frm13ResultadosSN(Aplicacion& a)
    : Pantalla(a, IdPantalla::ResultadosSN, "frm13ResultadosSN",
               QStringLiteral("Fatiga: Resultados S-N"), ANCHO_PANTALLA_TW,
               ALTO_PANTALLA_CURVA_TW) {
  CrearControles();

  // Apertura: sin lecturas, límite de fatiga, coeficiente de seguridad, constantes y vida.
  lecturas_ = LecturasSN{};
  ResultadoFatiga& r = app.resultadoFatiga;
  curva_ = CalcularSN(r);
  resultado_ = r;
  if (r.tensionFlexion == 0 && r.tensionTorsion == 0) {
    avisos.Cuidado(Q(AVISO_SN_SIN_MOMENTOS));
    txtSeguridad_->clear();
  } else if (r.hayCoefSeguridad) {
    MostrarResultado(txtSeguridad_, r.coefSeguridad);
  }
  setWindowTitle(TituloVentanaCurva("Curva S-N", r.distanciaSeccion));
  lblTitulo_->setText(QStringLiteral("Curva Tensión/Número de Ciclos"));
  pctDibujo_->setVisible(true);
  fraSN_->setVisible(true);

  MostrarResultado(txtResultadosCarga_, Redondeado(r.tensionFlexion, 2));
  if (r.vidaInfinitaSN)
    MostrarResultado(txtResultadosCiclos_, Q(TEXTO_VIDA_INFINITA));
  else if (r.roturaSN)
    MostrarResultado(txtResultadosCiclos_, Q(TEXTO_ROTURA_PRIMER_CICLO));
  else if (std::isnan(CiclosDeTension(curva_, r.tensionFlexion)))
    txtResultadosCiclos_->clear();
  else
    MostrarResultado(txtResultadosCiclos_, r.ciclosSN);
  Redibujar();
}

void frm13ResultadosSN::CrearControles() {
  lblTitulo_ = TituloCurva(*this);

  pctDibujo_ = new LienzoQt(this, "pctDibujo", Tw(10080), Tw(5040));
  Colocar(pctDibujo_, 120, 600, 10080, 5040);
  pctDibujo_->setEnabled(false);
  LetraRotulosCurva(*pctDibujo_);
  auto* picture1 = new QLabel(pctDibujo_);
  picture1->setObjectName("Picture1");
  Colocar(picture1, 0, 0, 10080, 5040);
  picture1->setVisible(false);

  // Resultados en la sección.
  QGroupBox* fraResultados = CrearMarco(this, "fraResultados", QStringLiteral("Resultados "));
  Colocar(fraResultados, 10260, 60, 3135, 1215);
  Colocar(EtiquetaNegra(fraResultados, "lblS", QStringLiteral(" S")), 120, 390, 360, 285);
  txtResultadosCarga_ =
      new CampoNumerico(fraResultados, "txtResultadosCarga", ClaseCampo::SoloLectura, false);
  Colocar(txtResultadosCarga_, 480, 330, 1455, 345);
  Colocar(EtiquetaNegra(fraResultados, "lblMPa", QStringLiteral("MPa")), 2010, 390, 600, 285);
  Colocar(EtiquetaNegra(fraResultados, "lblN", QStringLiteral(" N")), 120, 780, 360, 285);
  txtResultadosCiclos_ =
      new CampoNumerico(fraResultados, "txtResultadosCiclos", ClaseCampo::SoloLectura, false);
  Colocar(txtResultadosCiclos_, 480, 720, 1455, 345);

  // Las dos calculadoras y la línea de Goodman.
  fraSN_ = CrearMarco(this, "fraSN", QStringLiteral("Otros Resultados "));
  Colocar(fraSN_, 10260, 1335, 3135, 4455);

  const CalculadoraCurva carga = CrearCalculadora(
      *this, fraSN_,
      {"fraCarga", "Carga/Ciclos ", "S", "txtCarga", " ---> N", "txtCalculaCiclos",
       "cmdCalcularCiclos", "cmdBorrarCarga"},
      240);
  const CalculadoraCurva ciclos = CrearCalculadora(
      *this, fraSN_,
      {"fraCiclos", "Ciclos/Carga ", "N", "txtCiclos", " ---> S", "txtCalculaCarga",
       "cmdCalcularCarga", "cmdBorrarCiclos"},
      1755);
  fraCarga_ = carga.marco;
  txtCarga_ = carga.entrada;
  txtCalculaCiclos_ = carga.salida;
  fraCiclos_ = ciclos.marco;
  txtCiclos_ = ciclos.entrada;
  txtCalculaCarga_ = ciclos.salida;

  QGroupBox* frame3 = CrearMarco(fraSN_, "Frame3", QStringLiteral("Línea de Goodman "));
  Colocar(frame3, 120, 3270, 2895, 1035);
  Colocar(EtiquetaNegra(frame3, "lblSeguridad", QStringLiteral("Coef. Seguridad")), 120, 480,
          1560, 285);
  txtSeguridad_ = new CampoNumerico(frame3, "txtSeguridad", ClaseCampo::SoloLectura, false);
  Colocar(txtSeguridad_, 1695, 420, 960, 345);

  BotonesCurva(*this, app, TITULO_IMPRESION_SN);

  connect(carga.calcular, &QPushButton::clicked, this, &frm13ResultadosSN::CalcularCiclos);
  connect(carga.borrar, &QPushButton::clicked, this, &frm13ResultadosSN::BorrarCarga);
  connect(ciclos.calcular, &QPushButton::clicked, this, &frm13ResultadosSN::CalcularCarga);
  connect(ciclos.borrar, &QPushButton::clicked, this, &frm13ResultadosSN::BorrarCiclos);
}

void frm13ResultadosSN::Redibujar() {
  DibujarCurvaSNRotulada(*pctDibujo_, resultado_, curva_, lecturas_);
}

void frm13ResultadosSN::CalcularCiclos() {
  const LecturaCurva l = CargaACiclos(curva_, txtCarga_->Vacio(), txtCarga_->Valor());
  if (!l.Aceptada()) {
    avisos.Cuidado(Q(l.rechazo));
    txtCarga_->clear();
    txtCalculaCiclos_->clear();
    txtCarga_->setFocus();
    return;
  }
  MostrarResultado(txtCalculaCiclos_, TextoCiclos(l.salida));
  // Sin una vida que situar en el dibujo no hay lectura que marcar.
  if (std::isfinite(Float32(l.salida))) {
    lecturas_.cargaCalculo = Float32(l.entrada);
    lecturas_.ciclosCalculados = Float32(l.salida);
    ColorTituloMarco(fraCarga_, COLOR_VERDE);
    lecturas_.mostrarCargaCiclos = true;
    Redibujar();
  }
  if (!l.aviso.empty()) avisos.Cuidado(Q(l.aviso));
}

void frm13ResultadosSN::CalcularCarga() {
  const LecturaCurva l = CiclosACarga(curva_, txtCiclos_->Vacio(), txtCiclos_->Valor());
  if (!l.Aceptada()) {
    avisos.Cuidado(Q(l.rechazo));
    txtCiclos_->clear();
    txtCalculaCarga_->clear();
    txtCiclos_->setFocus();
    return;
  }
  if (std::isfinite(Float32(l.salida))) {
    MostrarResultado(txtCalculaCarga_, Redondeado(l.salida, 2));
    lecturas_.ciclosCalculo = Float32(l.entrada);
    lecturas_.cargaCalculada = Float32(l.salida);
    ColorTituloMarco(fraCiclos_, COLOR_ROJO);
    lecturas_.mostrarCiclosCarga = true;
    Redibujar();
  } else {
    txtCalculaCarga_->clear();
  }
  if (!l.aviso.empty()) avisos.Cuidado(Q(l.aviso));
}

void frm13ResultadosSN::BorrarCarga() {
  txtCarga_->clear();
  txtCalculaCiclos_->clear();
  ColorTituloMarco(fraCarga_, COLOR_TEXTO);
  lecturas_.mostrarCargaCiclos = false;
  Redibujar();
}

void frm13ResultadosSN::BorrarCiclos() {
  txtCiclos_->clear();
  txtCalculaCarga_->clear();
  ColorTituloMarco(fraCiclos_, COLOR_TEXTO);
  lecturas_.mostrarCiclosCarga = false;
  Redibujar();
}

}  // namespace ejes
