#pragma once
// Ejes de prueba escritos como pares (diámetro, longitud).
#include <initializer_list>
#include <utility>
#include <vector>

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

// Eje escalonado hueco de 500 mm sobre tres apoyos (fijo en 25, móviles en 260 y 475) con
// una polea en voladizo en 10 y dos engranajes en 150 y 380, a -1450 rpm y 15 C.V.: el de
// ejemplos/tres_apoyos.json, con las fuerzas ya calculadas.
inline void PrepararEjeTresApoyos(DatosEje& d) {
  d.seccionesExt = Tramos({{35, 50}, {45, 200}, {55, 20}, {45, 180}, {35, 50}});
  d.seccionesInt = {{15, 500}};
  d.radiosExt = {1.5f, 1.5f, 1.5f, 1.5f, 0};
  d.radiosInt = {0};
  d.chaveteros = {{80, 56, 14, 5.5f, 0.3f}};
  d.apoyos = {{25, 1}, {260, 0}, {475, 0}};
  d.elementos.assign(3, ElementoTransmision{});
  ValoresElemento v;
  v.potencia = 15;
  v.revoluciones = -1450;
  v.opciones.polea = true;
  v.radio = 80;
  v.theta = 180;
  v.beta = 2.5;
  CalcularFuerzas(d, 0, v);
  d.elementos[0].distancia = 10;
  v.opciones = {};
  v.opciones.conducido = true;
  v.opciones.izquierda = true;
  v.radio = 3;
  v.dientes = 30;
  v.alfa = 20;
  v.theta = 30;
  v.beta = 15;
  CalcularFuerzas(d, 1, v);
  d.elementos[1].distancia = 150;
  v.opciones = {};
  v.opciones.conductor = true;
  v.opciones.derecha = true;
  v.radio = 2.5;
  v.dientes = 40;
  v.theta = 270;
  v.beta = 0;
  CalcularFuerzas(d, 2, v);
  d.elementos[2].distancia = 380;
  FirmarFuerzasAxiales(d);
}

}  // namespace ejes::prueba
