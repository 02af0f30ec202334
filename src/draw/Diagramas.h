#pragma once
// Vistas de diagramas de la pantalla de resultados: flectores, cortantes y reacciones por
// plano (PLANO_XY, PLANO_XZ) y como resultante, axiles y torsor.
#include <cstdint>

#include "analysis/ResultadosEstaticos.h"
#include "draw/Lienzo.h"
#include "model/DatosEje.h"

namespace ejes {

// Calcula los flectores del plano y los dibuja (1 unidad = 1000 Kg·mm).
void VistaFlectores(Lienzo& lienzo, const DatosEje& datos, ResultadosEstaticos& r, uint8_t plano);
// Dibuja antes los flectores del plano, calcula los cortantes y los dibuja (1 = 10 Kg).
void VistaCortantes(Lienzo& lienzo, const DatosEje& datos, ResultadosEstaticos& r, uint8_t plano);
// Flectores XY y XZ; después la reacción de cada apoyo del plano, como texto.
void VistaReacciones(Lienzo& lienzo, const DatosEje& datos, ResultadosEstaticos& r,
                     uint8_t plano);

// Resultantes de los dos planos: raíz de la suma de los cuadrados en cada punto.
void VistaFlectoresTotal(Lienzo& lienzo, const DatosEje& datos, ResultadosEstaticos& r);
void VistaCortantesTotal(Lienzo& lienzo, const DatosEje& datos, ResultadosEstaticos& r);
void VistaReaccionesTotal(Lienzo& lienzo, const DatosEje& datos, ResultadosEstaticos& r);

// Esfuerzo axil tomado por cada apoyo fijo (1 unidad = 1 Kg).
void VistaAxiales(Lienzo& lienzo, const DatosEje& datos);
// Momento torsor constante a lo largo del eje, con altura fija.
void VistaTorsores(Lienzo& lienzo, const DatosEje& datos);

}  // namespace ejes
