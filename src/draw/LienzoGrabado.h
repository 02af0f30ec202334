#pragma once
// Superficie que graba cada primitiva en coordenadas de usuario (para pruebas).
#include <string>
#include <vector>

#include "draw/LienzoBase.h"

namespace ejes {

enum class TipoPrimitiva { Cls, Linea, Caja, Circulo, Arco, Texto };

struct Primitiva {
  TipoPrimitiva tipo = TipoPrimitiva::Linea;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // extremos, esquinas o centro (x1, y1)
  double r = 0, inicio = 0, fin = 0;      // circunferencias y arcos
  int estilo = 0;
  int ancho = 1;
  Color color = COLOR_TEXTO;
  std::string texto;
};

class LienzoGrabado : public LienzoBase {
 public:
  // Por defecto, la superficie de 12000 × 3000 twips a 96 ppp.
  explicit LienzoGrabado(int anchoPx = 800, int altoPx = 200, int altoLineaPx = 13)
      : LienzoBase(anchoPx, altoPx, altoLineaPx) {}

  std::vector<Primitiva> primitivas;

  // Primitivas de un tipo, opcionalmente sólo las de un color.
  std::vector<Primitiva> DeTipo(TipoPrimitiva tipo) const;
  // Líneas visibles (no dibujadas en el color de fondo).
  std::vector<Primitiva> LineasVisibles() const;
  std::vector<std::string> Textos() const;
  void Vaciar() { primitivas.clear(); }

 protected:
  void HacerCls() override;
  void HacerLinea(double x1, double y1, double x2, double y2, Color color) override;
  void HacerCaja(double x1, double y1, double x2, double y2, Color color) override;
  void HacerArco(double x, double y, double r, Color color, double inicio, double fin,
                 bool completo) override;
  void HacerTexto(double x, double y, const std::string& texto, Color color) override;

 private:
  Primitiva Nueva(TipoPrimitiva tipo, Color color) const;
};

}  // namespace ejes
