#pragma once
// Órdenes de los editores a partir de textos, como los leen sus pantallas (LeerCampo), para
// las tablas de casos que se escriben como se teclearían.
#include <optional>
#include <string>

#include "editores/EdicionChaveteros.h"
#include "editores/EdicionElementos.h"
#include "editores/EdicionSecciones.h"
#include "numeros/Numeros.h"

namespace ejes::prueba {

inline EnviarSeccion OrdenSeccion(const std::string& diametro, const std::string& longitud) {
  return {LeerCampo(diametro), LeerCampo(longitud)};
}
inline std::string EnviarExterior(DatosEje& d, int k, const std::string& diametro,
                                  const std::string& longitud) {
  return ejes::EnviarExterior(d, k, OrdenSeccion(diametro, longitud));
}
inline ResultadoInterior EnviarInterior(DatosEje& d, int k, const std::string& diametro,
                                        const std::string& longitud) {
  return ejes::EnviarInterior(d, k, OrdenSeccion(diametro, longitud));
}

// Los cinco campos de un chavetero; vacío vale 0, como en su pantalla.
struct CamposChavetero {
  std::string x, l, b, t, r1;
};
inline OrdenChavetero LeerCamposChavetero(const CamposChavetero& c) {
  auto n = [](const std::string& t) { return LeerCampo(t).value_or(0); };
  return {n(c.x), n(c.l), n(c.b), n(c.t), n(c.r1)};
}
inline ResultadoEnvio EnviarChavetero(DatosEje& d, int k, const CamposChavetero& c,
                                      const TablasChaveteros* tablas, Dialogo& dialogo) {
  return ejes::EnviarChavetero(d, k, LeerCamposChavetero(c), tablas, dialogo);
}

// Las ocho casillas de un elemento: distancia, potencia, revoluciones, radio (o módulo),
// dientes, alfa, theta y beta (o coeficiente).
struct CasillasElemento {
  std::string distancia, potencia, revoluciones, radio, dientes, alfa, theta, beta;
};
inline OrdenElemento LeerCasillasElemento(const CasillasElemento& c, const OpcionesElemento& o) {
  OrdenElemento orden;
  orden.opciones = o;
  orden.distancia = LeerCampo(c.distancia);
  orden.potencia = LeerCampo(c.potencia);
  orden.revoluciones = LeerCampo(c.revoluciones);
  orden.radio = LeerCampo(c.radio);
  orden.dientes = LeerCampo(c.dientes);
  orden.alfa = LeerCampo(c.alfa);
  orden.theta = LeerCampo(c.theta);
  orden.beta = LeerCampo(c.beta);
  return orden;
}
inline ValoresElemento LeerValoresElemento(const CasillasElemento& c, const OpcionesElemento& o) {
  return ValoresDe(LeerCasillasElemento(c, o));
}
inline std::string ComprobarCompletoElemento(bool polea, const CasillasElemento& c) {
  OpcionesElemento o;
  o.polea = polea;
  return ejes::ComprobarCompletoElemento(LeerCasillasElemento(c, o));
}
inline ResultadoEnvioElemento EnviarElemento(DatosEje& d, int i, const CasillasElemento& c,
                                             const OpcionesElemento& o) {
  return ejes::EnviarElemento(d, i, LeerCasillasElemento(c, o));
}

}  // namespace ejes::prueba
