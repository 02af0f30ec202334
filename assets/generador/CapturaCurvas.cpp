#include "CapturaCurvas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QThread>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "fatigue/CurvaEN.h"
#include "fatigue/CurvaSN.h"
#include "ui/frm13ResultadosSN.h"
#include "ui/frm15ResultadosEN.h"
#include "ui/frm17Dimensionado.h"

namespace ejes::generador {

namespace {

constexpr const char* ACERO = "SAE 1045 (laminado en caliente y normalizado)";

void Poner(Pantalla* p, const char* campo, const QString& texto) {
  if (auto* c = p->Control<QLineEdit>(campo)) c->setText(texto);
}

void Pulsar(Pantalla* p, const char* boton) {
  if (auto* b = p->Control<QPushButton>(boton)) b->click();
}

// Tres cifras significativas, sin exponente: lo que puede teclearse en el campo.
QString Numero(double v) {
  const int decimales = std::max(0, 2 - static_cast<int>(std::floor(std::log10(v))));
  return QString::number(v, 'f', decimales);
}

}  // namespace

void PrepararCurvas(Aplicacion& app, IdPantalla id) {
  if (id != IdPantalla::ResultadosSN && id != IdPantalla::ResultadosEN &&
      id != IdPantalla::Recorrido && id != IdPantalla::Dimensionado)
    return;
  Pantalla* fatiga = app.Buscar(IdPantalla::Fatiga);
  if (!fatiga) return;
  if (auto* lista = fatiga->Control<QComboBox>("cboNombre")) {
    const int i = lista->findText(QString::fromUtf8(ACERO));
    // La primera elección de la lista puede no llenar los campos: se repite si hace falta.
    for (int vez = 0; vez < 2 && i >= 0; ++vez) {
      lista->setCurrentIndex(i);
      emit lista->activated(i);
      auto* rotura = fatiga->Control<QLineEdit>("txtRotura");
      if (rotura && !rotura->text().isEmpty()) break;
    }
  }
  if (id == IdPantalla::Recorrido) {
    Pulsar(fatiga, "cmdRecorrer");
    return;
  }
  if (id == IdPantalla::Dimensionado) {
    Pulsar(fatiga, "cmdDimensionar");
    auto* d = app.Buscar<frm17Dimensionado>(IdPantalla::Dimensionado);
    if (!d) return;
    Poner(d, "txtFlecha", QStringLiteral("0.05"));
    Poner(d, "txtGiro", QStringLiteral("0.001"));
    Pulsar(d, "cmdDimensionar");
    for (int i = 0; i < 1000 && d->Calculando(); ++i) {
      QThread::msleep(10);
      QCoreApplication::processEvents();
    }
    return;
  }
  Poner(fatiga, "txtDistancia", QStringLiteral("180"));
  Pulsar(fatiga, "cmdCalcular");

  if (auto* sn = app.Buscar<frm13ResultadosSN>(IdPantalla::ResultadosSN);
      sn && id == IdPantalla::ResultadosSN) {
    const CurvaSN& c = sn->Curva();
    Poner(sn, "txtCarga", Numero(std::sqrt(static_cast<double>(c.Se) * c.tensionMilCiclos)));
    Pulsar(sn, "cmdCalcularCiclos");
    Poner(sn, "txtCiclos", QStringLiteral("100"));
    Pulsar(sn, "cmdCalcularCarga");
  }
  if (auto* en = app.Buscar<frm15ResultadosEN>(IdPantalla::ResultadosEN);
      en && id == IdPantalla::ResultadosEN) {
    const CurvaEN& c = en->Curva();
    Poner(en, "txtDeformacion",
          Numero(std::sqrt(static_cast<double>(c.deformacionMin) * c.deformacionMax)));
    Pulsar(en, "cmdCalculaCiclos");
    Poner(en, "txtCiclos", Numero(std::pow(10.0, std::floor(c.decadasVida / 2))));
    Pulsar(en, "cmdCalculaDeformacion");
  }
}

}  // namespace ejes::generador
