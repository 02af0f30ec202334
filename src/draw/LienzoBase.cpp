#include "draw/LienzoBase.h"

#include <cmath>
#include <initializer_list>

#include "numeros/Numeros.h"

namespace ejes {

namespace {
// Un valor no finito no se dibuja (ni mueve la posición actual).
bool Finitos(std::initializer_list<double> v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}
}  // namespace

void Lienzo::PrintNumero(double valor) { Print(TextoImpresion(valor)); }

LienzoBase::LienzoBase(int anchoPx, int altoPx, int altoLineaPx)
    : anchoPx_(anchoPx < 1 ? 1 : anchoPx),
      altoPx_(altoPx < 1 ? 1 : altoPx),
      altoLineaPx_(altoLineaPx),
      x1_(0),
      y1_(0),
      x2_(anchoPx_ * 15.0),
      y2_(altoPx_ * 15.0) {}

void LienzoBase::Cls() {
  HacerCls();
  cx_ = 0;
  cy_ = 0;
}

void LienzoBase::Scale(double x1, double y1, double x2, double y2) {
  // Escala degenerada o no finita: se conserva la anterior.
  if (x1 == x2 || y1 == y2 || !Finitos({x1, y1, x2, y2})) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
}

PuntoPx LienzoBase::APixel(double x, double y) const {
  return {(x - x1_) * EscalaX(), (y - y1_) * EscalaY()};
}

void LienzoBase::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, color_); }

void LienzoBase::Line(double x1, double y1, double x2, double y2, Color color) {
  if (!Finitos({x1, y1, x2, y2})) return;
  HacerLinea(x1, y1, x2, y2, color);
  cx_ = x2;
  cy_ = y2;
}

void LienzoBase::Caja(double x1, double y1, double x2, double y2) {
  if (!Finitos({x1, y1, x2, y2})) return;
  HacerCaja(x1, y1, x2, y2, color_);
  cx_ = x2;
  cy_ = y2;
}

void LienzoBase::Circle(double x, double y, double r) {
  if (!Finitos({x, y, r})) return;
  HacerArco(x, y, r, color_, 0, 0, true);
  cx_ = x;
  cy_ = y;
}

void LienzoBase::Arco(double x, double y, double r, std::optional<Color> color, double inicio,
                      double fin) {
  if (!Finitos({x, y, r, inicio, fin})) return;
  HacerArco(x, y, r, color.value_or(color_), inicio, fin, false);
  cx_ = x;
  cy_ = y;
}

double LienzoBase::AnchoTextoPx(const std::string& texto) const {
  size_t letras = 0;
  for (unsigned char c : texto) letras += (c & 0xC0) != 0x80 ? 1 : 0;  // UTF-8
  return 0.55 * altoLineaPx_ * static_cast<double>(letras);
}

double LienzoBase::TextWidth(const std::string& texto) const {
  return AnchoTextoPx(texto) / std::fabs(EscalaX());
}

double LienzoBase::TextHeight() const { return altoLineaPx_ / std::fabs(EscalaY()); }

void LienzoBase::Print(const std::string& texto) {
  HacerTexto(cx_, cy_, texto, color_);
  // Una línea más abajo en pantalla, en unidades de usuario.
  cy_ += altoLineaPx_ / EscalaY();
  cx_ = x1_;
}

}  // namespace ejes
