#pragma once
// Estado común de las superficies: escala, estilo, posición actual y avance de Print.
#include "draw/Lienzo.h"

namespace ejes {

struct PuntoPx {
  double x;
  double y;
};

class LienzoBase : public Lienzo {
 public:
  // Tamaño de la superficie en píxeles y altura de una línea de texto en píxeles.
  LienzoBase(int anchoPx, int altoPx, int altoLineaPx);

  void Cls() override;
  void Scale(double x1, double y1, double x2, double y2) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Line(double x1, double y1, double x2, double y2, Color color) override;
  void Caja(double x1, double y1, double x2, double y2) override;
  void Circle(double x, double y, double r) override;
  void Arco(double x, double y, double r, std::optional<Color> color, double inicio,
            double fin) override;
  void Print(const std::string& texto) override;

  void SetDrawStyle(int estilo) override { estilo_ = estilo; }
  int DrawStyle() const override { return estilo_; }
  void SetDrawWidth(int ancho) override { ancho_ = ancho < 1 ? 1 : ancho; }
  int DrawWidth() const override { return ancho_; }
  void SetForeColor(Color color) override { color_ = color; }
  Color ForeColor() const override { return color_; }
  double CurrentX() const override { return cx_; }
  double CurrentY() const override { return cy_; }
  void SetCurrent(double x, double y) override {
    cx_ = x;
    cy_ = y;
  }

  // Conversión de coordenadas de usuario a píxeles.
  PuntoPx APixel(double x, double y) const;
  double EscalaX() const { return (anchoPx_) / (x2_ - x1_); }
  double EscalaY() const { return (altoPx_) / (y2_ - y1_); }
  double ScaleLeft() const override { return x1_; }
  double ScaleTop() const override { return y1_; }
  double ScaleWidth() const override { return x2_ - x1_; }
  double ScaleHeight() const override { return y2_ - y1_; }
  double TextWidth(const std::string& texto) const override;
  double TextHeight() const override;
  int AnchoPx() const override { return anchoPx_; }
  int AltoPx() const override { return altoPx_; }

 protected:
  // Primitivas que realiza cada superficie, ya en coordenadas de usuario.
  virtual void HacerCls() = 0;
  virtual void HacerLinea(double x1, double y1, double x2, double y2, Color color) = 0;
  virtual void HacerCaja(double x1, double y1, double x2, double y2, Color color) = 0;
  virtual void HacerArco(double x, double y, double r, Color color, double inicio, double fin,
                         bool completo) = 0;
  virtual void HacerTexto(double x, double y, const std::string& texto, Color color) = 0;
  // Ancho en píxeles de un texto; por defecto, el de una letra de 0.55 renglones cada una.
  virtual double AnchoTextoPx(const std::string& texto) const;

 private:
  int anchoPx_, altoPx_, altoLineaPx_;
  double x1_, y1_, x2_, y2_;
  int estilo_ = ESTILO_CONTINUO;
  int ancho_ = 1;
  Color color_ = COLOR_TEXTO;
  double cx_ = 0, cy_ = 0;
};

}  // namespace ejes
