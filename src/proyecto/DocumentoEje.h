#pragma once
// El documento: el eje con el que se trabaja. Lo tienen el programa (uno por ejecución), la
// calculadora y los proyectos abiertos; se copia entero para deshacer.
#include <optional>
#include <string>

#include "analysis/ModeloExacto.h"
#include "analysis/Rodamientos.h"
#include "editores/EdicionApoyos.h"
#include "editores/EdicionChaveteros.h"
#include "editores/EdicionElementos.h"
#include "editores/EdicionRedondeos.h"
#include "editores/EdicionSecciones.h"
#include "fatigue/DatosFatiga.h"
#include "fatigue/Recorrido.h"
#include "fatigue/ResultadoFatiga.h"
#include "model/DatosEje.h"
#include "model/Dialogo.h"
#include "output/DimensionadoInforme.h"

namespace ejes {

// Estado de cada editor tal como lo dejan sus órdenes.
struct EstadosEditores {
  EstadoSecciones secciones;
  EstadoRedondeos redondeos;
  EstadoChaveteros chaveteros;
  EstadoApoyos apoyos;
  EstadoElementos elementos;
};

// Pantalla del asistente hasta la que llega un eje (Resultados: está completo).
enum class PasoAsistente { Secciones, Redondeos, Chaveteros, Apoyos, Elementos, Resultados };

// Todo lo que describe el eje y lo calculado que hay que conservar. Lo que se añada aquí
// (datos de otros cálculos del eje) se guarda con él y se deshace con él.
struct DocumentoEje {
  DatosEje datos;
  EstadosEditores editores;
  // Material y masas del modelo exacto (una masa por elemento).
  MaterialExacto material;
  // El bloque "exacto" del proyecto abierto (leído y como texto): si el material no ha
  // cambiado, se guarda ese mismo bloque.
  std::optional<MaterialExacto> materialLeido;
  std::string textoExacto;
  // Bloque "fatiga" del proyecto abierto mientras la pantalla de fatiga no lo toma: se guarda
  // tal cual.
  std::string textoFatiga;
  // Entrada del último "Calcular" de fatiga aceptado (los campos de su pantalla): con ella se
  // guarda el bloque "fatiga". Con "recorrido": true en el bloque leído, se guarda con él.
  std::optional<EntradaFatiga> entradaFatiga;
  bool recorridoFatiga = false;
  // Rodamientos de los apoyos y lo que se les pide (bloque "rodamientos").
  DatosRodamientos rodamientos;
  // Resultado de esa entrada y la teoría recomendada; los leen las pantallas S-N y E-N.
  ResultadoFatiga fatiga;
  bool recomendadaEN = false;
  // Último "Recorrer eje" aceptado con su entrada, y la sección elegida en su ventana para el
  // campo de distancia de la pantalla de fatiga (sin número: ninguna pendiente).
  Recorrido recorrido;
  EntradaFatiga entradaRecorrido;
  std::optional<float> distanciaElegida;
  // Entrada de fatiga del último "Dimensionar" aceptado (distancia 0); la lee la pantalla de
  // dimensionado.
  std::optional<EntradaFatiga> entradaDimensionado;
  // Último dimensionado aplicado a este eje (para el informe).
  std::optional<DimensionadoInforme> dimensionado;

  // La fatiga de otro documento (el mismo eje con otros datos): se vuelve a calcular con él.
  void TomarFatiga(const DocumentoEje& otro) {
    textoFatiga = otro.textoFatiga;
    entradaFatiga = otro.entradaFatiga;
    recorridoFatiga = otro.recorridoFatiga;
    fatiga = otro.fatiga;
    recomendadaEN = otro.recomendadaEN;
    recorrido = otro.recorrido;
    entradaRecorrido = otro.entradaRecorrido;
  }

  // Los editores, sobre este documento; quien ordena pone el diálogo.
  EditorSecciones Secciones(Dialogo& d) { return {datos, editores.secciones, d}; }
  EditorRedondeos Redondeos(Dialogo& d) { return {datos, editores.redondeos, d}; }
  EditorChaveteros Chaveteros(Dialogo& d) { return {datos, editores.chaveteros, d}; }
  EditorApoyos Apoyos(Dialogo& d) { return {datos, editores.apoyos, d}; }
  EditorElementos Elementos(Dialogo& d) { return {datos, editores.elementos, d}; }
};

}  // namespace ejes
