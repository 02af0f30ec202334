#include "EjeMuestra.h"

#include "analysis/Fuerzas.h"

namespace ejes::generador {

DatosEje EjeDeMuestra() {
  DatosEje d;
  d.seccionesExt = {{30, 40}, {40, 90}, {50, 180}, {40, 240}, {30, 280}};
  d.seccionesInt = {{12, 40}, {0, 280}};
  d.radiosExt = {1.5f, 2, 2, 1.5f, 0};
  d.radiosInt = {0, 0};
  d.chaveteros = {{115, 40, 14, 5.5f, 0.4f}, {250, 25, 8, 4, 0.25f}};
  d.apoyos = {{65, 1}, {210, 0}};
  d.elementos.assign(2, ElementoTransmision{});
  ValoresElemento engranaje;
  engranaje.opciones.conducido = true;
  engranaje.opciones.derecha = true;
  engranaje.potencia = 10;
  engranaje.revoluciones = 1450;
  engranaje.radio = 3;
  engranaje.dientes = 36;
  engranaje.alfa = 20;
  engranaje.theta = 30;
  engranaje.beta = 15;
  CalcularFuerzas(d, 0, engranaje);
  d.elementos[0].distancia = 135;
  ValoresElemento polea;
  polea.opciones.polea = true;
  polea.potencia = 10;
  polea.revoluciones = 1450;
  polea.radio = 80;
  polea.theta = 90;
  polea.beta = 2.5;
  CalcularFuerzas(d, 1, polea);
  d.elementos[1].distancia = 262;
  return d;
}

}  // namespace ejes::generador
