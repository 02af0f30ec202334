#include "draw/VistaFuerzas.h"

#include <algorithm>
#include <cmath>

#include "analysis/Fuerzas.h"
#include "draw/DibujosEje.h"

namespace ejes {

namespace {

// Flecha vertical de (x, a) a (x, b), con la cabeza en b; sin longitud no se dibuja.
void FlechaVertical(Lienzo& l, double x, double a, double b) {
  if (b == a) return;
  l.Line(x, a, x, b);
  double c = (b > a) ? b - 3 : b + 3;
  l.Line(x, b, x - 2, c);
  l.Line(x, b, x + 2, c);
}

// Flecha axial a la altura h con sentido sigma.
void FlechaAxial(Lienzo& l, double x, double h, int sigma) {
  double s = sigma;
  l.Line(x, h, x + 20 * s, h);
  l.Line(x + 20 * s, h, x + 17 * s, h - 2);
  l.Line(x + 20 * s, h, x + 17 * s, h + 2);
}

// Rótulo en (p, q), llegando desde (p0, q0) con una línea en el color de fondo.
void Rotulo(Lienzo& l, const char* texto, double p, double q, double p0, double q0) {
  l.Line(p0, q0, p, q, COLOR_FONDO);
  l.Print(texto);
}

// Rótulo "Ft" del plano XZ con theta 0 o 180: según el sentido de la flecha.
void RotuloFtVertical(Lienzo& l, double x, bool haciaArriba) {
  if (haciaArriba)
    Rotulo(l, "Ft", x + 2, 22, x + 2, 21);
  else
    Rotulo(l, "Ft", x - 1, -22, x - 2, -21);
}

// Flecha principal de un engranaje. Devuelve false si theta queda fuera de la vista.
bool FlechaEngranaje(Lienzo& l, const DatosEje& datos, const ElementoTransmision& e,
                     bool planoXY, double& y0) {
  const double x = e.distancia, R = e.radio;
  const float th = e.theta;
  const double t = th;
  if (!ThetaEnVista(th)) return false;
  const double s = SentidoTangencial(datos, e);
  if (planoXY) {
    y0 = -R * std::cos(t);
    if (th == THETA_0) {
      FlechaVertical(l, x, -R, 20 - R);
      Rotulo(l, "Fr", x + 1, 23 - R, x - 2, 21 - R);
    } else if (th == THETA_180) {
      FlechaVertical(l, x, R, R - 20);
      Rotulo(l, "Fr", x + 1, R - 22, x - 2, R - 21);
    } else {
      double sn = std::sin(t);
      FlechaVertical(l, x, y0, y0 + 20 * s * sn);
      Rotulo(l, "Ft", x + 4, y0 + 10 * s * sn, x + 3, y0 + 10 * s * sn);
    }
  } else {
    y0 = R * std::sin(t);
    if (th == THETA_0) {
      FlechaVertical(l, x, 0, 20 * s);
      RotuloFtVertical(l, x, s > 0);
    } else if (th == THETA_180) {
      FlechaVertical(l, x, 0, -20 * s);
      RotuloFtVertical(l, x, s < 0);
    } else {
      double sn = std::sin(t);
      FlechaVertical(l, x, R * sn, (R - 20) * sn);
      Rotulo(l, "Fr", x + 4, (R - 10) * sn, x + 3, (R - 10) * sn);
    }
  }
  return true;
}

// Flecha de una polea, del eje hacia la polea compañera.
void FlechaPolea(Lienzo& l, const ElementoTransmision& e, bool planoXY) {
  const double x = e.distancia;
  const float th = e.theta;
  const double t = th;
  if (!ThetaEnVista(th)) return;
  if (planoXY) {
    // A 90 y 270 grados justos la componente es nula: ni flecha ni rótulo.
    if (th == THETA_90 || th == THETA_270) return;
    double y = -20 * std::cos(t);
    FlechaVertical(l, x, 0, y);
    Rotulo(l, "Fp", x + 2, y, x + 1, y);
  } else {
    if (th == THETA_0 || th == THETA_180) return;
    double y = 20 * std::sin(t);
    FlechaVertical(l, x, 0, y);
    Rotulo(l, "Fp", x + 2, y, x + 1, y);
  }
}

void DibujarFuerzas(Lienzo& l, const DatosEje& datos, bool planoXY) {
  l.SetDrawStyle(ESTILO_CONTINUO);
  // Engranajes: flecha principal y, si son helicoidales, la axial en el sentido sigma.
  for (const ElementoTransmision& e : datos.elementos) {
    if (!Enviado(e) || !TienePapel(e)) continue;
    double y0 = 0;
    if (!FlechaEngranaje(l, datos, e, planoXY, y0)) continue;
    if (e.helice != 0 && e.helice != 1) continue;
    const int sigma = SentidoAxial(datos, e);
    const double x = e.distancia;
    FlechaAxial(l, x, y0, sigma);
    if (sigma > 0)
      Rotulo(l, "Fa", x + 22, y0 + 2, x + 17, y0);
    else
      Rotulo(l, "Fa", x - 25, y0 - 2, x - 20, y0 - 2);
  }
  // Poleas.
  for (const ElementoTransmision& e : datos.elementos)
    if (Enviado(e) && e.fp > 0) FlechaPolea(l, e, planoXY);
}

}  // namespace

float BaseCargas(const DatosEje& datos) {
  // Nunca menos que sin elementos: con menos, los apoyos de debajo del eje se salen del
  // dibujo (el móvil baja 15.5 mm del eje).
  float base = 0;
  for (const Seccion& s : datos.seccionesExt) base = std::max(base, s.diametro + 45);
  if (datos.elementos[0].radio == 0) return base;
  // Los engranajes, con sus flechas; una polea cabe siempre en el mínimo.
  for (const ElementoTransmision& e : datos.elementos)
    if (e.fp == 0) base = std::max(base, 2 * e.radio + 20);
  return base;
}

float AnchoCargas(const DatosEje& datos) { return AnchoEscala(datos, BaseCargas(datos)); }

void DibujarEjeCargas(Lienzo& l, const DatosEje& datos, Plano plano) {
  l.Cls();
  AplicarEscala(l, AnchoCargas(datos));
  l.SetDrawStyle(ESTILO_CONTINUO);
  DibujarPerfilRedondeado(l, datos);
  if (plano == PLANO_XY) {
    l.SetDrawStyle(ESTILO_CONTINUO);
    if (datos.chaveteros[0].b != 0)
      for (const Chavetero& c : datos.chaveteros) DibujarChaveteros(l, c.x, c.l, c.b);
  }
  l.SetDrawStyle(ESTILO_CONTINUO);
  DibujarApoyos(l, datos);
}

void DibujarFuerzasXY(Lienzo& l, const DatosEje& datos, Plano plano) {
  if (plano == PLANO_XY) DibujarFuerzas(l, datos, true);
}

void DibujarFuerzasXZ(Lienzo& l, const DatosEje& datos, Plano plano) {
  if (plano == PLANO_XZ) DibujarFuerzas(l, datos, false);
}

}  // namespace ejes
