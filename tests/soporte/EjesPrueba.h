#pragma once
// Ejes de prueba escritos como pares (diámetro, longitud).
#include <initializer_list>
#include <utility>
#include <vector>

#include "EjeMuestra.h"
#include "analysis/Fuerzas.h"
#include "model/DatosEje.h"

namespace ejes::prueba {

// Secciones a partir de pares (diámetro, longitud): los fines se acumulan.
inline std::vector<Seccion> Tramos(std::initializer_list<std::pair<float, float>> t) {
  std::vector<Seccion> s;
  float fin = 0;
  for (auto [d, l] : t) {
    fin += l;
    s.push_back({d, fin});
  }
  return s;
}

// Eje macizo de 400 mm y Ø40 con un apoyo fijo en 50 y uno móvil en 350.
inline DatosEje EjeDosApoyos() {
  DatosEje d;
  d.seccionesExt = {{40, 400}};
  d.apoyos = {{50, 1}, {350, 0}};
  return d;
}

// Eje de dos tramos con un chavetero, apoyo fijo en 0 y móvil en 300, un engranaje
// helicoidal conductor en 100 y una polea en 250, con las fuerzas ya calculadas.
inline void PrepararEjeCalculado(DatosEje& d) {
  d.seccionesExt = {{40, 150}, {50, 300}};
  d.seccionesInt = {{0, 300}};
  d.radiosExt = {2, 0};
  d.radiosInt = {0};
  d.chaveteros = {{80, 40, 12, 5, 0.5f}};
  d.apoyos = {{0, 1}, {300, 0}};
  d.elementos.assign(2, ElementoTransmision{});
  ValoresElemento engranaje;
  engranaje.potencia = 10;
  engranaje.revoluciones = 1000;
  engranaje.radio = 3;
  engranaje.dientes = 30;
  engranaje.alfa = 20;
  engranaje.beta = 15;
  engranaje.theta = 30;
  engranaje.opciones.conductor = true;
  engranaje.opciones.derecha = true;
  CalcularFuerzas(d, 0, engranaje);
  d.elementos[0].distancia = 100;
  ValoresElemento polea;
  polea.opciones.polea = true;
  polea.potencia = 10;
  polea.revoluciones = 1000;
  polea.radio = 60;
  polea.theta = 90;
  polea.beta = 2.5;
  CalcularFuerzas(d, 1, polea);
  d.elementos[1].distancia = 250;
  FirmarFuerzasAxiales(d);
}

// El eje de muestra de la guía (hueco al principio, engranaje helicoidal conducido y polea en
// voladizo), con las fuerzas axiales ya firmadas.
inline DatosEje EjeHuecoHelicoidal() {
  DatosEje d = generador::EjeDeMuestra();
  FirmarFuerzasAxiales(d);
  return d;
}

// Eje hueco de cinco tramos sobre tres apoyos, con una polea en voladizo, un engranaje
// helicoidal conducido y uno recto conductor, girando con velocidad negativa.
inline DatosEje EjeHuecoTresApoyos() {
  DatosEje d;
  d.seccionesExt = Tramos({{35, 50}, {45, 200}, {55, 20}, {45, 180}, {35, 50}});
  d.seccionesInt = {{15, 500}};
  d.radiosExt = {1.5f, 1.5f, 1.5f, 1.5f, 0};
  d.radiosInt = {0};
  d.chaveteros = {{80, 56, 14, 5.5f, 0.3f}};
  d.apoyos = {{25, 1}, {260, 0}, {475, 0}};
  d.elementos.assign(3, ElementoTransmision{});
  struct Elemento {
    double x;
    bool polea;
    double radio, dientes, theta, beta;
    bool conductor, derecha;
  };
  const Elemento el[] = {{10, true, 80, 0, 180, 2.5, false, false},
                         {150, false, 3, 30, 30, 15, false, false},
                         {380, false, 2.5, 40, 270, 0, true, true}};
  for (int i = 0; i < 3; ++i) {
    ValoresElemento v;
    v.opciones.polea = el[i].polea;
    if (!el[i].polea) {
      v.opciones.conductor = el[i].conductor;
      v.opciones.conducido = !el[i].conductor;
      v.opciones.derecha = el[i].derecha;
      v.opciones.izquierda = !el[i].derecha;
      v.alfa = 20;
    }
    v.potencia = 15;
    v.revoluciones = -1450;
    v.radio = el[i].radio;
    v.dientes = el[i].dientes;
    v.theta = el[i].theta;
    v.beta = el[i].beta;
    CalcularFuerzas(d, i, v);
    d.elementos[static_cast<size_t>(i)].distancia = static_cast<float>(el[i].x);
  }
  FirmarFuerzasAxiales(d);
  return d;
}

// El mismo eje en un modelo ya existente.
inline void PrepararEjeTresApoyos(DatosEje& d) { d = EjeHuecoTresApoyos(); }

// Rótulos que caerían sobre el dibujo: una polea en el extremo del eje con θ = 0 ("Fp"
// junto a la línea del extremo) y un engranaje con θ = 0 sobre un chavetero ("Fr" encima
// de él).
inline DatosEje EjeRotulosApretados() {
  DatosEje d;
  d.seccionesExt = {{40, 300}};
  d.seccionesInt = {{0, 300}};
  d.radiosExt = {0};
  d.radiosInt = {0};
  d.chaveteros = {{130, 40, 12, 5, 0.5f}};
  d.apoyos = {{0, 1}, {300, 0}};
  d.elementos.assign(2, ElementoTransmision{});
  ValoresElemento engranaje;
  engranaje.opciones.conductor = true;
  engranaje.opciones.derecha = true;
  engranaje.potencia = 10;
  engranaje.revoluciones = 1000;
  engranaje.radio = 2;
  engranaje.dientes = 22;
  engranaje.alfa = 20;
  engranaje.theta = 0;
  engranaje.beta = 10;
  CalcularFuerzas(d, 0, engranaje);
  d.elementos[0].distancia = 150;
  ValoresElemento polea;
  polea.opciones.polea = true;
  polea.potencia = 10;
  polea.revoluciones = 1000;
  polea.radio = 60;
  polea.theta = 0;
  polea.beta = 2.5;
  CalcularFuerzas(d, 1, polea);
  d.elementos[1].distancia = 300;
  FirmarFuerzasAxiales(d);
  return d;
}

}  // namespace ejes::prueba
