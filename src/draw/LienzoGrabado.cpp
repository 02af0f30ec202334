#include "draw/LienzoGrabado.h"

namespace ejes {

namespace {

// Extremos de una línea o esquinas opuestas de una caja.
Primitiva ConExtremos(Primitiva p, double x1, double y1, double x2, double y2) {
  p.x1 = x1;
  p.y1 = y1;
  p.x2 = x2;
  p.y2 = y2;
  return p;
}

}  // namespace

Primitiva LienzoGrabado::Nueva(TipoPrimitiva tipo, Color color) const {
  Primitiva p;
  p.tipo = tipo;
  p.estilo = DrawStyle();
  p.ancho = DrawWidth();
  p.color = color;
  return p;
}

void LienzoGrabado::HacerCls() { primitivas.push_back(Nueva(TipoPrimitiva::Cls, COLOR_FONDO)); }

void LienzoGrabado::HacerLinea(double x1, double y1, double x2, double y2, Color color) {
  primitivas.push_back(ConExtremos(Nueva(TipoPrimitiva::Linea, color), x1, y1, x2, y2));
}

void LienzoGrabado::HacerCaja(double x1, double y1, double x2, double y2, Color color) {
  primitivas.push_back(ConExtremos(Nueva(TipoPrimitiva::Caja, color), x1, y1, x2, y2));
}

void LienzoGrabado::HacerArco(double x, double y, double r, Color color, double inicio,
                              double fin, bool completo) {
  Primitiva p = Nueva(completo ? TipoPrimitiva::Circulo : TipoPrimitiva::Arco, color);
  p.x1 = x;
  p.y1 = y;
  p.r = r;
  p.inicio = inicio;
  p.fin = fin;
  primitivas.push_back(p);
}

void LienzoGrabado::HacerTexto(double x, double y, const std::string& texto, Color color) {
  Primitiva p = Nueva(TipoPrimitiva::Texto, color);
  p.x1 = x;
  p.y1 = y;
  p.texto = texto;
  primitivas.push_back(p);
}

std::vector<Primitiva> LienzoGrabado::DeTipo(TipoPrimitiva tipo) const {
  std::vector<Primitiva> r;
  for (const Primitiva& p : primitivas)
    if (p.tipo == tipo) r.push_back(p);
  return r;
}

std::vector<Primitiva> LienzoGrabado::LineasVisibles() const {
  std::vector<Primitiva> r;
  for (const Primitiva& p : primitivas)
    if (p.tipo == TipoPrimitiva::Linea && p.color != COLOR_FONDO) r.push_back(p);
  return r;
}

std::vector<std::string> LienzoGrabado::Textos() const {
  std::vector<std::string> r;
  for (const Primitiva& p : primitivas)
    if (p.tipo == TipoPrimitiva::Texto) r.push_back(p.texto);
  return r;
}

}  // namespace ejes
