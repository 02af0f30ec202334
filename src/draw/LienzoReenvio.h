#pragma once
// Lienzo que pasa cada operación a otro: base de los lienzos que miran o retienen parte de
// lo que se dibuja y dejan pasar lo demás.
#include <optional>
#include <string>

#include "draw/Lienzo.h"

namespace ejes {

class LienzoReenvio : public Lienzo {
 public:
  explicit LienzoReenvio(Lienzo& destino) : d_(destino) {}
  LienzoReenvio(const LienzoReenvio&) = delete;
  LienzoReenvio& operator=(const LienzoReenvio&) = delete;

  void Cls() override { d_.Cls(); }
  void Scale(double x1, double y1, double x2, double y2) override { d_.Scale(x1, y1, x2, y2); }
  void Line(double x1, double y1, double x2, double y2) override { d_.Line(x1, y1, x2, y2); }
  void Line(double x1, double y1, double x2, double y2, Color color) override {
    d_.Line(x1, y1, x2, y2, color);
  }
  void Caja(double x1, double y1, double x2, double y2) override { d_.Caja(x1, y1, x2, y2); }
  void Circle(double x, double y, double r) override { d_.Circle(x, y, r); }
  void Arco(double x, double y, double r, std::optional<Color> color, double inicio,
            double fin) override {
    d_.Arco(x, y, r, color, inicio, fin);
  }
  void Print(const std::string& texto) override { d_.Print(texto); }

  void SetDrawStyle(int estilo) override { d_.SetDrawStyle(estilo); }
  int DrawStyle() const override { return d_.DrawStyle(); }
  void SetDrawWidth(int ancho) override { d_.SetDrawWidth(ancho); }
  int DrawWidth() const override { return d_.DrawWidth(); }
  void SetForeColor(Color color) override { d_.SetForeColor(color); }
  Color ForeColor() const override { return d_.ForeColor(); }

  double TextWidth(const std::string& texto) const override { return d_.TextWidth(texto); }
  double TextHeight() const override { return d_.TextHeight(); }
  double ScaleLeft() const override { return d_.ScaleLeft(); }
  double ScaleTop() const override { return d_.ScaleTop(); }
  double ScaleWidth() const override { return d_.ScaleWidth(); }
  double ScaleHeight() const override { return d_.ScaleHeight(); }
  int AnchoPx() const override { return d_.AnchoPx(); }
  int AltoPx() const override { return d_.AltoPx(); }

  double CurrentX() const override { return d_.CurrentX(); }
  double CurrentY() const override { return d_.CurrentY(); }
  void SetCurrent(double x, double y) override { d_.SetCurrent(x, y); }

 protected:
  Lienzo& d_;
};

}  // namespace ejes
