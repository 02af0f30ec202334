#include "draw/LienzoRotulado.h"

#include <algorithm>
#include <cmath>

namespace ejes {

void LienzoRotulado::SoltarGuia() {
  if (!guia_) return;
  const Guia g = *guia_;
  guia_.reset();
  d_.Line(g.x1, g.y1, g.x2, g.y2, COLOR_FONDO);
}

void LienzoRotulado::Trazo(double x1, double y1, double x2, double y2) {
  TramoPx t;
  APixeles(d_, x1, y1, t.x1, t.y1);
  APixeles(d_, x2, y2, t.x2, t.y2);
  if (std::isfinite(t.x1) && std::isfinite(t.y1) && std::isfinite(t.x2) && std::isfinite(t.y2))
    trazos_.push_back(t);
}

void LienzoRotulado::TrazoArco(double x, double y, double r, double inicio, double fin,
                               bool completo) {
  double cx, cy;
  APixeles(d_, x, y, cx, cy);
  const double rp = std::fabs(r / d_.ScaleWidth() * d_.AnchoPx());
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rp)) return;
  const double dosPi = 2 * 3.14159265358979323846;
  double barrido = completo ? dosPi : fin - inicio;
  while (!completo && barrido <= 0) barrido += dosPi;
  while (!completo && barrido > dosPi) barrido -= dosPi;
  constexpr int N = 24;
  double px = cx + rp * std::cos(inicio), py = cy - rp * std::sin(inicio);
  for (int k = 1; k <= N; ++k) {
    const double a = inicio + barrido * k / N;
    const double qx = cx + rp * std::cos(a), qy = cy - rp * std::sin(a);
    trazos_.push_back({px, py, qx, qy});
    px = qx;
    py = qy;
  }
}

void LienzoRotulado::Cls() {
  guia_.reset();
  trazos_.clear();
  textos_.clear();
  d_.Cls();
}

void LienzoRotulado::Scale(double x1, double y1, double x2, double y2) {
  SoltarGuia();
  d_.Scale(x1, y1, x2, y2);
}

void LienzoRotulado::Line(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2, d_.ForeColor());
}

void LienzoRotulado::Line(double x1, double y1, double x2, double y2, Color color) {
  SoltarGuia();
  if (color == COLOR_FONDO) {
    // Puede llevar a un texto: se decide con lo siguiente que se dibuje.
    guia_ = Guia{x1, y1, x2, y2};
    d_.SetCurrent(x2, y2);
    return;
  }
  d_.Line(x1, y1, x2, y2, color);
  Trazo(x1, y1, x2, y2);
}

void LienzoRotulado::Caja(double x1, double y1, double x2, double y2) {
  SoltarGuia();
  d_.Caja(x1, y1, x2, y2);
  Trazo(x1, y1, x2, y1);
  Trazo(x2, y1, x2, y2);
  Trazo(x2, y2, x1, y2);
  Trazo(x1, y2, x1, y1);
}

void LienzoRotulado::Circle(double x, double y, double r) {
  SoltarGuia();
  d_.Circle(x, y, r);
  TrazoArco(x, y, r, 0, 0, true);
}

void LienzoRotulado::Arco(double x, double y, double r, std::optional<Color> color,
                          double inicio, double fin) {
  SoltarGuia();
  d_.Arco(x, y, r, color, inicio, fin);
  if (color.value_or(d_.ForeColor()) != COLOR_FONDO) TrazoArco(x, y, r, inicio, fin, false);
}

void LienzoRotulado::Print(const std::string& texto) {
  const double x = d_.CurrentX(), y = d_.CurrentY();
  // El punto del rótulo: donde empieza la línea que lleva a él, o su propia esquina.
  double ax = x, ay = y;
  if (guia_ && guia_->x2 == x && guia_->y2 == y) {
    ax = guia_->x1;
    ay = guia_->y1;
  }
  guia_.reset();
  Texto t{texto, x, y, {d_.ScaleLeft(), d_.ScaleTop(), d_.ScaleWidth(), d_.ScaleHeight()},
          d_.ForeColor(), {}};
  APixeles(d_, ax, ay, t.peticion.anclaX, t.peticion.anclaY);
  t.peticion.preferida = CajaTexto(d_, x, y, texto);
  // El mismo texto para el mismo punto (dos abscisas iguales) se escribe una vez.
  auto mismo = [&t](const Texto& o) {
    return o.texto == t.texto && std::fabs(o.peticion.preferida.x1 - t.peticion.preferida.x1) < 0.5 &&
           std::fabs(o.peticion.preferida.y1 - t.peticion.preferida.y1) < 0.5;
  };
  if (std::none_of(textos_.begin(), textos_.end(), mismo)) textos_.push_back(std::move(t));
  // La posición pasa a la línea siguiente, como tras Print.
  const double abajo = d_.ScaleHeight() < 0 ? -d_.TextHeight() : d_.TextHeight();
  d_.SetCurrent(d_.ScaleLeft(), y + abajo);
}

void LienzoRotulado::SetDrawStyle(int estilo) {
  SoltarGuia();
  d_.SetDrawStyle(estilo);
}

void LienzoRotulado::SetDrawWidth(int ancho) {
  SoltarGuia();
  d_.SetDrawWidth(ancho);
}

void LienzoRotulado::SetForeColor(Color color) {
  SoltarGuia();
  d_.SetForeColor(color);
}

void LienzoRotulado::SetCurrent(double x, double y) {
  SoltarGuia();
  d_.SetCurrent(x, y);
}

void LienzoRotulado::Terminar() {
  SoltarGuia();
  if (textos_.empty()) return;
  std::vector<PeticionRotulo> peticiones;
  for (const Texto& t : textos_) peticiones.push_back(t.peticion);
  const CajaPx marco{0, 0, static_cast<double>(d_.AnchoPx()), static_cast<double>(d_.AltoPx())};
  const double alto = d_.TextHeight() / std::fabs(d_.ScaleHeight()) * d_.AltoPx();
  const std::vector<CajaPx> cajas = ColocarRotulos(peticiones, trazos_, marco, alto);
  const Color color = d_.ForeColor();
  const double cx = d_.CurrentX(), cy = d_.CurrentY();
  const double ahora[4] = {d_.ScaleLeft(), d_.ScaleTop(), d_.ScaleWidth(), d_.ScaleHeight()};
  auto escalar = [this](const double* e) {
    if (e[0] != d_.ScaleLeft() || e[1] != d_.ScaleTop() || e[2] != d_.ScaleWidth() ||
        e[3] != d_.ScaleHeight())
      d_.Scale(e[0], e[1], e[0] + e[2], e[1] + e[3]);
  };
  for (size_t i = 0; i < textos_.size(); ++i) {
    const Texto& t = textos_[i];
    escalar(t.escala);
    // Lo que se movió la caja visible, de píxeles a unidades de usuario.
    const double dx = (cajas[i].x1 - t.peticion.preferida.x1) / d_.AnchoPx() * t.escala[2];
    const double dy = (cajas[i].y1 - t.peticion.preferida.y1) / d_.AltoPx() * t.escala[3];
    d_.SetForeColor(t.color);
    d_.SetCurrent(t.x + dx, t.y + dy);
    d_.Print(t.texto);
  }
  escalar(ahora);
  d_.SetForeColor(color);
  d_.SetCurrent(cx, cy);
  textos_.clear();
}

}  // namespace ejes
