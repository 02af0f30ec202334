#!/usr/bin/env bash
# ejes-calc --lote sobre ejemplos/tres_apoyos.json repetido: ejes por segundo con un hilo en
# un núcleo y con 8 hilos en 8 núcleos, y memoria máxima (VmHWM) con 1000 y con 1000000
# líneas, con la carga media de la máquina junto a cada cifra (la relación sólo vale con
# la máquina tranquila). Uso: bench/medir_lote.sh [CARPETA_DE_COMPILACION] [LINEAS_DE_VELOCIDAD]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
calc=$(realpath "${1:-build}")/ejes-calc
n=${2:-20000}
linea=$(python3 -c 'import json,sys; print(json.dumps(json.load(open(sys.argv[1])), separators=(",", ":")))' \
        "$raiz/ejemplos/tres_apoyos.json")
lineas() {
  python3 -c 'import sys; l = sys.argv[1] + "\n"; n = int(sys.argv[2])
for _ in range(n // 1000): sys.stdout.write(l * 1000)
sys.stdout.write(l * (n % 1000))' "$linea" "$1"
}
velocidad() {  # hilos, núcleos, líneas
  local t0 t1 carga
  lineas "$3" >"$tmp"
  carga=$(cut -d' ' -f1 /proc/loadavg)
  t0=$(date +%s.%N)
  taskset -c "$2" "$calc" --lote -j "$1" <"$tmp" >/dev/null
  t1=$(date +%s.%N)
  python3 -c "print('%d hilo(s) en los núcleos %s: %.0f ejes/s (%d líneas, carga %s)' % ($1, '$2', $3 / ($t1 - $t0), $3, '$carga'))"
}
memoria() {  # líneas
  lineas "$1" | /usr/bin/time -f "%M" "$calc" --lote -j 8 2>&1 >/dev/null | tail -1
}
# Las líneas, ya escritas en un fichero: se mide sólo la calculadora. Con 8 hilos, cinco veces
# más, para que el arranque y el final no pesen.
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
velocidad 1 0 "$n"
velocidad 8 0-7 $((5 * n))
mil=$(memoria 1000)
millon=$(memoria 1000000)
python3 -c "print('memoria máxima: %d KB con 1000 líneas, %d KB con 1000000 (relación %.2f)' % ($mil, $millon, $millon / $mil))"
