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
  setWindowTitle(TituloVentanaCurva("Curva E-N", app.resultadoFatiga.distanciaSeccion));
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
  // Una deformación pequeña con cinco decimales se quedaría en 6E-05: se muestra entera.
  MostrarResultado(txtResultadosDeformacion_, resultado_.deformacionAmplitud);
}

void frm15ResultadosEN::CrearControles() {
  lblTitulo_ = TituloCurva(*this);

  pctDibujo_ = DibujoCurva(*this, 5025);

  // Resultados en la sección.
  QGroupBox* fraResultados = CrearMarco(this, "fraResultados", QStringLiteral("Resultados "));
  Colocar(fraResultados, 10260, 60, 3135, 1215);
  Colocar(EtiquetaNegra(fraResultados, "lblEpsilon", QStringLiteral("ε")), 240, 390, 240, 285);
  txtResultadosDeformacion_ =
      new CampoNumerico(fraResultados, "txtResultadosDeformacion", ClaseCampo::SoloLectura, false);
  // La deformación no tiene unidad: el campo ocupa el sitio.
  Colocar(txtResultadosDeformacion_, 480, 330, 2520, 345);
  QLabel* nf = EtiquetaNegra(fraResultados, "lblNf", QStringLiteral("N<sub>f</sub>"));
  nf->setTextFormat(Qt::RichText);
  Colocar(nf, 180, 750, 300, 345);
  txtResultadosCiclos_ =
      new CampoNumerico(fraResultados, "txtResultadosCiclos", ClaseCampo::SoloLectura, false);
  Colocar(txtResultadosCiclos_, 480, 720, 2520, 345);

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
  MostrarResultado(txtCalculaDeformacion_, Float32(l.salida));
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
