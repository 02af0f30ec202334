#pragma once
// Superficie intermedia que coloca los rótulos sin que se pisen: pasa el dibujo al lienzo
// de destino y guarda cada texto hasta Terminar, que los escribe junto a su punto sin
// pisarse entre sí ni pisar lo dibujado desde el último Cls. Una línea en el color de fondo
// que sólo lleva a un texto no se dibuja: borraría parte del dibujo. El mismo texto en el
// mismo sitio se escribe una sola vez.
#include <optional>
#include <string>
#include <vector>

#include "draw/LienzoReenvio.h"
#include "draw/Rotulos.h"

namespace ejes {

class LienzoRotulado : public LienzoReenvio {
 public:
  explicit LienzoRotulado(Lienzo& destino) : LienzoReenvio(destino) {}
  ~LienzoRotulado() override { Terminar(); }

  // Escribe los rótulos guardados en su sitio.
  void Terminar();

  void Cls() override;
  void Scale(double x1, double y1, double x2, double y2) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Line(double x1, double y1, double x2, double y2, Color color) override;
  void Caja(double x1, double y1, double x2, double y2) override;
  void Circle(double x, double y, double r) override;
  void Arco(double x, double y, double r, std::optional<Color> color, double inicio,
            double fin) override;
  void Print(const std::string& texto) override;

  void SetDrawStyle(int estilo) override;
  void SetDrawWidth(int ancho) override;
  void SetForeColor(Color color) override;
  void SetCurrent(double x, double y) override;

 private:
  struct Guia {  // línea de fondo que aún no se sabe si lleva a un texto
    double x1, y1, x2, y2;
  };
  struct Texto {
    std::string texto;
    double x, y;  // esquina pedida, en unidades de usuario
    double escala[4];  // izquierda, arriba, ancho, alto, al escribirlo
    Color color;
    PeticionRotulo peticion;
  };
  void SoltarGuia();
  void Trazo(double x1, double y1, double x2, double y2);
  void TrazoArco(double x, double y, double r, double inicio, double fin, bool completo);

  std::optional<Guia> guia_;
  std::vector<TramoPx> trazos_;
  std::vector<Texto> textos_;
};

}  // namespace ejes
