#include "ui/PanelExacto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <cmath>

#include "numeros/Numeros.h"
#include "ui/Avisos.h"
#include "ui/CampoNumerico.h"
#include "ui/Controles.h"
#include "ui/Pantalla.h"

namespace ejes {

PanelExacto::PanelExacto(Pantalla& p, Avisos& avisos, MaterialExacto& material, int elementos)
    : QGroupBox(&p), avisos_(avisos), material_(material) {
  setObjectName("fraExacto");
  setTitle(QStringLiteral("Modelo exacto"));
  FondoDeBoton(this);
  material_.masas.resize(static_cast<size_t>(elementos < 0 ? 0 : elementos), 0.0);

  // Filas de 315 en 315: los datos; el cortante con su ν en la misma fila; lo calculado.
  struct {
    const char* texto;
    int arriba;
  } rotulos[] = {{"E (GPa)", 240}, {"Densidad (kg/m³)", 555}, {"Elemento", 870},
                 {"Masa (kg)", 1185}};
  for (auto& r : rotulos) p.Colocar(EtiquetaNegra(this, QString::fromUtf8(r.texto)), 120, r.arriba + 30, 1740, 285);
  txtE_ = new CampoNumerico(this, QStringLiteral("txtE"));
  p.Colocar(txtE_, 1900, 240, 1200, 315);
  txtDensidad_ = new CampoNumerico(this, QStringLiteral("txtDensidad"));
  p.Colocar(txtDensidad_, 1900, 555, 1200, 315);
  cboMasa_ = ListaFija(this, QStringLiteral("cboMasa"));
  for (int i = 1; i <= elementos; ++i) cboMasa_->addItem(QString::number(i));
  p.Colocar(cboMasa_, 1900, 870, 1200, 315);
  txtMasa_ = new CampoNumerico(this, QStringLiteral("txtMasa"));
  p.Colocar(txtMasa_, 1900, 1185, 1200, 315);
  txtMasa_->setEnabled(elementos > 0);
  chkCortante_ = new QCheckBox(QStringLiteral("Cortante, ν"), this);
  chkCortante_->setObjectName(QStringLiteral("chkCortante"));
  TextoNegro(chkCortante_);
  p.Colocar(chkCortante_, 120, 1515, 1740, 285);
  txtPoisson_ = new CampoNumerico(this, QStringLiteral("txtPoisson"));
  p.Colocar(txtPoisson_, 1900, 1500, 1200, 315);
  lblModelo_ = EtiquetaNegra(this, QStringLiteral("lblModelo"), QString());
  lblModelo_->setWordWrap(true);
  p.Colocar(lblModelo_, 120, 1860, 3000, 450);
  lblCritica_ = EtiquetaNegra(this, QStringLiteral("lblCritica"), QString());
  p.Colocar(lblCritica_, 120, 2340, 3000, 285);
  lblAvisoCritica_ = Etiqueta(this, QStringLiteral("lblAvisoCritica"), QString());
  lblAvisoCritica_->setWordWrap(true);
  lblAvisoCritica_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
  p.Colocar(lblAvisoCritica_, 120, 2640, 3000, 690);
  MostrarMaterial();

  for (CampoNumerico* c : {txtE_, txtDensidad_, txtMasa_, txtPoisson_}) {
    c->installEventFilter(this);
    connect(c, &CampoNumerico::focoPerdido, this, [this] { Aplicar(); });
  }
  connect(chkCortante_, &QCheckBox::toggled, this, [this] { Aplicar(); });
  connect(cboMasa_, &QComboBox::currentIndexChanged, this, [this] { MostrarMaterial(); });
}

bool PanelExacto::eventFilter(QObject* objeto, QEvent* suceso) {
  if (suceso->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(suceso)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      Aplicar();
      return true;
    }
  }
  return QGroupBox::eventFilter(objeto, suceso);
}

void PanelExacto::MostrarMaterial() {
  txtE_->PonerValor(static_cast<float>(material_.E));
  txtDensidad_->PonerValor(static_cast<float>(material_.densidad));
  const int i = cboMasa_->currentIndex();
  txtMasa_->PonerValor(i >= 0 && static_cast<size_t>(i) < material_.masas.size()
                           ? static_cast<float>(material_.masas[static_cast<size_t>(i)])
                           : 0.0f);
  {
    const QSignalBlocker quieto(chkCortante_);
    chkCortante_->setChecked(material_.cortante);
  }
  txtPoisson_->PonerValor(static_cast<float>(material_.poisson));
  txtPoisson_->setEnabled(material_.cortante);  // sin cortante, ν no interviene
}

void PanelExacto::Aplicar() {
  MaterialExacto nuevo = material_;
  nuevo.E = txtE_->Valor();
  nuevo.densidad = txtDensidad_->Valor();
  const int i = cboMasa_->currentIndex();
  if (i >= 0 && static_cast<size_t>(i) < nuevo.masas.size())
    nuevo.masas[static_cast<size_t>(i)] = txtMasa_->Valor();
  nuevo.cortante = chkCortante_->isChecked();
  // ν sólo cambia si se ha tecleado otro: el de por defecto queda exacto (0.3, no su float).
  if (static_cast<float>(txtPoisson_->Valor()) != static_cast<float>(material_.poisson))
    nuevo.poisson = static_cast<float>(txtPoisson_->Valor());
  const std::string error = ComprobarMaterialExacto(nuevo);
  if (!error.empty()) {
    MostrarMaterial();  // vuelve lo aceptado antes
    avisos_.Cuidado(Q(error));
    return;
  }
  // Lo que se ve es lo que se calcula: el valor con el formato del campo.
  nuevo.E = static_cast<float>(nuevo.E);
  nuevo.densidad = static_cast<float>(nuevo.densidad);
  if (i >= 0 && static_cast<size_t>(i) < nuevo.masas.size())
    nuevo.masas[static_cast<size_t>(i)] = static_cast<float>(nuevo.masas[static_cast<size_t>(i)]);
  const bool cambia = !(nuevo == material_);
  material_ = nuevo;
  MostrarMaterial();
  if (cambia) emit materialCambiado();
}

void PanelExacto::MostrarCritica(const ResultadoExacto& x, double revoluciones) {
  if (!x.definido)
    lblModelo_->clear();
  else if (x.material.cortante)
    lblModelo_->setText(QStringLiteral("Timoshenko: el cortante suma un %1 % a la mayor flecha")
                            .arg(QString::number(x.efectoCortante * 100, 'f', 1)));
  else
    lblModelo_->setText(QStringLiteral("Euler-Bernoulli, sin deformación por cortante"));
  if (!x.criticaDefinida) {
    lblCritica_->setText(QStringLiteral("Velocidad crítica: no definida"));
    lblAvisoCritica_->clear();
    return;
  }
  lblCritica_->setText(
      QStringLiteral("Velocidad crítica: %1 rpm").arg(QString::number(x.velocidadCritica, 'f', 0)));
  lblAvisoCritica_->setText(Q(AvisoVelocidadCritica(revoluciones, x.velocidadCritica)));
}

}  // namespace ejes
