#!/usr/bin/env bash
# Tiempo de ejes-calc --step y --informe con ejes grandes: N chaveteros (--step), N apoyos y
# N elementos (--informe). Lo que se busca es que crezca en línea con N, no con N².
# Uso: bench/salidas_grandes.sh [CARPETA_DE_COMPILACION]   (por omisión build)
# Los tamaños, en CHAVETEROS, APOYOS y ELEMENTOS (por omisión "100 200 400" y "250 500 1000").
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$raiz/build"}
calc="$build/ejes-calc"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

# Eje de un tramo de 60 mm de diámetro y 20 mm por chavetero, con N chaveteros de 10 mm.
chaveteros() {
  local n=$1 i sep=""
  printf '{"seccionesExt": [{"diametro": 60, "longitud": %d}], "chaveteros": [' $((20 * n + 20))
  for ((i = 0; i < n; i++)); do
    printf '%s{"x": %d, "l": 10, "b": 6, "t": 3.5, "r1": 0.4}' "$sep" $((20 * i + 10)); sep=", "
  done
  printf '], "apoyos": [{"distancia": 5, "tipo": "fijo"}, {"distancia": %d, "tipo": "movil"}],' $((20 * n + 15))
  printf ' "potencia": 10, "revoluciones": 1000, "elementos": [{"tipo": "polea", "distancia": 15,'
  printf ' "radio": 100, "theta": 0, "coeficiente": 3}]}\n'
}

# N apoyos (uno fijo) cada 10 mm y una polea.
apoyos() {
  local n=$1 i
  printf '{"seccionesExt": [{"diametro": 40, "longitud": %d}], "apoyos": [{"distancia": 5, "tipo": "fijo"}' $((10 * n + 10))
  for ((i = 1; i < n; i++)); do printf ', {"distancia": %d, "tipo": "movil"}' $((10 * i + 5)); done
  printf '], "potencia": 10, "revoluciones": 1000, "elementos": [{"tipo": "polea", "distancia": 10,'
  printf ' "radio": 100, "theta": 0, "coeficiente": 3}]}\n'
}

# Dos apoyos y N poleas cada 10 mm.
elementos() {
  local n=$1 i sep=""
  printf '{"seccionesExt": [{"diametro": 40, "longitud": %d}], "apoyos": [{"distancia": 2, "tipo": "fijo"},' $((10 * n + 10))
  printf ' {"distancia": %d, "tipo": "movil"}], "potencia": 10, "revoluciones": 1000, "elementos": [' $((10 * n + 8))
  for ((i = 0; i < n; i++)); do
    printf '%s{"tipo": "polea", "distancia": %d, "radio": 100, "theta": %d, "coeficiente": 3}' "$sep" $((10 * i + 5)) $((i % 360)); sep=", "
  done
  printf ']}\n'
}

medir() {  # medir ETIQUETA OPCION SALIDA ENTRADA
  local inicio fin
  inicio=$(date +%s.%N)
  if ! "$calc" "$2" "$3" "$4" > /dev/null 2> "$tmp/errores"; then
    echo "$1: falló: $(tail -2 "$tmp/errores")"; return
  fi
  fin=$(date +%s.%N)
  printf "%-28s %8.2f s  (%s bytes)\n" "$1" "$(awk -v a="$inicio" -v b="$fin" 'BEGIN { print b - a }')" "$(stat -c %s "$3")"
}

for n in ${CHAVETEROS-100 200 400}; do
  chaveteros "$n" > "$tmp/chaveteros.json"
  medir "--step, $n chaveteros" --step "$tmp/s.step" "$tmp/chaveteros.json"
done
for n in ${APOYOS-250 500 1000}; do
  apoyos "$n" > "$tmp/apoyos.json"
  medir "--informe, $n apoyos" --informe "$tmp/a.pdf" "$tmp/apoyos.json"
done
for n in ${ELEMENTOS-250 500 1000}; do
  elementos "$n" > "$tmp/elementos.json"
  medir "--informe, $n elementos" --informe "$tmp/e.pdf" "$tmp/elementos.json"
done
