// Texto de ejes-calc --help.
#include "cli/Calculadora.h"

namespace ejes::calc {

std::string TextoAyuda() {
  return R"(ejes-calc: cálculo estático de un eje de transmisión desde la línea de órdenes.

Uso:
  ejes-calc FICHERO.json     lee el eje del fichero (con "-", de la entrada estándar)
  ejes-calc --help           muestra esta ayuda
  --libro FICHERO.xlsx       además, escribe el libro de la pieza paramétrica del eje (el
                             mismo que el botón "Solid Edge", sin pregunta ni programa)
  --step FICHERO.step        además, escribe el sólido del eje en STEP (AP214, mm)
  --informe INFORME.pdf      además, escribe un informe en PDF (A4) con los datos del eje, su
                             perfil acotado, las fuerzas, los diagramas y las reacciones
  ejes-calc --lote [-j N] [FICHERO.jsonl...]
                             muchos ejes: uno por línea (JSON Lines), de la entrada estándar
                             o de los ficheros en su orden; -j N hilos de cálculo (por
                             omisión, los núcleos que puede usar el proceso)

Los ficheros de --libro, --step e --informe se escriben sólo cuando toda la entrada se ha
aceptado y calculado. Cada uno ha de ser distinto de los otros y del de entrada; uno que ya
existe se reemplaza entero (el destino, si es un enlace), y una carpeta, una tubería o un
dispositivo no se tocan: la orden termina con estado 2.

El fichero describe el eje tal como se teclea en las pantallas del programa, en el mismo
orden: secciones, redondeos, chaveteros, apoyos y elementos de transmisión. Cada dato pasa
por las mismas comprobaciones que en su pantalla; si una pantalla lo rechazaría, ejes-calc
escribe su mensaje en la salida de errores y termina con estado 2, sin escribir resultados.
Las preguntas de confirmación de las pantallas ("¿Está seguro de...?", las de la norma
UNE 17102, la de un segundo apoyo fijo) se contestan "Sí" y se anotan en la salida de
errores. Un JSON mal formado, un tipo equivocado, una clave que falta o sobra y un tamaño
absurdo también terminan con estado 2 y un mensaje. Con estado 0 los resultados salen en
JSON por la salida estándar. El sólido STEP, el libro y el informe los escriben módulos
aparte; si el del que se pide no está instalado, se dice en la salida de errores, se escribe
todo lo demás y la orden termina con estado 3.

Lote (--lote): cada línea de la entrada es un eje descrito como el fichero de arriba, en una
sola línea. Por cada una sale una línea, en el mismo orden: el mismo objeto de resultados que
daría ejes-calc con ese eje solo, o {"linea": N, "rechazo": "mensaje"} (con "fichero" cuando
viene de un fichero; los mensajes de un rechazo, separados por saltos de línea). Una línea
rechazada no detiene el lote; las notas van a la salida de errores con su número de línea.
Los resultados salen según se calculan, sin esperar al final de la entrada, y la memoria no
crece con el número de líneas. --libro, --step e --informe son de un solo eje y no se
admiten. Estado 0 si se aceptaron todas las líneas, 1 si se rechazó alguna, 2 si las
opciones no valen o no se pudo escribir la salida.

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
  exacto         (opcional) datos del modelo exacto, cada clave opcional:
                   {"E": módulo de elasticidad en GPa (210; de 1 a 1000), "densidad":
                    kg/m³ (7850; de 0 a 25000), "masas": [masa puntual de cada elemento
                    en kg (de 0 a 100000), en el orden de "elementos" (0)],
                    "cortante": true (viga de Timoshenko: deformación por cortante y, en la
                              crítica, inercia de giro de las secciones) o false (viga de
                              Euler-Bernoulli, la salida de siempre) (true),
                    "poisson": coeficiente de Poisson ν, de 0 a 0.5, para G = E/(2(1 + ν))
                              y el coeficiente de cortante de Cowper de cada tramo (0.3)}
  fatiga         (opcional) cálculo a fatiga en una sección, como "Calcular" de la pantalla
                 de fatiga: {"distancia" (mm), "acabado" (nombre de la tabla Acabado; sin él,
                 el primero), "temperatura" (ºC; sin ella, 20), "probabilidad" (%; sin ella,
                 90), "efectosDiversos" (sin él, 1), "material": el nombre de un material de
                 la biblioteca o un objeto con los trece valores bajo los nombres de las
                 columnas de Materiales ("Tension de rotura", "Limite elastico", "Ratio de
                 fatiga", "Log Ciclos", "a", "sigma", "nprima", "kprima", "b", "c",
                 "sigmaprimaf", "epsilonprimaf", "E" en GPa; con "Nombre", el material lleva
                 ese nombre, que sólo lo rotula)}. null deja un campo vacío. La
                 biblioteca es la de la base de datos del usuario si existe; si no, la del
                 programa (si el fichero existe pero no sirve, se dice en "avisos"). Con
                 "recorrido": true se calcula además cada abscisa del eje.
                 Se rechazan, como en la pantalla: un factor de efectos diversos o un
                 límite elástico de 0, un límite elástico mayor que la tensión de rotura,
                 un ratio de fatiga de 1 o más, "Log Ciclos" fuera de 4 a 8 (redondeado) y
                 un límite de fatiga corregido que no quede por debajo de la tensión a
                 1000 ciclos; un número que no cabe en 32 bits es demasiado grande.
  dimensionar    (opcional, con el bloque fatiga, cuya distancia no se usa) propone los
                 diámetros exteriores más ligeros de una serie que cumplen los límites, con
                 las mismas longitudes, huecos, radios, apoyos y elementos, el mismo sentido
                 en cada cambio de sección y los chaveteros con la fila UNE 17102 del
                 diámetro nuevo: {"coefSeguridad": mínimo a lo largo del eje (1.5),
                 "flechaElementos": flecha máxima en cada elemento, mm, "giroApoyos": giro
                 máximo en cada apoyo, rad, "margenVelocidadCritica": la crítica debe llegar
                 a margen × |revoluciones| (1.25 es lo habitual), "serie": "R'20" (sin ella),
                 "R'40", "rodamientos" o una lista de diámetros en mm, "fijas": [índices,
                 desde 0, de las secciones exteriores que no cambian], "diametroMaximo": mm}.
                 Los límites de flecha, giro y velocidad crítica sin dar (o null) no cuentan.
  rodamientos    (opcional; con dos o más apoyos) rodamientos de los apoyos, calculados con
                 las reacciones y los giros del modelo exacto: {"vidaRequerida" (h; 20000),
                 "confiabilidad" (%, de 90 a 99; 90), "seguridadEstatica" (1), "apoyos": [{
                 "apoyo" (índice del apoyo, desde 0), "tipo": "bolas" (rígido de bolas),
                 "rodillos" (rodillos cilíndricos, sólo carga radial) u "otro", "designacion"
                 (opcional, texto), "C" y "C0" (capacidades dinámica y estática, kN), "X",
                 "Y" y "p" (sólo y siempre con "otro": factores de la carga equivalente y
                 exponente de la vida, 3 o 10/3), "giroAdmisible" (rad; 0.001 con bolas y
                 otro, 0.0008 con rodillos), "d", "D", "B" (opcionales, mm: si se da d y no
                 es el diámetro del eje en el apoyo, se avisa)}, ...]}. La carga axial (la
                 suma de las de los elementos) la lleva el apoyo fijo; unos rodillos
                 cilíndricos en un apoyo fijo con carga axial se rechazan.
  formato, version (opcionales) cabecera de un proyecto guardado por el programa:
                 "ejes-proyecto" y 1 (un entero: 1.0 también vale); otro formato o una
                 versión más reciente se rechazan.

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
  exacto         (con dos o más apoyos) el eje escalonado real resuelto como viga de
                 Timoshenko (o de Euler-Bernoulli con "cortante": false), con la rigidez
                 de cada tramo y de cada hueco:
    E, densidad    los usados (GPa, kg/m³)
    modelo, poisson  (con cortante) "Timoshenko" y el ν usado; sin cortante no salen
    XY, XZ         por plano: reacciones (Kg, con el signo de las de arriba) y puntos,
                   en el orden de los puntos del plano: tipo, indice, x, mfIzq, mfDer,
                   cortante, flecha (mm, positiva hacia las componentes positivas de las
                   cargas) y giro (rad, giro de la sección, el que ve un rodamiento; sin
                   cortante es la derivada de la flecha respecto de x)
    flechaMaxima   {"valor", "x"}: la mayor flecha resultante √(XY² + XZ²) en todo el eje
                   (no sólo en los puntos), mm, y dónde está
    efectoCortante (con cortante) la mayor flecha entre la de Euler-Bernoulli, menos uno:
                   lo que la deformación por cortante añade (mucho en ejes cortos y gruesos)
    giroApoyos     giro resultante en cada apoyo, rad
    velocidadCritica  primera velocidad crítica de flexión, rpm, con la masa del eje y
                   las masas de los elementos (con cortante, también con la inercia de giro
                   de las secciones) (null sólo si el eje no tiene masa: densidad y masas 0)
    motivo         en lugar de lo anterior, si el modelo no se puede resolver
  fatiga         (con el bloque fatiga) todos los valores del cálculo en la sección
                 (factores, Kt, q, Kf, tensiones nominales en MPa, tensión máxima y
                 deformación en la entalla), limiteFatiga, coefSeguridad (null si no hay),
                 ciclosSN y ciclosEN (un número, "infinita" o, si la vida no llega a un
                 ciclo, "rotura en el primer ciclo") y teoriaRecomendada ("S-N" o
                 "E-N"); con el recorrido, "recorrido": {"minimo": {x, coefSeguridad, causa},
                 "puntos": [{x, causa, factorKf, tensionFlexion, tensionTorsion,
                 coefSeguridad, ciclosSN, ciclosEN, teoriaRecomendada}, ...]} en orden de x
  dimensionado   (con el bloque dimensionar) cumple (true si alguna combinación cumple),
                 exacto (true si el mínimo está demostrado; si no, ninguna sección un tamaño
                 menor ni dos secciones un tamaño cada una darían un eje más ligero que
                 cumpla), diametros (de cada sección exterior), chaveteros (como quedan),
                 masa {"inicial", "propuesta"} en kg (densidad del modelo exacto, sin los
                 huecos), coefSeguridadMinimo {valor, x, causa}, flechaElementos (mm, por
                 elemento), giroApoyos (rad, por apoyo), velocidadCritica (rpm), limitante
                 (por sección: el límite que le impide bajar un tamaño, "serie" si ya es el
                 menor, null en las fijas), evaluaciones y descripcion: el eje propuesto
                 como entrada de ejes-calc, que da estas mismas cifras. Si nada cumple, las
                 cifras son las de los mayores diámetros, con incumplidos [{limite, valor,
                 requerido, diferencia}] y mensaje
  rodamientos    (con el bloque rodamientos) por rodamiento: apoyo, Fr y Fa (N), X, Y, e
                 (null si no es rígido de bolas), P y P0 (cargas equivalentes dinámica y
                 estática, N), a1 (factor de la confiabilidad), L10 (millones de vueltas),
                 L10h y Lnm (h), s0 (C0/P0) — vidas y s0 son "infinita" sin carga —, giro
                 (resultante en el apoyo) y giroAdmisible (rad), cumpleVida (Lnm ≥ vida
                 requerida), cumpleEstatica (s0 ≥ seguridad requerida), cumpleGiro (giro ≤
                 admisible), margenVida, margenEstatica y margenGiro (cocientes lo que hay /
                 lo pedido y admisible / giro: 1 o más cumple; null si es infinito) y, si el
                 diámetro interior no es el del eje, avisoDiametro
  avisos         (sólo si los hay) lista de textos: la base de datos del usuario que no
                 se pudo usar, por qué, y que se usaron los datos del programa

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
