#pragma once
// Vistas de diagramas de la pantalla de resultados: flectores, cortantes y reacciones por
// plano (PLANO_XY, PLANO_XZ) y como resultante, axiles y torsor.
#include <cstdint>

#include "analysis/ResultadosEstaticos.h"
#include "draw/Lienzo.h"
#include "model/DatosEje.h"

namespace ejes {

// Las vistas dibujan los resultados ya calculados (CalcularEstatico) sin cambiarlos.

// Flectores del plano (1 unidad = 1000 Kg·mm).
void VistaFlectores(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r,
                    Plano plano);
// Cortantes del plano (1 unidad = 10 Kg).
void VistaCortantes(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r,
                    Plano plano);
// La reacción de cada apoyo del plano, como texto, con la escala de los flectores XZ.
void VistaReacciones(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r,
                     Plano plano);

// Resultantes de los dos planos: raíz de la suma de los cuadrados en cada punto.
void VistaFlectoresTotal(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r);
void VistaCortantesTotal(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r);
void VistaReaccionesTotal(Lienzo& lienzo, const DatosEje& datos, const ResultadosEstaticos& r);

// Mayor valor absoluto de los flectores o de los cortantes de un plano: la altura de su
// vista.
float MaximoFlectores(const ResultadosEstaticos& r, Plano plano);
float MaximoCortantes(const ResultadosEstaticos& r, Plano plano);

// Esfuerzo axil tomado por cada apoyo fijo (1 unidad = 1 Kg), con fa firmada.
void VistaAxiales(Lienzo& lienzo, const DatosEje& datos);
// Momento torsor constante a lo largo del eje, con altura fija.
void VistaTorsores(Lienzo& lienzo, const DatosEje& datos);

}  // namespace ejes
