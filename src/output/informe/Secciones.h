#pragma once
// Las funciones que escriben cada sección del informe, y formatos comunes de sus números.
#include <QString>

#include "output/informe/DocumentoPdf.h"
#include "output/informe/Informe.h"

namespace ejes::informe {

void EscribirDatosEje(DocumentoPdf& doc, const ContenidoInforme& c);
void EscribirPerfil(DocumentoPdf& doc, const ContenidoInforme& c);
void EscribirFuerzas(DocumentoPdf& doc, const ContenidoInforme& c);
void EscribirDiagramas(DocumentoPdf& doc, const ContenidoInforme& c);
void EscribirReacciones(DocumentoPdf& doc, const ContenidoInforme& c);
void EscribirModeloExacto(DocumentoPdf& doc, const ContenidoInforme& c);
void EscribirFatiga(DocumentoPdf& doc, const ContenidoInforme& c);
void EscribirRecorrido(DocumentoPdf& doc, const ContenidoInforme& c);
void EscribirDimensionado(DocumentoPdf& doc, const ContenidoInforme& c);
void EscribirRodamientos(DocumentoPdf& doc, const ContenidoInforme& c);

// Valor guardado (float) como en un campo: hasta 7 cifras; "—" si no es finito.
QString Campo(float v);
// Resultado redondeado a n decimales (mitad al par), sin ceros finales; "—" si no es finito.
QString Num(double v, int decimales = 2);
// Ángulo guardado en radianes, en grados enteros.
QString Grados(float radianes);

// Alto de las franjas de diagramas: la proporción 4:1 de la pantalla.
inline constexpr double ALTO_FRANJA_MM = DocumentoPdf::ANCHO_UTIL_MM / 4;

}  // namespace ejes::informe
