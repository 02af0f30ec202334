#include "ui/frm17Dimensionado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "data/Csv.h"
#include "data/LecturaFatiga.h"
#include "numeros/Numeros.h"
#include "ui/Aplicacion.h"
#include "ui/CampoNumerico.h"
#include "ui/Controles.h"

namespace ejes {

namespace {

inline constexpr int ANCHO_TW = 9720;
inline constexpr int ALTO_TW = 9180;
// Tras este tiempo se ven el avance y "Cancelar".
inline constexpr int ESPERA_AVANCE_MS = 500;

QString Diametro(float d) { return Q(FormatoCampo(d)); }

QString Cifras(double v, const char* formato) {
  char t[64];
  std::snprintf(t, sizeof t, formato, v);
  return QString::fromUtf8(t);
}

double Mayor(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, x);
  return m;
}

QTableWidget* Tabla(QWidget* padre, const QString& nombre, const QStringList& columnas) {
  auto* t = new QTableWidget(padre);
  t->setObjectName(nombre);
  t->setColumnCount(static_cast<int>(columnas.size()));
  t->setHorizontalHeaderLabels(columnas);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->verticalHeader()->setVisible(false);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  t->verticalHeader()->setDefaultSectionSize(26);
  t->setWordWrap(false);
  return t;
}

void Celda(QTableWidget* t, int fila, int columna, const QString& texto) {
  auto* c = new QTableWidgetItem(texto);
  c->setTextAlignment(Qt::AlignCenter);
  t->setItem(fila, columna, c);
}

}  // namespace

frm17Dimensionado::frm17Dimensionado(Aplicacion& a)
    : Pantalla(a, IdPantalla::Dimensionado, "frm17Dimensionado",
               QStringLiteral("Dimensionado del eje"), ANCHO_TW, ALTO_TW) {
  if (a.documento.entradaDimensionado) {
    problema_.datos = a.datos;
    problema_.fatiga = *a.documento.entradaDimensionado;
    // Las mismas tablas que la pantalla de fatiga: las de la base de datos o las incluidas.
    FuentesFatiga fuentes;
    std::string error;
    CargarFuentesFatiga(a.BaseReferencia(), fuentes, error);
    problema_.tablasFatiga = std::move(fuentes.tablas);
    problema_.material = a.documento.material;
    hayProblema_ = TablasChaveterosIncluidas(problema_.tablasChaveteros, error);
  }
  CrearControles();
  LlenarSecciones();
}

frm17Dimensionado::~frm17Dimensionado() {
  cancelar_ = true;
  Esperar();
}

void frm17Dimensionado::Esperar() {
  if (hilo_ && hilo_->joinable()) hilo_->join();
  hilo_.reset();
}

void frm17Dimensionado::CrearControles() {
  QGroupBox* fraLimites = CrearMarco(this, "fraLimites", QStringLiteral(" Límites "));
  Colocar(fraLimites, 120, 120, 5520, 2520);
  struct Fila {
    CampoNumerico** campo;
    const char* nombre;
    const char* etiqueta;
    const char* inicial;
  };
  const Fila filas[] = {
      {&txtCoefSeguridad_, "txtCoefSeguridad", "Coeficiente de seguridad mínimo", "1.5"},
      {&txtFlecha_, "txtFlecha", "Flecha máxima en los elementos (mm)", ""},
      {&txtGiro_, "txtGiro", "Giro máximo en los apoyos (rad)", ""},
      {&txtMargen_, "txtMargen", "Velocidad crítica / velocidad de giro", "1.25"},
      {&txtDiametroMaximo_, "txtDiametroMaximo", "Diámetro máximo (mm)", ""},
  };
  int y = 330;
  for (const Fila& f : filas) {
    QLabel* l = EtiquetaNegra(fraLimites, QString::fromUtf8(f.etiqueta));
    Colocar(l, 120, y + 45, 3840, 285);
    *f.campo = new CampoNumerico(fraLimites, QString::fromLatin1(f.nombre));
    (*f.campo)->setText(QString::fromLatin1(f.inicial));
    Colocar(*f.campo, 4080, y, 1320, 345);
    y += 420;
  }

  QGroupBox* fraSerie = CrearMarco(this, "fraSerie", QStringLiteral(" Serie de diámetros "));
  Colocar(fraSerie, 5760, 120, 3840, 2520);
  cboSerie_ = ListaFija(fraSerie, "cboSerie");
  cboSerie_->addItems({QStringLiteral("R'20"), QStringLiteral("R'40"),
                       QStringLiteral("Rodamientos"), QStringLiteral("Lista propia")});
  Colocar(cboSerie_, 120, 330, 3600, 345);
  QLabel* lblLista = EtiquetaNegra(fraSerie, QStringLiteral("Lista propia (mm, separados por espacios):"));
  lblLista->setWordWrap(true);
  Colocar(lblLista, 120, 840, 3600, 480);
  txtSerie_ = new QLineEdit(fraSerie);
  txtSerie_->setObjectName("txtSerie");
  txtSerie_->setEnabled(false);
  Colocar(txtSerie_, 120, 1380, 3600, 345);
  QLabel* lblFijas = EtiquetaNegra(
      fraSerie, QStringLiteral("Marque «Fija» en la tabla para no cambiar una sección."));
  lblFijas->setWordWrap(true);
  Colocar(lblFijas, 120, 1860, 3600, 480);
  connect(cboSerie_, &QComboBox::currentIndexChanged, this, [this](int i) {
    txtSerie_->setEnabled(i == 3);
    if (i == 3) txtSerie_->setFocus();
  });

  tblSecciones_ = Tabla(this, "tblSecciones",
                        {QStringLiteral("Sección"), QStringLiteral("Ø actual (mm)"),
                         QStringLiteral("Fija"), QStringLiteral("Ø propuesto (mm)"),
                         QStringLiteral("Criterio limitante")});
  for (int c = 0; c < 4; ++c)
    tblSecciones_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  Colocar(tblSecciones_, 120, 2760, 9480, 2700);

  lblMasa_ = Etiqueta(this, "lblMasa", QString());
  Colocar(lblMasa_, 120, 5550, 9480, 285);

  tblLimites_ = Tabla(this, "tblLimites",
                      {QStringLiteral("Límite"), QStringLiteral("Valor"),
                       QStringLiteral("Pedido"), QStringLiteral("Cumple")});
  tblLimites_->setRowCount(4);
  const char* nombres[] = {"Coeficiente de seguridad mínimo", "Mayor flecha en un elemento (mm)",
                           "Mayor giro en un apoyo (rad)", "Velocidad crítica (rpm)"};
  for (int i = 0; i < 4; ++i) Celda(tblLimites_, i, 0, QString::fromUtf8(nombres[i]));
  for (int c : {0, 2, 3})
    tblLimites_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  Colocar(tblLimites_, 120, 5940, 9480, 1980);

  lblEstado_ = Etiqueta(this, "lblEstado", QString());
  lblEstado_->setWordWrap(true);
  lblEstado_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Colocar(lblEstado_, 120, 7980, 9480, 540);

  barAvance_ = new QProgressBar(this);
  barAvance_->setObjectName("barAvance");
  barAvance_->setRange(0, 100);
  Colocar(barAvance_, 120, 8640, 3600, 375);
  barAvance_->hide();
  cmdCancelar_ = Boton(this, "cmdCancelar", QStringLiteral("Cancelar"));
  Colocar(cmdCancelar_, 3840, 8610, 1200, 435);
  cmdCancelar_->hide();

  cmdDimensionar_ = Boton(this, "cmdDimensionar", QStringLiteral("Dimensionar"));
  Colocar(cmdDimensionar_, 5640, 8610, 1260, 435);
  cmdAplicar_ = Boton(this, "cmdAplicar", QStringLiteral("Aplicar"));
  Colocar(cmdAplicar_, 7020, 8610, 1200, 435);
  cmdAplicar_->setEnabled(false);
  auto* cmdCerrar = Boton(this, "cmdCerrar", QStringLiteral("Cerrar"));
  Colocar(cmdCerrar, 8340, 8610, 1260, 435);

  temporizador_ = new QTimer(this);
  temporizador_->setInterval(50);
  connect(temporizador_, &QTimer::timeout, this, &frm17Dimensionado::Vigilar);
  connect(cmdDimensionar_, &QPushButton::clicked, this, &frm17Dimensionado::Dimensionar);
  connect(cmdCancelar_, &QPushButton::clicked, this, [this] { cancelar_ = true; });
  connect(cmdAplicar_, &QPushButton::clicked, this, &frm17Dimensionado::Aplicar);
  connect(cmdCerrar, &QPushButton::clicked, this, [this] { app.Descartar(Id()); });
}

void frm17Dimensionado::LlenarSecciones() {
  const auto& s = datos.seccionesExt;
  const bool conservar = tblSecciones_->rowCount() == static_cast<int>(s.size());
  std::vector<bool> fijas(s.size(), false);
  for (int i = 0; conservar && i < tblSecciones_->rowCount(); ++i)
    if (auto* c = qobject_cast<QCheckBox*>(tblSecciones_->cellWidget(i, 2))) fijas[size_t(i)] = c->isChecked();
  tblSecciones_->setRowCount(static_cast<int>(s.size()));
  for (size_t i = 0; i < s.size(); ++i) {
    const int f = static_cast<int>(i);
    Celda(tblSecciones_, f, 0, QString::number(f + 1));
    Celda(tblSecciones_, f, 1, Diametro(s[i].diametro));
    if (!conservar) {
      auto* fija = new QCheckBox(tblSecciones_);
      fija->setObjectName(QStringLiteral("chkFija%1").arg(f + 1));
      tblSecciones_->setCellWidget(f, 2, fija);
    }
    Celda(tblSecciones_, f, 3, QString());
    Celda(tblSecciones_, f, 4, QString());
  }
}

bool frm17Dimensionado::LeerEntrada(EntradaDimensionado& e) {
  e = EntradaDimensionado{};
  if (txtCoefSeguridad_->Vacio()) {
    avisos.Cuidado(QStringLiteral("Indique el coeficiente de seguridad mínimo"));
    txtCoefSeguridad_->setFocus();
    return false;
  }
  e.limites.coefSeguridad = txtCoefSeguridad_->Valor();
  auto opcional = [](const CampoNumerico* c) {
    return c->Vacio() ? std::nullopt : std::optional<double>(c->Valor());
  };
  e.limites.flechaElementos = opcional(txtFlecha_);
  e.limites.giroApoyos = opcional(txtGiro_);
  e.limites.margenVelocidadCritica = opcional(txtMargen_);
  e.diametroMaximo = opcional(txtDiametroMaximo_);
  switch (cboSerie_->currentIndex()) {
    case 0: e.serie = ValoresSerie(SerieDiametros::R20); break;
    case 1: e.serie = ValoresSerie(SerieDiametros::R40); break;
    case 2: e.serie = ValoresSerie(SerieDiametros::Rodamientos); break;
    default: {
      const QStringList partes =
          txtSerie_->text().split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts);
      for (const QString& p : partes) {
        const std::optional<double> v = NumeroEstricto(p.toStdString());
        if (!v || !std::isfinite(static_cast<float>(*v)) || !(*v > 0)) {
          avisos.Cuidado(QStringLiteral("La lista propia sólo admite diámetros en mm mayores "
                                        "que 0, separados por espacios"));
          txtSerie_->setFocus();
          return false;
        }
        e.serie.push_back(static_cast<float>(*v));
      }
      std::sort(e.serie.begin(), e.serie.end());
      e.serie.erase(std::unique(e.serie.begin(), e.serie.end()), e.serie.end());
    }
  }
  e.fijas.assign(datos.seccionesExt.size(), false);
  for (int i = 0; i < tblSecciones_->rowCount(); ++i)
    if (auto* c = qobject_cast<QCheckBox*>(tblSecciones_->cellWidget(i, 2)))
      e.fijas[static_cast<size_t>(i)] = c->isChecked();

  CampoDimensionado campo = CampoDimensionado::Ninguno;
  const std::string error = ComprobarEntradaDimensionado(problema_, e, &campo);
  if (error.empty()) return true;
  avisos.Cuidado(Q(error));
  QWidget* foco = nullptr;
  switch (campo) {
    case CampoDimensionado::CoefSeguridad: foco = txtCoefSeguridad_; break;
    case CampoDimensionado::FlechaElementos: foco = txtFlecha_; break;
    case CampoDimensionado::GiroApoyos: foco = txtGiro_; break;
    case CampoDimensionado::MargenVelocidadCritica: foco = txtMargen_; break;
    case CampoDimensionado::DiametroMaximo: foco = txtDiametroMaximo_; break;
    case CampoDimensionado::Serie: foco = cboSerie_->currentIndex() == 3 ? static_cast<QWidget*>(txtSerie_) : cboSerie_; break;
    default: break;
  }
  if (foco) foco->setFocus();
  return false;
}

void frm17Dimensionado::Dimensionar() {
  if (Calculando()) return;
  if (!hayProblema_) {
    avisos.Cuidado(QStringLiteral("Abra esta ventana con «Dimensionar» de la pantalla de fatiga"));
    return;
  }
  EntradaDimensionado e;
  if (!LeerEntrada(e)) return;
  entrada_ = e;
  cancelar_ = false;
  listo_ = false;
  avance_ = 0;
  cmdDimensionar_->setEnabled(false);
  cmdAplicar_->setEnabled(false);
  lblEstado_->setText(QStringLiteral("Dimensionando…"));
  reloj_.start();
  hilo_ = std::make_unique<std::thread>([this] {
    calculado_ = ejes::Dimensionar(problema_, entrada_, [this](double f) {
      avance_ = f;
      return !cancelar_.load();
    });
    listo_ = true;
  });
  temporizador_->start();
}

void frm17Dimensionado::Vigilar() {
  if (listo_) {
    Terminado();
    return;
  }
  if (reloj_.elapsed() >= ESPERA_AVANCE_MS) {
    barAvance_->show();
    cmdCancelar_->show();
    barAvance_->setValue(static_cast<int>(avance_.load() * 100));
  }
}

void frm17Dimensionado::Terminado() {
  temporizador_->stop();
  Esperar();
  barAvance_->hide();
  cmdCancelar_->hide();
  cmdDimensionar_->setEnabled(true);
  if (calculado_.cancelado) {
    lblEstado_->setText(QStringLiteral("Dimensionado cancelado"));
    cmdAplicar_->setEnabled(false);
    return;
  }
  resultado_ = calculado_;
  hayResultado_ = true;
  MostrarResultado();
}

void frm17Dimensionado::MostrarResultado() {
  const ResultadoDimensionado& r = resultado_;
  const auto& s = r.eje.seccionesExt;
  for (size_t i = 0; i < s.size() && int(i) < tblSecciones_->rowCount(); ++i) {
    const int f = static_cast<int>(i);
    Celda(tblSecciones_, f, 3, Diametro(s[i].diametro));
    const Criterio c = i < r.limitante.size() ? r.limitante[i] : Criterio::Ninguno;
    const bool fija = i < entrada_.fijas.size() && entrada_.fijas[i];
    Celda(tblSecciones_, f, 4, fija ? QStringLiteral("Fija") : Q(NombreCriterio(c)));
  }
  lblMasa_->setText(QStringLiteral("Masa del eje: %1 kg ahora, %2 kg %3")
                        .arg(Cifras(r.masaInicial, "%.3f"), Cifras(r.masaPropuesta, "%.3f"),
                             r.cumple ? QStringLiteral("con la propuesta")
                                      : QStringLiteral("con los mayores diámetros")));

  const EvaluacionEje& ev = r.evaluacion;
  const LimitesDimensionado& l = entrada_.limites;
  auto veredicto = [](bool exigido, bool cumple) {
    return !exigido ? QStringLiteral("No se exige") : (cumple ? QStringLiteral("Sí") : QStringLiteral("No"));
  };
  const double pedida = l.margenVelocidadCritica.value_or(0) * std::fabs(double(datos.revoluciones));
  const struct {
    QString valor, pedido, cumple;
  } filas[] = {
      {ev.hayCoef ? QStringLiteral("%1 (x = %2 mm, %3)")
                        .arg(Cifras(ev.coefSeguridad, "%.2f"), Diametro(ev.xCoef), Q(TextoCausa(ev.causa)))
                  : QStringLiteral("—"),
       Cifras(l.coefSeguridad, "%.2f"),
       veredicto(true, !ev.hayCoef || ev.coefSeguridad >= static_cast<float>(l.coefSeguridad))},
      {Cifras(Mayor(ev.flechaElementos), "%.4g"),
       l.flechaElementos ? Cifras(*l.flechaElementos, "%.4g") : QStringLiteral("—"),
       veredicto(bool(l.flechaElementos),
                 l.flechaElementos && Mayor(ev.flechaElementos) <= *l.flechaElementos)},
      {Cifras(Mayor(ev.giroApoyos), "%.4g"),
       l.giroApoyos ? Cifras(*l.giroApoyos, "%.4g") : QStringLiteral("—"),
       veredicto(bool(l.giroApoyos), l.giroApoyos && Mayor(ev.giroApoyos) <= *l.giroApoyos)},
      {ev.criticaDefinida ? Cifras(ev.velocidadCritica, "%.0f") : QStringLiteral("—"),
       l.margenVelocidadCritica ? Cifras(pedida, "%.0f") : QStringLiteral("—"),
       veredicto(bool(l.margenVelocidadCritica),
                 l.margenVelocidadCritica && ev.criticaDefinida && ev.velocidadCritica >= pedida)},
  };
  for (int i = 0; i < 4; ++i) {
    Celda(tblLimites_, i, 1, filas[i].valor);
    Celda(tblLimites_, i, 2, filas[i].pedido);
    Celda(tblLimites_, i, 3, filas[i].cumple);
  }

  QString estado;
  if (r.cumple && r.exacto)
    estado = QStringLiteral("Es la combinación más ligera de la serie que cumple los límites "
                            "(%1 evaluaciones).").arg(r.evaluaciones);
  else if (r.cumple)
    estado = QStringLiteral("Es la mejor combinación encontrada, sin demostrar que sea la más "
                            "ligera: ninguna sección un tamaño menor, ni dos secciones un tamaño "
                            "cada una, dan un eje que cumpla y pese menos (%1 evaluaciones).")
                 .arg(r.evaluaciones);
  else
    estado = Q(r.mensaje);
  lblEstado_->setText(estado);
  cmdAplicar_->setEnabled(r.cumple);
}

void frm17Dimensionado::Aplicar() {
  if (!hayResultado_ || !resultado_.cumple || Calculando()) return;
  // Sólo cambian los diámetros exteriores y los chaveteros; lo demás del eje queda igual.
  if (datos.seccionesExt.size() != resultado_.eje.seccionesExt.size() ||
      datos.chaveteros.size() != resultado_.eje.chaveteros.size()) {
    avisos.Cuidado(QStringLiteral("El eje ha cambiado desde el dimensionado: vuelva a pulsar "
                                  "«Dimensionar»"));
    return;
  }
  app.documento.dimensionado = ParaInforme(entrada_, resultado_, datos);
  for (size_t i = 0; i < datos.seccionesExt.size(); ++i)
    datos.seccionesExt[i].diametro = resultado_.eje.seccionesExt[i].diametro;
  datos.chaveteros = resultado_.eje.chaveteros;
  problema_.datos = datos;
  app.AvisarCambio(IdPantalla::Resultados);
  // Lo calculado con el eje anterior ya no vale: la fatiga (con sus curvas y su recorrido)
  // vuelve a calcular con el eje propuesto, y esta ventana sigue delante.
  if (app.Buscar(IdPantalla::Fatiga))
    app.AvisarSustitucion(IdPantalla::Fatiga);
  else
    app.Descartar(IdPantalla::Recorrido);
  raise();
  app.ActualizarTitulos();
  LlenarSecciones();
  cmdAplicar_->setEnabled(false);
  lblMasa_->setText(QStringLiteral("Masa del eje: %1 kg ahora, %2 kg antes de aplicar la propuesta")
                        .arg(Cifras(resultado_.masaPropuesta, "%.3f"),
                             Cifras(resultado_.masaInicial, "%.3f")));
  lblEstado_->setText(QStringLiteral("El eje propuesto es ahora el eje con el que se trabaja."));
}

}  // namespace ejes
