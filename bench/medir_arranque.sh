#!/usr/bin/env bash
# Tiempo hasta que se ve la primera ventana: el programa ("Inicio") frente a una ventana de
# Qt vacía del mismo tamaño ("Ventana vacía"), medido por el aviso MapNotify del propio
# servidor X (esperamapa), sin sondeos que añadan trabajo a los dos lados. Pares alternados
# en un Xvfb propio; escribe las medianas y la mediana de las relaciones de cada par.
# Uso: bench/medir_arranque.sh [CARPETA_DE_COMPILACION] [PARES]   (necesita Xvfb)
set -euo pipefail
build=$(realpath "${1:-build}")
pares=${2:-15}
espera="$build/bench/esperamapa"
for f in "$espera" "$build/bench/ventana_vacia" "$build/ejes"; do
  [ -x "$f" ] || { echo "Falta $f: compile antes (cmake --build $build)" >&2; exit 2; }
done
tmp=$(mktemp -d)
mkdir -m 700 "$tmp/ejecucion"
pantalla=:$((300 + RANDOM % 300))
Xvfb "$pantalla" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
sleep 1
export DISPLAY=$pantalla HOME=$tmp XDG_DATA_HOME=$tmp XDG_RUNTIME_DIR=$tmp/ejecucion
medir() { "$espera" "$@" 2>/dev/null || echo fallo; }
medir "Inicio" "$build/ejes" >/dev/null  # la primera vuelta llena las cachés
medir "Ventana vacía" "$build/bench/ventana_vacia" >/dev/null
for _ in $(seq "$pares"); do
  echo "$(medir "Inicio" "$build/ejes") $(medir "Ventana vacía" "$build/bench/ventana_vacia")"
done | python3 -c '
import statistics, sys
pares = [tuple(map(float, l.split())) for l in sys.stdin if "fallo" not in l]
if not pares: sys.exit("ninguna medida: ¿se ve la ventana «Inicio»?")
p = statistics.median(a for a, _ in pares); v = statistics.median(b for _, b in pares)
r = statistics.median(a / b for a, b in pares)
print("ejes (Inicio) %.1f ms, ventana vacía %.1f ms (medianas de %d pares), relación %.2f"
      % (1000 * p, 1000 * v, len(pares), r))'
