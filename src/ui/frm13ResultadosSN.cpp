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

  pctDibujo_ = DibujoCurva(*this, 5040);

  // Resultados en la sección.
  const ResultadosCurva resultados =
      MarcoResultados(*this, {" S", "lblS", 120, 390, 360, 285, "txtResultadosCarga", "MPa", "lblMPa"},
                      {" N", "lblN", 120, 780, 360, 285, "txtResultadosCiclos", "", ""});
  txtResultadosCarga_ = resultados.arriba;
  txtResultadosCiclos_ = resultados.abajo;

  // Las dos calculadoras y la línea de Goodman.
  fraSN_ = CrearMarco(this, "fraSN", QStringLiteral("Otros Resultados "));
  Colocar(fraSN_, 10260, 1335, 3135, 4455);

  carga_ = CrearCalculadora(
      *this, fraSN_,
      {"fraCarga", "Carga/Ciclos ", "S", "txtCarga", " ---> N", "txtCalculaCiclos",
       "cmdCalcularCiclos", "cmdBorrarCarga"},
      240);
  ciclos_ = CrearCalculadora(
      *this, fraSN_,
      {"fraCiclos", "Ciclos/Carga ", "N", "txtCiclos", " ---> S", "txtCalculaCarga",
       "cmdCalcularCarga", "cmdBorrarCiclos"},
      1755);
  fraCarga_ = carga_.marco;
  txtCarga_ = carga_.entrada;
  txtCalculaCiclos_ = carga_.salida;
  fraCiclos_ = ciclos_.marco;
  txtCiclos_ = ciclos_.entrada;
  txtCalculaCarga_ = ciclos_.salida;

  QGroupBox* frame3 = CrearMarco(fraSN_, "Frame3", QStringLiteral("Línea de Goodman "));
  Colocar(frame3, 120, 3270, 2895, 1035);
  Colocar(EtiquetaNegra(frame3, "lblSeguridad", QStringLiteral("Coef. Seguridad")), 120, 480,
          1560, 285);
  txtSeguridad_ = new CampoNumerico(frame3, "txtSeguridad", ClaseCampo::SoloLectura, false);
  Colocar(txtSeguridad_, 1695, 420, 960, 345);

  BotonesCurva(*this, app, TITULO_IMPRESION_SN);

  connect(carga_.calcular, &QPushButton::clicked, this, &frm13ResultadosSN::CalcularCiclos);
  connect(carga_.borrar, &QPushButton::clicked, this, &frm13ResultadosSN::BorrarCarga);
  connect(ciclos_.calcular, &QPushButton::clicked, this, &frm13ResultadosSN::CalcularCarga);
  connect(ciclos_.borrar, &QPushButton::clicked, this, &frm13ResultadosSN::BorrarCiclos);
}

void frm13ResultadosSN::Redibujar() {
  DibujarCurvaSNRotulada(*pctDibujo_, resultado_, curva_, lecturas_);
}

void frm13ResultadosSN::CalcularCiclos() {
  const LecturaCurva l = CargaACiclos(curva_, txtCarga_->Vacio(), txtCarga_->Valor());
  if (!l.Aceptada()) {
    RechazarLectura(avisos, carga_, l.rechazo, true);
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
    RechazarLectura(avisos, ciclos_, l.rechazo, true);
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
  BorrarCalculadora(carga_);
  lecturas_.mostrarCargaCiclos = false;
  Redibujar();
}

void frm13ResultadosSN::BorrarCiclos() {
  BorrarCalculadora(ciclos_);
  lecturas_.mostrarCiclosCarga = false;
  Redibujar();
}

}  // namespace ejes
