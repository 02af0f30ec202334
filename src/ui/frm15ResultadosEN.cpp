#include "ui/frm15ResultadosEN.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "draw/DibujoCurvaEN.h"
#include "fatigue/CurvaSN.h"
#include "ui/Aplicacion.h"
#include "ui/CampoNumerico.h"
#include "numeros/Numeros.h"
#include "ui/Controles.h"
#include "ui/LienzoQt.h"
#include "ui/PiezasCurvas.h"
#include "ui/Salida.h"

namespace ejes {

frm15ResultadosEN::frm15ResultadosEN(Aplicacion& a)
    : Pantalla(a, IdPantalla::ResultadosEN, "frm15ResultadosEN",
               QStringLiteral("Fatiga: Resultados E-N"), ANCHO_PANTALLA_TW,
               ALTO_PANTALLA_CURVA_TW) {
  CrearControles();

  // Apertura: sin lecturas, extensión de los ejes, dibujo y resultados de la sección.
  lecturas_ = LecturasEN{};
  setWindowTitle(QStringLiteral("Curva E-N"));
  lblTitulo_->setText(QStringLiteral("Curva Deformación/Número de Ciclos"));
  pctDibujo_->setVisible(true);
  fraEN_->setVisible(true);
  resultado_ = app.resultadoFatiga;
  curva_ = AbrirEN(resultado_);
  Redibujar();

  if (resultado_.vidaInfinitaEN)
    MostrarResultado(txtResultadosCiclos_, Q(TEXTO_VIDA_INFINITA));
  else if (resultado_.roturaEN)
    MostrarResultado(txtResultadosCiclos_, Q(TEXTO_ROTURA_PRIMER_CICLO));
  else if (curva_.hayPuntoTrabajo)
    MostrarResultado(txtResultadosCiclos_, Redondeado(resultado_.ciclosEN, 0));
  else
    txtResultadosCiclos_->clear();  // la búsqueda no dio una vida positiva
  MostrarResultado(txtResultadosDeformacion_, Redondeado(resultado_.deformacionAmplitud, 5));
}

void frm15ResultadosEN::CrearControles() {
  lblTitulo_ = TituloCurva(*this);

  pctDibujo_ = DibujoCurva(*this, 5025);

  // Resultados en la sección.
  const ResultadosCurva resultados = MarcoResultados(
      *this, {"ε", "lblEpsilon", 240, 390, 240, 285, "txtResultadosDeformacion", "mm", "lblMm"},
      {"N<sub>f</sub>", "lblNf", 180, 750, 300, 345, "txtResultadosCiclos", "", ""});
  txtResultadosDeformacion_ = resultados.arriba;
  txtResultadosCiclos_ = resultados.abajo;

  // Las dos calculadoras.
  fraEN_ = CrearMarco(this, "fraEN", QStringLiteral("Otros Resultados "));
  Colocar(fraEN_, 10260, 1335, 3135, 3375);

  deformacion_ = CrearCalculadora(
      *this, fraEN_,
      {"fraDeformacion", "Deformación/Ciclos ", "ε", "txtDeformacion", " ---> N",
       "txtCalculaCiclos", "cmdCalculaCiclos", "cmdBorrarDeformacion"},
      240);
  ciclos_ = CrearCalculadora(
      *this, fraEN_,
      {"fraCiclos", "Ciclos/Deformacion ", "N", "txtCiclos", " ---> ε", "txtCalculaDeformacion",
       "cmdCalculaDeformacion", "cmdBorrarCiclos"},
      1755);
  fraDeformacion_ = deformacion_.marco;
  txtDeformacion_ = deformacion_.entrada;
  txtCalculaCiclos_ = deformacion_.salida;
  fraCiclos_ = ciclos_.marco;
  txtCiclos_ = ciclos_.entrada;
  txtCalculaDeformacion_ = ciclos_.salida;

  BotonesCurva(*this, app, TITULO_IMPRESION_EN);

  connect(deformacion_.calcular, &QPushButton::clicked, this, &frm15ResultadosEN::CalcularCiclos);
  connect(deformacion_.borrar, &QPushButton::clicked, this,
          &frm15ResultadosEN::BorrarDeformacion);
  connect(ciclos_.calcular, &QPushButton::clicked, this, &frm15ResultadosEN::CalcularDeformacion);
  connect(ciclos_.borrar, &QPushButton::clicked, this, &frm15ResultadosEN::BorrarCiclos);
}

void frm15ResultadosEN::Redibujar() { DibujarCurvaEN(*pctDibujo_, resultado_, curva_, lecturas_); }

void frm15ResultadosEN::CalcularCiclos() {
  const LecturaCurva l = DeformacionACiclos(resultado_, curva_, txtDeformacion_->Vacio(),
                                            txtDeformacion_->Valor());
  if (!l.Aceptada()) {
    RechazarLectura(avisos, deformacion_, l.rechazo, false);
    return;
  }
  const float ciclos = Float32(l.salida);
  if (std::isnan(ciclos)) {
    txtCalculaCiclos_->clear();
    return;
  }
  if (!std::isfinite(ciclos)) {
    MostrarResultado(txtCalculaCiclos_, Q(TEXTO_VIDA_INFINITA));
    return;
  }
  MostrarResultado(txtCalculaCiclos_, Redondeado(ciclos, 0));
  lecturas_.deformacionCalculo = Float32(l.entrada);
  lecturas_.ciclosCalculadosEN = ciclos;
  ColorTituloMarco(fraDeformacion_, COLOR_VERDE);
  lecturas_.mostrarDeformacionCiclos = true;
  Redibujar();
}

void frm15ResultadosEN::CalcularDeformacion() {
  const LecturaCurva l =
      CiclosADeformacion(resultado_, curva_, txtCiclos_->Vacio(), txtCiclos_->Valor());
  if (!l.Aceptada()) {
    RechazarLectura(avisos, ciclos_, l.rechazo, true);
    return;
  }
  if (!std::isfinite(l.salida)) {
    txtCalculaDeformacion_->clear();
    return;
  }
  lecturas_.ciclosCalculoEN = Float32(l.entrada);
  lecturas_.deformacionCalculada = Float32(l.salida);
  MostrarResultado(txtCalculaDeformacion_, Redondeado(l.salida, 5));
  ColorTituloMarco(fraCiclos_, COLOR_ROJO);
  lecturas_.mostrarCiclosDeformacion = true;
  Redibujar();
}

void frm15ResultadosEN::BorrarDeformacion() {
  BorrarCalculadora(deformacion_);
  lecturas_.mostrarDeformacionCiclos = false;
  Redibujar();
}

void frm15ResultadosEN::BorrarCiclos() {
  BorrarCalculadora(ciclos_);
  lecturas_.mostrarCiclosDeformacion = false;
  Redibujar();
}

}  // namespace ejes
