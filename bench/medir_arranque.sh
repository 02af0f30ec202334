#!/usr/bin/env bash
# Tiempo hasta que se ve la primera ventana: el programa ("Inicio") frente a la ventana más
# sencilla de Qt del mismo tamaño ("Ventana vacía"), medido por el aviso MapNotify del propio
# servidor X (esperamapa), sin sondeos que añadan trabajo a los dos lados. Pares alternados
# en un Xvfb propio; escribe las medianas, la mediana de las relaciones de cada par, el tiempo
# de CPU de cada lado (proceso y esperamapa, hasta que se termina tras verse la ventana) y la
# carga media de la máquina, que en una compartida dice cuánto valen las cifras.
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
# El servidor elige una pantalla libre y la escribe cuando ya acepta clientes.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/pantalla" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -s "$tmp/pantalla" ] && break; sleep 0.1; done
[ -s "$tmp/pantalla" ] || { echo "Xvfb no arranca" >&2; exit 2; }
export DISPLAY=:$(head -1 "$tmp/pantalla") HOME=$tmp XDG_DATA_HOME=$tmp XDG_RUNTIME_DIR=$tmp/ejecucion
python3 - "$espera" "$build/ejes" "$build/bench/ventana_vacia" "$pares" <<'P'
import os, resource, statistics, subprocess, sys
espera, ejes, vacia, pares = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
def cpu():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime
def medir(titulo, programa):
    # Una medida fallida (el servidor no contesta) se repite.
    for _ in range(3):
        c = cpu()
        s = subprocess.run([espera, titulo, programa], capture_output=True, text=True).stdout.split()
        if s and float(s[0]) > 0:
            return float(s[0]), cpu() - c
    sys.exit("no se ve la ventana «%s» de %s" % (titulo, programa))
medir("Inicio", ejes); medir("Ventana vacía", vacia)  # la primera vuelta llena las cachés
p, v = [], []
for _ in range(pares):
    p.append(medir("Inicio", ejes)); v.append(medir("Ventana vacía", vacia))
m = lambda l, i: statistics.median(x[i] for x in l)
print("ejes (Inicio) %.1f ms, ventana vacía %.1f ms (medianas de %d pares), relación %.2f"
      % (1000 * m(p, 0), 1000 * m(v, 0), pares, statistics.median(a[0] / b[0] for a, b in zip(p, v))))
print("CPU: ejes %.1f ms, ventana vacía %.1f ms, relación %.2f; carga media %.1f"
      % (1000 * m(p, 1), 1000 * m(v, 1), sum(a[1] for a in p) / sum(b[1] for b in v),
         os.getloadavg()[0]))
P
