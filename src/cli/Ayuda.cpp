// Texto de ejes-calc --help.
#include "cli/Calculadora.h"

namespace ejes::calc {

std::string TextoAyuda() {
  return R"(ejes-calc: cálculo estático de un eje de transmisión desde la línea de órdenes.

Uso:
  ejes-calc FICHERO.json     lee el eje del fichero (con "-", de la entrada estándar)
  ejes-calc --help           muestra esta ayuda
  ejes-calc --informe INFORME.pdf FICHERO.json
                             además escribe un informe en PDF (A4) con los datos del eje, su
                             perfil acotado, las fuerzas, los diagramas y las reacciones

El fichero describe el eje tal como se teclea en las pantallas del programa, en el mismo
orden: secciones, redondeos, chaveteros, apoyos y elementos de transmisión. Cada dato pasa
por las mismas comprobaciones que en su pantalla; si una pantalla lo rechazaría, ejes-calc
escribe su mensaje en la salida de errores y termina con estado 2, sin escribir resultados.
Las preguntas de confirmación de las pantallas ("¿Está seguro de...?", las de la norma
UNE 17102, la de un segundo apoyo fijo) se contestan "Sí" y se anotan en la salida de
errores. Un JSON mal formado, un tipo equivocado, una clave que falta o sobra y un tamaño
absurdo también terminan con estado 2 y un mensaje. Con estado 0 los resultados salen en
JSON por la salida estándar.

Unidades: mm, Kg, Kg·mm, C.V., rpm; los ángulos en grados.

Claves de la entrada (un número que falta, o null, es un campo dejado vacío):
  seccionesExt   lista de {"diametro", "longitud"}: secciones exteriores de izquierda a derecha
  seccionesInt   (opcional) lista de {"diametro", "longitud"}: huecos interiores desde x = 0;
                 diámetro 0 es un tramo macizo
  radiosExt      (opcional) un radio por cada cambio de sección exterior (el 1º es el cambio
                 entre las secciones 1 y 2); obligatorios si hay más de una sección o hueco
  radiosInt      (opcional) un radio por cada cambio de hueco interior
  chaveteros     (opcional) lista de {"x", "l", "b", "t", "r1"}, en orden de posición
  apoyos         lista de {"distancia", "tipo": "fijo" o "movil"}, en orden de posición
  potencia       potencia transmitida, C.V.
  revoluciones   velocidad de giro, rpm (con signo: da el sentido de giro)
  elementos      lista, en orden de posición, de
                   {"tipo": "engranaje", "distancia", "modulo", "dientes", "alfa", "theta",
                    "beta", "papel": "conductor" o "conducido", "helice": "derecha" o
                    "izquierda"}   (sin papel ni hélice: conductor y derecha, como propone
                                    la pantalla)
                   {"tipo": "polea", "distancia", "radio", "theta", "coeficiente"}
                 theta es el ángulo de la línea de centros con la vertical hacia arriba.

Salida:
  momentoTorsor  Kg·mm
  elementos      por elemento: radio, ft, fr, fa (con su signo), fp, coefPolea
  inerciaTramo   momento de inercia de cada tramo entre apoyos, mm^4
  XY, XZ         por plano:
    componentes    por elemento: ft, fr, fp, mAxial
    reacciones     por apoyo, Kg
    momentosApoyo  (con tres o más apoyos) momento en cada apoyo, Kg·mm
    puntos         por punto del diagrama, en orden de abscisa: tipo ("apoyo" o
                   "elemento"), indice (desde 0), x, mfIzq y mfDer (flector justo a la
                   izquierda y a la derecha), cortante (justo a la derecha)

Ejemplo (eje de 300 mm sobre dos apoyos con un engranaje y una polea):
  {
    "seccionesExt": [{"diametro": 30, "longitud": 60}, {"diametro": 40, "longitud": 180},
                     {"diametro": 30, "longitud": 60}],
    "radiosExt": [2, 2],
    "apoyos": [{"distancia": 30, "tipo": "fijo"}, {"distancia": 270, "tipo": "movil"}],
    "potencia": 10,
    "revoluciones": 1000,
    "elementos": [
      {"tipo": "engranaje", "distancia": 100, "modulo": 2, "dientes": 20, "alfa": 20,
       "theta": 0, "beta": 0, "papel": "conductor", "helice": "derecha"},
      {"tipo": "polea", "distancia": 200, "radio": 100, "theta": 90, "coeficiente": 3}
    ]
  }
)";
}

}  // namespace ejes::calc
